// What the tests of the general connection forms share: the real main form (TfrmAL, TfrmALNail) over
// a fresh general connection position of its module and the shipped catalogue (German design code),
// the project's change queue recorded and handed to the form as the main window does.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/positions/connection/al_position.h"
#include "model/project/skarvel_project.h"
#include "modules/connection/forms/al_app_form.h"
#include "modules/connection/forms/al_bauteile_form.h"
#include "modules/connection/forms/al_belastung_form.h"
#include "modules/connection/forms/al_fastener_form.h"
#include "modules/connection/forms/alnail_app_form.h"
#include "modules/connection/forms/tests/al_new_position.h"
#include "modules/frame/tests/main_form_fixture.h"
#include "modules/frame/tests/module_page_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <type_traits>
#include <vector>

namespace modules::connection::testing {

using Codes = std::vector<std::int32_t>;

template <class TForm, class TPosition> class ALFormTestOf : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        position = NewCurrentALPosition<TPosition>();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.SetChanged(false);
        frame::testing::RecordChanges(codes, form, ribbonForm);
        open();
    }

    void TearDown() override
    {
        ribbonForm.reset();
        form.reset();
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        FrameTest::TearDown();
    }

    static model::TSkarvelProject& project() { return *model::dmSkarvel->Project(); }

    // Creates, initialises and shows the main form as the main window does; the codes its Init
    // queues run at once.
    void open()
    {
        form = app::TfrmCustom::Create<TForm>();
        form->resize(1024, 707);
        form->Init();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 5000));
        codes.clear();
    }

    // Creates the module's ribbon form R, which from now on is notified of every change code after
    // the main form, as the main window does.
    template <class R> R* openRibbon()
    {
        auto ribbon = app::TfrmCustom::Create<R>();
        R* created = ribbon.get();
        ribbonForm = std::move(ribbon);
        return created;
    }

    // Shows a page (code 2, 3 or 4) and gives the form the focus.
    void showPage(model::TChangeCode aCode)
    {
        project().QueueNotifyChange(aCode, true);
        activate();
        codes.clear();
    }

    void activate() { frame::testing::ActivateWindow(*form); }

    // Clicks into the page's number edit, types and leaves it with Enter; records from the typing on.
    void type(TfrmALPage& aPage, int aTag, const QString& aText)
    {
        app::TNumberEdit* edit = aPage.Editor(aTag);
        ASSERT_NE(edit, nullptr) << aTag;
        ASSERT_TRUE(edit->isVisible()) << aTag;
        ASSERT_NO_FATAL_FAILURE(frame::testing::TypeInto(*form, *edit, aText, codes)) << aTag;
    }

    // Chooses the list item that carries aValue as a user would; records from the choice on.
    void choose(TfrmALPage& aPage, int aTag, const QVariant& aValue)
    {
        QComboBox* combo = aPage.Combo(aTag);
        ASSERT_NE(combo, nullptr) << aTag;
        const int index = combo->findData(aValue);
        ASSERT_GE(index, 0) << aTag;
        codes.clear();
        combo->setCurrentIndex(index);
    }

    void click(TfrmALPage& aPage, int aTag)
    {
        QCheckBox* box = aPage.Check(aTag);
        ASSERT_NE(box, nullptr) << aTag;
        ASSERT_TRUE(box->isEnabled()) << aTag;
        codes.clear();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    bool contains(std::int32_t aCode) const
    {
        return std::find(codes.begin(), codes.end(), aCode) != codes.end();
    }

    TPosition* position = nullptr;
    std::unique_ptr<TForm> form;
    std::unique_ptr<app::TfrmAppRibbon> ribbonForm;
    Codes codes;
};

using ALFormTest = ALFormTestOf<TfrmAL, model::TALPosition>;
using ALNailFormTest = ALFormTestOf<TfrmALNail, model::TALNailPosition>;

} // namespace modules::connection::testing
