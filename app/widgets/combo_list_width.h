// The open lists of the program's combo boxes as wide as their widest entry: a list opens at least
// as wide as its box and wider when an entry needs it, within the screen.
#pragma once

class QApplication;

namespace app {

// From now on every combo box of the application opens its list wide enough for its widest entry.
// Calling it again changes nothing.
void WidenComboLists(QApplication& aApplication);

} // namespace app
