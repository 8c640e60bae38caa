// The base of every module's ribbon form: the module's design tab as a model, its actions, its
// print-preview button and its first page. The form itself is never shown.
#pragma once

#include "app/frame/custom_form.h"
#include "app/widgets/ribbon_model.h"

class QAction;

namespace app {

class TfrmAppRibbon : public TfrmCustom
{
public:
    explicit TfrmAppRibbon(QWidget* aParent = nullptr);
    ~TfrmAppRibbon() override;

    // The tab whose groups the main window merges into its design tab. The module fills it in its
    // constructor or PrepareForm and updates captions in LoadResStrings.
    TRibbonTab& rtBemessungSource() { return FTabSource; }
    const TRibbonTab& rtBemessungSource() const { return FTabSource; }

    // The module's print-preview button: an action the module places in one of its groups. Once
    // the main window binds it to its own print preview (BindPrintPreview), it triggers that action
    // and follows its text, icon and enabled state.
    QAction* btnDruckvorschau() const { return FPrintPreview; }
    void BindPrintPreview(QAction* aTarget);
    // Whether the module allows a print preview now (it has a result worth printing). The button
    // is enabled only while both this and the main window's action allow it, again after every
    // change of that action, and a trigger honours the same. True until the module says otherwise.
    void SetPrintPreviewAllowed(bool aAllowed);
    bool PrintPreviewAllowed() const { return FPrintPreviewAllowed; }

    // The action that opens the module's first input page (building page or members page).
    virtual QAction* FirstPageAction() const = 0;

private:
    void UpdatePrintPreview();

    TRibbonTab FTabSource;
    QAction* FPrintPreview;
    QPointer<QAction> FPrintPreviewTarget;
    bool FPrintPreviewAllowed = true;
};

} // namespace app
