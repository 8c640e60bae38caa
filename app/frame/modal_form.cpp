// Forms as modal dialogs.
#include "app/frame/modal_form.h"

#include "app/frame/custom_form.h"

#include <QDialog>
#include <QVBoxLayout>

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
    // The size the form was given, where its layout allows it.
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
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

} // namespace app
