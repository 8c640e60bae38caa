// The shared blocks of the on-rafter report writers.
#include "modules/onrafter/report/ad_common_report.h"

#include "app/frame/dm_branding.h"
#include "app/report/report_picture_step.h"
#include "model/message_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/frame/report_format.h"
#include "modules/onrafter/graphics/ad_common_abstaende_graphic.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

namespace modules::onrafter {

namespace {

using engineering::TTCD;
using frame::ReportFormat;

// The roof areas a roof form has: four on a gable roof, six on every other.
int adReportAreaCount(engineering::TGebaeude aRoof)
{
    // Only the gable roof (gdSattel) has four areas; every other roof form, including flat, gets
    // six. The count limits how many of the six entries of a TSection6Double the spacing texts and
    // the area rows read.
    return aRoof == engineering::gdSattel ? 4 : 6;
}

// "1: %.2f m | 2: ..." over the areas of the roof.
QString adReportSpacings(const engineering::TSection6Double& e, engineering::TGebaeude aRoof)
{
    // Builds one part per area, numbered from 1. On a gable roof with e = {0.5, 0.65, …}, only
    // e[0]..e[3] are read, giving "1: 0.50 m  | 2: 0.65 m  | …". The unit already ends in a space,
    // so a double space comes before each separator.
    QStringList parts;
    for (int i = 0; i < adReportAreaCount(aRoof); ++i)
        parts << ReportFormat(QStringLiteral("%d: %.2f %s"), {i + 1, e[i], QStringLiteral("m ")});
    return parts.join(QStringLiteral(" | "));
}

} // namespace

// Takes ownership of the build-up graphic and the distance graphic. The draw parents and the print
// DLL go on to TModuleReport.
TADCommonReport::TADCommonReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL,
                                 std::unique_ptr<TADCommonGraphic> aGrafik,
                                 std::unique_ptr<TADCommonAbstaendeGraphic> aGrafikAbstaende)
    : TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL), FGrafik(std::move(aGrafik)),
      FGrafikAbstaende(std::move(aGrafikAbstaende))
{}

TADCommonReport::~TADCommonReport()
{
    // Both graphics are released here, the distance graphic first, inside the destructor body.
    // That is before the TModuleReport base destructor runs, whatever order the members are
    // declared in.
    FGrafikAbstaende.reset();
    FGrafik.reset();
}

// ---- input blocks

void TADCommonReport::AddGebaeude(const model::TADCommonPosition& aPosition)
{
    // Writes the chapter heading, the section heading and an input block. The first row names the
    // roof form and gives its length, width and height in metres.
    const model::TADCommonGebaeude& g = aPosition.Gebaeude();
    AddH1(Text(20000138));
    AddH2(Text(20000190));
    OpenEingaben();
    const QString m = QStringLiteral("m ");
    const QString deg = QStringLiteral("° ");
    // Mono-pitch and gable roofs label the second measure with text 20000192; hip and flat roofs
    // use 20000193.
    const bool gableWidth = g.FGebaeude == engineering::gdPult || g.FGebaeude == engineering::gdSattel;
    EingabenRow(model::GebaeudeToStr(g.FGebaeude),
                ReportFormat(QStringLiteral("%s: %.2f %s | %s: %.2f %s | %s: %.2f %s"),
                             {Text(20000191), g.FLaenge, m, Text(gableWidth ? 20000192 : 20000193), g.FBreite,
                              m, Text(20000194), g.FHoehe, m}));
    BlankRow();
    // Built once and used by the mono-pitch and gable branches. The hip roof writes its own row
    // with the hip slope added, and the flat roof writes no slope.
    const QString eavesSlope =
        ReportFormat(QStringLiteral("%s: %.0f %s"), {Text(20000203), g.FNeigungTraufe, deg});
    // The overhangs depend on the roof form. A mono-pitch roof lists three: eaves, gable and
    // ridge. A gable roof lists two. A hip roof lists eaves and hip, with label 20000200 in place
    // of 20000201. A flat roof adds nothing after the blank row.
    switch (g.FGebaeude) {
    case engineering::gdPult:
        EingabenRow(QString(),
                    ReportFormat(QStringLiteral("%s: %.2f %s | %s: %.2f %s | %s: %.2f %s"),
                                 {Text(20000199), g.FUeberstandTraufe, m, Text(20000201),
                                  g.FUeberstandGiebelWalm, m, Text(20000202), g.FUeberstandFirst, m}));
        EingabenRow(QString(), eavesSlope);
        break;
    case engineering::gdSattel:
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.2f %s | %s: %.2f %s"),
                                            {Text(20000199), g.FUeberstandTraufe, m, Text(20000201),
                                             g.FUeberstandGiebelWalm, m}));
        EingabenRow(QString(), eavesSlope);
        break;
    case engineering::gdWalm:
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.2f %s | %s: %.2f %s"),
                                            {Text(20000199), g.FUeberstandTraufe, m, Text(20000200),
                                             g.FUeberstandGiebelWalm, m}));
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s"),
                                            {Text(20000203), g.FNeigungTraufe, deg, Text(20000204),
                                             g.FNeigungWalm, deg}));
        break;
    case engineering::gdFlach:
        break;
    }
}

