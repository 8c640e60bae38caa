// The notch module end to end: registered with the frame, opened by the main window's factory on a
// position read from a project file, designed, shown with its result, its pages and its drawing,
// and saved again so that a further save gives the same bytes.
#include "app/editors/custom_editors.h"
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/report/value_line_format.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/input_answer.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"
#include "model/project/skarvel_project_info.h"
#include "modules/reinforcement/forms/ak_form.h"
#include "modules/reinforcement/forms/ak_pages.h"
#include "modules/reinforcement/forms/ak_ribbon_form.h"
#include "modules/reinforcement/forms/tests/reinforcement_module_fixture.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace modules::reinforcement {
namespace {

using AKModule = testing::ReinforcementModuleTest<TfrmAK>;

using AKReportModule = testing::ReinforcementPrintingModuleTest<TfrmAK>;

TEST_F(AKModule, OpensFromAProjectFileDesignsAndSavesAgainUnchanged)
{
    // A project file with one notch position at its defaults, opened by the main window's factory.
    auto* position = Open(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK);
    ASSERT_NE(position, nullptr);
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::AK);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmAKRibbon*>(module->CreateRibbonForm().get()), nullptr);
    EXPECT_GT(position->ResultList().Count(), 0);
    ASSERT_NE(position->CurrentResult(), nullptr);
    EXPECT_TRUE(codes.contains(11));
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000012));
    const int n = position->CurrentResult()->AnzahlSchrauben;
    EXPECT_TRUE(form->FormResult()
                    ->findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                    ->text()
                    .startsWith(QStringLiteral("%1 x ").arg(n)));
    // The members column shows the members' utilisation.
    EXPECT_NE(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblHolzAuslastung")), nullptr);

    // The screws page with the chosen result's spacings.
    form->NotifyChange(model::ccShowFasteners);
    auto* screws = dynamic_cast<TfrmAKSchrauben*>(form->Page(frame::ipSchrauben));
    ASSERT_NE(screws, nullptr);
    EXPECT_TRUE(screws->isVisible());
    EXPECT_EQ(screws->Abstaende()->count(), n > 1 ? 6 : 4);
    EXPECT_EQ(form->AKGraphic()->GraphicInput(), giSchrauben);
    // Code 20 shows the front view.
    form->NotifyChange(model::ccViewFront);
    EXPECT_EQ(form->AKGraphic()->GraphicView(), gv2DVorn);

    ExpectSavedAgainUnchanged();
}

TEST_F(AKModule, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    ExpectDesignSwitchAsOpening(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK,
                                engineering::tcdEC_DE, engineering::tcdEC_UK);
}

