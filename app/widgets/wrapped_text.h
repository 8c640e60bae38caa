// Closed combo boxes and check boxes whose text wraps: where a row has less room than such a widget's
// text needs on one line, the widget shows it on as many lines as its width needs, so the whole text
// stays readable. A shared event filter paints them; TFieldRowLayout switches it on and gives the
// widget the height.
#pragma once

#include <QRect>

class QCheckBox;
class QComboBox;
class QFontMetrics;
class QString;
class QWidget;

namespace app {

// A caption split into two lines at the blank that leaves the wider line narrowest; unchanged when it
// has no blank or has two lines already (ribbon buttons, grid headers).
QString TwoLineCaption(const QString& aText, const QFontMetrics& aMetrics);

// Set (true) on a combo box or check box while it wraps its text.
inline constexpr char kWrapsTextProperty[] = "vyxWrapsText";

// Lets a combo box's closed field or a check box wrap its text, or show one line again; other
// widgets are left alone.
void SetTextWrapped(QWidget& aWidget, bool aWrapped);

// The width the closed combo box needs to show its widest entry on one line, icon included.
int ComboContentWidth(const QComboBox& aCombo);
// The least width at which the closed combo box still shows each entry whole when it wraps: its
// widest word (a run without a blank) on a line.
int ComboLeastWidth(const QComboBox& aCombo);
// The height the closed combo box needs at aWidth to show its current entry wrapped; at least its
// one-line height. A combo box that wraps asks its layout again when another entry is chosen.
int WrappedComboHeight(const QComboBox& aCombo, int aWidth);
// Where the closed field draws its text at aWidth x aHeight: the style's edit field, less the icon
// and a pixel at each side.
QRect ComboTextRect(const QComboBox& aCombo, int aWidth, int aHeight);

// The width a check box needs for its text on one line, and the least width for its widest word.
int CheckBoxContentWidth(const QCheckBox& aBox);
int CheckBoxLeastWidth(const QCheckBox& aBox);
// The height a check box needs at aWidth with its text wrapped; at least its one-line height.
int WrappedCheckBoxHeight(const QCheckBox& aBox, int aWidth);
// Where a check box draws its text at aWidth x aHeight.
QRect CheckBoxTextRect(const QCheckBox& aBox, int aWidth, int aHeight);

} // namespace app