void TADCommonReport::AddBauteile(const model::TADCommonPosition& aPosition)
{
    const QString mm = QStringLiteral("mm ");
    const QString nmm = QStringLiteral("N/mm² ");
    // Writes the rafters (height, width, spacing in mm, strength class), then the boarding, then
    // the insulation.
    AddH2(Text(20000014));
    OpenEingaben();
    const model::TADCommonSparren& s = aPosition.Sparren();
    EingabenRow(Text(20000205), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s"),
                                             {Text(20000016), s.FHoehe, mm, Text(20000018), s.FBreite, mm,
                                              Text(20000021), s.FAbstand, mm}));
    EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s"), {Text(20000019), s.FFestigkeitsklasse}));
    BlankRow();
    // The boarding row appears only when boarding is present. The blank row after it is written
    // either way, so without boarding two blank rows follow each other.
    if (aPosition.Schalung().FVorhanden)
        EingabenRow(Text(20000206), ReportFormat(QStringLiteral("%s: %.0f %s"),
                                                 {Text(20000159), aPosition.Schalung().FDicke, mm}));
    BlankRow();
    const model::TADCommonDaemmstoff& d = aPosition.Daemmstoff();
    // Manufacturer and designation are joined by " | " when both are set; either one alone has no
    // separator. If both are empty, the first insulation row is still written, as an empty string.
    QString name;
    if (!d.FHersteller.isEmpty())
        name = ReportFormat(QStringLiteral("%s: %s"), {Text(20000209), d.FHersteller});
    if (!d.FBezeichnung.isEmpty())
        name += ReportFormat(name.isEmpty() ? QStringLiteral("%s: %s") : QStringLiteral(" | %s: %s"),
                             {Text(20000210), d.FBezeichnung});
    // The left label comes from the branding text. The insulation takes three rows: the name, then
    // thickness, compressive strength and elastic modulus to three decimals, then bulk density in
    // kg/m³.
    EingabenRows(app::TdmBranding::GetDaemmstoffText(),
                 {name,
                  ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.3f %s | %s: %.3f %s"),
                               {Text(20000159), d.FDicke, mm, Text(20000211), d.FDruckfestigkeit, nmm,
                                Text(20000213), d.FEModul, nmm}),
                  ReportFormat(QStringLiteral("%s: %.0f %s"),
                               {Text(20000212), d.FRohdichte, QStringLiteral("kg/m³ ")})});
    BlankRow();
}

