// The about box (contact block, version line, links, Close) and the options dialog with its
// combination coefficients.
#include "app/frame/dm_branding.h"
#include "app/frame/skarvel_info_form.h"
#include "app/frame/skarvel_options_form.h"
#include "app/platform/desktop.h"
#include "app/tests/gui_fixture.h"
#include "model/get_resources.h"
#include "testsupport/modal_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace app {
namespace {

// Replaces the desktop's URL opener, so clicks on the about box's links are recorded in opened
// instead of starting a mail program or browser.
class AboutBox : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A copy of the hooks, which TearDown puts back so that later tests get the real opener.
        saved = DesktopHooks();
        // Returning true tells the caller that the address was opened.
        DesktopHooks().openUrl = [this](const QUrl& aUrl) {
            opened << aUrl.toString();
            return true;
        };
    }
    void TearDown() override
    {
        DesktopHooks() = saved;
        // The tests bind a language with CreateResClass; resetting it here keeps that language out
        // of the next test.
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }
    TDesktopHooks saved;
    QStringList opened;
};

TEST_F(AboutBox, VersionLineIsProgramNameVersionTextAndTheBuildsVersion)
{
    const QString version = QStringLiteral(VYX_CMAKE_PROJECT_VERSION);
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    EXPECT_EQ(TfrmSkarvelInfo::VersionLine(), "Vyx engineering software - Version " + version);
    // The word comes by text id in the current language.
    model::TGetResources::CreateResClass(model::kLanguageSpanish);
    // The same call in Spanish gives "Versión", so the word must be read by text id each time and
    // not held.
    EXPECT_EQ(TfrmSkarvelInfo::VersionLine(),
              QString::fromUtf8("Vyx engineering software - Versión ") + version);
}

TEST_F(AboutBox, ShowsTheBrandsContactsOpensItsLinksAndClosesWithClose)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    const TMakerContact maker = TdmBranding::GetMakerContact();
    const TDeveloperContact developer = TdmBranding::GetDeveloperContact();
    QStringList shown;
    bool logo = false;
    // The handler runs once the dialog goes modal; Execute below blocks until the Close click
    // inside it ends the dialog. A failed ASSERT inside leaves only the handler.
    testsupport::OnNextModal([&](QWidget* dialog) {
        auto* form = dialog->findChild<TfrmSkarvelInfo*>();
        ASSERT_NE(form, nullptr);
        shown << dialog->windowTitle();
        for (QLabel* label : form->lblCompany)
            shown << label->text();
        for (QLabel* label : form->lblDeveloper)
            shown << label->text();
        shown << form->liVersion->text() << form->btnClose->text();
        logo = !form->imgLogo->pixmap().isNull();
        for (QLabel* link : {form->lblCompanyMail1, form->lblCompanyLink1}) {
            EXPECT_TRUE(link->text().contains(link == form->lblCompanyMail1 ? maker.EMail : maker.Web));
            // Six pixels in from the left at half the height lands on the link's text; each click
            // adds one address to opened.
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(6, link->height() / 2));
        }
        QTest::mouseClick(form->btnClose, Qt::LeftButton);
    });
    TfrmSkarvelInfo::Execute(nullptr);

    // Five company labels (name, street, town, phone, fax), then five developer labels, of which
    // the last two are empty, then the version line and the button.
    EXPECT_EQ(shown,
              (QStringList{"Info", maker.CompanyName, maker.Street, maker.PostcodeAndTown,
                           "Tel.: " + maker.Phone, "Fax: " + maker.Fax, developer.Name, developer.Street,
                           developer.PostcodeAndTown, "", "", TfrmSkarvelInfo::VersionLine(), "Close"}));
    EXPECT_TRUE(logo);
    // The web address is opened over https, never plain http.
    EXPECT_EQ(opened, (QStringList{"mailto:" + maker.EMail, "https://" + maker.Web}));
    // No modal dialog is left open once Execute has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

using OptionsDialog = testing::FrameTest;

TEST_F(OptionsDialog, ShowsTheTableHeadingAndStoresNothing)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    QStringList shown;
    testsupport::OnNextModal([&](QWidget* dialog) {
        auto* form = dialog->findChild<TfrmSkarvelOptions*>();
        ASSERT_NE(form, nullptr);
        shown << dialog->windowTitle() << form->lblTop->text() << form->btnOk->text()
              << form->btnCancel->text();
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
    });
    TfrmSkarvelOptions::Execute(nullptr);
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("Combination value ψ2"),
                                  QString::fromUtf8("EN 1990 12-2010 Table A.1.1 Recommended coefficients "
                                                    "combinations (ψ2) for civil engineering"),
                                  "OK", "Cancel"}));
    // OptionsDialog has no TearDown of its own, so the language bound for this test is released
    // here.
    model::GlobalResources.reset();
}

TEST(CombinationCoefficient, Psi2PerActionCategoryOfEn1990TableA11)
{
    // EN 1990, Table A1.1: A, B and G 0.3; C, D and F 0.6; E 0.8; snow in the Nordic countries and
    // above 1000 m 0.2; roofs, snow up to 1000 m, wind and temperature 0.
    const std::pair<int, double> cases[] = {{0, 0.3},  {1, 0.3},  {6, 0.3},  {2, 0.6},  {3, 0.6},
                                            {5, 0.6},  {4, 0.8},  {8, 0.2},  {9, 0.2},  {7, 0.0},
                                            {10, 0.0}, {11, 0.0}, {12, 0.0}, {13, 0.0}, {-1, 0.0}};
    // Each pair is a category and its ψ2; -1 lies outside the table and gives 0. EXPECT_EQ
    // compares the doubles exactly, so the function must return these very values.
    for (const auto& [category, psi2] : cases)
        EXPECT_EQ(TfrmSkarvelOptions::GetKombinationsbeiwert_psi_2(category), psi2) << category;
}

} // namespace
} // namespace app
