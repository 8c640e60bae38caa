// A document takes a program's material library as a copy of its own: materials, texture scale and
// mapping included, so the drawings' textures keep their size.
#include "cad/document/cad_document.h"
#include "cad/gl/material.h"

#include <QImage>

#include <gtest/gtest.h>

namespace cad {
namespace {

TEST(DocumentMaterials, SetMaterialLibraryCopiesScaleOffsetAndMapping)
{
    TGLMaterialLibrary program;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TGLLibMaterial& wood = *program.AddTextureMaterial(QStringLiteral("HolzHorizontal2"), image);
    wood.TextureScale = {0.01f, 0.01f, 0.01f};
    wood.TextureOffset = {0.5f, 0, 0};
    wood.Material().Texture().SetMappingMode(tmmObjectLinear);
    wood.Material().SetBlendingMode(bmTransparency);

    TCAD_Document doc;
    doc.SetMaterialLibrary(&program);
    const TGLLibMaterial* copy = doc.MaterialLibrary()->LibMaterialByName(QStringLiteral("HolzHorizontal2"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &wood);
    EXPECT_TRUE(copy->TextureScale == (TAffineVector{0.01f, 0.01f, 0.01f}));
    EXPECT_TRUE(copy->TextureOffset == (TAffineVector{0.5f, 0, 0}));
    EXPECT_EQ(copy->Material().Texture().MappingMode(), tmmObjectLinear);
    EXPECT_EQ(copy->Material().BlendingMode(), bmTransparency);
    EXPECT_EQ(copy->Material().Texture().Image().size(), QSize(2, 2));
}

} // namespace
} // namespace cad
