// The report data containers: the tree of modules, sub-reports, fields, rows, static values and
// containers as the library reads it, and the formula pictures in it.
#include "app/report/pipe_data_container.h"
#include "app/report/static_data_container.h"

#include "app/report/tests/report_tree.h"

#include <QImage>

#include <gtest/gtest.h>

namespace app {
namespace {

using testing::Child;
using testing::ChildNamed;
using testing::Names;
using testing::PictureOf;
using testing::PropertyIds;
using testing::ReadBack;
using testing::TextOf;

QImage Solid(int aWidth, int aHeight)
{
    QImage image(aWidth, aHeight, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// Fields get ids 0 and 1 in the order of AddField, and each AddValues call adds one row and raises
// RecordIndex by one. Value i of a row goes to field i, so the third value of the first call has
// no field to land in.
TEST(TPipeDataContainer, FieldsTakeTheirRowsByIndex)
{
    TPipeDataContainer pipe(nullptr, nullptr);
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Test"));
    pipe.AddField(QStringLiteral("A"), TFieldDataType::dtText);
    pipe.AddField(QStringLiteral("B"), TFieldDataType::dtPicture);
    // RecordIndex goes from 0 to 1 here and to 2 after the next call. The second call's single
    // value fills only field A, at row 1.
    pipe.AddValues({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("ignored")});
    EXPECT_EQ(pipe.RecordIndex(), 1);
    pipe.AddValues({QStringLiteral("x2")});
    EXPECT_EQ(pipe.RecordIndex(), 2);

    // ReadBack reads the container back through the object store. Its root list holds modules,
    // each module's children are sub-reports, and each sub-report's children are its fields.
    const auto tree = ReadBack(pipe);
    ASSERT_EQ(Names(tree.get()), QStringList{"Common"});
    const objectstore::TUniversalObject* subReport = Child(tree->Get(0), 0);
    ASSERT_NE(subReport, nullptr);
    EXPECT_EQ(subReport->Name(), "SubReport_Test");
    ASSERT_EQ(Names(subReport->ChildList()), QStringList({"A", "B"}));
    const objectstore::TUniversalObject* a = Child(subReport, 0);
    const objectstore::TUniversalObject* b = Child(subReport, 1);
    EXPECT_EQ(a->ID(), 0);
    EXPECT_EQ(b->ID(), 1);
    // The marker of id -1 has the field's kind and holds nothing.
    EXPECT_EQ(TextOf(a, -1), QString());
    ASSERT_TRUE(PictureOf(b, -1));
    EXPECT_TRUE(PictureOf(b, -1)->Empty());
    EXPECT_EQ(TextOf(a, 0), "x");
    EXPECT_EQ(TextOf(a, 1), "x2");
    // A picture field gets nothing from a row of texts; "y" went nowhere.
    EXPECT_EQ(PropertyIds(b), QList<std::int32_t>{-1});
}

// AddPictures finds the field "B" from the name "b", so the match ignores case. Each image becomes
// a row of that field, numbered from 0, and RecordIndex stays at 0 throughout.
TEST(TPipeDataContainer, PictureColumnFindsItsFieldIgnoringCase)
{
    TPipeDataContainer pipe(nullptr, nullptr);
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Test"));
    pipe.AddField(QStringLiteral("A"), TFieldDataType::dtText);
    pipe.AddField(QStringLiteral("B"), TFieldDataType::dtPicture);
    // Two images give rows 0 and 1 on B. The null QImage still takes row 1, which the test reads
    // back as an empty picture.
    pipe.AddPictures(QStringLiteral("b"), {Solid(4, 2), QImage()});
    // A text field takes no pictures; an unknown name changes nothing.
    pipe.AddPictures(QStringLiteral("a"), {Solid(4, 2)});
    pipe.AddPictures(QStringLiteral("c"), {Solid(4, 2)});
    EXPECT_EQ(pipe.RecordIndex(), 0);

    const auto tree = ReadBack(pipe);
    const objectstore::TUniversalObject* subReport = Child(tree->Get(0), 0);
    const objectstore::TUniversalObject* b = Child(subReport, 1);
    EXPECT_EQ(PropertyIds(b), QList<std::int32_t>({-1, 0, 1}));
    ASSERT_TRUE(PictureOf(b, 0));
    // Decoded turns the stored picture back into a QImage. A size of 4x2 shows that the pixels
    // survive the round trip.
    EXPECT_EQ(testing::Decoded(*PictureOf(b, 0)).size(), QSize(4, 2));
    // The nil picture keeps its row, empty.
    ASSERT_TRUE(PictureOf(b, 1));
    EXPECT_TRUE(PictureOf(b, 1)->Empty());
    EXPECT_EQ(PropertyIds(Child(subReport, 0)), QList<std::int32_t>{-1});
}

// Static values are kept in two children of the sub-report, StaticKeys with id -1 and StaticValues
// with id -2. A key and its value share one property id, so key 1 "H1_Image" pairs with picture 1.
TEST(TPipeDataContainer, StaticValuesPairKeysAndValuesById)
{
    TPipeDataContainer pipe(nullptr, nullptr);
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_H1"));
    pipe.SetStaticText(QStringLiteral("H1_Text"), QStringLiteral("Heading"));
    pipe.SetStaticPicture(QStringLiteral("H1_Image"), Solid(2, 2));
    // StaticCount counts only the current sub-report's static values, so opening SubReport_H2
    // resets it to 0.
    EXPECT_EQ(pipe.StaticCount(), 2);
    // The next sub-report starts its own static values at 0.
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_H2"));
    EXPECT_EQ(pipe.StaticCount(), 0);
    pipe.SetStaticText(QStringLiteral("H2_Text"), QStringLiteral("Sub"));

    const auto tree = ReadBack(pipe);
    ASSERT_EQ(Names(tree.get()), QStringList({"Common", "Common"}));
    const objectstore::TUniversalObject* h1 = Child(tree->Get(0), 0);
    const objectstore::TUniversalObject* keys = ChildNamed(h1, QStringLiteral("StaticKeys"));
    const objectstore::TUniversalObject* values = ChildNamed(h1, QStringLiteral("StaticValues"));
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(keys->ID(), -1);
    EXPECT_EQ(values->ID(), -2);
    EXPECT_EQ(TextOf(keys, 0), "H1_Text");
    EXPECT_EQ(TextOf(keys, 1), "H1_Image");
    EXPECT_EQ(TextOf(values, 0), "Heading");
    ASSERT_TRUE(PictureOf(values, 1));
    EXPECT_FALSE(PictureOf(values, 1)->Empty());
    const objectstore::TUniversalObject* h2 = Child(tree->Get(1), 0);
    EXPECT_EQ(TextOf(ChildNamed(h2, QStringLiteral("StaticKeys")), 0), "H2_Text");
}

// Modules added between OpenContainer and CloseContainer go into a SubReport_Container, which sits
// inside a holder module at the root. Once the container is closed, CurrentContainer is null and
// new modules go to the root again.
TEST(TPipeDataContainer, ContainerTakesTheModulesAddedWhileItIsOpen)
{
    TPipeDataContainer pipe(nullptr, nullptr);
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_H1"));
    pipe.OpenContainer();
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Zusammenfassung"));
    // A second sub-report of the same module object stays where the module is.
    pipe.AddSubReport(QStringLiteral("SubReport_Spacer_5"));
    pipe.CloseContainer();
    EXPECT_EQ(pipe.CurrentContainer(), nullptr);
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_H2"));

    const auto tree = ReadBack(pipe);
    // Root: the first module, the container holder, the module added after closing.
    ASSERT_EQ(Names(tree.get()), QStringList({"Common", "Common", "Common"}));
    const objectstore::TUniversalObject* holder = tree->Get(1);
    ASSERT_EQ(Names(holder->ChildList()), QStringList{"SubReport_Container"});
    const objectstore::TUniversalObject* container = Child(holder, 0);
    ASSERT_EQ(Names(container->ChildList()), QStringList{"Common"});
    EXPECT_EQ(Names(Child(container, 0)->ChildList()),
              QStringList({"SubReport_Zusammenfassung", "SubReport_Spacer_5"}));
    EXPECT_EQ(Names(tree->Get(2)->ChildList()), QStringList{"SubReport_H2"});
}

// Before any module exists, the one-argument AddSubReport returns nullptr. The fields, values and
// static text that follow are dropped, and the root stays empty.
TEST(TPipeDataContainer, OperationsWithoutTheirCurrentObjectAddNothing)
{
    TPipeDataContainer pipe(nullptr, nullptr);
    EXPECT_EQ(pipe.AddSubReport(QStringLiteral("SubReport_H1")), nullptr);
    pipe.AddField(QStringLiteral("A"), TFieldDataType::dtText);
    pipe.AddValues({QStringLiteral("x")});
    pipe.SetStaticText(QStringLiteral("H1_Text"), QStringLiteral("x"));
    EXPECT_EQ(pipe.UniList().Count(), 0);
    EXPECT_EQ(pipe.RecordIndex(), 0);

    // A static container without AddModule likewise has nowhere to put its values.
    TStaticDataContainer statics(nullptr, nullptr);
    statics.AddText(QStringLiteral("Header_Title"), QStringLiteral("x"));
    statics.AddPicture(QStringLiteral("imgCustomerLogo"), Solid(2, 2));
    EXPECT_EQ(statics.UniList().Count(), 0);
}

// AddModule sets the module that later AddText and AddPicture calls attach to. Each value becomes
// a child named by its key and holds its value under property id 1.
TEST(TStaticDataContainer, ComponentValuesUnderTheModule)
{
    TStaticDataContainer statics(nullptr, nullptr);
    statics.AddModule(QStringLiteral("Master"));
    statics.AddText(QStringLiteral("Header_Title"), QStringLiteral("On-rafter insulation"));
    statics.AddPicture(QStringLiteral("imgCustomerLogo"), Solid(30, 10));

    const auto tree = ReadBack(statics);
    ASSERT_EQ(Names(tree.get()), QStringList{"Master"});
    const objectstore::TUniversalObject* master = tree->Get(0);
    ASSERT_EQ(Names(master->ChildList()), QStringList({"Header_Title", "imgCustomerLogo"}));
    EXPECT_EQ(PropertyIds(Child(master, 0)), QList<std::int32_t>{1});
    EXPECT_EQ(TextOf(Child(master, 0), 1), "On-rafter insulation");
    ASSERT_TRUE(PictureOf(Child(master, 1), 1));
    EXPECT_EQ(testing::Decoded(*PictureOf(Child(master, 1), 1)).size(), QSize(30, 10));
    // Ids are the next free ones of their list, so no two objects of a list share one.
    EXPECT_NE(Child(master, 0)->ID(), Child(master, 1)->ID());
}

TEST(ReportPicture, ResolutionGivesThePaperSize)
{
    // A picture drawn at three times its size says 288 pixels per inch, so it prints at its
    // logical size: 11339 dots per metre = 288 / 0.0254.
    QImage image = Solid(300, 60);
    image.setDevicePixelRatio(3);
    // The decoded size equals the image's own pixel size, so only the resolution, not the pixels,
    // carries the ratio of 3.
    const QImage decoded = testing::Decoded(ReportPicture(image));
    EXPECT_EQ(decoded.size(), QSize(300, 60));
    EXPECT_EQ(decoded.dotsPerMeterX(), 11339);
    EXPECT_EQ(decoded.dotsPerMeterY(), 11339);
    // An empty QImage yields an empty picture.
    EXPECT_TRUE(ReportPicture(QImage()).Empty());
}

// Here the container gets a font, which the measuring and rendering calls below rely on; the other
// tests pass nullptr.
TEST(TReportDataContainer, FormulaWithoutTemplateSizeTakesItsNaturalSize)
{
    TReportFont font;
    font.family = QStringLiteral("Arial");
    font.size = 10;
    TPipeDataContainer pipe(nullptr, &font);
    // dtFormula: the text's width and 1.1 times its height.
    const QString formula = QStringLiteral("F\\{|ax,Rk} = 2,50 kN");
    const int width = pipe.GetTextWidth(formula, font);
    const int height = pipe.GetTextHeight(formula, font);
    const QImage expression = pipe.RenderFormula(formula, nullptr);
    // Worked example: a text height of 12 gives 1.1 × 12 = 13.2, which rounds half-even to 13 and
    // makes 39 pixels at ratio 3. The width is simply the text width times 3.
    EXPECT_EQ(expression.size(), QSize(width * 3, equation::roundHalfEven(1.1 * height) * 3));
    EXPECT_EQ(expression.devicePixelRatio(), 3.0);
    // dtFormulaNew: the formula control's measured box, whatever box it was given.
    const QImage sized = pipe.RenderFormulaNewSized(QStringLiteral("{a}over{b}"), nullptr, QSize(400, 200));
    const QImage natural = pipe.RenderFormulaNew(QStringLiteral("{a}over{b}"), nullptr);
    EXPECT_FALSE(natural.isNull());
    EXPECT_EQ(sized.size(), natural.size());
    EXPECT_LT(natural.width(), 400 * 3);

    // A dtFormula field renders its value text into a picture at row 0. That picture decodes to
    // the same size as the direct rendering above, so both paths size formulas alike.
    pipe.AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Nachweise"));
    pipe.AddField(QStringLiteral("sr_Nachweise_Formel"), TFieldDataType::dtFormula);
    pipe.AddValues({formula});
    const auto tree = ReadBack(pipe);
    const auto picture = PictureOf(Child(Child(tree->Get(0), 0), 0), 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(testing::Decoded(*picture).size(), expression.size());
}

} // namespace
} // namespace app
