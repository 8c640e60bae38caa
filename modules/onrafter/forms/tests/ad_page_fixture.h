// What the tests of the on-rafter input pages share: a module's page over that module's position
// and drawing, with the project's change queue recorded.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>
#include <vector>

namespace modules::onrafter::testing {

// The page of a module with that module's position and drawing, the change queue recorded and
// handed to the page and the drawing as the module form does it. The module form's calculation is
// stood in for: 9 queues 10, which queues 11.
template <class TPage, class TGraphic, class TPosition> class PageTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        if constexpr (std::is_same_v<TPosition, model::TADPosition>)
            position = project.Positions().NewADPosition();
        else
            position = project.Positions().NewADNailPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        graphic = std::make_unique<TGraphic>(Panel());
        page = app::TfrmCustom::Create<TPage>();
        page->SetGraphic(graphic.get());
        page->Init();
        graphic->SetOnCadSelected([this](cad::TUniversalCADObject* c) { page->CadSelected(c); });
        project.SetOnChange([this, &project](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            page->NotifyChange(aCode);
            if (aCode == model::ccRecalculate)
                project.QueueNotifyChange(model::ccChooseResult, false);
            else if (aCode == model::ccChooseResult)
                project.QueueNotifyChange(model::ccShowResult, false);
        });
        // Beside the drawing's panel, which shows at the screen's corner.
        page->setGeometry(820, 40, 300, 500);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        page.reset();
        graphic.reset();
        DrawingTest::TearDown();
    }

    // Clicks into the page's editor, types and leaves it with Enter; records from the typing on.
    void type(int aTag, const QString& aText)
    {
        app::TNumberEdit* edit = page->Editor(aTag);
        // The page active again after a message box, and out of the editor that the last Enter
        // moved to, which a rebinding may have reset.
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::mouseClick(edit, Qt::LeftButton);
        codes.clear();
        QTest::keyClicks(edit, aText);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void chooseRoof(engineering::TGebaeude aRoof)
    {
        codes.clear();
        page->cmbGebaeude()->setCurrentIndex(page->cmbGebaeude()->findData(int(aRoof)));
    }

    TPosition* position = nullptr;
    std::unique_ptr<TGraphic> graphic;
    std::unique_ptr<TPage> page;
    std::vector<std::int32_t> codes;
};

using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
