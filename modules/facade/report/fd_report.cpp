// The report writer of the facade module.
#include "modules/facade/report/fd_report.h"

#include "app/report/report_picture_step.h"
#include "calculation/calc_messages.h"
#include "model/catalogue/screw.h"
#include "model/message_list.h"
#include "model/positions/facade/fd_position.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/facade/graphics/fd_abstaende_graphic.h"
#include "modules/facade/graphics/fd_graphic.h"
#include "modules/frame/page_layout.h"
#include "modules/frame/report_format.h"

#include <stdexcept>

namespace modules::facade {

namespace {

using engineering::TFacadeWindbereich;
using engineering::TFacadeWindbereichDetail;
using frame::ReportFormat;

// Each unit string ends in a space, so a value followed by " | " prints with two spaces, as in
// "12.50 m  | 8.25 m ".
const QString cFdReportMm = QStringLiteral("mm ");
const QString cFdReportM = QStringLiteral("m ");
const QString cFdReportDeg = QStringLiteral("° ");
const QString cFdReportKn = QStringLiteral("kN/m² ");
const QString cFdReportNmm = QStringLiteral("N/mm² ");
// The dead loads the calculation takes: insulation, counter battens and the cladding as entered.
constexpr std::int32_t cFdReportEigenlasten = 20001276;

// Both checks run before anything is added to the binding, so a missing facade position or a
// missing current schub or sog result throws with the report still empty. The pair check lets the
// writers below dereference CurrentResultSchub() and CurrentResultSog() without testing them
// again.
const model::TFDPosition& fdReportPosition()
{
    const model::TFDPosition* position = frame::CurrentPositionAs<model::TFDPosition>();
    if (position == nullptr)
        throw std::runtime_error("the current position is no facade position");
    if (position->CurrentResultSchub() == nullptr || position->CurrentResultSog() == nullptr)
        throw std::runtime_error("the facade position has no chosen pair of screws");
    return *position;
}

} // namespace

// FGrafik draws on aDrawParent1 and FGrafikAbstaende on aDrawParent2; both are owned here and live
// as long as the report.
TFDReport::TFDReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<TFDGraphic>(aDrawParent1)),
      FGrafikAbstaende(std::make_unique<TFDAbstaendeGraphic>(aDrawParent2))
{}

// Defaulted here rather than in the header because the unique_ptr members point to types that the
// header only forward-declares, and their deleters need the complete types.
TFDReport::~TFDReport() = default;

// The order of the Add calls below is the order of the sections in the report; moving a call moves
// its section.
void TFDReport::ReportFillContent()
{
    const model::TFDPosition& position = fdReportPosition();
    // The position is checked first, so an invalid position is reported ahead of a missing
    // binding.
    if (PipeData() == nullptr)
        throw std::runtime_error("no report binding");
    const auto& schub = *position.CurrentResultSchub();
    const auto& sog = *position.CurrentResultSog();
    AddProjectInfo();
    AddH1(Text(20000134));
    AddH2(Text(20000381));
    // Product information needs both the screw and its article; when either is missing, the
    // heading stands without it. The same holds for the sog screw below.
    if (schub.Screw != nullptr && schub.Article != nullptr)
        AddProductInfoScrew(*schub.Screw, *schub.Article, schub.AnzahlSchraubenGesamt);
    AddH2(Text(20000382));
    if (sog.Screw != nullptr && sog.Article != nullptr)
        AddProductInfoScrew(*sog.Screw, *sog.Article, sog.AnzahlSchraubenGesamt);
    AddGebaeude(position);
    AddGrafikGebaeude();
    AddBauteile(position);
    AddLattung(position);
    AddGrafikSystem();
    AddBelastung(position);
    AddSchrauben(position);
    AddAbstaende(position);
    AddGrafikAbstaendePlan();
    AddGrafikAbstaende();
    AddNachweise(position);
    AddErgebnis(position);
    AddHinweise(position);
}

// ---- inputs