void TADCommonReport::AddLattung(const model::TADCommonPosition& aPosition)
{
    const QString mm = QStringLiteral("mm ");
    // Counter-battens (height, width, strength class), then roof battens with their spacing as
    // well. Unlike AddBauteile, no blank row closes this block.
    AddH2(Text(20000214));
    OpenEingaben();
    const model::TADCommonKonterlattung& k = aPosition.Konterlattung();
    EingabenRow(Text(20000207), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s"),
                                             {Text(20000016), k.FHoehe, mm, Text(20000018), k.FBreite, mm}));
    EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s"), {Text(20000019), k.FFestigkeitsklasse}));
    BlankRow();
    const model::TADCommonDachlattung& l = aPosition.Dachlattung();
    EingabenRow(Text(20000215), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s"),
                                             {Text(20000016), l.FHoehe, mm, Text(20000018), l.FBreite, mm,
                                              Text(20000021), l.FAbstand, mm}));
    EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s"), {Text(20000019), l.FFestigkeitsklasse}));
}

void TADCommonReport::AddBelastung(const model::TADCommonPosition& aPosition, TTCD aDesign,
                                   bool aNailWindDecimals)
{
    // Loads block. The service class is always written as nkl2, whatever the position holds.
    // Self-weight follows in kN/m², and then rows that depend on the design code and the load
    // input mode.
    const model::TISBelastung& b = aPosition.Belastung();
    const QString kn = QStringLiteral("kN/m² ");
    const QString m = QStringLiteral("m ");
    const QString ms = QStringLiteral("m/s");
    const QString km = QStringLiteral("km");
    AddH2(Text(20000024));
    OpenEingaben();
    EingabenRow(QString(),
                ReportFormat(QStringLiteral("%s: %s"), {Text(20000025), model::NKLToStr(engineering::nkl2)}));
    EingabenRow(Text(20000223), ReportFormat(QStringLiteral("%.2f %s"), {b.FEigengewicht, kn}));
    BlankRow();

    // The wind and snow rows share their left labels. Every branch below builds only the
    // right-hand text.
    const auto windRow = [&](const QString& aRight) { EingabenRow(Text(20000224), aRight); };
    const auto snowRow = [&](const QString& aRight) { EingabenRow(Text(20000227), aRight); };
    const QString plainWind = ReportFormat(QStringLiteral("%.2f %s"), {b.FWindlast, kn});
    const QString plainSnow = ReportFormat(QStringLiteral("%.2f %s"), {b.FSchneelastBoden, kn});
    const QString windZone = model::WindlastZoneToStr(b.FWindlastzone, aDesign);
    const QString snowZone = model::SchneelastZoneToStr(b.FSchneelastzone, aDesign);
    const QString terrain = model::GelaendekategorieToStr(b.FGelaendekategorie, aDesign);
    const QString surroundings = model::UmgebungToStr(b.FUmgebung, aDesign);
    // The snow guard row is written only when the snow guard flag is set; otherwise the call adds
    // nothing.
    const auto snowGuardRow = [&] {
        if (b.FSchneefanggitter)
            EingabenRow(QString(), Text(20000228));
    };
    const auto altitudeRow = [&] {
        EingabenRow(QString(),
                    ReportFormat(QStringLiteral("%s: %.0f %s"), {Text(20000243), b.FHoeheUeberNN, m}));
    };
    const engineering::TLasteingabe mode = b.FLasteingabe;
    // Postcode input and zone input both show the zone labels. Only the German, French and Italian
    // branches also put a site row first for postcode input.
    const bool zones = mode == engineering::lePLZ || mode == engineering::leZonen;

    switch (aDesign) {
    case engineering::tcdEC_DE: {
        // In Germany, wind and snow appear for postcode, zone or direct input. Any other mode
        // skips them but still writes the snow guard and altitude rows.
        const bool written = zones || mode == engineering::leDirekt;
        if (mode == engineering::lePLZ) {
            EingabenSiteRow(b, aDesign);
            BlankRow();
        }
        // North German lowlands: the exceptional snow load ends the snow row.
        const QString lowlands =
            b.FAussergewoehnlicheSchneelast ? QStringLiteral(" | ") + Text(20000237) : QString();
        // The lowlands text is appended to the snow row for zone and direct input alike. For
        // example, direct input with 0.85 gives "0.85 kN/m²  | " followed by text 20000237.
        if (zones) {
            windRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FWindlast, kn, Text(20000239), windZone}));
            BlankRow();
            snowRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FSchneelastBoden, kn, Text(20000240), snowZone}) +
                    lowlands);
        } else if (written) {
            windRow(plainWind);
            BlankRow();
            snowRow(plainSnow + lowlands);
        }
        snowGuardRow();
        BlankRow();
        altitudeRow();
        break;
    }
    case engineering::tcdEC_UK:
        // The UK branch writes wind and snow only for zone and direct input, and writes no site
        // row for any mode. For zones, the wind row carries the wind speed in m/s and the terrain
        // category.
        if (mode == engineering::leZonen) {
            windRow(ReportFormat(
                QStringLiteral("%.2f %s | %s: %.0f %s | %s: %s"),
                {b.FWindlast, kn, Text(20000979), b.FWindgeschwindigkeit, ms, Text(20000943), terrain}));
            // Terrain category "town": the distance inside the town as well.
            if (b.FGelaendekategorie == engineering::TGelaendekategorie::gk3)
                EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.1f %s | %s: %.1f %s"),
                                                    {Text(20001157), b.FAbstandKueste, km, Text(20001158),
                                                     b.FAbstandStadtrand, km}));
            else
                EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.1f %s"),
                                                    {Text(20001157), b.FAbstandKueste, km}));
            BlankRow();
            snowRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FSchneelastBoden, kn, Text(20000240), snowZone}));
        } else if (mode == engineering::leDirekt) {
            windRow(plainWind);
            BlankRow();
            snowRow(plainSnow);
        }
        // The exceptional snow coefficient is written with one decimal whenever the flag is set,
        // even when the mode produced no wind or snow rows.
        if (b.FAussergewoehnlicheSchneelast)
            EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.1f"),
                                                {Text(20000962), b.FAussergewoehnlicheSchneelastBeiwert}));
        snowGuardRow();
        BlankRow();
        altitudeRow();
        break;
    case engineering::tcdEC_FR:
        // France adds the terrain category to the zoned wind row and the surroundings to the snow
        // row. Direct input keeps the surroundings on the snow row too.
        if (mode == engineering::lePLZ) {
            EingabenSiteRow(b, aDesign);
            BlankRow();
        }
        if (zones) {
            windRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s | %s: %s"),
                                 {b.FWindlast, kn, Text(20000239), windZone, Text(20000943), terrain}));
            BlankRow();
            snowRow(ReportFormat(
                QStringLiteral("%.2f %s | %s: %s | %s: %s"),
                {b.FSchneelastBoden, kn, Text(20000240), snowZone, Text(20000944), surroundings}));
        } else if (mode == engineering::leDirekt) {
            windRow(plainWind);
            BlankRow();
            snowRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FSchneelastBoden, kn, Text(20000944), surroundings}));
        }
        // In France the exceptional ground snow load, in kN/m² to two decimals, is written only
        // with zone, postcode or direct input, and only when the flag is set.
        if ((zones || mode == engineering::leDirekt) && b.FAussergewoehnlicheSchneelast)
            EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.2f %s"),
                                                {Text(20000962), b.FAussergewoehnlicheSchneelastBoden, kn}));
        snowGuardRow();
        BlankRow();
        altitudeRow();
        break;
    case engineering::tcdEC_IT:
        // Italy is like France, but the zoned wind row also gives the coast distance in km to one
        // decimal, and no exceptional snow row is written.
        if (mode == engineering::lePLZ) {
            EingabenSiteRow(b, aDesign);
            BlankRow();
        }
        if (zones) {
            windRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s | %s: %s | %s: %.1f %s"),
                                 {b.FWindlast, kn, Text(20000239), windZone, Text(20000943), terrain,
                                  Text(20000969), b.FAbstandKueste, km}));
            BlankRow();
            snowRow(ReportFormat(
                QStringLiteral("%.2f %s | %s: %s | %s: %s"),
                {b.FSchneelastBoden, kn, Text(20000240), snowZone, Text(20000944), surroundings}));
        } else if (mode == engineering::leDirekt) {
            windRow(plainWind);
            BlankRow();
            snowRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FSchneelastBoden, kn, Text(20000944), surroundings}));
        }
        snowGuardRow();
        BlankRow();
        altitudeRow();
        break;
    case engineering::tcdEC_CH:
        // Switzerland has no site row. Zone input adds the reference dynamic pressure with the
        // terrain, then the exposed location in metres. The snow row, with wind exposition, is
        // written for every mode.
        if (mode == engineering::leZonen) {
            windRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FWindlast, kn, Text(20000239), windZone}));
            EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.2f %s | %s: %s"),
                                                {Text(20000985), b.FReferenzwertStaudruck, kn, Text(20000943),
                                                 terrain}));
            EingabenRow(QString(),
                        ReportFormat(QStringLiteral("%s: %.0f %s"), {Text(20000986), b.FExponierteLage, m}));
        } else if (mode == engineering::leDirekt) {
            windRow(plainWind);
        }
        BlankRow();
        snowRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                             {b.FSchneelastBoden, kn, Text(20000989),
                              model::WindExpositionToStr(b.FWindexposition, aDesign)}));
        snowGuardRow();
        BlankRow();
        // In Switzerland this row takes the place of altitudeRow: the altitude together with the
        // correction.
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %.0f %s | %s: %s"),
                                            {Text(20000987), b.FHoeheUeberNN, m, Text(20000988),
                                             model::KorrekturToStr(b.FKorrektur, aDesign)}));
        break;
    case engineering::tcdEC_AT: {
        // Austria shows the site row for place input (leOrt), not for postcode input. Place and
        // zone input give the wind speed and terrain.
        if (mode == engineering::leOrt) {
            EingabenSiteRow(b, aDesign);
            BlankRow();
        }
        if (mode == engineering::leOrt || mode == engineering::leZonen) {
            // The flag picks the wind speed decimals. For example, 26.4 m/s prints as "26.40" with
            // the flag and "26" without it.
            const QString pattern = aNailWindDecimals ? QStringLiteral("%.2f %s | %s: %.2f %s | %s: %s")
                                                      : QStringLiteral("%.2f %s | %s: %.0f %s | %s: %s");
            windRow(ReportFormat(pattern, {b.FWindlast, kn, Text(20000979), b.FWindgeschwindigkeit, ms,
                                           Text(20000943), terrain}));
            BlankRow();
            snowRow(ReportFormat(QStringLiteral("%.2f %s | %s: %s"),
                                 {b.FSchneelastBoden, kn, Text(20000240), snowZone}));
        } else if (mode == engineering::leDirekt) {
            windRow(plainWind);
            BlankRow();
            snowRow(plainSnow);
        }
        snowGuardRow();
        BlankRow();
        altitudeRow();
        break;
    }
    // Other design codes add nothing beyond the service class and self-weight rows.
    default:
        break;
    }
    // Two blank rows close the loads block for every design code.
    BlankRow();
    BlankRow();
}

