// The project information, price inquiry and multiple-analysis dialogs, driven as the user does.
#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/frame/multiple_result_form.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/price_inquiry_form.h"
#include "app/frame/project_info_form.h"
#include "app/platform/settings_keys.h"
#include "app/tests/gui_fixture.h"
#include "core/objectstore/registry_helper.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "testsupport/modal_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace app {
namespace {

model::TSkarvelProject* frameDialogsProject()
{
    return model::dmSkarvel->Project();
}

// Runs aUser on the dialog once it is shown modally.
void WhenShown(std::function<void(QWidget* aDialog)> aUser)
{
    testsupport::OnNextModal(std::move(aUser));
}

using FrameDialogs = testing::FrameTest;

TEST_F(FrameDialogs, ProjectInfoShowsTheProjectsTextsAndStoresWhatIsTyped)
{
    model::TSkarvelProjectInfo& info = frameDialogsProject()->ProjectInfo();
    info.FBauvorhaben = QStringLiteral("Hall 3");
    info.FPlaner = QStringLiteral("Anna Berg");
    info.FAnschrift = QStringLiteral("Main Street 1\n12345 Town");
    info.FTelefon = QStringLiteral("0123");
    info.FFax = QStringLiteral("0124");
    info.FEMail = QStringLiteral("a@b.example");
    info.FBemerkungen = QStringLiteral("first");
    frameDialogsProject()->SetChanged(false);
    QStringList queued;
    frameDialogsProject()->SetOnChange([&queued](std::int32_t aCode, bool aUser) {
        queued << QStringLiteral("%1 %2").arg(aCode).arg(aUser);
    });

    QStringList shown;
    WhenShown([&shown](QWidget* aDialog) {
        auto* form = aDialog->findChild<TfrmSkarvelProjectInfo*>();
        ASSERT_NE(form, nullptr);
        shown << form->edBauvorhaben->text() << form->edPlaner->text() << form->moAnschrift->toPlainText()
              << form->edTelefon->text() << form->edFax->text() << form->edEMail->text()
              << form->moBemerkungen->toPlainText() << aDialog->windowTitle();
        aDialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(aDialog));
        QTest::mouseClick(form->moBemerkungen->viewport(), Qt::LeftButton);
        ASSERT_TRUE(form->moBemerkungen->hasFocus());
        QTest::keyClick(form->moBemerkungen, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form->moBemerkungen, Qt::Key_Return);
        QTest::keyClicks(form->moBemerkungen, " second ");
        QTest::mouseClick(form->btnClose, Qt::LeftButton);
    });
    TfrmSkarvelProjectInfo::Execute(nullptr);

    EXPECT_EQ(shown, (QStringList{"Hall 3", "Anna Berg", "Main Street 1\n12345 Town", "0123", "0124",
                                  "a@b.example", "first", "Projektinfo"}));
    // The whole text, untrimmed, and the project marked changed with the comment's tag.
    EXPECT_EQ(info.FBemerkungen, "first\n second ");
    EXPECT_TRUE(frameDialogsProject()->Changed());
    // The first field had the focus when the dialog opened; leaving it counts as well.
    EXPECT_EQ(queued, (QStringList{"50 1", "56 1"}));
    frameDialogsProject()->SetOnChange(nullptr);
}

TEST_F(FrameDialogs, LeavingAProjectInfoFieldWithoutTypingMarksTheProjectChanged)
{
    frameDialogsProject()->SetChanged(false);
    const auto form = TfrmCustom::Create<TfrmSkarvelProjectInfo>();
    form->Init();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->edBauvorhaben->setFocus();
    QTest::keyClick(form->edBauvorhaben, Qt::Key_Return);
    EXPECT_TRUE(form->edPlaner->hasFocus());
    EXPECT_TRUE(frameDialogsProject()->Changed());
    EXPECT_EQ(frameDialogsProject()->LastChangedItem(), 50);
}

