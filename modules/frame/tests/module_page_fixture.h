// What the tests of the modules' input pages share: a page over a new position of its module (German
// design code) and the module's drawing, with the project's change queue recorded and handed to the
// page as the module form does.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace modules::frame::testing {

// Makes aWindow the active window, as a click into it would.
inline void ActivateWindow(QWidget& aWindow)
{
    aWindow.activateWindow();
    QApplication::setActiveWindow(&aWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&aWindow, 5000));
}

// Clicks into aEdit on aWindow, types aText and leaves the edit with Enter; aCodes records from the
// typing on.
inline void TypeInto(QWidget& aWindow, app::TNumberEdit& aEdit, const QString& aText,
                     std::vector<std::int32_t>& aCodes)
{
    ASSERT_NO_FATAL_FAILURE(ActivateWindow(aWindow));
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    aEdit.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&aEdit] { return aEdit.hasFocus(); }, 5000));
    aCodes.clear();
    QTest::keyClick(&aEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&aEdit, aText);
    QTest::keyClick(&aEdit, Qt::Key_Return);
}

// The module form's calculation stood in for after a page has seen aCode: 9 queues 10, which queues 11.
inline void QueueCalculationStandIn(std::int32_t aCode)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    if (aCode == model::ccRecalculate)
        project.QueueNotifyChange(model::ccChooseResult, false);
    else if (aCode == model::ccChooseResult)
        project.QueueNotifyChange(model::ccShowResult, false);
}

template <class TPage, class TPosition, class TGraphic>
class ModulePageTest : public app::testing::DrawingTest
{
protected:
    // A new position of the module in the list; the fixture gives it its defaults.
    virtual TPosition* NewPosition(model::TSkarvelPositionList& aPositions) = 0;
    // What the module form does after the page has seen a code; nothing unless a module's fixture
    // stands in for its form.
    virtual void AfterCode(std::int32_t /*aCode*/) {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = NewPosition(project.Positions());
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
            AfterCode(aCode);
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

    void activate() { ActivateWindow(*page); }

    // Clicks into the page's number edit, types and leaves it with Enter; records from the typing on.
    void type(int aTag, const QString& aText)
    {
        app::TNumberEdit* edit = page->Editor(aTag);
        ASSERT_NE(edit, nullptr) << aTag;
        ASSERT_NO_FATAL_FAILURE(TypeInto(*page, *edit, aText, codes)) << aTag;
    }

    // The first codes recorded, at most aCount: a commit is followed by the codes of the editor that
    // Enter moves the focus to.
    std::vector<std::int32_t> firstCodes(std::size_t aCount) const
    {
        return {codes.begin(), codes.begin() + std::ptrdiff_t(std::min(aCount, codes.size()))};
    }

    TPosition* position = nullptr;
    std::unique_ptr<TGraphic> graphic;
    std::unique_ptr<TPage> page;
    std::vector<std::int32_t> codes;
};

} // namespace modules::frame::testing
