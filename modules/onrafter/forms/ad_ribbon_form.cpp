// The ribbon forms of the on-rafter modules.
#include "modules/onrafter/forms/ad_ribbon_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/platform/desktop.h"
#include "app/platform/message_box.h"
#include "app/widgets/ribbon_bar.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "modules/onrafter/forms/ad_multiple_result_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>

namespace modules::onrafter {

namespace {

// Ribbon images (app/frame/ribbon_images.h).
constexpr int kAdRibbonImageGerman = 0;
constexpr int kAdRibbonImageBritish = 1;

constexpr std::int32_t kAdRibbonCatalogue = 20000171;
constexpr std::int32_t kAdRibbonApproval = 20000170;
constexpr std::int32_t kAdRibbonAssessment = 20001031;
constexpr std::int32_t kAdRibbonSchubschrauben = 20000381;
constexpr std::int32_t kAdRibbonSogschrauben = 20000382;
constexpr std::int32_t kAdRibbonSchubnaegel = 20000928;
constexpr std::int32_t kAdRibbonSognaegel = 20000929;
constexpr std::int32_t kAdRibbonDocumentMissing = 20001272;

model::TSkarvelProject* AdRibbonProject()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

void AdRibbonQueue(int aCode)
{
    if (model::TSkarvelProject* project = AdRibbonProject())
        project->QueueNotifyChange(aCode, true);
}

template <class TPosition> TPosition* AdRibbonPosition()
{
    model::TSkarvelProject* project = AdRibbonProject();
    return project != nullptr ? dynamic_cast<TPosition*>(project->CurrentPosition()) : nullptr;
}

QAction* MakeAdRibbonAction(QObject* aOwner, const char* aName, const char* aKeyTip, int aImage)
{
    auto* action = new QAction(aOwner);
    action->setObjectName(QString::fromLatin1(aName));
    action->setProperty(app::kKeyTipProperty, QString::fromLatin1(aKeyTip));
    if (app::dmBranding != nullptr)
        action->setIcon(app::dmBranding->RibbonIcon(aImage));
    return action;
}

// A dialog of the ribbon form, which is never shown itself, stands over the active window.
QWidget* AdRibbonDialogParent()
{
    return QApplication::activeWindow();
}

template <class TPosition> bool AdRibbonPlausible()
{
    const TPosition* position = AdRibbonPosition<TPosition>();
    if (position == nullptr)
        return false;
    const auto* schub = position->CurrentResultSchub();
    const auto* sog = position->CurrentResultSog();
    return position->Result().IsPlausible && schub != nullptr && schub->IsPlausible && sog != nullptr &&
           sog->IsPlausible;
}

// The GUID of a result's fastener and of its article; empty when it has none.
template <class TResult> QString AdRibbonFastenerGUID(const TResult& aResult)
{
    if constexpr (requires { aResult.Screw; })
        return aResult.Screw != nullptr ? aResult.Screw->GUID() : QString();
    else
        return aResult.Nail != nullptr ? aResult.Nail->GUID() : QString();
}

template <class TResult> QString AdRibbonArticleGUID(const TResult& aResult)
{
    return aResult.Article != nullptr ? aResult.Article->GUID() : QString();
}

// The eight fields of a fastener choice record.
struct TAdRibbonChoice
{
    bool IsUserTypSchub = false;
    QString TypSchub;
    bool IsUserLaengeSchub = false;
    QString LaengeSchub;
    bool IsUserTypSog = false;
    QString TypSog;
    bool IsUserLaengeSog = false;
    QString LaengeSog;
};

template <class TRecord> TAdRibbonChoice AdRibbonChoiceOf(const TRecord& aRecord)
{
    return {aRecord.FIsUserTypSchub, aRecord.FTypSchub, aRecord.FIsUserLaengeSchub, aRecord.FLaengeSchub,
            aRecord.FIsUserTypSog,   aRecord.FTypSog,   aRecord.FIsUserLaengeSog,   aRecord.FLaengeSog};
}

template <class TRecord> void AdRibbonSetChoice(TRecord& aRecord, const TAdRibbonChoice& aChoice)
{
    aRecord.FIsUserTypSchub = aChoice.IsUserTypSchub;
    aRecord.FTypSchub = aChoice.TypSchub;
    aRecord.FIsUserLaengeSchub = aChoice.IsUserLaengeSchub;
    aRecord.FLaengeSchub = aChoice.LaengeSchub;
    aRecord.FIsUserTypSog = aChoice.IsUserTypSog;
    aRecord.FTypSog = aChoice.TypSog;
    aRecord.FIsUserLaengeSog = aChoice.IsUserLaengeSog;
    aRecord.FLaengeSog = aChoice.LaengeSog;
}

// The multiple design over a position P whose fastener choice record aRecordOf gives.
template <class TDialog, class TPosition, class RecordOf> bool AdRibbonMultipleDesign(RecordOf aRecordOf)
{
    TPosition* position = AdRibbonPosition<TPosition>();
    if (position == nullptr)
        return false;
    auto* schubBefore = position->CurrentResultSchub();
    auto* sogBefore = position->CurrentResultSog();
    const TAdRibbonChoice recordBefore = AdRibbonChoiceOf(aRecordOf(*position));
    objectstore::TModalResult answer = objectstore::mrCancel;
    {
        // Freed at the end of the block, also when a step inside throws.
        auto dialog = app::TfrmCustom::Create<TDialog>();
        dialog->Init();
        answer = app::ShowModalForm(*dialog, AdRibbonDialogParent());
    }
    // The dialog may have ended with the project (a test, the program closing).
    if (AdRibbonPosition<TPosition>() != position)
        return false;
    auto& record = aRecordOf(*position);
    if (answer == objectstore::mrOk) {
        record.FIsUserTypSchub = true;
        record.FIsUserLaengeSchub = true;
        record.FIsUserTypSog = true;
        record.FIsUserLaengeSog = true;
        // A fixed pair is a change of the project: it is saved, and closing asks. Marking it
        // changed queues code 11.
        if (model::TSkarvelProject* project = AdRibbonProject()) {
            project->SetLastChangedItem(model::ccShowResult);
            project->SetChanged(true);
        }
        return true;
    }
    position->SetCurrentResultSchub(schubBefore);
    position->SetCurrentResultSog(sogBefore);
    AdRibbonSetChoice(record, recordBefore);
    if (schubBefore != nullptr) {
        record.FTypSchub = AdRibbonFastenerGUID(*schubBefore);
        record.FLaengeSchub = AdRibbonArticleGUID(*schubBefore);
    }
    if (sogBefore != nullptr) {
        record.FTypSog = AdRibbonFastenerGUID(*sogBefore);
        record.FLaengeSog = AdRibbonArticleGUID(*sogBefore);
    }
    AdRibbonQueue(model::ccShowResult);
    return true;
}

// The lines of one fastener of the inquiry, empty when the result has no fastener or article.
template <class TResult> QStringList AdRibbonFastenerLines(const TResult& aResult)
{
    if (aResult.Article == nullptr)
        return {};
    if constexpr (requires { aResult.Screw; }) {
        if (aResult.Screw == nullptr)
            return {};
        return app::PriceInquiryLines(*aResult.Screw, *aResult.Article);
    } else {
        if (aResult.Nail == nullptr)
            return {};
        return app::PriceInquiryLines(*aResult.Nail, *aResult.Article);
    }
}

template <class TResult> std::int32_t AdRibbonCount(const TResult& aResult)
{
    if constexpr (requires { aResult.AnzahlSchraubenGesamt; })
        return aResult.AnzahlSchraubenGesamt;
    else
        return aResult.AnzahlNailsGesamt;
}

template <class TPosition> QStringList AdRibbonPriceInquiry()
{
    const TPosition* position = AdRibbonPosition<TPosition>();
    if (position == nullptr || position->CurrentResultSchub() == nullptr ||
        position->CurrentResultSog() == nullptr)
        return {};
    const QStringList schub = AdRibbonFastenerLines(*position->CurrentResultSchub());
    const QStringList sog = AdRibbonFastenerLines(*position->CurrentResultSog());
    if (schub.isEmpty() || sog.isEmpty())
        return {};
    QStringList lines = app::PriceInquiryOpening();
    lines << QString() << schub << QString()
          << app::PriceInquiryCountLine(AdRibbonCount(*position->CurrentResultSchub())) << QString() << sog
          << QString() << app::PriceInquiryCountLine(AdRibbonCount(*position->CurrentResultSog()))
          << QString() << app::PriceInquiryClosing();
    return lines;
}

QList<TADDocumentEntry> AdRibbonCatalogues()
{
    const QString catalogue = model::GetLanguageText(kAdRibbonCatalogue);
    return {{catalogue, kAdRibbonImageGerman, QStringLiteral("Katalog.pdf")},
            {catalogue, kAdRibbonImageBritish, QStringLiteral("Katalog_en.pdf")}};
}

} // namespace

TfrmADCommonRibbon::TfrmADCommonRibbon(std::int32_t aFastenersTextId)
    : actGebaeude(MakeAdRibbonAction(this, "actGebaeude", "BU", 3)),
      actBauteile(MakeAdRibbonAction(this, "actBauteile", "CO", 4)),
      actLattung(MakeAdRibbonAction(this, "actLattung", "BA", 5)),
      actBelastung(MakeAdRibbonAction(this, "actBelastung", "LO", 6)),
      actSchrauben(MakeAdRibbonAction(this, "actSchrauben", "SC", 7)),
      actAbstaende(MakeAdRibbonAction(this, "actAbstaende", "DI", 8)),
      actMehrfachbemessung(MakeAdRibbonAction(this, "actMehrfachbemessung", "MA", 9)),
      actPreisanfrage(MakeAdRibbonAction(this, "actPreisanfrage", "PI", 11)),
      btnDocuments(MakeAdRibbonAction(this, "btnDocuments", "AP", 12)), FPageActions(new QActionGroup(this)),
      pmDocuments(new QMenu(this)), FFastenersTextId(aFastenersTextId)
{
    setObjectName(QStringLiteral("frmADRibbon"));
    const std::pair<QAction*, int> pages[] = {
        {actGebaeude, model::ccShowBuilding},   {actBauteile, model::ccShowMembers},
        {actLattung, model::ccShowBattens},     {actBelastung, model::ccShowLoads},
        {actSchrauben, model::ccShowFasteners}, {actAbstaende, model::ccShowSpacings}};
    for (const auto& [action, code] : pages) {
        action->setCheckable(true);
        FPageActions->addAction(action);
        connect(action, &QAction::triggered, this, [action, code] {
            action->setChecked(true);
            AdRibbonQueue(code);
        });
    }
    FPageActions->setExclusive(true);
    actGebaeude->setChecked(true);

    btnDruckvorschau()->setProperty(app::kKeyTipProperty, QStringLiteral("PP"));
    if (app::dmBranding != nullptr)
        btnDruckvorschau()->setIcon(app::dmBranding->RibbonIcon(10));
    connect(actMehrfachbemessung, &QAction::triggered, this, [this] { actMehrfachbemessungExecute(); });
    connect(actPreisanfrage, &QAction::triggered, this, [this] { actPreisanfrageExecute(); });
    pmDocuments->setObjectName(QStringLiteral("pmDocuments"));
    btnDocuments->setMenu(pmDocuments);
    connect(pmDocuments, &QMenu::aboutToShow, this, [this] { pmDocumentsPopup(); });

    app::TRibbonTab& tab = rtBemessungSource();
    tab.Name = QStringLiteral("rtBemessungSource");
    tab.Groups.push_back({QStringLiteral("mbEingaben"),
                          QString(),
                          0,
                          {actGebaeude, actBauteile, actLattung, actBelastung, actSchrauben, actAbstaende}});
    tab.Groups.push_back({QStringLiteral("mbErgebnis"),
                          QString(),
                          0,
                          {actMehrfachbemessung, btnDruckvorschau(), actPreisanfrage}});
    tab.Groups.push_back({QStringLiteral("mbExtras"), QString(), 0, {btnDocuments}});
}

TfrmADCommonRibbon::~TfrmADCommonRibbon() = default;

void TfrmADCommonRibbon::PrepareForm()
{
    TfrmAppRibbon::PrepareForm();
    actPreisanfrage->setVisible(true);
    LoadResStrings();
    UpdateVisibilities();
}

void TfrmADCommonRibbon::LoadResStrings()
{
    TfrmAppRibbon::LoadResStrings();
    app::TRibbonTab& tab = rtBemessungSource();
    tab.Groups[0].Caption = model::GetLanguageText(20000138);
    tab.Groups[1].Caption = model::GetLanguageText(20000122);
    tab.Groups[2].Caption = model::GetLanguageText(20000168) + QLatin1Char(' ');
    actGebaeude->setText(model::GetLanguageText(20000190));
    actBauteile->setText(model::GetLanguageText(20000014));
    actLattung->setText(model::GetLanguageText(20000214));
    actBelastung->setText(model::GetLanguageText(20000024));
    actSchrauben->setText(model::GetLanguageText(FFastenersTextId));
    actAbstaende->setText(model::GetLanguageText(20000062));
    actMehrfachbemessung->setText(app::TdmBranding::GetMultipleResultText());
    btnDruckvorschau()->setText(model::GetLanguageText(20000182));
    actPreisanfrage->setText(model::GetLanguageText(20000894));
    btnDocuments->setText(model::GetLanguageText(20000941));
}

void TfrmADCommonRibbon::NotifyChange(int aLastChangedItem)
{
    TfrmAppRibbon::NotifyChange(aLastChangedItem);
    if (aLastChangedItem == model::ccShowResult)
        UpdateVisibilities();
}

void TfrmADCommonRibbon::UpdateVisibilities()
{
    TfrmAppRibbon::UpdateVisibilities();
    const bool plausible = CurrentPairPlausible();
    SetPrintPreviewAllowed(plausible);
    actPreisanfrage->setEnabled(plausible);
}

void TfrmADCommonRibbon::actMehrfachbemessungExecute()
{
    RunMultipleDesign();
}

void TfrmADCommonRibbon::actPreisanfrageExecute()
{
    const QStringList lines = PriceInquiryText();
    // Nothing to ask a price for.
    if (lines.isEmpty())
        return;
    app::RunPriceInquiry(this, lines);
}

void TfrmADCommonRibbon::pmDocumentsPopup()
{
    pmDocuments->clear();
    const QString folder = model::GetPdfFolder();
    for (const TADDocumentEntry& entry : DocumentEntries()) {
        QAction* action = pmDocuments->addAction(entry.Caption);
        if (app::dmBranding != nullptr)
            action->setIcon(QIcon(app::dmBranding->ilMain16(entry.Image)));
        action->setData(entry.File);
        action->setStatusTip(entry.File);
        // No file, a name that is no plain PDF file of the folder, or a file that is not there: the
        // entry is shown but cannot be chosen.
        action->setEnabled(app::IsFolderDocument(folder, entry.File, QStringLiteral("pdf")));
        const QString file = entry.File;
        connect(action, &QAction::triggered, this, [this, file] { OpenDocument(file); });
    }
}

void TfrmADCommonRibbon::OpenDocument(const QString& aFile)
{
    if (!app::OpenFolderDocument(model::GetPdfFolder(), aFile, QStringLiteral("pdf")))
        app::ShowMessage(AdRibbonDialogParent(), model::GetLanguageText(kAdRibbonDocumentMissing, {aFile}),
                         objectstore::TMsgDlgType::mtWarning);
}

// ---- the two modules

TfrmADRibbon::TfrmADRibbon() : TfrmADCommonRibbon(20000052) {}

bool TfrmADRibbon::CurrentPairPlausible() const
{
    return AdRibbonPlausible<model::TADPosition>();
}

bool TfrmADRibbon::RunMultipleDesign()
{
    return AdRibbonMultipleDesign<TfrmADMultipleResult, model::TADPosition>(
        [](model::TADPosition& p) -> model::TADSchrauben& { return p.Schrauben(); });
}

QStringList TfrmADRibbon::PriceInquiryText() const
{
    return AdRibbonPriceInquiry<model::TADPosition>();
}

QList<TADDocumentEntry> TfrmADRibbon::DocumentEntries() const
{
    QList<TADDocumentEntry> entries = AdRibbonCatalogues();
    const model::TADPosition* position = AdRibbonPosition<model::TADPosition>();
    if (position == nullptr)
        return entries;
    const auto add = [&entries](const model::TScrew* aScrew, std::int32_t aRole) {
        if (aScrew == nullptr)
            return;
        const QString caption =
            QStringLiteral("%1 / %2 %3")
                .arg(model::GetLanguageText(kAdRibbonApproval), model::GetLanguageText(kAdRibbonAssessment),
                     model::GetLanguageText(aRole));
        if (!aScrew->ApprovalDeutsch().isEmpty())
            entries.append({caption, kAdRibbonImageGerman, aScrew->ApprovalDeutsch()});
        if (!aScrew->ApprovalEnglish().isEmpty())
            entries.append({caption, kAdRibbonImageBritish, aScrew->ApprovalEnglish()});
    };
    if (const auto* schub = position->CurrentResultSchub())
        add(schub->Screw, kAdRibbonSchubschrauben);
    if (const auto* sog = position->CurrentResultSog())
        add(sog->Screw, kAdRibbonSogschrauben);
    return entries;
}

TfrmADNailRibbon::TfrmADNailRibbon() : TfrmADCommonRibbon(20000904)
{
    setObjectName(QStringLiteral("frmADNailRibbon"));
}

bool TfrmADNailRibbon::CurrentPairPlausible() const
{
    return AdRibbonPlausible<model::TADNailPosition>();
}

bool TfrmADNailRibbon::RunMultipleDesign()
{
    return AdRibbonMultipleDesign<TfrmADNailMultipleResult, model::TADNailPosition>(
        [](model::TADNailPosition& p) -> model::TADNails& { return p.Nails(); });
}

QStringList TfrmADNailRibbon::PriceInquiryText() const
{
    return AdRibbonPriceInquiry<model::TADNailPosition>();
}

QList<TADDocumentEntry> TfrmADNailRibbon::DocumentEntries() const
{
    QList<TADDocumentEntry> entries = AdRibbonCatalogues();
    const model::TADNailPosition* position = AdRibbonPosition<model::TADNailPosition>();
    const auto dop = [position](bool aSchub) {
        const model::TNail* nail = nullptr;
        if (position != nullptr) {
            if (aSchub && position->CurrentResultSchub() != nullptr)
                nail = position->CurrentResultSchub()->Nail;
            else if (!aSchub && position->CurrentResultSog() != nullptr)
                nail = position->CurrentResultSog()->Nail;
        }
        return nail != nullptr ? nail->DoP() : QString();
    };
    const QString caption = QStringLiteral("DoP %1");
    entries.append(
        {caption.arg(model::GetLanguageText(kAdRibbonSchubnaegel)), kAdRibbonImageBritish, dop(true)});
    entries.append(
        {caption.arg(model::GetLanguageText(kAdRibbonSognaegel)), kAdRibbonImageBritish, dop(false)});
    return entries;
}

} // namespace modules::onrafter