TEST_F(FrameDialogs, ThePriceInquiryKeepsTheAttachmentOptionAlsoOnCancel)
{
    frameDialogsProject()->ProgramOptions().SetAttachement(true);
    const auto form = TfrmCustom::Create<TfrmSkarvelPriceInquiry>();
    form->Init();
    form->mmoPriceInquiry->setPlainText(QStringLiteral("20 x screw 8 x 200"));
    EXPECT_TRUE(form->chkAttachement->isChecked());
    EXPECT_TRUE(frameDialogsProject()->ProgramOptions().Attachement());
    EXPECT_TRUE(form->lblHeader->font().bold());
    EXPECT_EQ(form->lblHeader->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(form->lblHeader->text().count('\n'), 1);
    frameDialogsProject()->SetChanged(false);

    WhenShown([&form](QWidget*) {
        QTest::mouseClick(form->chkAttachement, Qt::LeftButton, {},
                          QPoint(8, form->chkAttachement->height() / 2));
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(ShowModalForm(*form, nullptr), objectstore::mrCancel);
    EXPECT_FALSE(frameDialogsProject()->ProgramOptions().Attachement());
    EXPECT_FALSE(frameDialogsProject()->Changed());
    EXPECT_EQ(form->mmoPriceInquiry->toPlainText(), "20 x screw 8 x 200");
}

// A module's dialog with fixed rows.
class TfrmTestMultipleResult : public TfrmAppMultipleResult
{
public:
    std::vector<TMultipleResultRow> rows;
    QVariant current;

    void FillGrid() override
    {
        for (const TMultipleResultRow& row : rows)
            AddResult(row);
    }
    void FocusCurrentResult() override { FocusResult(current); }
};

TMultipleResultRow Row(const char* aLength, QVariant aTimber, QVariant aCount, int aResult)
{
    return {QStringLiteral("VG screw"),
            QStringLiteral("8"),
            QString::fromLatin1(aLength),
            QString(),
            aTimber,
            QVariant(50.0),
            aCount,
            aResult};
}

TEST_F(FrameDialogs, MultipleAnalysisOrdersUtilisationsAndLengthsAsTheGridDoes)
{
    const auto form = TfrmCustom::Create<TfrmTestMultipleResult>();
    form->rows = {Row("100", 95.0, 4, 1),  Row("120", QVariant(), QVariant(), 2),
                  Row("140", 250.0, 8, 3), Row("160", -1.0, 6, 4),
                  Row("80", 60.0, 2, 5),   Row("180", 101.0, 9, 6)};
    form->current = 3;
    form->Init();
    form->SortByColumn(gcProofTimber, Qt::AscendingOrder);
    EXPECT_EQ(form->VisibleRows(),
              (QStringList{"VG screw||||", "8||||", "100||95.0 %|50.0 %|4", "80||60.0 %|50.0 %|2",
                           "180||101.0 %|50.0 %|9", "140||250.0 %|50.0 %|8", "160||-1.0 %|50.0 %|6",
                           "120||-|50.0 %|-"}));
    form->SortByColumn(gcLength, Qt::AscendingOrder);
    const QStringList rows = form->VisibleRows();
    QStringList lengths;
    for (int i = 2; i < rows.size(); ++i)
        lengths << rows[i].section('|', 0, 0);
    EXPECT_EQ(lengths, (QStringList{"80", "100", "120", "140", "160", "180"}));
    EXPECT_EQ(form->FocusedResult(), QVariant(3));
}

TEST_F(FrameDialogs, TheUtilisationPictureAndTheOrderOfValues)
{
    EXPECT_EQ(UtilisationImageIndex(100.0), 0);
    EXPECT_EQ(UtilisationImageIndex(0.0), 0);
    EXPECT_EQ(UtilisationImageIndex(100.01), 1);
    EXPECT_EQ(UtilisationImageIndex(QVariant()), 1);
    EXPECT_EQ(FormatUtilisation(QVariant()), "-");
    EXPECT_EQ(FormatCount(QVariant()), "-");
    EXPECT_LT(CompareMultipleResultValues(gcLength, "80", "100"), 0);
    EXPECT_LT(CompareMultipleResultValues(gcScrew, "screw 8", "SCREW 10"), 0);
    EXPECT_LT(CompareMultipleResultValues(gcCount, 100.0, 0.0), 0);
    EXPECT_EQ(CompareMultipleResultValues(gcCount, QVariant(), QVariant()), 0);
    EXPECT_EQ(CompareMultipleResultValues(gcMessages, "b", "a"), 0);
}

TEST_F(FrameDialogs, TheFilterHidesImplausibleResultsAndIsStoredOnlyWhenClicked)
{
    const auto stored = [] {
        std::int32_t value = -1;
        objectstore::TRegistryHelper::GetValue(objectstore::HKEY_CURRENT_USER, QLatin1String(kKeyScrew),
                                               QStringLiteral("Screw_Filter"), value);
        return value;
    };
    TdmBranding::SetScrewFilter(true);
    const auto form = TfrmCustom::Create<TfrmTestMultipleResult>();
    form->rows = {Row("100", 95.0, 4, 1),
                  Row("120", QVariant(), QVariant(), 2),
                  {QStringLiteral("Nail"), QStringLiteral("4"), QStringLiteral("60"), QString(), QVariant(),
                   QVariant(), QVariant(), 7}};
    // Opening the dialog with the option on does not write it.
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, QLatin1String(kKeyScrew),
                                           QStringLiteral("Screw_Filter"), std::int32_t(5));
    form->Init();
    EXPECT_TRUE(form->chkFilter->isChecked());
    EXPECT_EQ(stored(), 5);
    EXPECT_EQ(form->VisibleRows(), (QStringList{"VG screw||||", "8||||", "100||95.0 %|50.0 %|4"}));

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->chkFilter, Qt::LeftButton, {}, QPoint(8, form->chkFilter->height() / 2));
    EXPECT_FALSE(form->chkFilter->isChecked());
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(form->VisibleRows().size(), 7);
    EXPECT_TRUE(form->grdResults->isExpanded(form->grdResults->model()->index(1, 0)));
    QTest::mouseClick(form->chkFilter, Qt::LeftButton, {}, QPoint(8, form->chkFilter->height() / 2));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(form->VisibleRows().size(), 3);
}

} // namespace
} // namespace app
