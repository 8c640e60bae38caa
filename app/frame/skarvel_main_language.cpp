// The main window's language and design code: the two switches, their buttons, and the file
// dialogs' filter in the current language.
#include "app/frame/skarvel_main.h"

#include "app/frame/app_form.h"
#include "app/frame/app_ribbon_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/dm_branding.h"
#include "app/widgets/ribbon_bar.h"
#include "model/get_resources.h"

#include <QAction>

namespace app {

// Switches the interface language: it binds and stores the new language, then reloads the texts of
// the window, the chooser and the open module's forms. For an open module it also merges the
// module's ribbon into the design tab again and rebinds the print preview action. The language
// button and the statistics session are updated on every call, even when nothing changed. The file
// also maps a language id to its menu action, sets the language button from that action and builds
// the file dialogs' filter.
void TfrmSkarvelMain::SetLanguage(std::int32_t aLanguageID, bool aForce)
{
    // SetLanguage can run before anything else has created the resources, so it creates them on
    // demand.
    if (model::GlobalResources == nullptr)
        model::TGetResources::CreateResClass();
    model::TGetResources& resources = *model::GlobalResources;
    if (aLanguageID != resources.LanguageID() || aForce) {
        // A language without a library falls back to German inside the binding, with its message.
        resources.SetLanguageID(aLanguageID);
        resources.SaveToRegistry();
        LoadResStrings();
        UpdateCaption();
        if (FFormSelectApp != nullptr)
            FFormSelectApp->LoadResStrings();
        if (FFormApp != nullptr)
            FFormApp->LoadResStrings();
        if (FFormAppRibbon != nullptr) {
            FFormAppRibbon->LoadResStrings();
            // The module's ribbon has just reloaded its texts, so it is merged into the design tab
            // again before the print preview action is bound once more.
            MergeRibbonTab(FDesignTab);
            FFormAppRibbon->BindPrintPreview(actPrintPreview);
        }
    }
    UpdateLanguageButton();
    if (MainWindowServices().UpdateSession)
        MainWindowServices().UpdateSession();
}

QAction* TfrmSkarvelMain::LanguageAction(std::int32_t aLanguageID) const
{
    switch (aLanguageID) {
    case model::kLanguageGerman:
        return actLang_de_DE;
    case model::kLanguageFrench:
        return actLang_fr_FR;
    case model::kLanguageItalian:
        return actLang_it_IT;
    case model::kLanguageEnglishUK:
        return actLang_en_GB;
    case model::kLanguageSpanish:
        return actLang_es_ES;
    default:
        // An id without a menu action returns null, and the caller then leaves the button as it
        // is.
        return nullptr;
    }
}

void TfrmSkarvelMain::UpdateLanguageButton()
{
    if (model::GlobalResources == nullptr)
        return;
    const QAction* current = LanguageAction(model::GlobalResources->LanguageID());
    if (current == nullptr)
        return;
    // Two lines: a fixed label text above the current language's own name, for example "Deutsch".
    btnLanguage->setText(model::GetLanguageText(20000166) + QLatin1Char('\n') + current->text());
    btnLanguage->setIcon(current->icon());
}

void TfrmSkarvelMain::InitFileDialogs()
{
    // Project files (*.vyx) under the project name come first, then all files; with those texts
    // this gives, for example, "Project (*.vyx);;All files (*)".
    FFileFilter = QStringLiteral("%1 (*.vyx);;%2 (*)")
                      .arg(TdmBranding::GetProjectName(), model::GetLanguageText(20000363));
}

} // namespace app
