// What the tests of the reinforcement input pages share: a page over a new position of its module
// (German design code) and the module's drawing, with the project's change queue recorded and handed
// to the page as the module form does.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

namespace modules::reinforcement::testing {

using ReinforcementCodes = std::vector<std::int32_t>;

template <class TPage, class TPosition, class TGraphic,
          TPosition* (model::TSkarvelPositionList::*NewPosition)()>
class ReinforcementPageTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = (project.Positions().*NewPosition)();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        project.SetChanged(false);
        graphic = std::make_unique<TGraphic>(Panel());
        page = app::TfrmCustom::Create<TPage>();
        page->SetGraphic(graphic.get());
        page->Init();
        project.SetOnChange([this](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            page->NotifyChange(aCode);
        });
        // Beside the drawing's panel, which shows at the screen's corner.
        page->setGeometry(820, 40, 340, 560);
        page->show();
        activate();
        codes.clear();
    }

    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        page.reset();
        graphic.reset();
        DrawingTest::TearDown();
    }

    void activate()
    {
        page->activateWindow();
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), 5000));
    }

    // Clicks into the page's number edit, types and leaves it with Enter; records from the typing on.
    void type(int aTag, const QString& aText)
    {
        app::TNumberEdit* edit = page->Editor(aTag);
        ASSERT_NE(edit, nullptr) << aTag;
        activate();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000)) << aTag;
        codes.clear();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, aText);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    TPosition* position = nullptr;
    std::unique_ptr<TGraphic> graphic;
    std::unique_ptr<TPage> page;
    ReinforcementCodes codes;
};

} // namespace modules::reinforcement::testing
