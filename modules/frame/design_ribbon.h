// What the two ribbon forms of the module frame (TfrmModuleRibbon, TfrmSchubSogRibbon) build alike
// on their design tab. R is the ribbon form: an app::TfrmAppRibbon with the members FPageActions,
// actBauteile, actBelastung, actSchrauben, actMehrfachbemessung, actPreisanfrage, btnDocuments and
// pmDocuments and the commands actMehrfachbemessungExecute, actPreisanfrageExecute and
// pmDocumentsPopup.
#pragma once

#include "app/frame/dm_branding.h"
#include "app/widgets/ribbon_bar.h"
#include "model/get_resources.h"
#include "modules/frame/page_layout.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace modules::frame {

// A command of the ribbon: its object name, its key tip (none when null) and the branding's ribbon
// image.
QAction* MakeRibbonAction(QObject* aOwner, const char* aName, const char* aKeyTip, int aImage);

// The design tab: the inputs group with the page actions (checkable, one at a time, each queuing its
// code as the user's; the first checked), the result group (multiple design, print preview, price
// inquiry) and the extras group (documents menu), with the commands connected.
template <class R> void BuildDesignTab(R& aRibbon, std::initializer_list<std::pair<QAction*, int>> aPages)
{
    // Ribbon image of the print preview (app/frame/ribbon_images.h).
    constexpr int kImagePrintPreview = 10;
    QList<QPointer<QAction>> inputs;
    for (const auto& [action, code] : aPages) {
        action->setCheckable(true);
        aRibbon.FPageActions->addAction(action);
        QObject::connect(action, &QAction::triggered, &aRibbon, [action, code] {
            action->setChecked(true);
            QueueUserChange(code);
        });
        inputs << action;
    }
    aRibbon.FPageActions->setExclusive(true);
    aPages.begin()->first->setChecked(true);

    aRibbon.btnDruckvorschau()->setProperty(app::kKeyTipProperty, QStringLiteral("PP"));
    if (app::dmBranding != nullptr)
        aRibbon.btnDruckvorschau()->setIcon(app::dmBranding->RibbonIcon(kImagePrintPreview));
    QObject::connect(aRibbon.actMehrfachbemessung, &QAction::triggered, &aRibbon,
                     [&aRibbon] { aRibbon.actMehrfachbemessungExecute(); });
    QObject::connect(aRibbon.actPreisanfrage, &QAction::triggered, &aRibbon,
                     [&aRibbon] { aRibbon.actPreisanfrageExecute(); });
    aRibbon.pmDocuments->setObjectName(QStringLiteral("pmDocuments"));
    aRibbon.btnDocuments->setMenu(aRibbon.pmDocuments);
    QObject::connect(aRibbon.pmDocuments, &QMenu::aboutToShow, &aRibbon,
                     [&aRibbon] { aRibbon.pmDocumentsPopup(); });

    app::TRibbonTab& tab = aRibbon.rtBemessungSource();
    tab.Name = QStringLiteral("rtBemessungSource");
    tab.Groups.push_back({QStringLiteral("mbEingaben"), QString(), 0, inputs});
    tab.Groups.push_back(
        {QStringLiteral("mbErgebnis"),
         QString(),
         0,
         {aRibbon.actMehrfachbemessung, aRibbon.btnDruckvorschau(), aRibbon.actPreisanfrage}});
    tab.Groups.push_back({QStringLiteral("mbExtras"), QString(), 0, {aRibbon.btnDocuments}});
}

// The texts the design tabs share: the group captions, the members, loads and fastener pages
// (aFastenersTextId), the multiple design (the branding's "Alle Produkte bemessen" with
// aBrandingMultipleResultText, 20000247 "Mehrfachbemessung" otherwise), print preview, price inquiry
// and documents.
template <class R>
void LoadDesignTabTexts(R& aRibbon, std::int32_t aFastenersTextId, bool aBrandingMultipleResultText)
{
    app::TRibbonTab& tab = aRibbon.rtBemessungSource();
    tab.Groups[0].Caption = model::GetLanguageText(20000138);
    tab.Groups[1].Caption = model::GetLanguageText(20000122);
    tab.Groups[2].Caption = model::GetLanguageText(20000168) + QLatin1Char(' ');
    aRibbon.actBauteile->setText(model::GetLanguageText(20000014));
    aRibbon.actBelastung->setText(model::GetLanguageText(20000024));
    aRibbon.actSchrauben->setText(model::GetLanguageText(aFastenersTextId));
    aRibbon.actMehrfachbemessung->setText(aBrandingMultipleResultText
                                              ? app::TdmBranding::GetMultipleResultText()
                                              : model::GetLanguageText(20000247));
    aRibbon.btnDruckvorschau()->setText(model::GetLanguageText(20000182));
    aRibbon.actPreisanfrage->setText(model::GetLanguageText(20000894));
    aRibbon.btnDocuments->setText(model::GetLanguageText(20000941));
}

// The print preview (and, with aPriceInquiryNeedsPlausible, the price inquiry) only for a plausible
// result.
template <class R> void AllowResultCommands(R& aRibbon, bool aPlausible, bool aPriceInquiryNeedsPlausible)
{
    aRibbon.SetPrintPreviewAllowed(aPlausible);
    if (aPriceInquiryNeedsPlausible)
        aRibbon.actPreisanfrage->setEnabled(aPlausible);
}

} // namespace modules::frame
