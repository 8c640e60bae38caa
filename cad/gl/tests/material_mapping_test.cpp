// The object-linear texture planes: set on a texture, sent to GL on Apply, and kept by a copy of the
// material and by a document's copy of the library.
#include "cad/document/cad_document.h"
#include "cad/gl/material.h"
#include "cad/tests/recorded_calls.h"

#include <QImage>

#include <gtest/gtest.h>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;

TEST(MaterialMapping, SetPlanesReachGLAndEveryCopy)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    TGLMaterialLibrary program;
    TGLLibMaterial& wood = *program.AddTextureMaterial(QStringLiteral("HolzHorizontal2"), image);
    TGLTexture& texture = wood.Material().Texture();
    texture.SetMappingMode(tmmObjectLinear);
    // Grain along (0.6, 0.8, 0) on a face, t a quarter turn from it.
    texture.SetMappingSCoordinates({0.6f, 0.8f, 0, 0});
    texture.SetMappingTCoordinates({0.8f, -0.6f, 0, 0});

    const auto planesOf = [](TGLMaterial& aMaterial) {
        RecordingContext rc;
        aMaterial.Apply(rc.rci);
        return Only(rc.gl.calls(), {"glTexGenfv"});
    };
    const std::vector<test::ExpectedCall> expected = {
        {"glTexGenfv", {GL_S, GL_OBJECT_PLANE, 0.6, 0.8, 0, 0}},
        {"glTexGenfv", {GL_T, GL_OBJECT_PLANE, 0.8, -0.6, 0, 0}}};
    EXPECT_TRUE(CallsMatch(planesOf(wood.Material()), expected));

    TGLMaterial copy;
    copy.Assign(wood.Material());
    EXPECT_TRUE(CallsMatch(planesOf(copy), expected));

    TCAD_Document doc;
    doc.SetMaterialLibrary(&program);
    TGLLibMaterial* inDocument = doc.MaterialLibrary()->LibMaterialByName(QStringLiteral("HolzHorizontal2"));
    ASSERT_NE(inDocument, nullptr);
    EXPECT_TRUE(CallsMatch(planesOf(inDocument->Material()), expected));
}

} // namespace
} // namespace cad
