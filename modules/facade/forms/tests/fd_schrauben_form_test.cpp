// The facade screws page on real widgets over a designed position, the change queue recorded: the
// screws offered, the fix boxes and what they enable, the length lists and the screw-in angle.
#include "app/widgets/fitted_picture.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/screw_list.h"
#include "model/positions/control_tags.h"
#include "modules/facade/forms/fd_schrauben_form.h"
#include "modules/facade/forms/tests/fd_design_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

namespace modules::facade::testing {
namespace {

using namespace model::ad;

class FDScrewsPage : public FDDesignTest
{
protected:
    void SetUp() override
    {
        FDDesignTest::SetUp();
        page = app::TfrmCustom::Create<TfrmFDSchrauben>();
        page->Init();
        onCode = [this](std::int32_t aCode) { page->NotifyChange(aCode); };
        showActive(*page, QRect(820, 40, 320, 520));
        codes.clear();
    }

    void TearDown() override
    {
        page.reset();
        FDDesignTest::TearDown();
    }

    void typeAngle(const QString& aText)
    {
        app::TNumberEdit* edit = page->edEinschraubwinkelSchubSchrauben();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        FocusFDWidget(edit);
        ASSERT_TRUE(edit->hasFocus());
        codes.clear();
        QTest::keyClicks(edit, aText);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    std::unique_ptr<TfrmFDSchrauben> page;
};

// The GUIDs of the screw articles of a screw, in catalogue order.
QStringList FDScrewArticles(const QString& aScrew)
{
    QStringList guids;
    for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
        if (article->GUIDScrew() == aScrew)
            guids << article->GUID();
    return guids;
}

QStringList FDEntries(const QComboBox& aList)
{
    QStringList guids;
    for (int i = 0; i < aList.count(); ++i)
        guids << aList.itemData(i).toString();
    return guids;
}

TEST_F(FDScrewsPage, AnInputChangeDecodesNoPictureAgain)
{
    // The page filled its lists once; every code of an input change fills them again from the
    // pictures decoded then.
    const int decoded = app::FittedPictureDecodes();
    for (const std::int32_t code : {model::ccRecalculate, model::ccChooseResult, model::ccShowResult})
        page->NotifyChange(code);
    EXPECT_GT(page->TypeList(tagTypSchub)->count(), 0);
    EXPECT_FALSE(page->TypeList(tagTypSchub)->itemIcon(0).isNull());
    EXPECT_EQ(app::FittedPictureDecodes(), decoded);
}

TEST_F(FDScrewsPage, BothListsOfferExactlyTheScrewsForInsulationFastening)
{
    // The chosen screws of the design are selected.
    EXPECT_EQ(page->TypeList(tagTypSchub)->Value(page->TypeList(tagTypSchub)->currentIndex()).toString(),
              position->Schrauben().FTypSchub);
    EXPECT_EQ(page->LengthList(tagLaengeSog)->currentData().toString(), position->Schrauben().FLaengeSog);

    model::TScrew* unsuitable = nullptr;
    for (model::TScrew* screw : *model::dmSkarvel->ScrewList())
        if (screw->SuitableIS()) {
            unsuitable = screw;
            break;
        }
    ASSERT_NE(unsuitable, nullptr);
    // One screw withdrawn from insulation fastening: in neither list at the next binding.
    unsuitable->SetSuitableIS(false);
    page->InitEditors();
    unsuitable->SetSuitableIS(true);
    for (const int tag : {tagTypSchub, tagTypSog}) {
        const app::TImageComboBox& types = *page->TypeList(tag);
        EXPECT_LT(types.IndexOfValue(unsuitable->GUID()), 0) << tag;
        int suitable = 0;
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList()) {
            if (screw->SuitableIS() && screw != unsuitable) {
                EXPECT_EQ(types.Value(suitable++).toString(), screw->GUID()) << tag;
            } else if (screw != unsuitable) {
                EXPECT_LT(types.IndexOfValue(screw->GUID()), 0) << tag;
            }
        }
        EXPECT_EQ(types.count(), suitable) << tag;
    }
    EXPECT_EQ(page->liEinschraubwinkelSogSchraubenRight()->text(), QStringLiteral("90 °"));
}

TEST_F(FDScrewsPage, UntickingTheShearTypeReleasesItsLengthAndDisablesBothControls)
{
    model::TFDSchrauben& s = position->Schrauben();
    app::TImageComboBox& types = *page->TypeList(tagTypSchub);
    QComboBox& lengths = *page->LengthList(tagLaengeSchub);
    QCheckBox& typeFix = *page->CheckBox(tagIsUserTypSchub);
    QCheckBox& lengthFix = *page->CheckBox(tagIsUserLaengeSchub);
    typeFix.setChecked(true);
    lengthFix.setChecked(true);
    EXPECT_TRUE(s.FIsUserTypSchub && s.FIsUserLaengeSchub);
    EXPECT_TRUE(types.isEnabled() && lengthFix.isEnabled() && lengths.isEnabled());

    codes.clear();
    typeFix.setChecked(false);
    // The box's tag releases the length fix before 10 chooses again; 11 shows the choice.
    EXPECT_EQ(codes, (Codes{tagIsUserTypSchub, 10, 11}));
    EXPECT_FALSE(s.FIsUserTypSchub);
    EXPECT_FALSE(s.FIsUserLaengeSchub);
    EXPECT_FALSE(lengthFix.isChecked());
    EXPECT_FALSE(types.isEnabled());
    EXPECT_FALSE(lengthFix.isEnabled());
    EXPECT_FALSE(lengths.isEnabled());
    // The suction row is untouched.
    EXPECT_FALSE(page->TypeList(tagTypSog)->isEnabled());
}

TEST_F(FDScrewsPage, AStoredArticleOfAnotherScrewBecomesTheNewScrewsFirstWithoutMarkingTheProject)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    model::TFDSchrauben& s = position->Schrauben();
    const app::TImageComboBox& types = *page->TypeList(tagTypSchub);
    ASSERT_GE(types.count(), 2);
    const QString first = types.Value(0).toString();
    const QString second = types.Value(1).toString();
    ASSERT_GE(FDScrewArticles(first).size(), 1);
    ASSERT_GE(FDScrewArticles(second).size(), 1);
    s.FTypSchub = second;
    s.FLaengeSchub = FDScrewArticles(first).first();
    project.SetChanged(false);
    page->InitEditors();
    EXPECT_EQ(FDEntries(*page->LengthList(tagLaengeSchub)), FDScrewArticles(second));
    EXPECT_EQ(s.FLaengeSchub, FDScrewArticles(second).first());
    EXPECT_EQ(page->LengthList(tagLaengeSchub)->currentIndex(), 0);
    EXPECT_FALSE(project.Changed());
    EXPECT_TRUE(codes.empty());