void TFDReport::AddGebaeude(const model::TFDPosition& aPosition)
{
    const model::TFDGebaeude& g = aPosition.Gebaeude();
    AddH1(Text(20000138));
    AddH2(Text(20000190));
    OpenEingaben();
    // Pult and Sattel label the width with text 20000192; Walm and Flach use 20000193.
    const bool gableWidth = g.FGebaeude == engineering::gdPult || g.FGebaeude == engineering::gdSattel;
    EingabenRow(model::GebaeudeToStr(g.FGebaeude),
                ReportFormat(QStringLiteral("%s: %.2f %s | %s: %.2f %s | %s: %.2f %s"),
                             {Text(20000191), g.FLaenge, cFdReportM, Text(gableWidth ? 20000192 : 20000193),
                              g.FBreite, cFdReportM, Text(20000194), g.FHoehe, cFdReportM}));
    // The blank row is always written, so a flat roof ends its block with an empty row and has no
    // pitch row.
    BlankRow();
    // Pitches are rounded to whole degrees by "%.0f": an eaves pitch of 30 prints "30 ° ". A Walm
    // roof adds its hip pitch to the same row.
    switch (g.FGebaeude) {
    case engineering::gdPult:
    case engineering::gdSattel:
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.0f %s"),
                                            {Text(20000203), g.FNeigungTraufe, cFdReportDeg}));
        break;
    case engineering::gdWalm:
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s"),
                                            {Text(20000203), g.FNeigungTraufe, cFdReportDeg, Text(20000204),
                                             g.FNeigungWalm, cFdReportDeg}));
        break;
    case engineering::gdFlach:
        break;
    }
}

void TFDReport::AddBauteile(const model::TFDPosition& aPosition)
{
    AddH2(Text(20000014));
    OpenEingaben();
    const model::TFDPfosten& p = aPosition.Pfosten();
    EingabenRow(Text(20001015),
                ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s"),
                             {Text(20000016), p.FHoehe, cFdReportMm, Text(20000018), p.FBreite, cFdReportMm,
                              Text(20000021), p.FAbstand, cFdReportMm}));
    EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s"), {Text(20000019), p.FFestigkeitsklasse}));
    BlankRow();
    EingabenRow(Text(20000206), ReportFormat(QStringLiteral("%s: %.0f %s"),
                                             {Text(20000159), aPosition.Schalung().FDicke, cFdReportMm}));
    BlankRow();
    const model::TFDDaemmstoff& d = aPosition.Daemmstoff();
    // The insulation name row joins the manufacturer and the designation. When only one is set, it
    // appears without a leading " | ". When both are empty, the row is written empty.
    QString name;
    if (!d.FHersteller.isEmpty())
        name = ReportFormat(QStringLiteral("%s: %s"), {Text(20000209), d.FHersteller});
    if (!d.FBezeichnung.isEmpty())
        name += ReportFormat(name.isEmpty() ? QStringLiteral("%s: %s") : QStringLiteral(" | %s: %s"),
                             {Text(20000210), d.FBezeichnung});
    EingabenRows(Text(20000208),
                 {name,
                  ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.3f %s | %s: %.3f %s"),
                               {Text(20000159), d.FDicke, cFdReportMm, Text(20000211), d.FDruckfestigkeit,
                                cFdReportNmm, Text(20000213), d.FEModul, cFdReportNmm}),
                  ReportFormat(QStringLiteral("%s: %.0f %s"),
                               {Text(20000212), d.FRohdichte, QStringLiteral("kg/m³ ")})});
    BlankRow();
}

