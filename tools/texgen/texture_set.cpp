// The shipped textures and their writer.
#include "tools/texgen/texture_set.h"

#include "core/fileio/atomic_file.h"
#include "tools/texgen/texture_painter.h"

#include <QDir>
#include <QImage>
#include <QTransform>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace texgen {

// Paints and writes the material library's textures. ShippedTextures holds one fixed recipe per
// file, and PaintTexture turns a recipe into an image through Paint. WriteTexture picks the
// encoding by suffix, JPEG through libjpeg into memory or PNG through QImage, and saves through
// fileio::SaveFileAtomically. WriteTextures creates the folder, then paints and writes each recipe
// in list order, gathering one error line per failed file.
const std::vector<TTextureRecipe>& ShippedTextures()
{
    // Sizes as the materials' pictures were drawn; the seeds are fixed so every build writes the
    // same files.
    static const std::vector<TTextureRecipe> cTextures = {
        {QStringLiteral("holz_horizontal.jpg"), TTextureKind::Softwood, {250, 198}, TGrain::AlongWidth, 1},
        {QStringLiteral("holz_vertikal.jpg"), TTextureKind::Softwood, {198, 250}, TGrain::AlongHeight, 1},
        {QStringLiteral("auflager.jpg"), TTextureKind::Concrete, {250, 190}, TGrain::AlongWidth, 2},
        {QStringLiteral("stahl.png"), TTextureKind::Steel, {734, 729}, TGrain::AlongWidth, 3},
        {QStringLiteral("gebaeude.png"), TTextureKind::PlainGrey, {500, 500}, TGrain::AlongWidth, 0},
        {QStringLiteral("dach.png"), TTextureKind::RoofPattern, {50, 50}, TGrain::AlongWidth, 0},
        {QStringLiteral("schalung.jpg"), TTextureKind::Plywood, {615, 410}, TGrain::AlongWidth, 4},
        {QStringLiteral("daemmstoff.jpg"), TTextureKind::MineralWool, {600, 450}, TGrain::AlongWidth, 5},
        {QStringLiteral("lattung_horizontal.jpg"),
         TTextureKind::ImpregnatedWood,
         {300, 300},
         TGrain::AlongHeight,
         6},
        {QStringLiteral("lattung_vertikal.jpg"),
         TTextureKind::ImpregnatedWood,
         {300, 300},
         TGrain::AlongWidth,
         6},
    };
    return cTextures;
}

QImage PaintTexture(const TTextureRecipe& aRecipe)
{
    // A grain along the height is the same picture turned by a quarter.
    const bool turned = aRecipe.Grain == TGrain::AlongHeight;
    // Painting works along the width, so the transposed size is painted and rotated back. For
    // example, {198, 250} is painted as 250 by 198, and the quarter turn gives 198 wide by 250
    // high.
    const QSize size = turned ? aRecipe.Size.transposed() : aRecipe.Size;
    QImage image = Paint(aRecipe.Kind, size, aRecipe.Seed);
    if (turned)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

namespace {

bool EncodeJpeg(const QImage& aImage, int aQuality, QByteArray& aData)
{
    // libjpeg reads three bytes per pixel from each scan line, which RGB888 supplies;
    // input_components and JCS_RGB below must match this format.
    const QImage rgb = aImage.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets size when compression finishes; the buffer is
    // copied and then released with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Defaults are set after in_color_space, since jpeg_set_defaults reads it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, aQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Each jpeg_write_scanlines call advances next_scanline, so the loop feeds every row once, top
    // to bottom.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    aData = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return !aData.isEmpty();
}

} // namespace

bool WriteTexture(const QImage& aImage, const QString& aPath, QString& aError)
{
    QByteArray data;
    // data stays empty for .png, and the save callback uses that emptiness to choose PNG. The
    // suffix test is case-sensitive, so ".JPG" is rejected.
    if (aPath.endsWith(QLatin1String(".jpg"))) {
        if (!EncodeJpeg(aImage, 90, data)) {
            aError = QStringLiteral("%1: the JPEG encoder wrote nothing").arg(aPath);
            return false;
        }
    } else if (!aPath.endsWith(QLatin1String(".png"))) {
        aError = QStringLiteral("%1: neither .jpg nor .png").arg(aPath);
        return false;
    }
    QString error;
    const bool written = fileio::SaveFileAtomically(
        aPath,
        [&](QIODevice& aFile) {
            // A JPEG write counts only when every byte has gone out.
            return data.isEmpty() ? aImage.save(&aFile, "PNG") : aFile.write(data) == data.size();
        },
        &error);
    if (!written)
        aError = QStringLiteral("%1: %2").arg(aPath, error);
    return written;
}

bool WriteTextures(const QString& aFolder, QStringList& aErrors)
{
    if (!QDir().mkpath(aFolder)) {
        aErrors << QStringLiteral("%1: the folder cannot be created").arg(aFolder);
        return false;
    }
    // A failed file does not stop the rest.
    for (const TTextureRecipe& recipe : ShippedTextures()) {
        QString error;
        if (!WriteTexture(PaintTexture(recipe), QDir(aFolder).filePath(recipe.FileName), error))
            aErrors << error;
    }
    // This is also false when aErrors already held lines before the call.
    return aErrors.isEmpty();
}

} // namespace texgen
