// What the tests of the main forms and ribbons of the shear and suction pair modules share: the frame's
// main form fixture, the multiple design answered (and its Cancel checked), and the desktop's hands
// replaced by recorders.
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
#include <QString>
#include <QTest>
#include <QUrl>

#include <cstdint>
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

// Focuses another shear and another suction row in the multiple design, each current at once
// (aBrowsed checks more while the dialog is open), then cancels: the pair, its lengths and the user
// flags of the fastener record are back, the project is unchanged and 11 shows the pair again.
template <class TPosition>
void ExpectCancelledMultipleDesignRestoresThePair(TPosition& aPosition, QAction& aMultipleDesign,
                                                  std::vector<std::int32_t>& aCodes,
                                                  const std::function<void()>& aBrowsed)
{
    auto& record = aPosition.Schrauben();
    auto* schub = aPosition.CurrentResultSchub();
    auto* sog = aPosition.CurrentResultSog();
    const QString typSchub = record.FTypSchub;
    const QString laengeSchub = record.FLaengeSchub;
    const QString laengeSog = record.FLaengeSog;
    auto* otherSchub = AnotherResult(aPosition.ResultListSchub(), schub);
    auto* otherSog = AnotherResult(aPosition.ResultListSog(), sog);
    ASSERT_NE(otherSchub, nullptr);
    ASSERT_NE(otherSog, nullptr);

    aCodes.clear();
    InMultipleDesign(
        [&](TfrmSchubSogMultipleResult& aDialog) {
            ASSERT_TRUE(aDialog.grdResults->FocusResult(ResultValue(otherSchub)));
            ASSERT_TRUE(aDialog.grdResultsSog->FocusResult(ResultValue(otherSog)));
            EXPECT_EQ(aPosition.CurrentResultSchub(), otherSchub);
            aBrowsed();
        },
        false);
    aMultipleDesign.trigger();
    EXPECT_EQ(aPosition.CurrentResultSchub(), schub);
    EXPECT_EQ(aPosition.CurrentResultSog(), sog);
    EXPECT_EQ(record.FTypSchub, typSchub);
    EXPECT_EQ(record.FLaengeSchub, laengeSchub);
    EXPECT_EQ(record.FLaengeSog, laengeSog);
    EXPECT_FALSE(record.FIsUserTypSchub || record.FIsUserLaengeSchub || record.FIsUserTypSog ||
                 record.FIsUserLaengeSog);
    EXPECT_FALSE(model::dmSkarvel->Project()->Changed());
    ASSERT_FALSE(aCodes.empty());
    EXPECT_EQ(aCodes.back(), model::ccShowResult);
}

using app::testing::DesktopRecorder;

} // namespace modules::frame::testing