void TFDReport::AddLattung(const model::TFDPosition& aPosition)
{
    // The counter battens are listed with height, width and class only. The supporting battens
    // below also get their spacing.
    AddH2(Text(20000214));
    OpenEingaben();
    const model::TFDKonterlattung& k = aPosition.Konterlattung();
    EingabenRow(Text(20000207), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s"),
                                             {Text(20000016), k.FHoehe, cFdReportMm, Text(20000018),
                                              k.FBreite, cFdReportMm}));
    EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s"), {Text(20000019), k.FFestigkeitsklasse}));
    BlankRow();
    const model::TFDTraglattung& t = aPosition.Traglattung();
    EingabenRow(Text(20001016),
                ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s"),
                             {Text(20000016), t.FHoehe, cFdReportMm, Text(20000018), t.FBreite, cFdReportMm,
                              Text(20000021), t.FAbstand, cFdReportMm}));
    EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s"), {Text(20000019), t.FFestigkeitsklasse}));
}

void TFDReport::AddBelastung(const model::TFDPosition& aPosition)
{
    const model::TISBelastung& b = aPosition.Belastung();
    AddH2(Text(20000024));
    OpenEingaben();
    // The service class row always prints nkl2 and does not read it from the position.
    EingabenRow(QString(),
                ReportFormat(QStringLiteral("%s: %s"), {Text(20000025), model::NKLToStr(engineering::nkl2)}));
    EingabenRow(Text(20001022), ReportFormat(QStringLiteral("%.2f %s"), {b.FEigengewicht, cFdReportKn}));
    BlankRow();
    const QString windZone = ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                          {b.FWindlast, cFdReportKn, Text(20000239),
                                           model::WindlastZoneToStr(b.FWindlastzone, engineering::tcdEC_DE)});
    // lePLZ writes the site row and then the wind row with its zone; leZonen writes the wind row
    // with its zone; leDirekt writes only the wind value. Any other mode writes no wind row. In
    // every case the blank rows and the altitude row follow.
    switch (b.FLasteingabe) {
    case engineering::lePLZ:
        EingabenSiteRow(b, engineering::tcdEC_DE);
        BlankRow();
        EingabenRow(Text(20000224), windZone);
        BlankRow();
        break;
    case engineering::leZonen:
        EingabenRow(Text(20000224), windZone);
        BlankRow();
        break;
    case engineering::leDirekt:
        EingabenRow(Text(20000224), ReportFormat(QStringLiteral("%.2f %s"), {b.FWindlast, cFdReportKn}));
        BlankRow();
        break;
    default:
        break;
    }
    BlankRow();
    EingabenRow(QString(),
                ReportFormat(QStringLiteral("%s: %.0f %s"), {Text(20000243), b.FHoeheUeberNN, cFdReportM}));
    BlankRow();
    BlankRow();
}

void TFDReport::AddSchrauben(const model::TFDPosition& aPosition)
{
    AddH2(Text(20000052));
    OpenEingaben();
    // Only the schub screw's screw-in angle is listed. The int cast drops any fraction, so 45.7
    // prints as 45.
    EingabenRow(
        Text(20000381),
        ReportFormat(QStringLiteral("%s %d %s"),
                     {Text(20000055), int(aPosition.Schrauben().FEinschraubwinkelSchub), cFdReportDeg}));
    BlankRow();
}

QString TFDReport::SpacingLine(const model::TFDPosition& aPosition,
                               const model::fd::TFDResultSchrauben& aResult)
{
    // Each entry pairs a wind area with its printed label. The array order sets the order on the
    // line.
    struct Area
    {
        TFacadeWindbereich area;
        const char* label;
    };
    constexpr Area areas[] = {{TFacadeWindbereich::wA, "WA"}, {TFacadeWindbereich::wB, "WB"},
                              {TFacadeWindbereich::wC, "WC"}, {TFacadeWindbereich::lA, "LA"},
                              {TFacadeWindbereich::lB, "LB"}, {TFacadeWindbereich::lC, "LC"}};
    QStringList parts;
    // The area's enum value is used as the index into aResult.e, so the six areas must map to
    // indices 0 to 5. An area that does not exist is skipped. Example: with only long walls, e =
    // {0.5, 0.75, 1.0, 0.25, 0.25, 0.25} gives "LA: 0.25 m  | LB: 0.25 m  | LC: 0.25 m ". The line
    // prints the used spacing e, never e_Calc. If no area exists, the line is empty.
    for (const Area& a : areas)
        if (TFDCalculation::AreaExist(aPosition, a.area))
            parts << ReportFormat(QStringLiteral("%s: %.2f %s"),
                                  {QString::fromLatin1(a.label), aResult.e[std::size_t(a.area)], cFdReportM});
    return parts.join(QStringLiteral(" | "));
}

