// What the tests of the beam strengthening input pages share: a page over a new beam strengthening
// position (its defaults) and the module's drawing, with the project's change queue recorded, in
// English.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/module_page_fixture.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace modules::strengthening::testing {

using Codes = std::vector<std::int32_t>;

// The page with the position and the drawing, the change queue recorded and handed to the page as
// the module form does it. The module form's calculation is stood in for: 9 queues 10, which queues
// 11.
template <class TPage> class BAPageTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // English texts and numbers, whatever the machine's.
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC);
        position = project.Positions().NewBAPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        graphic = std::make_unique<TBAGraphic>(Panel());
        page = app::TfrmCustom::Create<TPage>();
        page->SetGraphic(graphic.get());
        page->Init();
        graphic->SetOnCadSelected([this](cad::TUniversalCADObject* c) { page->CadSelected(c); });
        project.SetOnChange([this](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            page->NotifyChange(aCode);
            frame::testing::QueueCalculationStandIn(aCode);
        });
        project.SetChanged(false);
        // Beside the drawing's panel, which shows at the screen's corner.
        page->setGeometry(820, 40, 320, 560);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), 5000));
    }

    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        page.reset();
        graphic.reset();
        QLocale::setDefault(FLocale);
        DrawingTest::TearDown();
    }

    model::TSkarvelProject& project() const { return *model::dmSkarvel->Project(); }

    // The change codes the project queues as they come.
    void queue(std::int32_t aCode) { project().QueueNotifyChange(aCode, false); }

    // Clicks into the page's editor, types and leaves it with Enter; records from the typing on.
    void type(app::TNumberEdit* aEdit, const QString& aText)
    {
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), 5000));
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::mouseClick(aEdit, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return aEdit->hasFocus(); }, 5000));
        codes.clear();
        QTest::keyClicks(aEdit, aText);
        QTest::keyClick(aEdit, Qt::Key_Return);
    }

    // The screw of the catalogue of that name and outer diameter (mm); the test fails without it.
    static const model::TScrew& screw(const QString& aName, double aDiameter)
    {
        for (const model::TScrew* s : *model::dmSkarvel->ScrewList())
            if (s->Name() == aName && s->DiameterOuterThread() == aDiameter)
                return *s;
        throw std::logic_error("no such screw in the catalogue");
    }

    model::TBAPosition* position = nullptr;
    std::unique_ptr<TBAGraphic> graphic;
    std::unique_ptr<TPage> page;
    Codes codes;

private:
    const QLocale FLocale;
};

// The first codes of a record, for records that go on with the focus moving to the next editor.
inline Codes Head(const Codes& aCodes, std::size_t aCount)
{
    return Codes(aCodes.begin(), aCodes.begin() + std::ptrdiff_t(std::min(aCount, aCodes.size())));
}

} // namespace modules::strengthening::testing