void TADCommonReport::AddFastenerAngle(std::int32_t aHeading, std::int32_t aLeft, std::int32_t aAngleText,
                                       int aAngle)
{
    // The three text ids come from the caller, so each module chooses its own wording. The single
    // row reads "<angle text> <angle> °".
    AddH2(Text(aHeading));
    OpenEingaben();
    EingabenRow(Text(aLeft),
                ReportFormat(QStringLiteral("%s %d %s"), {Text(aAngleText), aAngle, QStringLiteral("° ")}));
    BlankRow();
}

void TADCommonReport::AddAbstaende(const model::TADCommonPosition& aPosition, std::int32_t aEndDistanceText,
                                   const TADReportFastenerResult& aSchub, std::int32_t aSchubHeading,
                                   const TADReportFastenerResult& aSog, std::int32_t aSogHeading)
{
    // Writes a three-column sub-report. The end distance comes from the suction result's minimum
    // a_E0 and a_E90_Kl from the position result. Then come the shear spacings e1 and the suction
    // spacings e2, each under its heading and split by the roof's area count.
    const QString mm = QStringLiteral("mm ");
    const engineering::TGebaeude roof = aPosition.Gebaeude().FGebaeude;
    AddH2(Text(20000062));
    AddRows(QStringLiteral("SubReport_Abstaende"),
            {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
             QStringLiteral("sr_Abstaende_3")},
            {{Text(20000062), Text(aEndDistanceText),
              ReportFormat(QStringLiteral("%.0f %s"), {aSog.Abstand_min_a_E0, mm})},
             {QString(), Text(20000695),
              ReportFormat(QStringLiteral("%.0f %s"), {aPosition.Result().Abstand_a_E90_Kl, mm})},
             {QString()},
             {QString(), ReportFormat(QStringLiteral("%s e1"), {Text(aSchubHeading)})},
             {QString(), adReportSpacings(*aSchub.e, roof)},
             {QString()},
             {QString(), ReportFormat(QStringLiteral("%s e2"), {Text(aSogHeading)})},
             {QString(), adReportSpacings(*aSog.e, roof)}});
    AddSpacer_10();
}

