// The pictures of the view menu over every module's graphic and of the button that opens it,
// drawn by the program itself.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace app {

// The item names of the view menu in menu order: "2DVorn.png", "2DSeite.png", "3D.png",
// "RotateOrigin.png", "ZoomOrigin.png", "ZoomOut.png", "ZoomIn.png".
QStringList ViewMenuItemNames();

// The picture of a view-menu item, aSize pixels square; a null pixmap for an unknown name. Besides
// the items above it draws "2DOben.png", the view from above, which a module whose first view is
// the top view shows in place of the front view.
QPixmap ViewMenuPicture(const QString& aName, int aSize);

// The view-options button over the graphic: an eye over a cube, of the given size.
QPixmap GraphicOptionsPicture(const QSize& aSize);

} // namespace app
