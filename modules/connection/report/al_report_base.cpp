// What the general connection report writers share.
#include "modules/connection/report/al_report_base.h"

#include "app/report/pipe_data_container.h"
#include "app/report/value_line_format.h"
#include "model/positions/connection/al_position.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/connection/calc/al_plates.h"
#include "modules/connection/graphics/al_graphic_base.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace modules::connection {

namespace {

// "Number of fasteners"
constexpr std::int32_t cALReportBaseNumberOfFasteners = 20001054;

// The unit strings start with a space-free word and end in a space; they are appended to numbers
// formatted with a trailing space, so 300 prints as "300 mm ".
const QString cALReportBaseMm = QStringLiteral("mm ");
const QString cALReportBaseKn = QStringLiteral("kN ");
// The two column names of the "SubReport_Eingaben" sub-report; AddBauteile, AddBelastung and
// AddWinkel all fill rows through these same columns.
const QStringList cALReportBaseEingaben = {QStringLiteral("sr_Eingaben_Links"),
                                           QStringLiteral("sr_Eingaben_Rechts")};

// "label: value" parts of an input row, joined by " | ".
QString ALReportBaseParts(const std::vector<std::pair<std::int32_t, QString>>& aParts)
{
    // Each pair becomes "label: value", with the label's text looked up from its id. For example,
    // two parts with the values "100 mm " and "180 mm " give "A: 100 mm  | B: 180 mm ". An empty
    // list gives an empty string.
    QStringList parts;
    for (const auto& [label, value] : aParts)
        parts << QStringLiteral("%1: %2").arg(frame::TModuleReport::Text(label), value);
    return parts.join(QStringLiteral(" | "));
}

QString ALReportBaseLength(double aValue)
{
    // "%.0f" rounds to whole millimetres, so 80.4 prints as "80 mm ".
    return app::FormatValueLine(QStringLiteral("%.0f "), {aValue}) + cALReportBaseMm;
}

QString ALReportBaseLoad(double aValue)
{
    // Loads keep two decimals, so 1.5 prints as "1.50 kN ".
    return app::FormatValueLine(QStringLiteral("%.2f "), {aValue}) + cALReportBaseKn;
}

// A strength class, with the note on timber prone to splitting where it applies.
QString ALReportBaseStrengthClass(const QString& aClass, bool aSplitProne)
{
    QString value = aClass;
    // The note is set in parentheses after the class name, and the whole value then forms one
    // labelled part.
    if (aSplitProne)
        value += QStringLiteral(" (%1)").arg(frame::TModuleReport::Text(20001044));
    return ALReportBaseParts({{20000019, value}});
}

} // namespace

// The base owns the drawing. AddGraphic dereferences FGrafik, so the graphic passed in must not be
// null.
TALReportBase::TALReportBase(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL,
                             std::unique_ptr<TALGraphicBase> aGrafik)
    : frame::TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL), FGrafik(std::move(aGrafik))
{}

TALReportBase::~TALReportBase() = default;

QString TALReportBase::Line(const char* aPattern, const QList<double>& aValues)
{
    // The pattern is read as UTF-8 so that the Greek letters in the formulas survive. The values
    // fill its printf-style placeholders in order.
    return app::FormatValueLine(QString::fromUtf8(aPattern), aValues);
}

