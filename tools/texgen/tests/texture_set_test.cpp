// The texture painter: sizes and formats of the shipped set, the same pixels for the same seed,
// seamless tiles, grain in the named direction, files that read back.
#include "tools/texgen/texture_painter.h"
#include "tools/texgen/texture_set.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace texgen {
namespace {

const TTextureRecipe* Recipe(const QString& aFileName)
{
    for (const TTextureRecipe& recipe : ShippedTextures())
        if (recipe.FileName == aFileName)
            return &recipe;
    return nullptr;
}

// The mean absolute difference of neighbouring pixels' grey along x (aAlongX) or along y.
double Variation(const QImage& aImage, bool aAlongX)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y + 1 < aImage.height(); ++y)
        for (int x = 0; x + 1 < aImage.width(); ++x) {
            const int next = aAlongX ? qGray(aImage.pixel(x + 1, y)) : qGray(aImage.pixel(x, y + 1));
            sum += std::abs(next - qGray(aImage.pixel(x, y)));
            ++count;
        }
    return sum / count;
}

TEST(Textures, ShippedSetHasTheMaterialsSizesAndFormats)
{
    const std::pair<const char*, QSize> cases[] = {
        {"holz_horizontal.jpg", {250, 198}},    {"holz_vertikal.jpg", {198, 250}},
        {"auflager.jpg", {250, 190}},           {"stahl.png", {734, 729}},
        {"gebaeude.png", {500, 500}},           {"dach.png", {50, 50}},
        {"schalung.jpg", {615, 410}},           {"daemmstoff.jpg", {600, 450}},
        {"lattung_horizontal.jpg", {300, 300}}, {"lattung_vertikal.jpg", {300, 300}}};
    ASSERT_EQ(ShippedTextures().size(), std::size(cases));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList errors;
    ASSERT_TRUE(WriteTextures(dir.path(), errors)) << errors.join('\n').toStdString();
    for (const auto& [file, size] : cases) {
        const TTextureRecipe* recipe = Recipe(QLatin1String(file));
        ASSERT_NE(recipe, nullptr) << file;
        const QImage painted = PaintTexture(*recipe);
        EXPECT_EQ(painted.size(), size) << file;
        const QImage read(dir.filePath(QLatin1String(file)));
        ASSERT_FALSE(read.isNull()) << file;
        EXPECT_EQ(read.size(), size) << file;
        // PNG keeps every pixel; JPEG at quality 90 stays close.
        if (QLatin1String(file).endsWith(QLatin1String(".png")))
            EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                      painted.convertToFormat(QImage::Format_RGB32))
                << file;
        else
            EXPECT_LT(std::abs(qGray(read.pixel(size.width() / 2, size.height() / 2)) -
                               qGray(painted.pixel(size.width() / 2, size.height() / 2))),
                      16)
                << file;
    }
}

TEST(Textures, SameSeedSamePixelsOtherSeedOtherPixels)
{
    TTextureRecipe recipe = *Recipe(QStringLiteral("daemmstoff.jpg"));
    const QImage first = PaintTexture(recipe);
    EXPECT_EQ(PaintTexture(recipe), first);
    recipe.Seed += 1;
    EXPECT_NE(PaintTexture(recipe), first);
}

TEST(Textures, GrainRunsInTheNamedDirection)
{
    // Along the grain the colour changes little; across it the rings change it.
    for (const char* file : {"holz_horizontal.jpg", "lattung_vertikal.jpg", "stahl.png"}) {
        const QImage image = PaintTexture(*Recipe(QLatin1String(file)));
        EXPECT_LT(Variation(image, true) * 1.5, Variation(image, false)) << file;
    }
    for (const char* file : {"holz_vertikal.jpg", "lattung_horizontal.jpg"}) {
        const QImage image = PaintTexture(*Recipe(QLatin1String(file)));
        EXPECT_LT(Variation(image, false) * 1.5, Variation(image, true)) << file;
    }
}

TEST(Textures, TilesWithoutSeams)
{
    // The noise wraps: the lattice point past the last cell is the first one again.
    for (double y : {0.0, 0.3, 0.77})
        EXPECT_DOUBLE_EQ(TileNoise(0.0, y, 5, 4, 9), TileNoise(1.0, y, 5, 4, 9)) << y;
    // The wood's opposite edges differ no more than neighbouring columns inside the picture.
    const QImage wood = PaintTexture(*Recipe(QStringLiteral("holz_horizontal.jpg")));
    double edge = 0;
    for (int y = 0; y < wood.height(); ++y)
        edge += std::abs(qGray(wood.pixel(0, y)) - qGray(wood.pixel(wood.width() - 1, y)));
    EXPECT_LT(edge / wood.height(), 2 * Variation(wood, true) + 1);
}

TEST(Textures, UnknownSuffixAndUnwritableFolderAreReported)
{
    QString error;
    EXPECT_FALSE(WriteTexture(QImage(4, 4, QImage::Format_RGB32), QStringLiteral("/tmp/x.bmp"), error));
    EXPECT_TRUE(error.contains("neither")) << error.toStdString();
    QStringList errors;
    EXPECT_FALSE(WriteTextures(QStringLiteral("/proc/vyx-textures"), errors));
    EXPECT_FALSE(errors.isEmpty());
}

} // namespace
} // namespace texgen
