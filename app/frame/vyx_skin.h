// The product skin "VyxSkin": Qt's Fusion style with the program's palette and style sheet.
#pragma once

#include <QColor>

class QApplication;

namespace app {

inline constexpr char kSkinName[] = "VyxSkin";

// The accent blue of separator lines, the focused chooser card and clicked links.
inline const QColor kAccentColor{38, 125, 212};
// The light blue of the result and message panels and the chooser's other cards.
inline const QColor kLightBlueColor{129, 178, 234};
// The grey of the ribbon's group captions.
inline const QColor kGroupCaptionColor{102, 110, 124};

// Sets the Fusion style, the palette and the style sheet on the application, and lets the open lists
// of combo boxes take their widest entry's width. Called once at start-up, before the first form.
void ApplyVyxSkin(QApplication& aApplication);

} // namespace app
