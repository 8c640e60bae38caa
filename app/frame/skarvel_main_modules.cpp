// The main window's module switch: the chooser, opening and closing a module's forms, merging its
// ribbon tab, routing the change codes, the caption, and the design code that a module may force.
#include "app/frame/skarvel_main.h"

#include "app/frame/app_form.h"
#include "app/frame/app_ribbon_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/platform/message_box.h"
#include "app/widgets/ribbon_bar.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QAction>
#include <QFileInfo>
#include <QLayout>

namespace app {

namespace {

model::TSkarvelProject* ModulesProject()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

// The text that names a module whose forms this program does not link.
constexpr int kModuleNotLinkedText = 20001232;

} // namespace

// Puts the module chooser in the main panel in place of a module form. The save commands stay off
// until OpenModuleForm turns them on again.
void TfrmSkarvelMain::ShowModuleChooser()
{
    FRibbon->SetTabVisible(FDesignTab, false);
    FFormSelectApp = TfrmCustom::Create<TfrmBrandingSelectApp>();
    FFormSelectApp->Init();
    FFormSelectApp->setParent(FMainPanel);
    FMainPanel->layout()->addWidget(FFormSelectApp.get());
    FFormSelectApp->show();
    actSaveProject->setEnabled(false);
    actSaveProjectAs->setEnabled(false);
}

// Returns false and changes nothing when there is no project, no current position, or no linked
// module for the position's application. Only the last case tells the user. On success the
// module's ribbon form and main form replace the chooser.
bool TfrmSkarvelMain::OpenModuleForm()
{
    auto* project = ModulesProject();
    const model::TSkarvelPosition* position = project != nullptr ? project->CurrentPosition() : nullptr;
    if (position == nullptr)
        return false;
    const model::TSkarvelApplication application = position->Application();
    const TModuleDescriptor* module = TModuleRegistry::Instance().Find(application);
    if (module == nullptr) {
        ShowMessage(this, model::GetLanguageText(kModuleNotLinkedText), TMsgDlgType::mtWarning);
        return false;
    }
    // Repaints stay off from hiding the chooser until the new form is shown, so the panel is never
    // drawn half built.
    setUpdatesEnabled(false);
    FFormSelectApp->hide();
    // Every design code but EC may be chosen; Germany always.
    for (QAction* action : {actDesignAT, actDesignFR, actDesignIT, actDesignCH, actDesignUK})
        action->setVisible(true);
    // These are enabled again here in case an earlier FD module disabled them.
    for (QAction* action : {actDesignEC, actDesignAT, actDesignFR, actDesignIT, actDesignCH, actDesignUK})
        action->setEnabled(true);
    // For FD the design moves to the German code without counting as the user's choice. Afterwards
    // every design command but DE is disabled.
    if (application == model::TSkarvelApplication::FD) {
        // The facade module knows the German design code only.
        if (project->ProgramOptions().Design() != engineering::tcdEC_DE)
            SetDesign(engineering::tcdEC_DE, false, false);
        for (QAction* action : {actDesignEC, actDesignAT, actDesignFR, actDesignIT, actDesignCH, actDesignUK})
            action->setEnabled(false);
    }
    // The ribbon form must exist before MergeRibbonTab, which merges its source tab into the
    // design tab; without it the tab would be cleared.
    FFormAppRibbon = module->CreateRibbonForm();
    MergeRibbonTab(FDesignTab);
    FFormAppRibbon->BindPrintPreview(actPrintPreview);
    FFormApp = module->CreateMainForm();
    // The main form is parented and placed in the layout before Init, and only then shown.
    FFormApp->setParent(FMainPanel);
    FMainPanel->layout()->addWidget(FFormApp.get());
    FFormApp->Init();
    FFormApp->show();
    FRibbon->SetCurrentTab(FDesignTab);
    // Repaints come back before the ribbon form's first page action, if it has one, is triggered.
    setUpdatesEnabled(true);
    if (QAction* firstPage = FFormAppRibbon->FirstPageAction())
        firstPage->trigger();
    // A module form is up now, so the project can be saved.
    actSaveProject->setEnabled(true);
    actSaveProjectAs->setEnabled(true);
    // The session hook is optional and runs only after a module form opened.
    if (MainWindowServices().StartSession)
        MainWindowServices().StartSession();
    return true;
}

// Repaints stay off during teardown. The design tab is hidden and emptied before the forms that
// filled it are freed, ribbon form first.
void TfrmSkarvelMain::CloseModuleForms()
{
    setUpdatesEnabled(false);
    FRibbon->SetTabVisible(FDesignTab, false);
    ClearRibbonTab(FDesignTab);
    FFormAppRibbon.reset();
    FFormApp.reset();
    setUpdatesEnabled(true);
}

// The tab is hidden while its content changes and shown again afterwards. With no ribbon form it
// ends up empty but visible.
void TfrmSkarvelMain::MergeRibbonTab(int aTarget)
{
    FRibbon->SetTabVisible(aTarget, false);
    if (FFormAppRibbon != nullptr)
        FRibbon->MergeTab(FFormAppRibbon->rtBemessungSource(), aTarget);
    else
        FRibbon->ClearTab(aTarget);
    FRibbon->SetTabVisible(aTarget, true);
}

void TfrmSkarvelMain::ClearRibbonTab(int aTarget)
{
    FRibbon->ClearTab(aTarget);
}

// A chosen position first opens its module form, so the forms notified next include the new ones;
// a failed open is ignored here. The caption follows every change.
void TfrmSkarvelMain::ProjectChanged(int aLastChangedItem)
{
    if (aLastChangedItem == model::ccPositionChosen)
        OpenModuleForm();
    if (FFormApp != nullptr)
        FFormApp->NotifyChange(aLastChangedItem);
    if (FFormAppRibbon != nullptr)
        FFormAppRibbon->NotifyChange(aLastChangedItem);
    UpdateCaption();
}

// Example: with program name P, application name A and a changed project saved as /x/site.vyx, the
// caption reads "P - A - site.vyx*". Without a position or module form it is P alone.
void TfrmSkarvelMain::UpdateCaption()
{
    QString caption = TdmBranding::GetProgramName();
    const auto* project = ModulesProject();
    if (project != nullptr && project->CurrentPosition() != nullptr && FFormApp != nullptr) {
        caption += QStringLiteral(" - ") + FFormApp->GetAppName();
        caption += QStringLiteral(" - ") + (project->FileName().isEmpty()
                                                ? model::GetLanguageText(20000361)
                                                : QFileInfo(project->FileName()).fileName());
        if (project->Changed())
            caption += QLatin1Char('*');
    }
    setWindowTitle(caption);
}

QAction* TfrmSkarvelMain::DesignAction(engineering::TTCD aDesign) const
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
        return actDesignDE;
    case engineering::tcdEC_UK:
        return actDesignUK;
    case engineering::tcdEC_FR:
        return actDesignFR;
    case engineering::tcdEC_IT:
        return actDesignIT;
    case engineering::tcdEC_CH:
        return actDesignCH;
    case engineering::tcdEC_AT:
        return actDesignAT;
    // Plain EC and any other code have no command. UpdateDesignButton then leaves the button as it
    // was.
    default:
        return nullptr;
    }
}

