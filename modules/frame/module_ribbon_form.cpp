// The ribbon form of the module frame.
#include "modules/frame/module_ribbon_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/platform/desktop.h"
#include "app/platform/message_box.h"
#include "app/widgets/ribbon_bar.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "modules/frame/design_ribbon.h"
#include "modules/frame/module_choice.h"
#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/page_layout.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>

#include <optional>

namespace modules::frame {

namespace {

// Ribbon images (app/frame/ribbon_images.h).
constexpr int kImageGerman = 0;
constexpr int kImageBritish = 1;
constexpr int kImageMembers = 4;
constexpr int kImageLoads = 6;
constexpr int kImageScrews = 7;
constexpr int kImageMultiple = 9;
constexpr int kImagePriceInquiry = 11;
constexpr int kImageDocuments = 12;

// These are the language text ids of the documents menu captions and of the message for a missing
// document.
constexpr std::int32_t kCatalogue = 20000171;
constexpr std::int32_t kApproval = 20000170;
constexpr std::int32_t kAssessment = 20001031;
constexpr std::int32_t kDocumentMissing = 20001272;

// This is null while the data module does not exist, so callers test it.
model::TSkarvelProject* Project()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

// With no choice, which is the case when the position is not this module's, or with no current
// row, the result is nullopt. Otherwise it is the current row's result view.
std::optional<TResultView> CurrentResult(const TModuleChoice* aChoice)
{
    if (aChoice == nullptr || aChoice->CurrentIndex() < 0)
        return std::nullopt;
    return aChoice->Result(aChoice->CurrentIndex());
}

// A dialog of the ribbon form, which is never shown itself, stands over the active window.
QWidget* DialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

// The action belongs to aOwner. A null key tip leaves it without one, as the price inquiry does
// unless the values ask for it. Without the branding module it gets no icon.
QAction* MakeRibbonAction(QObject* aOwner, const char* aName, const char* aKeyTip, int aImage)
{
    auto* action = new QAction(aOwner);
    action->setObjectName(QString::fromLatin1(aName));
    if (aKeyTip != nullptr)
        action->setProperty(app::kKeyTipProperty, QString::fromLatin1(aKeyTip));
    if (app::dmBranding != nullptr)
        action->setIcon(app::dmBranding->RibbonIcon(aImage));
    return action;
}

// The other fields keep their defaults: the "Schrauben" caption, no branding caption, and the
// price inquiry without the plausibility rule.
TRibbonValues AKRibbonValues()
{
    TRibbonValues values;
    values.PriceInquiryKeyTip = true;
    values.ShowTimber = true;
    values.Choice = AKChoice;
    return values;
}

// Every other field keeps its default.
TRibbonValues AVRibbonValues()
{
    TRibbonValues values;
    values.Choice = AVChoice;
    return values;
}

// Every other field keeps its default.
TRibbonValues HNRibbonValues()
{
    TRibbonValues values;
    values.Choice = HNChoice;
    return values;
}

// All actions exist before the body runs. BuildDesignTab then ties the three page actions to their
// change codes.
TfrmModuleRibbon::TfrmModuleRibbon(const TRibbonValues& aValues)
    : actBauteile(MakeRibbonAction(this, "actBauteile", "CO", kImageMembers)),
      actBelastung(MakeRibbonAction(this, "actBelastung", "LO", kImageLoads)),
      actSchrauben(MakeRibbonAction(this, "actSchrauben", "SC", kImageScrews)),
      actMehrfachbemessung(MakeRibbonAction(this, "actMehrfachbemessung", "MA", kImageMultiple)),
      actPreisanfrage(MakeRibbonAction(this, "actPreisanfrage", aValues.PriceInquiryKeyTip ? "PI" : nullptr,
                                       kImagePriceInquiry)),
      btnDocuments(MakeRibbonAction(this, "btnDocuments", "AP", kImageDocuments)),
      FPageActions(new QActionGroup(this)), pmDocuments(new QMenu(this)), FValues(aValues)
{
    setObjectName(QStringLiteral("frmModuleRibbon"));
    BuildDesignTab(*this, {{actBauteile, model::ccShowMembers},
                           {actBelastung, model::ccShowLoads},
                           {actSchrauben, model::ccShowFasteners}});
}

TfrmModuleRibbon::~TfrmModuleRibbon() = default;

// Each call creates a new choice over the project's current position. This is how every command
// reads the position anew. Without a factory in the values it returns null.
std::unique_ptr<TModuleChoice> TfrmModuleRibbon::CreateChoice() const
{
    return FValues.Choice != nullptr ? FValues.Choice() : nullptr;
}

std::unique_ptr<TfrmModuleMultipleResult> TfrmModuleRibbon::CreateMultipleResult(TModuleChoice& aChoice) const
{
    // The dialog receives the values' ShowTimber flag, so it can show the members' utilisation.
    return app::TfrmCustom::Create<TfrmModuleMultipleResult>(aChoice, FValues.ShowTimber);
}

// The price inquiry is made visible, then the texts are loaded, and only then are the result
// commands enabled for the current result.
void TfrmModuleRibbon::PrepareForm()
{
    TfrmAppRibbon::PrepareForm();
    actPreisanfrage->setVisible(true);
    LoadResStrings();
    UpdateVisibilities();
}

void TfrmModuleRibbon::LoadResStrings()
{
    TfrmAppRibbon::LoadResStrings();
    LoadDesignTabTexts(*this, FValues.FastenersTextId, FValues.BrandingMultipleResultText);
}

void TfrmModuleRibbon::NotifyChange(int aLastChangedItem)
{
    TfrmAppRibbon::NotifyChange(aLastChangedItem);
    // Only ccShowResult re-evaluates the enabling here; the base handles every code.
    if (aLastChangedItem == model::ccShowResult)
        UpdateVisibilities();
}

// With no choice or no current row, plausible is false, so the result commands are disabled.
void TfrmModuleRibbon::UpdateVisibilities()
{
    TfrmAppRibbon::UpdateVisibilities();
    const std::unique_ptr<TModuleChoice> choice = CreateChoice();
    const std::optional<TResultView> current = CurrentResult(choice.get());
    const bool plausible = current.has_value() && current->IsPlausible;
    AllowResultCommands(*this, plausible, FValues.PriceInquiryNeedsPlausible);
}

void TfrmModuleRibbon::actMehrfachbemessungExecute()
{
    const std::unique_ptr<TModuleChoice> choice = CreateChoice();
    if (choice == nullptr)
        return;
    // The dialog works on this same choice and can move its current row and its choice, so both
    // are saved first for a cancel.
    const int before = choice->CurrentIndex();
    const TFastenerChoice choiceBefore = choice->Choice();
    objectstore::TModalResult answer = objectstore::mrCancel;
    {
        // Freed at the end of the block, also when a step inside throws.
        const std::unique_ptr<TfrmModuleMultipleResult> dialog = CreateMultipleResult(*choice);
        // Init runs before the dialog is shown modally. The unique_ptr deletes the dialog before
        // the choice is read again.
        dialog->Init();
        answer = app::ShowModalForm(*dialog, DialogParent());
    }
    // With no result there is nothing to choose or to bring back.
    if (choice->Count() == 0)
        return;
    model::TSkarvelProject* project = Project();
    // On OK the focused result's type and length are marked as the user's, which fixes them.
    if (answer == objectstore::mrOk) {
        TFastenerChoice fixed = choice->Choice();
        fixed.IsUserTyp = true;
        fixed.IsUserLaenge = true;
        choice->SetChoice(fixed);
        // A fixed choice is a change of the project: it is saved, and closing asks. Marking it
        // changed queues code 11.
        if (project != nullptr) {
            project->SetLastChangedItem(model::ccShowResult);
            project->SetChanged(true);
        }
        return;
    }
    // On any other close the row current before is restored, along with the user flags from
    // before. When no row was current, the type and length also come from the snapshot rather than
    // from whatever the choice holds now.
    choice->SetCurrent(before);
    TFastenerChoice restored = choice->Choice();
    restored.IsUserTyp = choiceBefore.IsUserTyp;
    restored.IsUserLaenge = choiceBefore.IsUserLaenge;
    if (before < 0) {
        restored.Typ = choiceBefore.Typ;
        restored.Laenge = choiceBefore.Laenge;
    }
    choice->SetChoice(restored);
    // The restore is queued as a user change without marking the project changed.
    QueueUserChange(model::ccShowResult);
}

// The lines run: the opening, a blank, the fastener lines, a blank, the count, a blank and the
// closing. Screw lines need the article; otherwise nail lines with their article are used, and
// failing both no fastener lines appear.
QStringList TfrmModuleRibbon::PriceInquiryText(const TResultView& aResult) const
{
    QStringList lines = app::PriceInquiryOpening();
    lines << QString();
    if (aResult.Screw != nullptr && aResult.ScrewArticle != nullptr)
        lines << app::PriceInquiryLines(*aResult.Screw, *aResult.ScrewArticle);
    else if (aResult.Nail != nullptr && aResult.NailArticle != nullptr)
        lines << app::PriceInquiryLines(*aResult.Nail, *aResult.NailArticle);
    lines << QString() << app::PriceInquiryCountLine(aResult.Anzahl) << QString()
          << app::PriceInquiryClosing();
    return lines;
}

// This does not check plausibility; UpdateVisibilities decides whether the action is enabled.
void TfrmModuleRibbon::actPreisanfrageExecute()
{
    const std::unique_ptr<TModuleChoice> choice = CreateChoice();
    const std::optional<TResultView> current = CurrentResult(choice.get());
    // Nothing to ask a price for.
    if (!current.has_value())
        return;
    app::RunPriceInquiry(this, PriceInquiryText(*current));
}

// The two catalogues are always listed. Approval entries come only with a screw: a screw naming
// only a German document gives three entries, and a nail gives only the catalogues.
QList<TDocumentEntry> TfrmModuleRibbon::DocumentEntries(const TResultView* aResult) const
{
    const QString catalogue = model::GetLanguageText(kCatalogue);
    QList<TDocumentEntry> entries{{catalogue, kImageGerman, QStringLiteral("Katalog.pdf")},
                                  {catalogue, kImageBritish, QStringLiteral("Katalog_en.pdf")}};
    if (aResult == nullptr || aResult->Screw == nullptr)
        return entries;
    const QString approval =
        QStringLiteral("%1 / %2").arg(model::GetLanguageText(kApproval), model::GetLanguageText(kAssessment));
    if (!aResult->Screw->ApprovalDeutsch().isEmpty())
        entries.append({approval, kImageGerman, aResult->Screw->ApprovalDeutsch()});
    if (!aResult->Screw->ApprovalEnglish().isEmpty())
        entries.append({approval, kImageBritish, aResult->Screw->ApprovalEnglish()});
    return entries;
}

void TfrmModuleRibbon::pmDocumentsPopup()
{
    const std::unique_ptr<TModuleChoice> choice = CreateChoice();
    const std::optional<TResultView> current = CurrentResult(choice.get());
    // The pointer points into the local optional and is used only during this call.
    FillDocumentsMenu(*pmDocuments, DocumentEntries(current ? &*current : nullptr));
}

// clear deletes the menu's earlier actions and their connections. Each entry is enabled only if
// its file is in the folder now. The click checks again and shows the message when the file has
// gone meanwhile.
void FillDocumentsMenu(QMenu& aMenu, const QList<TDocumentEntry>& aEntries)
{
    aMenu.clear();
    const QString folder = model::GetPdfFolder();
    for (const TDocumentEntry& entry : aEntries) {
        QAction* action = aMenu.addAction(entry.Caption);
        if (app::dmBranding != nullptr)
            action->setIcon(QIcon(app::dmBranding->ilMain16(entry.Image)));
        action->setData(entry.File);
        action->setStatusTip(entry.File);
        action->setEnabled(app::IsFolderDocument(folder, entry.File, QStringLiteral("pdf")));
        const QString file = entry.File;
        QObject::connect(action, &QAction::triggered, &aMenu, [file] {
            if (!app::OpenFolderDocument(model::GetPdfFolder(), file, QStringLiteral("pdf")))
                app::ShowMessage(DialogParent(), model::GetLanguageText(kDocumentMissing, {file}),
                                 objectstore::TMsgDlgType::mtWarning);
        });
    }
}

} // namespace modules::frame