// The rows are the beam's four dimensions, its strength class, a blank row, then the plate's
// dimensions and its material or class. The split-prone note appears only when the caller asks for
// it and the member itself is flagged.
void TALReportBase::AddBauteile(const model::TALCommonPosition& aPosition, bool aSplitProne)
{
    const model::TALCommonTraeger& tr = aPosition.Traeger();
    const model::TALCommonSeitenlaschen& sl = aPosition.Seitenlaschen();
    AddH1(Text(20000138));
    AddH2(Text(20000014));
    std::vector<QStringList> rows = {
        {Text(20000015), ALReportBaseParts({{20000016, ALReportBaseLength(tr.FHoehe)},
                                            {20000018, ALReportBaseLength(tr.FBreite)},
                                            {20000731, ALReportBaseLength(tr.FAbstandOben)},
                                            {20000732, ALReportBaseLength(tr.FAbstandUnten)}})},
        {QString(), ALReportBaseStrengthClass(tr.FFestigkeitsklasse, aSplitProne && tr.FSpaltgefaehrdet)},
        {QString()},
    };
    // Horizontal plates report their distances to the left and right, vertical ones above and
    // below, matching the two beam distance labels.
    if (ALHorizontal(sl))
        rows.push_back(
            {Text(20000733), ALReportBaseParts({{20000016, ALReportBaseLength(sl.FHoehe)},
                                                {20000018, ALReportBaseLength(sl.FBreite)},
                                                {20000734, ALReportBaseLength(sl.FAbstandLinks)},
                                                {20000735, ALReportBaseLength(sl.FAbstandRechts)}})});
    else
        rows.push_back(
            {Text(20000733), ALReportBaseParts({{20000016, ALReportBaseLength(sl.FHoehe)},
                                                {20000018, ALReportBaseLength(sl.FBreite)},
                                                {20000731, ALReportBaseLength(sl.FAbstandOben)},
                                                {20000732, ALReportBaseLength(sl.FAbstandUnten)}})});
    // Steel plates have no strength class: their row names the material instead.
    if (sl.FMaterial == engineering::Steel)
        rows.push_back({QString(), ALReportBaseParts({{20000736, model::TimberOrSteelToStr(sl.FMaterial)}})});
    else
        rows.push_back({QString(), ALReportBaseStrengthClass(sl.FFestigkeitsklasse,
                                                             aSplitProne && sl.FSpaltgefaehrdet)});
    AddRows(QStringLiteral("SubReport_Eingaben"), cALReportBaseEingaben, rows);
}

void TALReportBase::AddBelastung(const model::TALCommonPosition& aPosition)
{
    const model::TALCommonBelastung& b = aPosition.Belastung();
    // The arrangement decides which two load components are printed; the third component is never
    // shown on this page.
    const bool horizontal = ALHorizontal(aPosition.Seitenlaschen());
    // The two components the arrangement carries: X and Y on horizontal, Y and Z on vertical plates.
    const auto loads = [horizontal](double x, double y, double z) {
        return horizontal
                   ? ALReportBaseParts({{20001040, ALReportBaseLoad(x)}, {20001041, ALReportBaseLoad(y)}})
                   : ALReportBaseParts({{20001041, ALReportBaseLoad(y)}, {20001042, ALReportBaseLoad(z)}});
    };
    AddH2(Text(20000024));
    // The row order is: service class, blank, the permanent loads with their value, blank, then
    // the variable loads with their value and the KLED text.
    AddRows(QStringLiteral("SubReport_Eingaben"), cALReportBaseEingaben,
            {{QString(), ALReportBaseParts({{20000025, model::NKLToStr(b.FNutzungsklasse)}})},
             {QString()},
             {Text(20000027), loads(b.FStaendigeLastX, b.FStaendigeLastY, b.FStaendigeLastZ)},
             {QString(), ALReportBaseParts({{20000028, Line("%.2f", {b.FTSBWStaendigeLast})}})},
             {QString()},
             {Text(20000029), loads(b.FVeraenderlicheLastX, b.FVeraenderlicheLastY, b.FVeraenderlicheLastZ)},
             {QString(), ALReportBaseParts({{20000028, Line("%.2f", {b.FTSBWVeraenderlicheLast})},
                                            {20000030, KLEDText(b.FKLED)}})}});
}

void TALReportBase::AddWinkel(std::int32_t aLabel, std::int32_t aAngleText, std::int32_t aAngle)
{
    // The angle is printed as an integer followed by a degree sign, so 45 gives "45 ° ".
    AddRows(QStringLiteral("SubReport_Eingaben"), cALReportBaseEingaben,
            {{Text(aLabel), ALReportBaseParts({{aAngleText, QStringLiteral("%1 ° ").arg(aAngle)}})},
             {QString()}});
}

