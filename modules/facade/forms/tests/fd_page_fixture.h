// What the tests of the facade input pages share: a page over a facade position and the module's
// drawing, with the project's change queue recorded and handed to the page as the module form does.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "modules/facade/graphics/fd_graphic.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace modules::facade::testing {

using Codes = std::vector<std::int32_t>;

// A value typed into a number edit, the value it is stored as, and whether it changes the drawing.
struct BoundRow
{
    int tag;
    const char* typed;
    double stored;
    bool geometric; // also queues 16
};

// The page with a fresh facade position (German design code) and the drawing, the change queue
// recorded. The module form's calculation is stood in for: 9 queues 10, which queues 11.
template <class TPage> class FDPageTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = project.Positions().NewFDPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        project.SetChanged(false);
        graphic = std::make_unique<TFDGraphic>(Panel());
        page = app::TfrmCustom::Create<TPage>();
        page->SetGraphic(graphic.get());
        page->Init();
        project.SetOnChange([this, &project](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            page->NotifyChange(aCode);
            if (aCode == model::ccRecalculate)
                project.QueueNotifyChange(model::ccChooseResult, false);
            else if (aCode == model::ccChooseResult)
                project.QueueNotifyChange(model::ccShowResult, false);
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

    // Types each row, then checks the value shown and stored (aField reads the tag's field) and the
    // codes of the commit: the tag (marked changed), 9 with 10 and 11, 16 when geometric, 21.
    void typeBounds(const std::vector<BoundRow>& aRows, const std::function<double(int)>& aField)
    {
        for (const BoundRow& row : aRows) {
            SCOPED_TRACE(std::to_string(row.tag) + " " + row.typed);
            type(row.tag, row.typed);
            EXPECT_EQ(page->Editor(row.tag)->Value(), row.stored);
            EXPECT_EQ(aField(row.tag), row.stored);
            Codes expected{row.tag, 9, 10, 11};
            if (row.geometric)
                expected.push_back(16);
            expected.push_back(21);
            ASSERT_GE(codes.size(), expected.size());
            EXPECT_EQ(Codes(codes.begin(), codes.begin() + std::ptrdiff_t(expected.size())), expected);
        }
    }

    model::TFDPosition* position = nullptr;
    std::unique_ptr<TFDGraphic> graphic;
    std::unique_ptr<TPage> page;
    Codes codes;
};

} // namespace modules::facade::testing
