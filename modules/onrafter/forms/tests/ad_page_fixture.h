// What the tests of the on-rafter input pages share: a module's page over that module's position
// and drawing, with the project's change queue recorded.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/module_page_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace modules::onrafter::testing {

// Gives aWidget the focus with its window active as far as Qt knows, whatever window the window
// system has activated: focus events then reach it also while other programs' windows take the
// screen's focus.
inline void FocusWidget(QWidget* aWidget)
{
    QApplication::setActiveWindow(aWidget->window());
    aWidget->setFocus(Qt::MouseFocusReason);
}

// The drawing of a page that has none.
struct NoGraphic
{
    explicit NoGraphic(QWidget*) {}
};

// The page of a module with that module's position and drawing, the change queue recorded and
// handed to the page and the drawing as the module form does it. The module form's calculation is
// stood in for: 9 queues 10, which queues 11. onCode, when set, sees each code as it is handled.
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
        if constexpr (!std::is_same_v<TGraphic, NoGraphic>) {
            page->SetGraphic(graphic.get());
            graphic->SetOnCadSelected([this](cad::TUniversalCADObject* c) { page->CadSelected(c); });
        }
        page->Init();
        project.SetOnChange([this](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            if (onCode)
                onCode(aCode);
            page->NotifyChange(aCode);
            frame::testing::QueueCalculationStandIn(aCode);
        });
        // Beside the drawing's panel, which shows at the screen's corner.
        page->setGeometry(820, 40, 300, 500);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QApplication::setActiveWindow(page.get());
    }

    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        page.reset();
        graphic.reset();
        DrawingTest::TearDown();
    }

    // Enters the page's editor (which selects its text), types and leaves it with Enter; records
    // from the typing on.
    void type(int aTag, const QString& aText) { typeInto(page->Editor(aTag), aText); }

    void typeInto(app::TNumberEdit* aEdit, const QString& aText)
    {
        // Out of the editor that the last Enter moved to, which a rebinding may have reset, and the
        // page active again after a message box.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        FocusWidget(aEdit);
        ASSERT_TRUE(aEdit->hasFocus());
        codes.clear();
        QTest::keyClicks(aEdit, aText);
        QTest::keyClick(aEdit, Qt::Key_Return);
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
    std::function<void(std::int32_t)> onCode;
};

using Codes = std::vector<std::int32_t>;

} // namespace modules::onrafter::testing
