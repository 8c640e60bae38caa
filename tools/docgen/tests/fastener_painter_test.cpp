// The fastener pictures: one per shipped type under its ImagePng name, drawn to the proportions of
// the source, heads told apart by their outline.
#include "tools/docgen/catalogue_source.h"
#include "tools/docgen/fastener_painter.h"
#include "tools/docgen/tests/source_fixture.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace docgen {
namespace {

// The number of opaque pixels in column x.
int opaqueHeight(const QImage& image, int x)
{
    int height = 0;
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) > 127)
            ++height;
    return height;
}

// The first column that holds the drawing: the head's top face.
int firstColumn(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x)
        if (opaqueHeight(image, x) > 0)
            return x;
    return -1;
}

// The height of the band that the columns [from, to) reach, from the highest opaque pixel to the
// lowest: a thread's crests above and below the axis lie half a turn apart, so no single column
// spans the outer diameter.
int envelope(const QImage& image, int from, int to)
{
    int top = image.height();
    int bottom = -1;
    for (int x = from; x < to; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 127) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

// The head is the widest part of the first eighth of the picture; the outer diameter of thread,
// rings or shank that of the tip half.
int headHeight(const QImage& image)
{
    return envelope(image, 0, image.width() / 8);
}

int outerHeight(const QImage& image)
{
    return envelope(image, image.width() / 2, image.width());
}

TCatalogueSource shippedSource()
{
    TCatalogueSource source;
    QStringList errors;
    EXPECT_TRUE(ReadCatalogueSource(testing::ShippedDataDir(), source, errors))
        << errors.join(u'\n').toStdString();
    return source;
}

TEST(FastenerPictures, EveryShippedTypeHasItsPictureInTheSharedImagesFolder)
{
    const TCatalogueSource source = shippedSource();
    ASSERT_FALSE(source.Screws.isEmpty());
    ASSERT_FALSE(source.Nails.isEmpty());
    QList<std::pair<QString, QString>> types; // key, ImagePng
    for (const TScrewSource& s : source.Screws)
        types.append({s.Key, s.ImagePng});
    for (const TNailSource& n : source.Nails)
        types.append({n.Key, n.ImagePng});
    for (const auto& [key, name] : types) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(name, key + QStringLiteral(".png"));
        EXPECT_EQ(QFileInfo(name).fileName(), name); // a plain base name
        const QImage picture(QStringLiteral(VYX_SHIPPED_SHARE_DIR "/images/") + name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), cPictureSize);
        // A transparent ground.
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
    }
}

TEST(FastenerPictures, HeadAndOuterDiameterStandInTheRatioOfTheSource)
{
    const TCatalogueSource source = shippedSource();
    // d_h / d from the sources: 15 / 8, 10 / 8, 13 / 6, 9 / 4.
    const struct
    {
        const char* key;
        double ratio;
    } cases[] = {{"VYX-PT-8", 1.875}, {"VYX-FT-8", 1.25}, {"VYX-RN-6.0", 13.0 / 6}, {"VYX-RN-4.0", 2.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QImage picture;
        for (const TScrewSource& s : source.Screws)
            if (s.Key == QLatin1String(c.key))
                picture = PaintScrew(s);
        for (const TNailSource& n : source.Nails)
            if (n.Key == QLatin1String(c.key))
                picture = PaintNail(n);
        ASSERT_FALSE(picture.isNull());
        EXPECT_NEAR(double(headHeight(picture)) / outerHeight(picture), c.ratio, 0.05 * c.ratio);
    }
}

TEST(FastenerPictures, CountersunkHeadNarrowsToTheShankCylinderHeadSteps)
{
    // An 8 mm partial-thread screw whose head is twice as wide as the thread and 6 mm long.
    TScrewSource screw;
    screw.Key = QStringLiteral("T");
    screw.ThreadType = engineering::TScrewThreadType::Part;
    screw.DiameterOuterThread = 8;
    screw.DiameterInnerThread = 5.4;
    screw.DiameterHead = 16;
    screw.LengthHead = 6;
    screw.LengthTip = 8;
    // Columns below the head's full width whose height lies well between thread and head: the
    // sloping underside of a cone.
    const auto slopingColumns = [](const QImage& picture) {
        const int head = headHeight(picture);
        const int outer = outerHeight(picture);
        int fullWidth = firstColumn(picture);
        for (int x = fullWidth; x < picture.width() / 2; ++x)
            if (opaqueHeight(picture, x) >= 0.97 * head)
                fullWidth = x;
        int columns = 0;
        for (int x = fullWidth + 1; x < picture.width() / 2; ++x) {
            const int h = opaqueHeight(picture, x);
            if (h > outer * 1.1 && h < head * 0.9)
                ++columns;
        }
        return columns;
    };
    screw.HeadType = engineering::TFastenerHeadType::Countersunk;
    const QImage countersunk = PaintScrew(screw);
    screw.HeadType = engineering::TFastenerHeadType::Cylinder;
    const QImage cylinder = PaintScrew(screw);
    EXPECT_NE(countersunk, cylinder);
    // The 90° countersink runs (16 - 6.7) / 2 = 4.65 mm along the axis, some 30 pixels at 6.75 px/mm.
    EXPECT_GE(slopingColumns(countersunk), 20);
    EXPECT_LE(slopingColumns(cylinder), 3);
}

TEST(FastenerPictures, NailAndScrewOfOneDiameterDiffer)
{
    const TCatalogueSource source = shippedSource();
    const auto screw = std::find_if(source.Screws.begin(), source.Screws.end(),
                                    [](const TScrewSource& s) { return s.Key == u"VYX-FT-6"; });
    const auto nail = std::find_if(source.Nails.begin(), source.Nails.end(),
                                   [](const TNailSource& n) { return n.Key == u"VYX-RN-6.0"; });
    ASSERT_NE(screw, source.Screws.end());
    ASSERT_NE(nail, source.Nails.end());
    ASSERT_EQ(screw->DiameterOuterThread, nail->DiameterThread);
    EXPECT_NE(PaintScrew(*screw), PaintNail(*nail));
}

TEST(FastenerPictures, ValuesTheSourceLacksStillGiveAPicture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TScrewSource screw;
    screw.DiameterOuterThread = nan;
    screw.DiameterInnerThread = 12; // larger than the missing outer diameter
    screw.DiameterHead = -3;
    screw.LengthHead = nan;
    screw.LengthTip = 1e9;
    TNailSource nail;
    nail.DiameterThread = 0;
    nail.DiameterHead = nan;
    for (const QImage& picture : {PaintScrew(screw), PaintNail(nail)}) {
        EXPECT_EQ(picture.size(), cPictureSize);
        EXPECT_GT(outerHeight(picture), 10);
    }
}

} // namespace
} // namespace docgen