void TFDReport::AddAbstaende(const model::TFDPosition& aPosition)
{
    const auto& schub = *aPosition.CurrentResultSchub();
    const auto& sog = *aPosition.CurrentResultSog();
    AddH2(Text(20000062));
    // The three named cells form one row each. The minimum edge distance comes from the sog result
    // and a_E90 from the position's own result. Rows holding only an empty string act as spacers.
    // The e1 line is built from the schub spacings and the e2 line from the sog spacings.
    AddRows(QStringLiteral("SubReport_Abstaende"),
            {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
             QStringLiteral("sr_Abstaende_3")},
            {{Text(20000062), Text(20000694),
              ReportFormat(QStringLiteral("%.0f %s"), {sog.Abstand_min_a_E0, cFdReportMm})},
             {QString(), Text(20000695),
              ReportFormat(QStringLiteral("%.0f %s"), {aPosition.Result().Abstand_a_E90_Kl, cFdReportMm})},
             {QString()},
             {QString(), ReportFormat(QStringLiteral("%s e1"), {Text(20000697)})},
             {QString(), SpacingLine(aPosition, schub)},
             {QString()},
             {QString(), ReportFormat(QStringLiteral("%s e2"), {Text(20000698)})},
             {QString(), SpacingLine(aPosition, sog)}});
    AddSpacer_10();
}

// ---- pictures

void TFDReport::addBuildUpPicture(int aInput, bool aCrop)
{
    // Both build-up pictures share FGrafik. The lambda sets the input and the 3D view each time,
    // so one picture's setup does not carry over to the next.
    AddPictureSubReport(QStringLiteral("SubReport_GraphicH100"));
    app::AddReportPicture(
        PrintDLL(), *FGrafik, QStringLiteral("sr_GraphicH100_Graphic"),
        [&] {
            // The int input from the callers (giGebaeude, giSystem, giAbstaende) is cast back to
            // TFDGraphicInput.
            FGrafik->SetGraphicInput(TFDGraphicInput(aInput));
            FGrafik->ChangeView(gv3D);
        },
        1.0, aCrop);
}

void TFDReport::AddGrafikGebaeude()
{
    addBuildUpPicture(giGebaeude, false);
}

void TFDReport::AddGrafikSystem()
{
    addBuildUpPicture(giSystem, false);
    AddSpacer_5();
}

void TFDReport::AddGrafikAbstaendePlan()
{
    AddPictureSubReport(QStringLiteral("SubReport_GraphicH60"));
    app::AddReportPicture(
        PrintDLL(), *FGrafikAbstaende, QStringLiteral("sr_GraphicH60_Graphic"),
        [&] {
            // The spacing plan uses the second graphic with its Dimensions views and is always
            // cropped.
            FGrafikAbstaende->SetGraphicViews(TFDAbstaendeGraphicViews(Dimensions));
            FGrafikAbstaende->ChangeView();
        },
        1.0, true);
    AddSpacer_10();
}

void TFDReport::AddGrafikAbstaende()
{
    // Unlike the building picture and the system picture, this picture is cropped.
    addBuildUpPicture(giAbstaende, true);
}

// ---- verifications

void TFDReport::addResistance(bool aWithH1, std::int32_t aHeading, std::int32_t aText,
                              const QString& aGeneral, const QString& aValue)
{
    // The caller passes true only for the first of a screw's four blocks, so the verification
    // heading opens each screw's group once.
    if (aWithH1)
        AddH1(Text(20000285));
    AddH2(Text(aHeading));
    Nachweis(Text(aText), aGeneral);
    Nachweis(QString(), aValue);
    AddSpacer_5();
}