// ---- pictures

void TADCommonReport::addBuildUpPicture(int aInput)
{
    // Each build-up picture gets its own sub-report. The lambda passed to app::AddReportPicture
    // sets the given input (a TADGraphicInput value passed as int) and the 3D view, so every
    // build-up picture is 3D, including the distance one.
    AddPictureSubReport(QStringLiteral("SubReport_GraphicH100"));
    app::AddReportPicture(PrintDLL(), *FGrafik, QStringLiteral("sr_GraphicH100_Graphic"), [&] {
        FGrafik->SetGraphicInput(TADGraphicInput(aInput));
        FGrafik->ChangeView(gv3D);
    });
}

void TADCommonReport::AddGraphicGebaeude()
{
    // The building picture has no spacer after it, while the system picture below adds a 5-unit
    // spacer.
    addBuildUpPicture(giGebaeude);
}

void TADCommonReport::AddGraphicSystem()
{
    addBuildUpPicture(giSystem);
    AddSpacer_5();
}

void TADCommonReport::AddGraphicsAbstaende()
{
    AddPictureSubReport(QStringLiteral("SubReport_Graphics"));
    // Two pictures side by side. The left is taken with the dimensions flag false and the right
    // with it true, and the annotation is set before each view change.
    for (const auto& [name, dimensions] :
         {std::pair{"sr_Graphics_GraphicLeft", false}, {"sr_Graphics_GraphicRight", true}}) {
        app::AddReportPicture(PrintDLL(), *FGrafikAbstaende, QString::fromLatin1(name), [&] {
            SetAbstaendeAnnotation(dimensions);
            FGrafikAbstaende->ChangeView();
        });
    }
    AddSpacer_10();
}

