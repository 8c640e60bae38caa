// The frame's message boxes over QMessageBox.
#include "app/platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace app {

namespace {

// The buttons in the order they are offered, with the result each gives.
constexpr std::pair<objectstore::TMsgDlgBtn, QMessageBox::StandardButton> kButtons[] = {
    {objectstore::mbYes, QMessageBox::Yes},       {objectstore::mbNo, QMessageBox::No},
    {objectstore::mbOK, QMessageBox::Ok},         {objectstore::mbCancel, QMessageBox::Cancel},
    {objectstore::mbAbort, QMessageBox::Abort},   {objectstore::mbRetry, QMessageBox::Retry},
    {objectstore::mbIgnore, QMessageBox::Ignore},
};

TModalResult ResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return objectstore::mrYes;
    case QMessageBox::No:
        return objectstore::mrNo;
    case QMessageBox::Ok:
        return objectstore::mrOk;
    case QMessageBox::Cancel:
        return objectstore::mrCancel;
    case QMessageBox::Abort:
        return objectstore::mrAbort;
    case QMessageBox::Retry:
        return objectstore::mrRetry;
    case QMessageBox::Ignore:
        return objectstore::mrIgnore;
    default:
        return objectstore::mrNone;
    }
}

QMessageBox::Icon IconOf(TMsgDlgType aType)
{
    switch (aType) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

std::function<QString(TMsgDlgType)>& TitleProvider()
{
    static std::function<QString(TMsgDlgType)> provider;
    return provider;
}

} // namespace

void SetMessageTitleProvider(std::function<QString(TMsgDlgType)> aProvider)
{
    TitleProvider() = std::move(aProvider);
}

QString MessageTitle(TMsgDlgType aType)
{
    if (TitleProvider()) {
        const QString title = TitleProvider()(aType);
        if (!title.isEmpty())
            return title;
    }
    switch (aType) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Warning");
    case TMsgDlgType::mtError:
        return QStringLiteral("Error");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Confirm");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QApplication::applicationName();
}

TModalResult ShowMessage(QWidget* aParent, const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons)
{
    if (aButtons == 0)
        aButtons = objectstore::mbOK;
    QMessageBox box(IconOf(aType), MessageTitle(aType), aText, QMessageBox::NoButton,
                    aParent != nullptr ? aParent : QApplication::activeWindow());
    for (const auto& [flag, button] : kButtons) {
        if ((aButtons & flag) != 0)
            box.addButton(button);
    }
    for (QMessageBox::StandardButton preferred : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Retry}) {
        if (box.button(preferred) != nullptr) {
            box.setDefaultButton(preferred);
            break;
        }
    }
    for (QMessageBox::StandardButton escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (box.button(escape) != nullptr) {
            box.setEscapeButton(escape);
            break;
        }
    }
    box.exec();
    // Closing the box by its title bar answers with the escape button.
    auto chosen = box.standardButton(box.clickedButton());
    if (chosen == QMessageBox::NoButton && box.escapeButton() != nullptr)
        chosen = box.standardButton(box.escapeButton());
    return ResultOf(chosen);
}

void InstallStoreMessageHook()
{
    objectstore::UniListMessageCallback = [](const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                             int) {
        return int(ShowMessage(nullptr, msg, dlgType, buttons));
    };
}

} // namespace app
