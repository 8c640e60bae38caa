// The frame's message boxes: one call with the kind, the text and the buttons, answered by the
// button the user chose.
#pragma once

#include "core/objectstore/store_messages.h"

#include <QString>

#include <functional>

class QWidget;

namespace app {

using objectstore::TModalResult;
using objectstore::TMsgDlgButtons;
using objectstore::TMsgDlgType;

// The window title of a kind of message: "Warning", "Error", "Information", "Confirm" (and the
// program's name for mtCustom).
QString MessageTitle(TMsgDlgType aType);

// Where the titles come from in the user's language (the widget texts); without a provider, or
// when it answers "", the English titles above.
void SetMessageTitleProvider(std::function<QString(TMsgDlgType)> aProvider);

// Shows a modal message box over aParent (the active window when null) with the kind's icon and
// title and the buttons asked for (OK when none); the default button is the first of Yes, OK,
// Retry. Returns the button chosen; closing the box counts as Cancel when it has one, else as
// No, else as OK.
TModalResult ShowMessage(QWidget* aParent, const QString& aText, TMsgDlgType aType,
                         TMsgDlgButtons aButtons = objectstore::mbOK);

// Routes the object store's messages (unreadable catalogue files and the like) into ShowMessage.
void InstallStoreMessageHook();

} // namespace app