void TADCommonReport::AddEingaben(const model::TADCommonPosition& aPosition, engineering::TTCD aDesign,
                                  bool aNailWindDecimals, const TADEingabenTexts& aTexts, int aAngle,
                                  const TADReportFastenerResult& aSchub, const TADReportFastenerResult& aSog)
{
    // The report order of the input chapter is: building and its picture, components, battens,
    // system picture, loads, fastener angle, distances, the two distance pictures, and last the
    // build-up picture of the distance input.
    AddGebaeude(aPosition);
    AddGraphicGebaeude();
    AddBauteile(aPosition);
    AddLattung(aPosition);
    AddGraphicSystem();
    AddBelastung(aPosition, aDesign, aNailWindDecimals);
    AddFastenerAngle(aTexts.angleHeading, aTexts.angleLeft, aTexts.angleText, aAngle);
    AddAbstaende(aPosition, aTexts.endDistance, aSchub, aTexts.schubHeading, aSog, aTexts.sogHeading);
    AddGraphicsAbstaende();
    AddGraphicAbstaende();
}

QStringList TADCommonReport::LaterHinweise(std::int32_t aFirst)
{
    // Always six texts: the caller's id first, then five fixed ids in this order.
    QStringList later;
    for (const std::int32_t id : {aFirst, 20000713, 20000714, 20000715, 20000716, 20000717})
        later << Text(id);
    return later;
}

