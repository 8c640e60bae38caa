// The walk through a design module in the main window at its default size, in each language of
// the program: every input page of every design code the module offers, its dialogs, the result
// panel (also with four-digit counts) and the multiple design, each checked by TextFitFaults.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "app/tests/text_fit.h"
#include "engineering/timber/design_types.h"
#include "model/project/skarvel_position.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace app {
class TfrmSkarvelMain;
}

namespace app::testing {

// The languages of the program's language libraries: German, English, French, Spanish.
std::vector<std::int32_t> WalkLanguages();

// A modal dialog the walk opens: Open opens it from the open module in aWindow (showing the page it
// needs first); the walk checks it once it is shown and closes it.
struct TWalkDialog
{
    QString Name;
    std::function<void(TfrmSkarvelMain& aWindow)> Open;
};

// A state of the position that shows other rows of a page: Apply(position, true) sets it,
// Apply(position, false) restores what was there; the walk shows the page of aPage under the design
// code in between.
struct TWalkState
{
    QString Name;
    engineering::TTCD Design = engineering::tcdEC_DE;
    const char* Page = "actBelastung";
    std::function<void(model::TSkarvelPosition& aPosition, bool aOn)> Apply;
};

struct TWalkModule
{
    model::TSkarvelApplication Application = model::TSkarvelApplication::AD;
    // The design codes whose pages the walk shows (the program's code is set to each in turn).
    std::vector<engineering::TTCD> Designs = {engineering::tcdEC_DE};
    // Makes the new position designable before the module opens; may be empty.
    std::function<void(model::TSkarvelPosition&)> Prepare;
    // Gives the current results counts of four digits; the walk shows them with code 11.
    std::function<void(model::TSkarvelPosition&)> FourDigitCounts;
    std::vector<TWalkDialog> Dialogs;
    // Whether the price inquiry opens its dialog (the facade's goes to the mail program at once).
    bool PriceInquiryDialog = true;
    std::vector<TWalkState> States;
    TTextFitRules Rules;
};

// The rules every walk keeps: the texts the frame elides on purpose and its overlays.
TTextFitRules FrameTextFitRules();

// Opens a new position of the registered module in a main window of the program's default size
// with the program's skin, walks it in every language and returns the faults, each after the place
// it was seen ("fr DE actBelastung: ..."). With VYX_TEXT_WALK_SHOTS set to a folder, each step's
// window is saved there as a picture.
QStringList WalkModule(const TWalkModule& aModule);

// The main window with the module chooser and its start tab, its application menu and the dialogs
// aDialogs open, in every language, at the program's default size and with its skin.
QStringList WalkFrame(const std::vector<TWalkDialog>& aDialogs);

// The faults of a window shown by a walk step, after it is laid out; saved as a picture when the
// walk saves them, under aName.
QStringList CheckWindow(QWidget* aWindow, const QString& aName, const TTextFitRules& aRules);

// Shows the open module's page of the design tab's page action aAction ("actBelastung").
void ShowPage(TfrmSkarvelMain& aWindow, const char* aAction);

// The shown widget of the class T below aParent (by dynamic_cast: the forms declare no Q_OBJECT);
// null when none is shown.
template <class T> T* ShownChild(const QWidget& aParent)
{
    for (QWidget* child : aParent.findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<T*>(child); shown != nullptr && child->isVisible())
            return shown;
    return nullptr;
}

// The fixture of a module's walk: the drawings' branding, the module registered by the test.
class TextWalkTest : public DrawingTest
{
protected:
    // Walks the module; every fault fails the test, one line each.
    static void ExpectWholeTexts(const TWalkModule& aModule);
};

} // namespace app::testing
