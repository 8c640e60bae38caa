// The product skin.
#include "app/frame/vyx_skin.h"

#include "app/widgets/combo_list_width.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace app {

void ApplyVyxSkin(QApplication& aApplication)
{
    aApplication.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A white program: light windows and bases, the accent blue for selection and links.
    QPalette palette = aApplication.style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::AlternateBase, QColor(240, 245, 252));
    palette.setColor(QPalette::Button, QColor(246, 247, 249));
    palette.setColor(QPalette::Highlight, kAccentColor);
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Link, kAccentColor);
    palette.setColor(QPalette::LinkVisited, kAccentColor);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 255));
    palette.setColor(QPalette::ToolTipText, QColor(32, 46, 66));
    aApplication.setPalette(palette);
    // Only what the palette cannot say: tool tips with the accent frame.
    aApplication.setStyleSheet(
        QStringLiteral("QToolTip { border: 1px solid rgb(38, 125, 212); padding: 2px; }"));
    // An open list shows its widest entry whole.
    WidenComboLists(aApplication);
}

} // namespace app
