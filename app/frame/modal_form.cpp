// Forms as modal dialogs.
#include "app/frame/modal_form.h"

#include "app/frame/custom_form.h"
#include "app/frame/vyx_skin.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

class TModalFormDialog : public QDialog
{
public:
    using QDialog::QDialog;

    void done(int aResult) override
    {
        // The control being edited is left first, as when the user clicks a button.
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
        QDialog::done(aResult);
    }
};

} // namespace

objectstore::TModalResult ShowModalForm(TfrmCustom& aForm, QWidget* aParent)
{
    TModalFormDialog dialog(aParent);
    dialog.setWindowTitle(aForm.windowTitle());
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* owner = aForm.parentWidget();
    const QSize size = aForm.size();
    layout->addWidget(&aForm);
    // The size the form was given, where its layout allows it, and high enough for the wrapped texts
    // at that width.
    QSize shown = size.expandedTo(dialog.minimumSizeHint());
    if (layout->hasHeightForWidth())
        shown.setHeight(std::max(shown.height(), dialog.heightForWidth(shown.width())));
    dialog.resize(shown);
    aForm.show();
    const int result = dialog.exec();
    layout->removeWidget(&aForm);
    aForm.hide();
    aForm.setParent(owner);
    return result == QDialog::Rejected ? objectstore::mrCancel : objectstore::TModalResult(result);
}

void EndModal(TfrmCustom& aForm, objectstore::TModalResult aResult)
{
    if (auto* dialog = dynamic_cast<TModalFormDialog*>(aForm.window()); dialog != nullptr)
        dialog->done(int(aResult));
}

void SetWhiteBackground(QWidget& aForm)
{
    aForm.setAutoFillBackground(true);
    QPalette white = aForm.palette();
    white.setColor(QPalette::Window, Qt::white);
    aForm.setPalette(white);
}

QList<QPushButton*>
AddDialogButtons(TfrmCustom& aForm, bool aBottomLine,
                 std::initializer_list<std::pair<const char*, objectstore::TModalResult>> aButtons)
{
    if (aBottomLine) {
        auto* line = new QFrame(&aForm);
        line->setObjectName(QStringLiteral("pnlBottomLine"));
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        QPalette accent = line->palette();
        accent.setColor(QPalette::Window, kAccentColor);
        line->setPalette(accent);
        aForm.lgMain()->addWidget(line);
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 12, 8);
    row->addStretch(1);
    QList<QPushButton*> buttons;
    for (const auto& [name, result] : aButtons) {
        auto* button = new QPushButton(&aForm);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        // A copy: clang does not capture a structured binding.
        const auto answer = result;
        QObject::connect(button, &QPushButton::clicked, &aForm,
                         [&aForm, answer] { EndModal(aForm, answer); });
        row->addWidget(button);
        buttons << button;
    }
    aForm.lgMain()->addLayout(row);
    return buttons;
}

} // namespace app
