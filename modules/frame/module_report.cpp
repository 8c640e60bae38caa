// The blocks the module report writers share.
#include "modules/frame/module_report.h"

#include "app/report/pipe_data_container.h"
#include "app/report/report_picture_step.h"
#include "calculation/postcode_lookup.h"
#include "calculation/utilisation.h"
#include "engineering/timber/design_factors.h"
#include "engineering/timber/design_loads.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/frame/report_format.h"

namespace modules::frame {

namespace {

// The module object under which OpenEingaben creates its sub-report and AddRows adds its own.
const QString cModuleReportCommon = QStringLiteral("Common");
// "Design value of the resistance on the head side: the greater of ..."
constexpr std::int32_t cTextHeadSideResistance = 20001460;
// "The place chosen for the loads is not in the load-zone table of this design code; the zones below
// were not taken from it."
constexpr std::int32_t cTextSiteOutsideTable = 20001522;

} // namespace

QString TModuleReport::Text(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

// Without a data module or project the design code falls back to tcdEC. The stored class is mapped
// through the design code before its text is taken, so the same stored value can print differently
// under different codes.
QString TModuleReport::KLEDText(engineering::TKLED aStored)
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    const engineering::TTCD design =
        project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
    return model::KLEDToStr(engineering::DesignFactors::GetKLEDOfDesign(design, aStored));
}

// Every proof line this class writes passes through here, so an override sees them all.
void TModuleReport::Nachweis(const QString& aText, const QString& aFormula)
{
    AddNachweis(aText, aFormula);
}

// The empty text makes a formula-only line. The pattern must consume exactly two doubles, because
// asprintf reads both arguments as double.
void TModuleReport::AddValueLine(const char* aPattern, double aValue1, double aValue2)
{
    Nachweis(QString(), Format(aPattern, aValue1, aValue2));
}

void TModuleReport::AddSection(const QString& aHeading, const QString& aFirstText,
                               const QString& aFirstFormula)
{
    AddH2(aHeading);
    Nachweis(aFirstText, aFirstFormula);
}

void TModuleReport::AddHeadSideLines(const THeadSideAnchorage& aAnchorage, const QString& aAction)
{
    // EN 1995-1-1, 8.7.2: withdrawal of the thread (8.40a) and pull-through of the head (8.40b) each
    // anchor the screw on this side; the greater resistance counts.
    engineering::TLC2Double resistance{};
    engineering::TLC2Double utilisation{};
    // Index 0 and 1 are the two load cases, printed as the ",1" and ",2" values.
    for (size_t lc = 0; lc < 2; ++lc) {
        // The part with the smaller utilisation decides which resistance is printed. With a thread
        // utilisation of 80 and a head utilisation of 60, the head's resistance is taken. On equal
        // utilisations the thread's is taken.
        const bool head = aAnchorage.HeadUtilisation[lc] < aAnchorage.ThreadUtilisation[lc];
        resistance[lc] = head ? aAnchorage.Head[lc] : aAnchorage.Thread[lc];
        utilisation[lc] =
            calculation::MinUtilisation(aAnchorage.ThreadUtilisation[lc], aAnchorage.HeadUtilisation[lc]);
    }
    Nachweis(Text(20000293), QStringLiteral("F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}"));
    AddValueLine("F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,α,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                 aAnchorage.Thread[0], aAnchorage.Thread[1]);
    Nachweis(Text(20000360), QStringLiteral("F_{head,Rd}\\;\\;=\\;\\;k_{mod}*{F_{head,Rk}/γ_M}"));
    AddValueLine("F_{head,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{head,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                 aAnchorage.Head[0], aAnchorage.Head[1]);
    Nachweis(Text(cTextHeadSideResistance),
             QStringLiteral("F_{ax,Rd}\\;\\;=\\;\\;max(F_{ax,α,Rd}\\;;\\;F_{head,Rd})"));
    AddValueLine("F_{ax,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                 resistance[0], resistance[1]);
    // An empty aAction drops only the formula line; the utilisation values below are still
    // printed.
    if (!aAction.isEmpty())
        Nachweis(Text(20000294), QStringLiteral("η\\;\\;=\\;\\;(%1/F_{ax,Rd})*100\\;%").arg(aAction));
    // In this printf pattern "%%" prints one percent sign. The line above uses a single % because
    // QString::arg, not printf, fills that one.
    AddValueLine("η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%", utilisation[0],
                 utilisation[1]);
}

void TModuleReport::AddRows(const QString& aSubReport, const QStringList& aFields,
                            const std::vector<QStringList>& aRows)
{
    // Without pipe data nothing is written: no sub-report, fields or rows.
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    // The fields are declared before any values, so each row's strings must follow the order of
    // aFields.
    pipe->AddSubReport(cModuleReportCommon, aSubReport);
    for (const QString& field : aFields)
        pipe->AddField(field, app::TFieldDataType::dtText);
    for (const QStringList& row : aRows)
        pipe->AddValues(row);
}

void TModuleReport::AddPicture(const QString& aSubReport, const QString& aPictureName,
                               app::TCustomGraphic& aGraphic, const std::function<void()>& aPrepare)
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    // The picture sub-report is opened before the picture is drawn and added; both happen only
    // when pipe data exists.
    AddPictureSubReport(aSubReport);
    app::AddReportPicture(PrintDLL(), aGraphic, aPictureName, aPrepare);
}

void TModuleReport::AddBemessungslasten(const engineering::TBemessungslastenLC2& aLasten, const char* aUnit)
{
    AddH1(Text(20000167));
    AddH2(Text(20000281));
    // The first load case holds only the permanent load; the second adds the variable load.
    Nachweis(Text(20000282),
             Format("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;%s", aLasten.FV_d[0], aUnit));
    Nachweis(Text(20000283),
             Format("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;%s", aLasten.FV_d[1], aUnit));
    AddSpacer_10();
}

void TModuleReport::AddHinweise(const QString& aScrewGUID, const std::vector<QString>& aFurther)
{
    AddHinweiseWith(GetAssessmentText(aScrewGUID), aFurther);
}

void TModuleReport::AddHinweiseWith(const QString& aProductRow, const std::vector<QString>& aFurther)
{
    // The order is fixed: the leading text, the product row, the three standards lists, then
    // aFurther. Entries that come back empty are dropped later by AddNoteBlock, not here.
    std::vector<QString> notes = {Text(20001197), aProductRow, GetStandardsMaterials(), GetStandardsBasis(),
                                  GetStandardsTimber()};
    notes.insert(notes.end(), aFurther.begin(), aFurther.end());
    AddNoteBlock(notes);
}

void TModuleReport::AddNoteBlock(const std::vector<QString>& aNotes)
{
    AddH1(Text(20000304));
    // A note without text (a screw without approval, a product without its document) is left out.
    std::vector<QStringList> rows;
    // Entries that are only whitespace count as empty, too.
    for (const QString& text : aNotes)
        if (!text.trimmed().isEmpty())
            rows.push_back({QStringLiteral("-"), text});
    AddRows(QStringLiteral("SubReport_Hinweise"),
            {QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"), QStringLiteral("sr_Hinweise_Text")}, rows);
    // Closes the block that the heading opened, so the notes stay together.
    EndBlock();
}

void TModuleReport::OpenEingaben()
{
    // EingabenRow and BlankRow name no sub-report, so they rely on this having opened
    // SubReport_Eingaben with its two fields.
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddModule(cModuleReportCommon);
    pipe->AddSubReport(QStringLiteral("SubReport_Eingaben"));
    pipe->AddField(QStringLiteral("sr_Eingaben_Links"), app::TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_Eingaben_Rechts"), app::TFieldDataType::dtText);
}

void TModuleReport::EingabenRow(const QString& aLeft, const QString& aRight)
{
    if (app::TPipeDataContainer* pipe = PipeData())
        pipe->AddValues({aLeft, aRight});
}

void TModuleReport::EingabenRows(const QString& aLeft, const QStringList& aRights)
{
    // Example: caption "Screw" with values {"", "A", "B"} gives the rows ("Screw", "A") and ("",
    // "B"). If every value is empty, no row is written, caption included.
    QString left = aLeft;
    for (const QString& right : aRights) {
        if (right.trimmed().isEmpty())
            continue;
        EingabenRow(left, right);
        left.clear();
    }
}

void TModuleReport::BlankRow()
{
    if (app::TPipeDataContainer* pipe = PipeData())
        pipe->AddValues({QString()});
}

void TModuleReport::EingabenSiteRow(const model::TISBelastung& b, engineering::TTCD aDesign)
{
    // The out-of-table check comes first and overrides every other form. Without a data module it
    // is skipped. After it, the Austrian code takes precedence over the postcode test, so an
    // Austrian site never shows its postcode.
    if (model::dmSkarvel &&
        calculation::SiteOutsideTable(b, aDesign, calculation::TPostcodeTables::of(*model::dmSkarvel)))
        EingabenRow(QString(), Text(cTextSiteOutsideTable));
    else if (aDesign == engineering::tcdEC_AT)
        EingabenRow(QString(),
                    ReportFormat(QStringLiteral("%s: %s (%s) "), {Text(20000218), b.FOrt, b.FBundesland}));
    else if (b.FPlz.isEmpty())
        EingabenRow(QString(), ReportFormat(QStringLiteral("%s: %s "), {Text(20000218), b.FOrt}));
    else
        EingabenRow(QString(),
                    ReportFormat(QStringLiteral("%s: %s (%s) "), {Text(20000217), b.FPlz, b.FOrt}));
}

} // namespace modules::frame
