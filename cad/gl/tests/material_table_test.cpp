// The material table: a table read into a library with colours, blending, texture, scale and
// mapping; faulty tables add nothing; a missing picture leaves its material plain.
#include "cad/gl/material.h"
#include "cad/gl/material_table.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cad {
namespace {

void ExpectColor(const TGLKRVColor& aColor, TVector4f aExpected, const char* aWhat)
{
    EXPECT_FLOAT_EQ(aColor.Red(), aExpected.x) << aWhat;
    EXPECT_FLOAT_EQ(aColor.Green(), aExpected.y) << aWhat;
    EXPECT_FLOAT_EQ(aColor.Blue(), aExpected.z) << aWhat;
    EXPECT_FLOAT_EQ(aColor.Alpha(), aExpected.w) << aWhat;
}

class MaterialTable : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QImage wood(6, 4, QImage::Format_RGB32);
        wood.fill(QColor(200, 150, 100));
        ASSERT_TRUE(wood.save(folder.filePath("wood.jpg"), "JPG"));
        QImage steel(3, 5, QImage::Format_RGB32);
        steel.fill(QColor(120, 130, 150));
        ASSERT_TRUE(steel.save(folder.filePath("steel.png"), "PNG"));
    }
    QTemporaryDir folder;
};

TEST_F(MaterialTable, ReadsEveryValueInTheTablesOrder)
{
    const QByteArray table = R"({"Materials": [
        {"Name": "Wood", "Blending": "Transparency", "FrontDiffuse": [0, 0, 0, 0.85],
         "BackAmbient": [0, 0, 0, 1], "Texture": "wood.jpg", "TextureScale": 0.01, "Mapping": "ObjectLinear"},
        {"Name": "Highlight", "FrontDiffuse": [1, 0, 0, 0.75], "FrontEmission": [0.208, 0, 0, 1]},
        {"Name": "Steel", "Texture": "steel.png", "TextureMode": "Modulate"}]})";
    TGLMaterialLibrary library;
    QStringList problems;
    ASSERT_TRUE(LoadMaterialTable(library, table, folder.path(), problems))
        << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.isEmpty());
    ASSERT_EQ(library.Count(), 3);
    EXPECT_EQ(library.Item(0)->Name(), "Wood");
    EXPECT_EQ(library.Item(1)->Name(), "Highlight");
    EXPECT_EQ(library.Item(2)->Name(), "Steel");

    const TGLLibMaterial& wood = *library.LibMaterialByName("wood");
    EXPECT_EQ(wood.Material().BlendingMode(), bmTransparency);
    ExpectColor(wood.Material().FrontProperties().Diffuse(), {0, 0, 0, 0.85f}, "front diffuse");
    ExpectColor(wood.Material().BackProperties().Ambient(), {0, 0, 0, 1}, "back ambient");
    // A colour the table does not name keeps the default.
    ExpectColor(wood.Material().FrontProperties().Ambient(), {0.2f, 0.2f, 0.2f, 1}, "front ambient");
    EXPECT_TRUE(wood.Material().Texture().IsUsable());
    EXPECT_EQ(wood.Material().Texture().Image().size(), QSize(6, 4));
    EXPECT_EQ(wood.Material().Texture().TextureMode(), tmDecal);
    EXPECT_EQ(wood.Material().Texture().MappingMode(), tmmObjectLinear);
    EXPECT_TRUE(wood.TextureScale == (TAffineVector{0.01f, 0.01f, 0.01f}));

    const TGLLibMaterial& highlight = *library.Item(1);
    EXPECT_EQ(highlight.Material().BlendingMode(), bmOpaque);
    ExpectColor(highlight.Material().FrontProperties().Emission(), {0.208f, 0, 0, 1}, "front emission");
    EXPECT_FALSE(highlight.Material().Texture().Enabled());

    const TGLLibMaterial& steel = *library.Item(2);
    EXPECT_EQ(steel.Material().Texture().Image().size(), QSize(3, 5));
    EXPECT_EQ(steel.Material().Texture().TextureMode(), tmModulate);
    EXPECT_EQ(steel.Material().Texture().MappingMode(), tmmUser);
    EXPECT_TRUE(steel.TextureScale == (TAffineVector{1, 1, 1}));
}

TEST_F(MaterialTable, FaultyTablesAddNothing)
{
    struct Case
    {
        QByteArray table;
        const char* problem;
    };
    const Case cases[] = {
        {"{", "unterminated"},
        {R"({"Material": []})", "no list"},
        {R"({"Materials": [7]})", "not an object"},
        {R"({"Materials": [{"Blending": "Opaque"}]})", "no \"Name\""},
        {R"({"Materials": [{"Name": "A"}, {"Name": "a"}]})", "named twice"},
        {R"({"Materials": [{"Name": "A", "Blending": "Glass"}]})", "\"Blending\""},
        {R"({"Materials": [{"Name": "A", "FrontDiffuse": [0, 0, 1.5, 1]}]})", "\"FrontDiffuse\""},
        {R"({"Materials": [{"Name": "A", "BackSpecular": [0, 0, 0]}]})", "\"BackSpecular\""},
        {R"({"Materials": [{"Name": "A", "Texture": "../wood.jpg"}]})", "plain"},
        {R"({"Materials": [{"Name": "A", "Texture": "/etc/wood.jpg"}]})", "plain"},
        {R"({"Materials": [{"Name": "A", "Texture": "wood.bmp"}]})", "plain"},
        {R"({"Materials": [{"Name": "A", "TextureScale": 0}]})", "\"TextureScale\""},
        {R"({"Materials": [{"Name": "A", "TextureScale": "0.01"}]})", "\"TextureScale\""},
        {R"({"Materials": [{"Name": "A", "Mapping": "Sphere"}]})", "\"Mapping\""},
        {R"({"Materials": [{"Name": "A", "TextureMode": "decal"}]})", "\"TextureMode\""},
    };
    for (const Case& c : cases) {
        TGLMaterialLibrary library;
        QStringList problems;
        EXPECT_FALSE(LoadMaterialTable(library, c.table, folder.path(), problems)) << c.table.toStdString();
        EXPECT_EQ(library.Count(), 0) << c.table.toStdString();
        EXPECT_TRUE(problems.join('\n').contains(QLatin1String(c.problem)))
            << c.table.toStdString() << ": " << problems.join('\n').toStdString();
    }
}

TEST_F(MaterialTable, AMissingOrBrokenPictureLeavesItsMaterialPlain)
{
    QFile broken(folder.filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8 not a picture");
    broken.close();
    const QByteArray table = R"({"Materials": [{"Name": "Gone", "Texture": "gone.png"},
        {"Name": "Broken", "Texture": "broken.jpg"}, {"Name": "Wood", "Texture": "wood.jpg"}]})";
    TGLMaterialLibrary library;
    QStringList problems;
    EXPECT_TRUE(LoadMaterialTable(library, table, folder.path(), problems));
    ASSERT_EQ(library.Count(), 3);
    EXPECT_FALSE(library.Item(0)->Material().Texture().IsUsable());
    EXPECT_FALSE(library.Item(1)->Material().Texture().IsUsable());
    EXPECT_TRUE(library.Item(2)->Material().Texture().IsUsable());
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].startsWith("Gone: ")) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith("Broken: ")) << problems[1].toStdString();
}

} // namespace
} // namespace cad