// Lists the spacings along the plates first, then across them, in three columns.
void TALReportBase::AddAbstaende(const model::TALCommonPosition& aPosition, const model::al::TALAbstaende& r,
                                 std::int32_t aN0, std::int32_t aN90, TSpacingTexts aTexts, bool aListed)
{
    const bool horizontal = ALHorizontal(aPosition.Seitenlaschen());
    const bool steel = aPosition.Seitenlaschen().FMaterial == engineering::Steel;
    // Any alignment other than saGeneigt, crossed included, takes the straight end distances.
    const bool inclined = aPosition.Fastener().FAnordnung == engineering::saGeneigt;
    // Along the plates first (end distance, spacing, other end), then across them. Steel plates
    // have no grain: their labels say horizontal and vertical, which swap with the plates' direction.
    const std::int32_t along = steel ? (horizontal ? 20001035 : 20001036) : 20000176;
    const std::int32_t alongSpacing = steel ? (horizontal ? 20001037 : 20001038) : aTexts.Along;
    const std::int32_t across = steel ? (horizontal ? 20001036 : 20001035) : 20000179;
    const std::int32_t acrossSpacing = steel ? (horizontal ? 20001038 : 20001037) : aTexts.Across;
    // Inclined fasteners are set out by their installation dimensions from the plates' ends.
    const double start = inclined ? (horizontal ? r.Montagemass_ml : r.Montagemass_mo)
                                  : (horizontal ? r.Abstand_a_E0Sll : r.Abstand_a_E0Slo);
    const double end = inclined ? (horizontal ? r.Montagemass_mr : r.Montagemass_mu)
                                : (horizontal ? r.Abstand_a_E0Slr : r.Abstand_a_E0Slu);
    // Across the plates, horizontal ones use the upper and lower edge distances, vertical ones the
    // left and right.
    const double edge1 = horizontal ? r.Abstand_a_E90Slo : r.Abstand_a_E90Sll;
    const double edge2 = horizontal ? r.Abstand_a_E90Slu : r.Abstand_a_E90Slr;

    std::vector<QStringList> rows;
    const auto row = [&rows](std::int32_t aLabel, double aValue) {
        // Only the first row carries the section heading in the first column; later rows leave
        // that column empty.
        rows.push_back({rows.empty() ? Text(20000062) : QString(), Text(aLabel), ALReportBaseLength(aValue)});
    };
    // Without aListed the sub-report is still added, with no rows, and the spacer still follows.
    if (aListed) {
        row(along, start);
        // A spacing row appears only when more than one fastener stands in that direction.
        if (aN0 > 1)
            row(alongSpacing, r.Abstand_a_S0Sl);
        // An end or edge distance equal to the first one is printed once. With start = end = 200
        // there is a single row; with 200 and 250 there are two.
        if (end != start)
            row(along, end);
        row(across, edge1);
        if (aN90 > 1)
            row(acrossSpacing, r.Abstand_a_S90Sl);
        if (edge2 != edge1)
            row(across, edge2);
    }
    AddRows(QStringLiteral("SubReport_Abstaende"),
            {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
             QStringLiteral("sr_Abstaende_3")},
            rows);
    AddSpacer_10();
}

void TALReportBase::AddGraphic(TALGraphicInput aInput)
{
    // Every report picture uses the one shared drawing. The callback sets the page and always the
    // 3D view, whatever view was shown before.
    AddPicture(QStringLiteral("SubReport_GraphicH100"), QStringLiteral("sr_GraphicH100_Graphic"), *FGrafik,
               [this, aInput] {
                   FGrafik->SetGraphicInput(aInput);
                   FGrafik->ChangeView(gv3D);
               });
}