// The default notch (h 240, h_ef 180, G_k 5 kN with gamma_G 1.35, C24) with the screws from below: the
// head sits below the crack plane, where thread and head each anchor the screw and the better counts.
// The design takes the 6 mm "VYX FT" 180 long (f_ax,k 9.77, f_head,k 6.84 N/mm², d_h 8, head 5 long),
// whose head alone would fail. By hand (EN 1995-1-1, 6.5.2 and 8.7.2, rho_k = rho_a = 350, alpha 90°,
// k_mod 0.6 and 0.8, gamma_M 1.3):
//   F_t,90,d = 1.3 x 6.75 x (3 x 0.25² - 2 x 0.25³) = 1.371 kN;
//   thread below, l_ef = 60 - 5 = 55: F_ax,Rk = 9.77 x 6 x 55 = 3.224 kN, F_ax,Rd = 1.488 | 1.984 kN;
//   head: F_head,Rk = 6.84 x 8² = 0.438 kN, F_head,Rd = 0.202 | 0.269 kN, alone 679 % and 509 %;
//   the head side holds by the thread: F_ax,Rd = 1.49 | 1.98 kN, eta = 92.14 % | 69.11 %.
// The report prints that, and no utilisation above 100 % beside its verdict "all proofs met".
TEST_F(AKReportModule, NotchWithScrewsFromBelowPrintsTheHeadSideTheVerdictTakes)
{
    auto* position = Open(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK);
    ASSERT_NE(position, nullptr);
    ASSERT_NE(position->CurrentResult(), nullptr);
    const model::ak::TAKResult& r = *position->CurrentResult();
    ASSERT_EQ(position->Schrauben().FAnordnung, engineering::antUnten);
    ASSERT_EQ(r.Screw->Name(), QStringLiteral("VYX FT"));
    ASSERT_EQ(r.Article->Length(), 180);
    ASSERT_EQ(r.AnzahlSchrauben, 1);
    ASSERT_TRUE(r.IsPlausible && r.MaxAuslastungOK);

    const double ft90d = 1.3 * 6.75 * (3 * 0.25 * 0.25 - 2 * 0.25 * 0.25 * 0.25);
    const double thread =
        r.Screw->Withdrawal() * r.Screw->DiameterOuterThread() * (60 - r.Screw->LengthHead());
    const double head = r.Screw->HeadPullThrough() * r.Screw->DiameterHead() * r.Screw->DiameterHead();
    ASSERT_NEAR(thread, 3224.1, 0.05);
    ASSERT_NEAR(head, 437.76, 0.005);
    const double kmod[2] = {0.6, 0.8};
    double resistance[2];
    double eta[2];
    for (int lc = 0; lc < 2; ++lc) {
        resistance[lc] = kmod[lc] * thread / 1000 / 1.3;
        eta[lc] = ft90d / resistance[lc] * 100;
        // The head alone fails; the calculation's verdict takes the thread.
        EXPECT_GT(ft90d / (kmod[lc] * head / 1000 / 1.3) * 100, 100) << lc;
        EXPECT_NEAR(r.FNachweise.FSchrauben.FHerausziehen.FAuslastung[lc], eta[lc], 1e-6) << lc;
    }
    EXPECT_NEAR(eta[0], 92.14, 0.005);
    EXPECT_NEAR(eta[1], 69.11, 0.005);

    QString text;
    ASSERT_NO_FATAL_FAILURE(
        PrintAgainstGoldens("modules/reinforcement/forms/tests/golden/ak_report_page", text));
    EXPECT_TRUE(text.contains(model::GetLanguageText(20000302)));
    reportlib::TReportArchive archive;
    ASSERT_NO_FATAL_FAILURE(app::testing::PrintReportArchive(*form, archive));
    QStringList formulas;
    for (const app::testing::TReportBodyItem& item : app::testing::ReportBody(archive).Items)
        if (item.Formula)
            formulas << item.Text;
    const QString printedResistance = app::LocalDecimals(
        QString::asprintf("F_{ax,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                          resistance[0], resistance[1]));
    const QString printedEta =
        app::LocalDecimals(QString::fromUtf8("η_1\\;\\;=\\;\\;%1\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;%2\\;%")
                               .arg(eta[0], 0, 'f', 2)
                               .arg(eta[1], 0, 'f', 2));
    const qsizetype at = formulas.indexOf(printedResistance);
    ASSERT_GE(at, 0) << formulas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(formulas.value(at + 2), printedEta);
    EXPECT_EQ(formulas.value(at + 1), QString::fromUtf8("η\\;\\;=\\;\\;(F_{t,90,d}/F_{ax,Rd})*100\\;%"));
}

TEST_F(AKModule, AClickOnALoadOrItsValueOpensItsEditorAtOnceWhileAPageFieldHasTheFocus)
{
    ASSERT_NE(Open(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK), nullptr);
    form->NotifyChange(model::ccShowLoads);
    app::TSkarvelGraphic& graphic = *form->AKGraphic();
    app::TNumberEdit& edit = *graphic.Edit();
    app::testing::SettleFrames(*form);
    struct Case
    {
        const char* what;
        int tag;
        bool onArrow;
    };
    const Case cases[] = {
        {"the permanent load's value", model::ak::tagStaendigeLast, false},
        {"the variable load's value", model::ak::tagVeraenderlicheLast, false},
        {"the permanent load's arrow", model::ak::tagStaendigeLast, true},
        {"the variable load's arrow", model::ak::tagVeraenderlicheLast, true},
    };
    for (const Case& c : cases) {
        // A field of the loads page has the focus, as after typing into it.
        app::TNumberEdit* field = app::testing::FirstNumberField(*form->Page(frame::ipBelastung));
        ASSERT_NE(field, nullptr);
        QApplication::setActiveWindow(form.get());
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 5000)) << c.what;
        const std::optional<QPoint> pixel =
            c.onArrow ? app::testing::ArrowPixel(graphic, c.tag) : app::testing::TextPixel(graphic, c.tag);
        ASSERT_TRUE(pixel.has_value()) << c.what;
        app::testing::ClickView(graphic, *pixel);
        // The first click opens the load's editor, not the dashed axis behind it.
        ASSERT_TRUE(edit.isVisible()) << c.what;
        EXPECT_EQ(app::ControlTag(&edit), c.tag) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.hasFocus(); }, 5000)) << c.what;
        QTest::keyClick(&edit, Qt::Key_Escape);
        EXPECT_FALSE(edit.isVisible()) << c.what;
    }
}

TEST_F(AKModule, AFirstClickOnADimensionOpensItsEditorWhileAPageFieldHasTheFocus)
{
    ASSERT_NE(Open(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK), nullptr);
    form->NotifyChange(model::ccShowMembers);
    app::TSkarvelGraphic& graphic = *form->AKGraphic();
    app::TNumberEdit& edit = *graphic.Edit();
    app::testing::SettleFrames(*form);
    app::TNumberEdit* field = app::testing::FirstNumberField(*form->Page(frame::ipBauteile));
    ASSERT_NE(field, nullptr);
    for (const int tag : {model::ak::tagTraegerHoehe, model::ak::tagTraegerBreite}) {
        QApplication::setActiveWindow(form.get());
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 5000)) << tag;
        const std::optional<QPoint> pixel = app::testing::TextPixel(graphic, tag);
        ASSERT_TRUE(pixel.has_value()) << tag;
        app::testing::ClickView(graphic, *pixel);
        app::testing::SettleFrames(*form, 100);
        ASSERT_TRUE(edit.isVisible()) << tag;
        EXPECT_EQ(app::ControlTag(&edit), tag);
        EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.hasFocus(); }, 5000)) << tag;
        QTest::keyClick(&edit, Qt::Key_Escape);
    }
}

} // namespace
} // namespace modules::reinforcement