void TfrmSkarvelMain::UpdateDesignButton()
{
    auto* project = ModulesProject();
    QAction* current = project != nullptr ? DesignAction(project->ProgramOptions().Design()) : nullptr;
    if (current == nullptr)
        return;
    // The button shows two lines: a fixed label, then the chosen command's text. It also takes the
    // command's icon.
    btnDesign->setText(model::GetLanguageText(20000167) + QLatin1Char('\n') + current->text());
    btnDesign->setIcon(current->icon());
}

// Plain EC is stored as DE. aUserChoice records the code in FUserDesign; aForce re-sends the
// change notices even when the code is unchanged. The button and the session hook are refreshed
// whenever a project exists.
void TfrmSkarvelMain::SetDesign(engineering::TTCD aDesign, bool aForce, bool aUserChoice)
{
    auto* project = ModulesProject();
    if (project == nullptr)
        return;
    // Each call hides EC and shows the other country codes again.
    actDesignEC->setVisible(false);
    for (QAction* action : {actDesignAT, actDesignFR, actDesignIT, actDesignCH, actDesignUK})
        action->setVisible(true);
    if (aDesign == engineering::tcdEC)
        aDesign = engineering::tcdEC_DE;
    if (aUserChoice)
        FUserDesign = aDesign;
    // Notices are queued, the design change before the recalculation, and only when the code
    // differs or aForce is set.
    if (aDesign != project->ProgramOptions().Design() || aForce) {
        project->ProgramOptions().SetDesign(aDesign);
        project->QueueNotifyChange(model::ccDesignChanged, true);
        project->QueueNotifyChange(model::ccRecalculate, true);
    }
    UpdateDesignButton();
    if (MainWindowServices().UpdateSession)
        MainWindowServices().UpdateSession();
}

} // namespace app