    // A screw without articles: an empty list, the stored article as it was.
    s.FTypSchub = QStringLiteral("{00000000-0000-0000-0000-00000000000B}");
    page->InitEditors();
    EXPECT_EQ(page->LengthList(tagLaengeSchub)->count(), 0);
    EXPECT_EQ(s.FLaengeSchub, FDScrewArticles(second).first());
    EXPECT_FALSE(project.Changed());
}

TEST_F(FDScrewsPage, TheScrewInAngleKeepsToThirtyToSixtyDegrees)
{
    struct Row
    {
        const char* typed;
        std::int32_t stored;
    };
    for (const Row& row : {Row{"25", 30}, Row{"70", 60}}) {
        typeAngle(QString::fromLatin1(row.typed));
        EXPECT_EQ(position->Schrauben().FEinschraubwinkelSchub, row.stored) << row.typed;
        EXPECT_EQ(page->edEinschraubwinkelSchubSchrauben()->Value(), row.stored) << row.typed;
        // Recalculated with the new angle and zoomed to everything; no highlight to clear here.
        EXPECT_EQ(codes, (Codes{tagWinkelSchub, 9, 10, 11, 16})) << row.typed;
    }
}

// The screw pictures named by the catalogue: only a plain base name of a PNG file inside the shared
// images folder is read; every other name gives the empty picture, also when it names a file.
TEST(FDScrewPictures, OnlyPlainPngNamesInsideTheImagesFolderAreRead)
{
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    const QDir root(shared.path());
    ASSERT_TRUE(root.mkpath("images/sub"));
    QImage red(30, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const char* name : {"images/screw.png", "images/sub/screw.png", "outside.png"})
        ASSERT_TRUE(red.save(root.filePath(QString::fromLatin1(name)), "PNG")) << name;
    ASSERT_TRUE(red.save(root.filePath("images/screw.jpg"), "PNG"));
    ASSERT_TRUE(red.save(root.filePath("images/.png"), "PNG"));
    ASSERT_TRUE(QFile::link(root.filePath("outside.png"), root.filePath("images/link.png")));
    QFile text(root.filePath("images/text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();

    const QByteArray former = qgetenv("VYX_DATA_DIR");
    qputenv("VYX_DATA_DIR", shared.path().toLocal8Bit());
    struct Row
    {
        const char* name;
        bool read;
    };
    const Row rows[] = {
        {"screw.png", true},       {"missing.png", false},       {"screw.jpg", false},
        {"sub/screw.png", false},  {"../outside.png", false},    {"link.png", false},
        {".png", false},           {"text.png", false},          {"", false},
        {"/tmp/screw.png", false}, {"images\\screw.png", false},
    };
    const QSize size(150, 50);
    for (const Row& row : rows) {
        const QPixmap picture = frame::FastenerTypePicture(QString::fromLatin1(row.name), size);
        EXPECT_EQ(!picture.isNull(), row.read) << row.name;
        if (row.read) {
            // Fitted into the list's size and centred: 30 x 10 scaled to 150 x 50 fills it.
            EXPECT_EQ(picture.size(), size);
            EXPECT_EQ(picture.toImage().pixelColor(75, 25), QColor(Qt::red));
        }
    }
    if (former.isNull())
        qunsetenv("VYX_DATA_DIR");
    else
        qputenv("VYX_DATA_DIR", former);
}

} // namespace
} // namespace modules::facade::testing
