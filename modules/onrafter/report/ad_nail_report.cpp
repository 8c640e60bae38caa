// The report writer of the on-rafter module with nails.
#include "modules/onrafter/report/ad_nail_report.h"

#include "model/catalogue/nail.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/graphics/ad_nail_abstaende_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"

#include <stdexcept>

namespace modules::onrafter {

// Builds the nail build-up drawing on aDrawParent1 and the nail spacing plan on aDrawParent2, then
// hands both to the common report, which owns them from then on.
TADNailReport::TADNailReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TADCommonReport(aDrawParent1, aDrawParent2, aPrintDLL, std::make_unique<TADNailGraphic>(aDrawParent1),
                      std::make_unique<TADNailAbstaendeGraphic>(aDrawParent2))
{
    // The base holds the plan only as its common type. This keeps a typed pointer to the same
    // object for SetAbstaendeAnnotation. It is never freed here, because the base's unique_ptr
    // owns the object for the whole life of the report.
    FGrafikAbstaende = static_cast<TADNailAbstaendeGraphic*>(&GrafikAbstaende());
}

TADNailReport::~TADNailReport() = default;

void TADNailReport::SetAbstaendeAnnotation(bool aDimensions)
{
    // true draws the dimensions on the spacing plan and false draws the area labels.
    FGrafikAbstaende->SetGraphicInput(aDimensions ? TADNailAbstaendeGraphicInput::giDimensions
                                                  : TADNailAbstaendeGraphicInput::giBeschriftung);
}

void TADNailReport::ReportFillContent()
{
    // The position comes from a static lookup on the nail spacing graphic. Null means the current
    // position of the project is not a nail position.
    const model::TADNailPosition* position = TADNailAbstaendeGraphic::CurrentADNailPosition();
    if (position == nullptr)
        throw std::runtime_error("The current position is not an on-rafter position with nails.");
    const model::adnail::TADNailResultSchubNails* schub = position->CurrentResultSchub();
    const model::adnail::TADNailResultSogNails* sog = position->CurrentResultSog();
    // Every pointer that is dereferenced below is checked here, before AddProjectInfo. So a throw
    // leaves the binding without any rows. A position after ClearResults stops here.
    if (schub == nullptr || sog == nullptr || schub->Nail == nullptr || schub->Article == nullptr ||
        sog->Nail == nullptr || sog->Article == nullptr)
        throw std::runtime_error("The position has not been designed yet.");
    // The design code is read once from the program options. It is passed to both the load rows
    // and the hints.
    const engineering::TTCD design = model::dmSkarvel->Project()->ProgramOptions().Design();
    const bool exceptionalSnow = position->Belastung().FAussergewoehnlicheSchneelast;
    const engineering::TGebaeude roof = position->Gebaeude().FGebaeude;
    // These views point into *schub and *sog, including their spacings and message lists. They are
    // valid only while those results live, which holds for this call.
    const TADReportFastenerResult schubResult = ADReportFastenerResult(*schub);
    const TADReportFastenerResult sogResult = ADReportFastenerResult(*sog);

    AddProjectInfo();
    AddH1(model::GetLanguageText(20000134));
    AddH2(model::GetLanguageText(20000928));
    AddProductInfoNail(*schub->Nail, *schub->Article, schub->AnzahlNailsGesamt);
    AddH2(model::GetLanguageText(20000929));
    AddProductInfoNail(*sog->Nail, *sog->Article, sog->AnzahlNailsGesamt);
    // true gives the Austrian wind velocity two decimals, so 25.4 prints as 25.40 m/s where the
    // screw report prints 25 m/s. The six ids fill, in order, the angle block's heading, left
    // caption and angle caption, then the end-distance caption and the shear and suction spacing
    // headings. The angle is the shear nails' angle.
    AddEingaben(*position, design, true, {20000904, 20000928, 20001007, 20000911, 20000912, 20000913},
                position->Nails().FWinkelSchub, schubResult, sogResult);

    // Eight verification blocks: no withdrawal from the counter batten and no tensile strength.
    const model::adnail::TNachweiseSchubNails& s = schub->FNachweise;
    // The order is: shear withdrawal with the section heading, shear head pull-through and shear
    // utilisation, then the same three for suction. Insulation pressure and counter-batten stress
    // follow, and both take their values from the shear result.
    const model::adnail::TNachweiseSogNails& o = sog->FNachweise;
    AddNachweisHerausziehen(20000931, 20000293, s.FHerausziehenS.FF_axalphaRd, exceptionalSnow, true);
    AddNachweisHerausziehen(20000933, 20000360, s.FKopfdurchzugKl.FF_axalphaRd, exceptionalSnow, false);
    AddAuslastung(20000935, schub->MaxAuslastungNails);
    AddNachweisHerausziehen(20000932, 20000293, o.FHerausziehenS.FF_axalphaRd, exceptionalSnow, false);
    AddNachweisHerausziehen(20000934, 20000360, o.FKopfdurchzugKl.FF_axalphaRd, exceptionalSnow, false);
    AddAuslastung(20000936, sog->MaxAuslastungNails);
    AddNachweisPressungDaemmung(s.FPressungDaemmung.FAuslastung, roof);
    AddNachweisSpannungKl(s.FSpannungKl.FAuslastung, roof);

    // One flag decides both the overall result line and whether the hints list the error messages
    // of the three results.
    const bool allMet = AllProofsMet(*position, schubResult, sogResult);
    AddGesamtergebnis(allMet);

    // The later rows are 20000930 and then the texts 20000713 to 20000717. No pilot-hole hint is
    // added, even when the shear result carries that message.
    const QStringList later = LaterHinweise(20000930);
    AddHinweise(GetStandardsProduct(schub->Nail, sog->Nail), design, later, allMet, *position, schubResult,
                sogResult);
}

} // namespace modules::onrafter
