// The base of the module ribbon forms.
#include "app/frame/app_ribbon_form.h"

#include <QAction>

namespace app {

TfrmAppRibbon::TfrmAppRibbon(QWidget* aParent) : TfrmCustom(aParent), FPrintPreview(new QAction(this))
{
    FPrintPreview->setObjectName(QStringLiteral("btnDruckvorschau"));
    resize(849, 259);
    connect(FPrintPreview, &QAction::triggered, this, [this] {
        if (FPrintPreviewAllowed && FPrintPreviewTarget != nullptr && FPrintPreviewTarget->isEnabled())
            FPrintPreviewTarget->trigger();
    });
}

TfrmAppRibbon::~TfrmAppRibbon() = default;

void TfrmAppRibbon::BindPrintPreview(QAction* aTarget)
{
    if (FPrintPreviewTarget != nullptr)
        disconnect(FPrintPreviewTarget, nullptr, this, nullptr);
    FPrintPreviewTarget = aTarget;
    if (aTarget == nullptr)
        return;
    const auto follow = [this] {
        FPrintPreview->setText(FPrintPreviewTarget->text());
        FPrintPreview->setIcon(FPrintPreviewTarget->icon());
        FPrintPreview->setToolTip(FPrintPreviewTarget->toolTip());
        UpdatePrintPreview();
    };
    follow();
    connect(aTarget, &QAction::changed, this, follow);
}

void TfrmAppRibbon::SetPrintPreviewAllowed(bool aAllowed)
{
    FPrintPreviewAllowed = aAllowed;
    UpdatePrintPreview();
}

void TfrmAppRibbon::UpdatePrintPreview()
{
    const bool target = FPrintPreviewTarget == nullptr || FPrintPreviewTarget->isEnabled();
    FPrintPreview->setEnabled(FPrintPreviewAllowed && target);
}

} // namespace app