void TADCommonReport::AddGraphicAbstaende()
{
    addBuildUpPicture(giAbstaende);
}

// ---- verification blocks

void TADCommonReport::AddNachweisHerausziehen(std::int32_t aHeading, std::int32_t aLabel,
                                              const engineering::TLCCDouble& aF_axalphaRd,
                                              bool aExceptionalSnow, bool aWithH1)
{
    // The chapter heading is written only when aWithH1 is set, so only the verification that opens
    // the chapter carries it.
    if (aWithH1)
        AddH1(Text(20000285));
    AddH2(Text(aHeading));
    Nachweis(Text(aLabel), QStringLiteral("F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}"));
    // Index 0 is area 1 and index 1 stands for areas 2 to 5. Index 2, for area 6, is written only
    // with exceptional snow.
    Nachweis(QString(), ReportFormat(QStringLiteral("F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{"
                                                    "ax,α,Rd,2,3,4,5}\\;\\;=\\;\\;%.2f\\;kN"),
                                     {aF_axalphaRd[0], aF_axalphaRd[1]}));
    if (aExceptionalSnow)
        Nachweis(QString(),
                 ReportFormat(QStringLiteral("F_{ax,α,Rd,6}\\;\\;=\\;\\;%.2f\\;kN"), {aF_axalphaRd[2]}));
    AddSpacer_5();
}

void TADCommonReport::AddNachweisZugfestigkeit(std::int32_t aHeading, const engineering::TLCCDouble& aF_tRd,
                                               bool aExceptionalSnow)
{
    AddH2(Text(aHeading));
    // Has the same index layout as the withdrawal block: 0 for area 1, 1 for areas 2 to 5, and 2
    // for area 6 only with exceptional snow.
    Nachweis(Text(20000297), QStringLiteral("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}"));
    Nachweis(QString(),
             ReportFormat(
                 QStringLiteral(
                     "F_{t,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{t,Rd,2,3,4,5}\\;\\;=\\;\\;%.2f\\;kN"),
                 {aF_tRd[0], aF_tRd[1]}));
    if (aExceptionalSnow)
        Nachweis(QString(), ReportFormat(QStringLiteral("F_{t,Rd,6}\\;\\;=\\;\\;%.2f\\;kN"), {aF_tRd[2]}));
    AddSpacer_5();
}

void TADCommonReport::AddAuslastung(std::int32_t aHeading, double aUtilisation)
{
    AddH2(Text(aHeading));
    // "%%" prints a literal percent sign. For example, 87.456 gives "η\;\;=\;\;87.46\;%" in the
    // formula text.
    Nachweis(Text(20000294), ReportFormat(QStringLiteral("η\\;\\;=\\;\\;%.2f\\;%%"), {aUtilisation}));
    AddSpacer_5();
}

void TADCommonReport::addAreaRows(const engineering::TSection6Double& u, engineering::TGebaeude aRoof)
{
    // A gable roof gets two rows of two utilisations, reading u[0]..u[3]. Every other roof gets
    // two rows of three, reading u[0]..u[5].
    if (adReportAreaCount(aRoof) == 4) {
        Nachweis(
            QString(),
            ReportFormat(QStringLiteral("η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%"),
                         {u[0], u[1]}));
        Nachweis(
            QString(),
            ReportFormat(QStringLiteral("η_3\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_4\\;\\;=\\;\\;%.2f\\;%%"),
                         {u[2], u[3]}));
        return;
    }
    Nachweis(QString(), ReportFormat(QStringLiteral("η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;"
                                                    "\\;%.2f\\;%%\\quad\\|\\quadη_3\\;\\;=\\;\\;%.2f\\;%%"),
                                     {u[0], u[1], u[2]}));
    Nachweis(QString(), ReportFormat(QStringLiteral("η_4\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_5\\;\\;=\\;"
                                                    "\\;%.2f\\;%%\\quad\\|\\quadη_6\\;\\;=\\;\\;%.2f\\;%%"),
                                     {u[3], u[4], u[5]}));
}

