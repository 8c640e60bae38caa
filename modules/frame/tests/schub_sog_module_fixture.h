// What the tests of the main forms and ribbons of the shear and suction pair modules share: the frame's
// main form fixture, the multiple design answered, and the desktop's hands replaced by recorders.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "app/tests/desktop_recorder.h"
#include "app/tests/drawing_fixture.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/schub_sog_multiple_result_form.h"
#include "modules/frame/tests/main_form_fixture.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>

#include <memory>
#include <vector>

namespace modules::frame::testing {

template <class TForm, class TRibbon, class TPosition>
using SchubSogModuleTest = MainFormTest<TForm, TRibbon, TPosition>;

// The first result of the list that is not the given one.
template <class List> typename List::value_type* AnotherResult(const List& aList, const void* aResult)
{
    for (auto* r : aList)
        if (r != aResult)
            return r;
    return nullptr;
}

// Answers the multiple design once it is shown: aUser drives the grids, then OK or Cancel.
inline void InMultipleDesign(std::function<void(TfrmSchubSogMultipleResult&)> aUser, bool aOk)
{
    testsupport::OnNextModal([aUser = std::move(aUser), aOk](QWidget* aDialog) {
        auto* form = aDialog->findChild<TfrmSchubSogMultipleResult*>();
        ASSERT_NE(form, nullptr);
        aUser(*form);
        (aOk ? form->btnOk : form->btnCancel)->click();
    });
}

using app::testing::DesktopRecorder;

} // namespace modules::frame::testing
