// The textures of the drawings' material library: which picture of which kind, size and seed the
// build writes, how each kind is painted, and the writer of the files.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QImage;

namespace texgen {

enum class TTextureKind : std::uint8_t
{
    Softwood,        // light softwood, annual rings and fibres
    Plywood,         // the light, wide-ringed face veneer of a board
    ImpregnatedWood, // green-tinted (pressure-impregnated) batten wood
    Concrete,        // grey concrete with pores
    Steel,           // blue-grey brushed steel
    PlainGrey,       // one light grey
    RoofPattern,     // blue roof tiles
    MineralWool      // yellowish mineral-wool fibres
};

// The direction the grain, fibres or brushing run in.
enum class TGrain : std::uint8_t
{
    AlongWidth,
    AlongHeight
};

struct TTextureRecipe
{
    QString FileName; // ".jpg" or ".png"
    TTextureKind Kind;
    QSize Size;
    TGrain Grain;
    std::uint32_t Seed;
};

// The textures the material table names, in its order of first use.
const std::vector<TTextureRecipe>& ShippedTextures();

// Paints one texture. The same recipe gives the same pixels on every run; the picture tiles without
// seams, since the materials repeat it.
QImage PaintTexture(const TTextureRecipe& aRecipe);

// Writes a picture as JPEG (quality 90, libjpeg) or PNG, by the file's suffix, through a temporary
// file; false with the reason in aError.
bool WriteTexture(const QImage& aImage, const QString& aPath, QString& aError);

// Paints and writes every shipped texture into aFolder (created when missing); false with one line
// per failed file in aErrors.
bool WriteTextures(const QString& aFolder, QStringList& aErrors);

} // namespace texgen
