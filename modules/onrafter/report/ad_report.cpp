// The report writer of the on-rafter module with screws.
#include "modules/onrafter/report/ad_report.h"

#include "calculation/calc_messages.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/graphics/ad_abstaende_graphic.h"
#include "modules/onrafter/graphics/ad_graphic.h"

#include <stdexcept>

namespace modules::onrafter {

// Builds the screw build-up drawing on aDrawParent1 and the screw spacing plan on aDrawParent2.
// The common report takes ownership of both.
TADReport::TADReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TADCommonReport(aDrawParent1, aDrawParent2, aPrintDLL, std::make_unique<TADGraphic>(aDrawParent1),
                      std::make_unique<TADAbstaendeGraphic>(aDrawParent2))
{
    // A typed view of the spacing plan that the base owns, used by SetAbstaendeAnnotation. The
    // base's unique_ptr keeps the object alive for the report's life, so this pointer needs no
    // freeing.
    FGrafikAbstaende = static_cast<TADAbstaendeGraphic*>(&GrafikAbstaende());
}

TADReport::~TADReport() = default;

void TADReport::SetAbstaendeAnnotation(bool aDimensions)
{
    // true draws the dimensions on the spacing plan and false draws the area labels.
    FGrafikAbstaende->SetGraphicInput(aDimensions ? TADAbstaendeGraphicInput::giDimensions
                                                  : TADAbstaendeGraphicInput::giBeschriftung);
}

void TADReport::ReportFillContent()
{
    // Null means the current position of the project is not a screw position. The throw then stops
    // the fill before anything is written.
    const model::TADPosition* position = TADGraphic::CurrentADPosition();
    if (position == nullptr)
        throw std::runtime_error("The current position is not an on-rafter position with screws.");
    const model::ad::TADResultSchubSchrauben* schub = position->CurrentResultSchub();
    const model::ad::TADResultSogSchrauben* sog = position->CurrentResultSog();
    // All pointers used later are checked up front, so a missing result or catalogue entry throws
    // before AddProjectInfo. A position after ClearResults leaves the binding without rows.
    if (schub == nullptr || sog == nullptr || schub->Screw == nullptr || schub->Article == nullptr ||
        sog->Screw == nullptr || sog->Article == nullptr)
        throw std::runtime_error("The position has not been designed yet.");
    // The design code is read once. It chooses the load rows and goes into the hints.
    const engineering::TTCD design = model::dmSkarvel->Project()->ProgramOptions().Design();
    const bool exceptionalSnow = position->Belastung().FAussergewoehnlicheSchneelast;
    const engineering::TGebaeude roof = position->Gebaeude().FGebaeude;
    // These views hold pointers into *schub and *sog, so they are only valid while those results
    // live during this call.
    const TADReportFastenerResult schubResult = ADReportFastenerResult(*schub);
    const TADReportFastenerResult sogResult = ADReportFastenerResult(*sog);

    AddProjectInfo();
    AddH1(model::GetLanguageText(20000134));
    AddH2(model::GetLanguageText(20000381));
    AddProductInfoScrew(*schub->Screw, *schub->Article, schub->AnzahlSchraubenGesamt);
    AddH2(model::GetLanguageText(20000382));
    AddProductInfoScrew(*sog->Screw, *sog->Article, sog->AnzahlSchraubenGesamt);
    // false keeps the Austrian wind velocity without decimals, so 25.4 prints as 25 m/s. The ids
    // fill the angle block's heading, left caption and angle caption, then the end-distance
    // caption and the two spacing headings. The angle is the shear screws' screw-in angle.
    AddEingaben(*position, design, false, {20000052, 20000381, 20000055, 20000694, 20000697, 20000698},
                position->Schrauben().FEinschraubwinkelSchub, schubResult, sogResult);

    // The verifications: shear screws, suction screws, then the members.
    const model::ad::TNachweiseSchubSchrauben& s = schub->FNachweise;
    const model::ad::TNachweiseSogSchrauben& o = sog->FNachweise;
    // Each kind gets four blocks (counter-batten withdrawal, rafter withdrawal, head pull-through,
    // tensile strength) and a utilisation row, and only the first block writes the section
    // heading. Twelve blocks follow in all, counting the two member checks from the shear result.
    AddNachweisHerausziehen(20000389, 20000293, s.FHerausziehenKl.FF_axalphaRd, exceptionalSnow, true);
    AddNachweisHerausziehen(20000390, 20000293, s.FHerausziehenS.FF_axalphaRd, exceptionalSnow, false);
    AddNachweisHerausziehen(20000391, 20000360, s.FKopfdurchzugKl.FF_axalphaRd, exceptionalSnow, false);
    AddNachweisZugfestigkeit(20000392, s.FZugfestigkeit.FF_tRd, exceptionalSnow);
    AddAuslastung(20000706, schub->MaxAuslastungSchrauben);
    AddNachweisHerausziehen(20000393, 20000293, o.FHerausziehenKl.FF_axalphaRd, exceptionalSnow, false);
    AddNachweisHerausziehen(20000394, 20000293, o.FHerausziehenS.FF_axalphaRd, exceptionalSnow, false);
    AddNachweisHerausziehen(20000395, 20000360, o.FKopfdurchzugKl.FF_axalphaRd, exceptionalSnow, false);
    AddNachweisZugfestigkeit(20000396, o.FZugfestigkeit.FF_tRd, exceptionalSnow);
    AddAuslastung(20000707, sog->MaxAuslastungSchrauben);
    AddNachweisPressungDaemmung(s.FPressungDaemmung.FAuslastung, roof);
    AddNachweisSpannungKl(s.FSpannungKl.FAuslastung, roof);

    // This is met only when the common result and both screw results are plausible and within
    // their utilisation. The same flag later decides whether the error messages are listed.
    const bool allMet = AllProofsMet(*position, schubResult, sogResult);
    AddGesamtergebnis(allMet);

    // The list starts with 20000712 and then the texts 20000713 to 20000717. The pilot-hole hints
    // are appended after these.
    QStringList later = LaterHinweise(20000712);
    // The pilot-hole hints follow each kind's own result.
    if (schub->FMessageList.HasMessage(calculation::msgPilotHoleSchub))
        later << model::GetLanguageText(20000075);
    // This check is independent of the shear check above. Neither, one or both hints can appear:
    // one message on the suction result alone gives only the suction hint.
    if (sog->FMessageList.HasMessage(calculation::msgPilotHoleSog))
        later << model::GetLanguageText(20000076);
    // The assessment text is chosen from the GUIDs of both chosen screws.
    AddHinweise(GetAssessmentText(schub->Screw->GUID(), sog->Screw->GUID()), design, later, allMet, *position,
                schubResult, sogResult);
}

} // namespace modules::onrafter