void TFDReport::addAuslastung(std::int32_t aHeading, double aValue)
{
    AddSection(Text(aHeading), Text(20000294),
               ReportFormat(QStringLiteral("η\\;\\;=\\;\\;%.2f\\;%%"), {aValue}));
    AddSpacer_5();
}

QStringList TFDReport::AreaLines(const model::TFDPosition& aPosition,
                                 const std::array<double, 6>& aAuslastung)
{
    struct Zone
    {
        TFacadeWindbereichDetail detail;
        TFacadeWindbereich area;
        const char* label;
    };
    const QString separator = QStringLiteral("\\quad\\|\\quad");
    // The wide walls test existence with AreaDetailWExist and the long walls with
    // AreaDetailLExist. Both use the details A1, B1 and C, but each reads the utilisation at its
    // own area index in aAuslastung.
    const auto line = [&](const std::array<Zone, 3>& aZones, bool aWide) {
        QStringList parts;
        for (const Zone& z : aZones) {
            const bool exists = aWide ? TFDCalculation::AreaDetailWExist(aPosition, z.detail)
                                      : TFDCalculation::AreaDetailLExist(aPosition, z.detail);
            if (exists)
                parts << ReportFormat(QStringLiteral("η_{%s}\\;\\;=\\;\\;%.2f\\;%%"),
                                      {QString::fromLatin1(z.label), aAuslastung[std::size_t(z.area)]});
        }
        return parts.join(separator);
    };
    const std::array<Zone, 3> wide = {Zone{TFacadeWindbereichDetail::A1, TFacadeWindbereich::wA, "WA"},
                                      Zone{TFacadeWindbereichDetail::B1, TFacadeWindbereich::wB, "WB"},
                                      Zone{TFacadeWindbereichDetail::C, TFacadeWindbereich::wC, "WC"}};
    const std::array<Zone, 3> along = {Zone{TFacadeWindbereichDetail::A1, TFacadeWindbereich::lA, "LA"},
                                       Zone{TFacadeWindbereichDetail::B1, TFacadeWindbereich::lB, "LB"},
                                       Zone{TFacadeWindbereichDetail::C, TFacadeWindbereich::lC, "LC"}};
    QStringList lines;
    // Both lines are built before filtering, so the result has zero, one or two lines, wide walls
    // first. Example: only long walls with utilisations 12.5, 25 and 50 give a single line, η_{LA}
    // 12.50 %, η_{LB} 25.00 % and η_{LC} 50.00 %, joined by \quad\|\quad.
    for (const QString& l : {line(wide, true), line(along, false)})
        if (!l.isEmpty())
            lines << l;
    return lines;
}

void TFDReport::addAreaLines(const model::TFDPosition& aPosition, const std::array<double, 6>& aAuslastung)
{
    for (const QString& l : AreaLines(aPosition, aAuslastung))
        Nachweis(QString(), l);
}

