// The ribbon form of the shear and suction pair modules.
#include "modules/frame/schub_sog_ribbon_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/widgets/ribbon_bar.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/page_layout.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace modules::frame {

namespace {

QAction* MakeSchubSogRibbonAction(QObject* aOwner, const char* aName, const char* aKeyTip, int aImage)
{
    auto* action = new QAction(aOwner);
    action->setObjectName(QString::fromLatin1(aName));
    action->setProperty(app::kKeyTipProperty, QString::fromLatin1(aKeyTip));
    if (app::dmBranding != nullptr)
        action->setIcon(app::dmBranding->RibbonIcon(aImage));
    return action;
}

} // namespace

TfrmSchubSogRibbon::TfrmSchubSogRibbon(std::int32_t aFastenersTextId, bool aPriceInquiryNeedsPlausible,
                                       bool aBrandingMultipleResultText)
    : actGebaeude(MakeSchubSogRibbonAction(this, "actGebaeude", "BU", 3)),
      actBauteile(MakeSchubSogRibbonAction(this, "actBauteile", "CO", 4)),
      actLattung(MakeSchubSogRibbonAction(this, "actLattung", "BA", 5)),
      actBelastung(MakeSchubSogRibbonAction(this, "actBelastung", "LO", 6)),
      actSchrauben(MakeSchubSogRibbonAction(this, "actSchrauben", "SC", 7)),
      actAbstaende(MakeSchubSogRibbonAction(this, "actAbstaende", "DI", 8)),
      actMehrfachbemessung(MakeSchubSogRibbonAction(this, "actMehrfachbemessung", "MA", 9)),
      actPreisanfrage(MakeSchubSogRibbonAction(this, "actPreisanfrage", "PI", 11)),
      btnDocuments(MakeSchubSogRibbonAction(this, "btnDocuments", "AP", 12)),
      FPageActions(new QActionGroup(this)), pmDocuments(new QMenu(this)), FFastenersTextId(aFastenersTextId),
      FPriceInquiryNeedsPlausible(aPriceInquiryNeedsPlausible),
      FBrandingMultipleResultText(aBrandingMultipleResultText)
{
    setObjectName(QStringLiteral("frmSchubSogRibbon"));
    const std::pair<QAction*, int> pages[] = {
        {actGebaeude, model::ccShowBuilding},   {actBauteile, model::ccShowMembers},
        {actLattung, model::ccShowBattens},     {actBelastung, model::ccShowLoads},
        {actSchrauben, model::ccShowFasteners}, {actAbstaende, model::ccShowSpacings}};
    for (const auto& [action, code] : pages) {
        action->setCheckable(true);
        FPageActions->addAction(action);
        connect(action, &QAction::triggered, this, [action, code] {
            action->setChecked(true);
            QueueUserChange(code);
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

TfrmSchubSogRibbon::~TfrmSchubSogRibbon() = default;

void TfrmSchubSogRibbon::PrepareForm()
{
    TfrmAppRibbon::PrepareForm();
    actPreisanfrage->setVisible(true);
    LoadResStrings();
    UpdateVisibilities();
}

void TfrmSchubSogRibbon::LoadResStrings()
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
    actMehrfachbemessung->setText(FBrandingMultipleResultText ? app::TdmBranding::GetMultipleResultText()
                                                              : model::GetLanguageText(20000247));
    btnDruckvorschau()->setText(model::GetLanguageText(20000182));
    actPreisanfrage->setText(model::GetLanguageText(20000894));
    btnDocuments->setText(model::GetLanguageText(20000941));
}

void TfrmSchubSogRibbon::NotifyChange(int aLastChangedItem)
{
    TfrmAppRibbon::NotifyChange(aLastChangedItem);
    if (aLastChangedItem == model::ccShowResult)
        UpdateVisibilities();
}

void TfrmSchubSogRibbon::UpdateVisibilities()
{
    TfrmAppRibbon::UpdateVisibilities();
    const bool plausible = CurrentPairPlausible();
    SetPrintPreviewAllowed(plausible);
    if (FPriceInquiryNeedsPlausible)
        actPreisanfrage->setEnabled(plausible);
}

void TfrmSchubSogRibbon::actMehrfachbemessungExecute()
{
    RunMultipleDesign();
}

void TfrmSchubSogRibbon::actPreisanfrageExecute()
{
    const QStringList lines = PriceInquiryText();
    // Nothing to ask a price for.
    if (lines.isEmpty())
        return;
    app::RunPriceInquiry(this, lines);
}

void TfrmSchubSogRibbon::pmDocumentsPopup()
{
    FillDocumentsMenu(*pmDocuments, DocumentEntries());
}

} // namespace modules::frame
