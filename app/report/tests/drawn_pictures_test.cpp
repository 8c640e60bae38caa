// The pictures a report draws, remembered by their PNG files while a print preview is made: the
// opaque drawings only, and only while the scope lives.
#include "app/report/drawn_pictures.h"
#include "app/report/report_data_container.h"
#include "core/objectstore/picture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace app {
namespace {

QByteArray PngOf(const objectstore::TPicture& aPicture)
{
    return aPicture.Image();
}

TEST(DrawnPictures, AreRememberedByTheirFilesOnlyWhileAScopeLives)
{
    QImage drawing(40, 30, QImage::Format_RGB32);
    drawing.fill(QColor(20, 120, 220));
    QImage transparent(40, 30, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    const QByteArray before = PngOf(ReportPicture(drawing));
    EXPECT_TRUE(DrawnPicture(before).isNull()) << "remembered without a scope";
    QByteArray drawn, other;
    {
        const TDrawnPicturesScope scope;
        drawn = PngOf(ReportPicture(drawing));
        other = PngOf(ReportPicture(transparent));
        EXPECT_EQ(DrawnPicture(drawn), drawing);
        // Its file gives the same picture; one with transparency is read from its file.
        EXPECT_EQ(QImage::fromData(drawn, "PNG").convertToFormat(QImage::Format_RGB32), drawing);
        EXPECT_TRUE(DrawnPicture(other).isNull());
    }
    EXPECT_TRUE(DrawnPicture(drawn).isNull()) << "kept after the scope";
}

} // namespace
} // namespace app
