// The notch module end to end: registered with the frame, opened by the main window's factory on a
// position read from a project file, designed, shown with its result, its pages and its drawing,
// and saved again so that a further save gives the same bytes.
#include "app/editors/custom_editors.h"
#include "app/frame/module_registry.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/input_answer.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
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