void TFDReport::AddNachweise(const model::TFDPosition& aPosition)
{
    const QString withdrawal = QStringLiteral("F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}");
    const QString withdrawalValue = QStringLiteral("F_{ax,α,Rd}\\;\\;=\\;\\;%.2f\\;kN");
    const QString tensile = QStringLiteral("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}");
    const QString tensileValue = QStringLiteral("F_{t,Rd}\\;\\;=\\;\\;%.2f\\;kN");
    // Per screw: two withdrawal blocks, head pull-through, tensile strength, then the screw's
    // maximum utilisation. The bool picks between the schub and the sog heading ids.
    const auto blocks = [&](const model::fd::TNachweiseSchrauben& n, double aAuslastung, bool aSchub) {
        addResistance(true, aSchub ? 20000389 : 20000393, 20000293, withdrawal,
                      ReportFormat(withdrawalValue, {n.FHerausziehenKl.FF_axalphaRd}));
        addResistance(false, aSchub ? 20000390 : 20000394, 20000293, withdrawal,
                      ReportFormat(withdrawalValue, {n.FHerausziehenUk.FF_axalphaRd}));
        addResistance(false, aSchub ? 20000391 : 20000395, 20000360, withdrawal,
                      ReportFormat(withdrawalValue, {n.FKopfdurchzugKl.FF_axalphaRd}));
        addResistance(false, aSchub ? 20000392 : 20000396, 20000297, tensile,
                      ReportFormat(tensileValue, {n.FZugfestigkeit.FF_tRd}));
        addAuslastung(aSchub ? 20000706 : 20000707, aAuslastung);
    };
    const auto& schub = *aPosition.CurrentResultSchub();
    const auto& sog = *aPosition.CurrentResultSog();
    // The schub blocks come first, then the sog blocks.
    blocks(schub.FNachweise, schub.MaxAuslastungSchrauben, true);
    blocks(sog.FNachweise, sog.MaxAuslastungSchrauben, false);

    // This formula is passed as written, not through ReportFormat, so its single "%" needs no
    // doubling.
    AddSection(Text(20000708), Text(20000294), QStringLiteral("η\\;\\;=\\;\\;({σ/1.1*σ_d})*100%"));
    // Both the insulation pressure and the batten stress utilisations are taken from the schub
    // result only.
    addAreaLines(aPosition, schub.FNachweise.FPressungDaemmung.FAuslastung);
    AddSpacer_5();

    AddSection(Text(20000709), Text(20000710), QStringLiteral("η\\;\\;=\\;\\;(σ_{m,d}/f_{m,d})*100\\;%"));
    Nachweis(Text(20000711), QStringLiteral("η\\;\\;=\\;\\;(τ_{d}/f_{v,d})*100\\;%"));
    addAreaLines(aPosition, schub.FNachweise.FSpannungKl.FAuslastung);
    AddSpacer_5();
}

// ---- the end

bool TFDReport::AllProofsMet(const model::TFDPosition& aPosition)
{
    // Both pointers are tested before any use, so a position without a pair returns false instead
    // of being dereferenced. Any implausible result or exceeded utilisation also gives false.
    const auto* schub = aPosition.CurrentResultSchub();
    const auto* sog = aPosition.CurrentResultSog();
    return schub != nullptr && sog != nullptr && aPosition.Result().IsPlausible && schub->IsPlausible &&
           sog->IsPlausible && schub->MaxAuslastungOK && sog->MaxAuslastungOK;
}

void TFDReport::AddErgebnis(const model::TFDPosition& aPosition)
{
    // The met or not-met summary depends entirely on AllProofsMet.
    AddZusammenfassung(AllProofsMet(aPosition));
    AddSpacer_10();
}

void TFDReport::AddHinweise(const model::TFDPosition& aPosition)
{
    const auto& schub = *aPosition.CurrentResultSchub();
    const auto& sog = *aPosition.CurrentResultSog();
    // Without a screw, the GUID passed to GetAssessmentText is an empty string.
    const QString schubGUID = schub.Screw != nullptr ? schub.Screw->GUID() : QString();
    const QString sogGUID = sog.Screw != nullptr ? sog.Screw->GUID() : QString();
    std::vector<QString> notes = {Text(20001197),
                                  GetAssessmentText(schubGUID, sogGUID),
                                  GetStandardsMaterials(),
                                  GetStandardsBasis(engineering::tcdEC_DE),
                                  GetStandardsLoads(engineering::tcdEC_DE, false, true),
                                  GetStandardsTimber(engineering::tcdEC_DE),
                                  Text(20000712),
                                  Text(cFdReportEigenlasten)};
    // Each pilot hole note depends only on its own result's message list, so one, both or neither
    // may appear.
    if (schub.FMessageList.HasMessage(calculation::msgPilotHoleSchub))
        notes.push_back(Text(20000075));
    if (sog.FMessageList.HasMessage(calculation::msgPilotHoleSog))
        notes.push_back(Text(20000076));
    // This note is always appended last, after any pilot hole notes.
    notes.push_back(Text(20000800));
    AddNoteBlock(notes);
}

} // namespace modules::facade
