// The ribbon form of the shear and suction pair modules.
#include "modules/frame/schub_sog_ribbon_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/widgets/ribbon_bar.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/design_ribbon.h"
#include "modules/frame/page_layout.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace modules::frame {

// The actions are built in the initializer list so that they exist before BuildDesignTab in the
// body uses them. The action group and the documents menu are children of the form and are freed
// with it.
TfrmSchubSogRibbon::TfrmSchubSogRibbon(std::int32_t aFastenersTextId, bool aPriceInquiryNeedsPlausible,
                                       bool aBrandingMultipleResultText)
    : actGebaeude(MakeRibbonAction(this, "actGebaeude", "BU", 3)),
      actBauteile(MakeRibbonAction(this, "actBauteile", "CO", 4)),
      actLattung(MakeRibbonAction(this, "actLattung", "BA", 5)),
      actBelastung(MakeRibbonAction(this, "actBelastung", "LO", 6)),
      actSchrauben(MakeRibbonAction(this, "actSchrauben", "SC", 7)),
      actAbstaende(MakeRibbonAction(this, "actAbstaende", "DI", 8)),
      actMehrfachbemessung(MakeRibbonAction(this, "actMehrfachbemessung", "MA", 9)),
      actPreisanfrage(MakeRibbonAction(this, "actPreisanfrage", "PI", 11)),
      btnDocuments(MakeRibbonAction(this, "btnDocuments", "AP", 12)), FPageActions(new QActionGroup(this)),
      pmDocuments(new QMenu(this)), FFastenersTextId(aFastenersTextId),
      FPriceInquiryNeedsPlausible(aPriceInquiryNeedsPlausible),
      FBrandingMultipleResultText(aBrandingMultipleResultText)
{
    setObjectName(QStringLiteral("frmSchubSogRibbon"));
    // Binds each of the six page actions to the change code that shows its input page.
    BuildDesignTab(*this, {{actGebaeude, model::ccShowBuilding},
                           {actBauteile, model::ccShowMembers},
                           {actLattung, model::ccShowBattens},
                           {actBelastung, model::ccShowLoads},
                           {actSchrauben, model::ccShowFasteners},
                           {actAbstaende, model::ccShowSpacings}});
}

TfrmSchubSogRibbon::~TfrmSchubSogRibbon() = default;

void TfrmSchubSogRibbon::PrepareForm()
{
    // The base goes first. The texts and then the command states follow, so the print preview and
    // price inquiry already match the current pair at creation.
    TfrmAppRibbon::PrepareForm();
    actPreisanfrage->setVisible(true);
    LoadResStrings();
    UpdateVisibilities();
}

void TfrmSchubSogRibbon::LoadResStrings()
{
    TfrmAppRibbon::LoadResStrings();
    // The shared design-tab texts use this module's fastener caption and multiple-design choice.
    // The three captions after them are the same for every pair module.
    LoadDesignTabTexts(*this, FFastenersTextId, FBrandingMultipleResultText);
    actGebaeude->setText(model::GetLanguageText(20000190));
    actLattung->setText(model::GetLanguageText(20000214));
    actAbstaende->setText(model::GetLanguageText(20000062));
}

void TfrmSchubSogRibbon::NotifyChange(int aLastChangedItem)
{
    // The base sees every change code; only the result code re-evaluates which commands are
    // allowed.
    TfrmAppRibbon::NotifyChange(aLastChangedItem);
    if (aLastChangedItem == model::ccShowResult)
        UpdateVisibilities();
}

void TfrmSchubSogRibbon::UpdateVisibilities()
{
    TfrmAppRibbon::UpdateVisibilities();
    // The price inquiry's flag decides whether that command waits for a plausible pair, like the
    // print preview.
    AllowResultCommands(*this, CurrentPairPlausible(), FPriceInquiryNeedsPlausible);
}

void TfrmSchubSogRibbon::actMehrfachbemessungExecute()
{
    // A false return, when the position is not the module's, is ignored here.
    RunMultipleDesign();
}

void TfrmSchubSogRibbon::actPreisanfrageExecute()
{
    const QStringList lines = PriceInquiryText();
    // Nothing to ask a price for.
    if (lines.isEmpty())
        return;
    // Without the dialog, the lines are joined with newlines and handed to the mail program under
    // the top-level window, with nothing attached.
    if (PriceInquiryWithDialog())
        app::RunPriceInquiry(this, lines);
    else
        app::SendPriceInquiry(window(), lines.join(QLatin1Char('\n')), app::TPriceInquiryAttachment::None);
}

void TfrmSchubSogRibbon::pmDocumentsPopup()
{
    // Rebuilt each time the menu opens, so its entries follow whichever pair is current at that
    // moment.
    FillDocumentsMenu(*pmDocuments, DocumentEntries());
}

} // namespace modules::frame
