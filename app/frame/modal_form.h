// Forms shown as modal dialogs: the form is laid into a dialog over the parent (centred on it) for
// the time it is shown, and closed with a modal result.
#pragma once

#include "core/objectstore/store_messages.h"

#include <QList>

#include <initializer_list>
#include <utility>

class QPushButton;
class QWidget;

namespace app {

class TfrmCustom;

// Shows aForm modally over aParent, with the form's window title, and returns the result it was
// closed with; Escape and the window's close button give mrCancel. Before the dialog closes, the
// focused control is left, so its exit handler stores what was typed. The form stays with its owner.
objectstore::TModalResult ShowModalForm(TfrmCustom& aForm, QWidget* aParent);

// Closes the dialog that shows aForm with aResult; nothing when the form is not shown modally.
void EndModal(TfrmCustom& aForm, objectstore::TModalResult aResult);

// Paints a dialog form white.
void SetWhiteBackground(QWidget& aForm);

// The foot of a dialog form, added to its main layout: with aBottomLine a thin line in the accent
// colour, then the buttons at the right, each named as given and closing the dialog with its result.
QList<QPushButton*>
AddDialogButtons(TfrmCustom& aForm, bool aBottomLine,
                 std::initializer_list<std::pair<const char*, objectstore::TModalResult>> aButtons);

} // namespace app