void TADCommonReport::AddNachweisPressungDaemmung(const engineering::TSection6Double& aAuslastung,
                                                  engineering::TGebaeude aRoof)
{
    AddH2(Text(20000708));
    // The formula line comes before the per-area rows. AddNachweisSpannungKl below follows the
    // same layout with two formula lines, bending and shear.
    Nachweis(Text(20000294), QStringLiteral("η\\;\\;=\\;\\;({σ/1.1*σ_d})*100%"));
    addAreaRows(aAuslastung, aRoof);
    AddSpacer_5();
}

void TADCommonReport::AddNachweisSpannungKl(const engineering::TSection6Double& aAuslastung,
                                            engineering::TGebaeude aRoof)
{
    AddH2(Text(20000709));
    Nachweis(Text(20000710), QStringLiteral("η\\;\\;=\\;\\;(σ_{m,d}/f_{m,d})*100\\;%"));
    Nachweis(Text(20000711), QStringLiteral("η\\;\\;=\\;\\;(τ_{d}/f_{v,d})*100\\;%"));
    addAreaRows(aAuslastung, aRoof);
    AddSpacer_5();
}

// ---- the end

bool TADCommonReport::AllProofsMet(const model::TADCommonPosition& aPosition,
                                   const TADReportFastenerResult& aSchub, const TADReportFastenerResult& aSog)
{
    // All five flags must hold: plausible results for the position and both fastener results, and
    // maximum utilisation within limits for shear and suction.
    return aPosition.Result().IsPlausible && aSchub.IsPlausible && aSog.IsPlausible &&
           aSchub.MaxAuslastungOK && aSog.MaxAuslastungOK;
}

void TADCommonReport::AddGesamtergebnis(bool aAllProofsMet)
{
    // The summary is given the combined flag; a 10-unit spacer always follows it.
    AddZusammenfassung(aAllProofsMet);
    AddSpacer_10();
}

void TADCommonReport::AddHinweise(const QString& aAssessment, TTCD aDesign, const QStringList& aLaterRows,
                                  bool aAllProofsMet, const model::TADCommonPosition& aPosition,
                                  const TADReportFastenerResult& aSchub, const TADReportFastenerResult& aSog)
{
    // Notes in order: a fixed opening text, the assessment, four standards texts for the design
    // code, and the caller's later rows. Error texts follow only when a proof fails, and a fixed
    // closing text always comes last.
    std::vector<QString> notes = {Text(20001197),
                                  aAssessment,
                                  GetStandardsMaterials(),
                                  GetStandardsBasis(aDesign),
                                  GetStandardsLoads(aDesign, true, true),
                                  GetStandardsTimber(aDesign)};
    notes.insert(notes.end(), aLaterRows.begin(), aLaterRows.end());
    if (!aAllProofsMet) {
        // Why the proofs are not met: the errors of the results, each once.
        QStringList errors;
        // The position's own list is taken by address. The shear and suction lists are pointers
        // and are skipped when null.
        for (const model::TMessageList* list :
             {&aPosition.Result().FMessageList, aSchub.Messages, aSog.Messages}) {
            if (list == nullptr)
                continue;
            for (const model::TScrewMessage& message : *list) {
                const QString text = model::TMessageList::GetMessageText(&message);
                // Only Error messages with non-empty text are kept. A text already collected from
                // any of the three lists is skipped, so the first-seen order is kept.
                if (message.MessageType() == model::TMessageType::Error && !text.isEmpty() &&
                    !errors.contains(text))
                    errors << text;
            }
        }
        notes.insert(notes.end(), errors.begin(), errors.end());
    }
    notes.push_back(Text(20000800));
    AddNoteBlock(notes);
}

} // namespace modules::onrafter