void TALReportBase::AddDesignLoads(const model::TALCommonPosition& aPosition,
                                   const model::al::TBemessungslasten& d, bool aListed)
{
    const QString lc1 = Text(20000282);
    const QString lc2 = Text(20000283);
    AddH1(Text(20000167));
    AddH2(Text(20000281));
    // With aListed false, only the headings and the spacer are written.
    if (aListed) {
        Nachweis(lc1, Line("N_{d,1}\\;\\;=\\;\\;γ_G*G_{k,y}\\;\\;=\\;\\;%.2f\\;kN", {d.FN_d[0]}));
        Nachweis(lc2, Line("N_{d,2}\\;\\;=\\;\\;γ_G*G_{k,y}+γ_Q*Q_{k,y}\\;\\;=\\;\\;%.2f\\;kN", {d.FN_d[1]}));
        // Straight fasteners show the x and z shear components and their resultant. Every other
        // alignment shows V_d together with F_d, which combines N_d over sin and V_d over cos of
        // the fastener angle.
        if (aPosition.Fastener().FAnordnung == engineering::saGerade) {
            Nachweis(lc1, Line("V_{d,x,1}\\;\\;=\\;\\;γ_G*G_{k,x}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_dx[0]}));
            Nachweis(lc2, Line("V_{d,x,2}\\;\\;=\\;\\;γ_G*G_{k,x}+γ_Q*Q_{k,x}\\;\\;=\\;\\;%.2f\\;kN",
                               {d.FV_dx[1]}));
            Nachweis(lc1, Line("V_{d,z,1}\\;\\;=\\;\\;γ_G*G_{k,z}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_dz[0]}));
            Nachweis(lc2, Line("V_{d,z,2}\\;\\;=\\;\\;γ_G*G_{k,z}+γ_Q*Q_{k,z}\\;\\;=\\;\\;%.2f\\;kN",
                               {d.FV_dz[1]}));
            Nachweis(lc1, Line("V_{d,1}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[0]}));
            Nachweis(lc2, Line("V_{d,2}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[1]}));
        } else {
            const double w = aPosition.Fastener().FWinkel;
            // The angle fills both degree placeholders, so 45 prints as sin(45°) and cos(45°)
            // beside the stored F_d.
            Nachweis(lc1, Line("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[0]}));
            Nachweis(lc2, Line("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[1]}));
            Nachweis(lc1, Line("F_{d,1}\\;\\;=\\;\\;{N_{d,1}/\\sin(%d\\°)}+{V_{d,1}/\\cos(%d\\°)}\\;\\;="
                               "\\;\\;%.2f\\;kN",
                               {w, w, d.FF_d[0]}));
            Nachweis(lc2, Line("F_{d,2}\\;\\;=\\;\\;{N_{d,2}/\\sin(%d\\°)}+{V_{d,2}/\\cos(%d\\°)}\\;\\;="
                               "\\;\\;%.2f\\;kN",
                               {w, w, d.FF_d[1]}));
        }
    }
    AddSpacer_10();
}

QString TALReportBase::AxialAction(engineering::TFastenerAlignment aAlignment)
{
    // Crossed fasteners get no axial action. This empties EtaAxial's result in turn, so
    // AddAxialBlock leaves out its η line.
    if (aAlignment == engineering::saGekreuzt)
        return QString();
    return QLatin1String(aAlignment == engineering::saGeneigt ? "F_{d}" : "N_{d}");
}

QString TALReportBase::EtaAxial(engineering::TFastenerAlignment aAlignment, const char* aResistance)
{
    const QString action = AxialAction(aAlignment);
    if (action.isEmpty())
        return QString();
    // For example, straight fasteners with "F_{t,Rd}" give η = (N_{d}/F_{t,Rd})*100 %.
    return QString::fromUtf8("η\\;\\;=\\;\\;(%1/%2)*100\\;%").arg(action, QString::fromUtf8(aResistance));
}

void TALReportBase::AddGroupCount(const TGroupCount& aCount)
{
    // Both n and n_ef are printed only when the effective count is positive. The line shows the
    // formula n^0.9 but prints Effective as stored; n = 6 would show n_ef as 5.02 if that value
    // were passed.
    if (aCount.Effective > 0)
        Nachweis(Text(cALReportBaseNumberOfFasteners),
                 Line("n\\;\\;=\\;\\;%.0f\\quad\\|\\quadn_{ef}\\;\\;=\\;\\;n^{0.9}\\;\\;=\\;\\;%.2f",
                      {aCount.N, aCount.Effective}));
    else
        Nachweis(Text(cALReportBaseNumberOfFasteners), Line("n\\;\\;=\\;\\;%.0f", {aCount.N}));
}

void TALReportBase::AddAxialBlock(const QString& aHeading, std::int32_t aLabel,
                                  const engineering::TLC2Double& aResistance,
                                  const engineering::TLC2Double& aUtilisation, const QString& aEta,
                                  const TGroupCount& aCount)
{
    // The block order is: heading, fastener count, the design resistances of both load cases, the
    // η formula if there is one, the utilisations, then a spacer.
    AddSection(aHeading, Text(aLabel),
               QString::fromUtf8("F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}"));
    AddGroupCount(aCount);
    Nachweis(QString(),
             Line("F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,α,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                  {aResistance[0], aResistance[1]}));
    if (!aEta.isEmpty())
        Nachweis(Text(20000294), aEta);
    AddUtilisation(aUtilisation[0], aUtilisation[1]);
    AddSpacer_5();
}

void TALReportBase::AddShearBlock(std::int32_t aHeading, const engineering::TNachweisAbscherenV2& aProof)
{
    const engineering::TParameterAbscheren_F_vRd& q = aProof.FF_vRd;
    AddSection(Text(aHeading), Text(20000791),
               QString::fromUtf8("F_{v,Rd}\\;\\;=\\;\\;k_{mod}*{F_{v,Rk}/γ_M}"));
    Nachweis(QString(),
             Line("F_{v,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{v,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                  {q.FF_vRd.FWert[0], q.FF_vRd.FWert[1]}));
    // The effective number is a single value, shared by both load cases.
    Nachweis(QString(), Line("n_{ef}\\;\\;=\\;\\;%.2f", {q.Fn_ef.FWert}));
    Nachweis(Text(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/{n_{ef}*F_{v,Rd}})*100\\;%"));
    AddUtilisation(aProof.FAuslastung.FWert[0], aProof.FAuslastung.FWert[1]);
    AddSpacer_5();
}

void TALReportBase::AddInteractionBlock(std::int32_t aAxialLabel, const TInteractionTerms& aTerms)
{
    // Linear selects the summed form of the formula; otherwise the squares of the two ratios are
    // added.
    AddSection(
        Text(20000792), Text(20000294),
        QString::fromUtf8(aTerms.Linear
                              ? "η\\;\\;=\\;\\;(N_{d}/{F_{ax,Rd}}+V_{d}/{n_{ef}*F_{v,Rd}})*100\\;%"
                              : "η\\;\\;=\\;\\;((N_{d}/{F_{ax,Rd}})^2+(V_{d}/{n_{ef}*F_{v,Rd}})^2)*100\\;%"));
    // The terms as the ratios the formula names: utilisations over 100, to the four decimals that
    // their percentages print with.
    const engineering::TLC2Double& a = aTerms.Axial;
    // Utilisations are percentages, so 45 prints as 0.4500. OneAxialTerm prints only the first
    // load case's axial ratio.
    if (aTerms.OneAxialTerm)
        Nachweis(Text(aAxialLabel), Line("{N_{d}/{F_{ax,Rd}}}\\;\\;=\\;\\;%.4f", {a[0] / 100.0}));
    else
        Nachweis(Text(aAxialLabel), Line("{N_{d,1}/{F_{ax,Rd,1}}}\\;\\;=\\;\\;%.4f\\quad\\|\\quad"
                                         "{N_{d,2}/{F_{ax,Rd,2}}}\\;\\;=\\;\\;%.4f",
                                         {a[0] / 100.0, a[1] / 100.0}));
    for (size_t lc = 0; lc < 2; ++lc) {
        const double eta = aTerms.Utilisation[lc];
        const double number = double(lc + 1);
        // A load case with zero utilisation prints only "η = 0.00 %", without its terms.
        if (eta == 0)
            Nachweis(QString(), Line("η_%.0f\\;\\;=\\;\\;%.2f\\;%%", {number, eta}));
        else
            Nachweis(QString(),
                     Line(aTerms.Linear ? "η_%.0f\\;\\;=\\;\\;(%.4f+%.4f)*100\\;%%\\;\\;=\\;\\;%.2f\\;%%"
                                        : "η_%.0f\\;\\;=\\;\\;(%.4f^2+%.4f^2)*100\\;%%\\;\\;=\\;\\;%.2f\\;%%",
                          {number, a[lc] / 100.0, aTerms.Lateral[lc] / 100.0, eta}));
    }
    AddSpacer_5();
}

void TALReportBase::AddUtilisation(double aLoadCase1, double aLoadCase2)
{
    // The doubled %% leaves a literal percent sign after each load case's value.
    Nachweis(QString(), Line("η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%",
                             {aLoadCase1, aLoadCase2}));
}

void TALReportBase::AddGesamtergebnis(bool aPlausible, bool aUtilisationOK)
{
    // An implausible result is not met, whatever its utilisation.
    AddZusammenfassung(aPlausible && aUtilisationOK);
    // The spacer keeps the summary apart from whatever the report writer adds next, such as the
    // notes.
    AddSpacer_10();
}

} // namespace modules::connection
