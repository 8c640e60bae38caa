// The images of the main window's actions, drawn by the program at 16 and 32 pixels.
#pragma once

#include <QIcon>

namespace app {

// The image of the main window's image list by its index: 0 New, 1 Open, 2 Save, 3 Save as,
// 4 Project info, 5 Update, 6 Info, 7 German, 8 English, 9 EC Germany, 10 and 11 Print preview,
// 12 EC France, 13 EC Italy, 14 EC Austria, 15 EC, 16 EC Switzerland, 17 EC UK, 18 Spanish,
// 19 French, 20 Italian, 21 Options. An index outside 0 to 21 gives an empty icon.
QIcon MainWindowIcon(int aImageIndex);

// The program's own icon (a screw on the accent blue).
QIcon ProgramIcon();

} // namespace app
