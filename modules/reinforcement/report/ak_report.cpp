// The report writer of the notch reinforcement module.
#include "modules/reinforcement/report/ak_report.h"

#include "app/report/pipe_data_container.h"
#include "app/report/report_picture_step.h"
#include "core/objectstore/store_locale.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QString>

namespace modules::reinforcement {

namespace {

const QString cAKCommon = QStringLiteral("Common");

QString AKText(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

// A printf pattern of the report with the program's decimal separator.
template <class... A> QString AKFormat(const char* aPattern, A... aArguments)
{
    QString text = QString::asprintf(aPattern, aArguments...);
    const QChar separator = objectstore::StoreLocale().decimalPoint().at(0);
    if (separator != QLatin1Char('.')) {
        // Only the numbers' points: every point between two digits.
        for (qsizetype i = 1; i + 1 < text.size(); ++i)
            if (text[i] == QLatin1Char('.') && text[i - 1].isDigit() && text[i + 1].isDigit())
                text[i] = separator;
    }
    return text;
}

QString AKUtf(const char* aText)
{
    return QString::fromUtf8(aText);
}

const char* const cAKEta = "η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%";
const char* const cAKFt90 =
    "F_{t,90,d,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{t,90,d,2}\\;\\;=\\;\\;%.2f\\;kN";
const char* const cAKTau =
    "τ_{d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadτ_{d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}";
const char* const cAKFvd =
    "f_{vd,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{vd,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}";
const char* const cAKFvdFormula = "f_{vd}\\;\\;=\\;\\;k_{mod}*{f_{vk}/γ_M}";
const char* const cAKFaxFormula = "F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}";
const char* const cAKFax =
    "F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,α,Rd,2}\\;\\;=\\;\\;%.2f\\;kN";
const char* const cAKEtaFax = "η\\;\\;=\\;\\;(F_{t,90,d}/F_{ax,α,Rd})*100\\;%";

} // namespace

TAKReport::TAKReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : frame::TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<TAKGraphic>(aDrawParent1))
{}

TAKReport::~TAKReport() = default;

void TAKReport::ReportFillContent()
{
    app::TPipeDataContainer* pipe = PipeData();
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    auto* position =
        project != nullptr ? dynamic_cast<model::TAKPosition*>(project->CurrentPosition()) : nullptr;
    const model::ak::TAKResult* r = position != nullptr ? position->CurrentResult() : nullptr;
    if (pipe == nullptr || r == nullptr)
        return;
    const model::TAKPosition& p = *position;
    const QString mm = QStringLiteral("mm ");
    const QString kN = QStringLiteral("kN ");
    const auto value = [this](const char* aPattern, const auto& aPair) {
        AddNachweis(QString(), AKFormat(AKUtf(aPattern).toUtf8().constData(), aPair[0], aPair[1]));
    };
    const auto rows = [pipe](const QString& aSubReport, const QStringList& aFields,
                             const std::vector<QStringList>& aRows) {
        pipe->AddSubReport(cAKCommon, aSubReport);
        for (const QString& field : aFields)
            pipe->AddField(field, app::TFieldDataType::dtText);
        for (const QStringList& row : aRows)
            pipe->AddValues(row);
    };
    const QStringList eingaben = {QStringLiteral("sr_Eingaben_Links"), QStringLiteral("sr_Eingaben_Rechts")};
    const auto picture = [this](TAKGraphicInput aInput) {
        PipeData()->AddSubReport(cAKCommon, QStringLiteral("SubReport_GraphicH100"));
        app::AddReportPicture(PrintDLL(), *FGrafik, QStringLiteral("sr_GraphicH100_Graphic"), [this, aInput] {
            FGrafik->SetGraphicInput(aInput);
            FGrafik->ChangeView(gv3D);
        });
    };

    AddProjectInfo();
    AddH1(AKText(20000134));
    if (r->Screw != nullptr && r->Article != nullptr)
        AddProductInfoScrew(*r->Screw, *r->Article, r->AnzahlSchrauben);

    // Members.
    AddH1(AKText(20000138));
    AddH2(AKText(20000014));
    rows(QStringLiteral("SubReport_Eingaben"), eingaben,
         {{AKText(20000015),
           AKFormat("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s", qUtf8Printable(AKText(20000016)),
                    p.Traeger().FHoehe, qUtf8Printable(mm), qUtf8Printable(AKText(20000017)),
                    p.Traeger().FHoeheResttraeger, qUtf8Printable(mm), qUtf8Printable(AKText(20000018)),
                    p.Traeger().FBreite, qUtf8Printable(mm))},
          {QString(), QStringLiteral("%1: %2").arg(AKText(20000019), p.Traeger().FFestigkeitsklasse)},
          {QString(), QString()},
          {AKText(20000020),
           AKFormat("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s | %s: %.0f %s", qUtf8Printable(AKText(20000021)),
                    p.Auflager().FAbstand, qUtf8Printable(mm), qUtf8Printable(AKText(20000018)),
                    p.Auflager().FBreite, qUtf8Printable(mm), qUtf8Printable(AKText(20000022)),
                    p.Auflager().FLaenge, qUtf8Printable(mm), qUtf8Printable(AKText(20000023)),
                    p.Auflager().FUeberstand, qUtf8Printable(mm))}});
    picture(giBauteile);

    // Loads.
    const model::TAKBelastung& b = p.Belastung();
    static constexpr std::int32_t cKLEDText[] = {20000031, 20000032, 20000033, 20000034, 20000035, 20000036};
    AddH2(AKText(20000024));
    rows(QStringLiteral("SubReport_Eingaben"), eingaben,
         {{QString(),
           AKFormat("%s: %.0f %s | %s: %d", qUtf8Printable(AKText(20000026)), b.FAbstandEinwirkung,
                    qUtf8Printable(mm), qUtf8Printable(AKText(20000025)), int(b.FNutzungsklasse) + 1)},
          {QString(), QString()},
          {AKText(20000027), AKFormat("%.2f %s | %s: %.2f", b.FStaendigeLast, qUtf8Printable(kN),
                                      qUtf8Printable(AKText(20000028)), b.FTSBWStaendigeLast)},
          {QString(), QString()},
          {AKText(20000029), AKFormat("%.2f %s | %s: %.2f | %s: %s", b.FVeraenderlicheLast,
                                      qUtf8Printable(kN), qUtf8Printable(AKText(20000028)),
                                      b.FTSBWVeraenderlicheLast, qUtf8Printable(AKText(20000030)),
                                      qUtf8Printable(AKText(cKLEDText[std::min<int>(b.FKLED, 5)])))}});
    picture(giBelastung);

    // Spacings.
    AddH2(AKText(20000052));
    std::vector<QStringList> spacings = {
        {AKText(20000062), AKText(20000176), AKFormat("%.0f %s", r->Abstand_a_E0, qUtf8Printable(mm))},
        {QString(), AKText(20000179), AKFormat("%.0f %s", r->Abstand_a_E90, qUtf8Printable(mm))}};
    if (r->AnzahlSchrauben > 1)
        spacings.push_back(
            {QString(), AKText(20000177), AKFormat("%.0f %s", r->Abstand_a_S90, qUtf8Printable(mm))});
    rows(QStringLiteral("SubReport_Abstaende"),
         {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
          QStringLiteral("sr_Abstaende_3")},
         spacings);
    AddSpacer_10();
    picture(giSchrauben);

    // Design loads.
    const model::ak::TNachweise& nw = r->FNachweise;
    AddH1(AKText(20000167));
    AddH2(AKText(20000281));
    AddNachweis(AKText(20000282),
                AKFormat(AKUtf("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;kN").toUtf8().constData(),
                         nw.FBemessungslasten.FV_d[0]));
    AddNachweis(
        AKText(20000283),
        AKFormat(AKUtf("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;kN").toUtf8().constData(),
                 nw.FBemessungslasten.FV_d[1]));
    AddSpacer_10();

    // Proofs; each section keeps its heading with its first row.
    AddH1(AKText(20000285));
    const auto section = [this, pipe](std::int32_t aHeading, std::int32_t aFirstText,
                                      const QString& aFirstFormula) {
        pipe->OpenContainer();
        AddH2(AKText(aHeading));
        AddNachweis(aFirstText != 0 ? AKText(aFirstText) : QString(), aFirstFormula);
        pipe->CloseContainer();
    };

    const auto& druck = nw.FAuflagerdruck;
    section(20000344, 20000345, AKUtf("σ_{c,90,d}\\;\\;=\\;\\;{F_{c,90,d} / A_{ef}}"));
    value("σ_{c,90,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadσ_{c,90,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
          druck.Fsigma_c90d.FWert);
    AddNachweis(AKText(20000347), AKFormat("k_{c,90}\\;\\;=\\;\\;%.2f", druck.Fk_c90.FWert));
    AddNachweis(AKText(20000348), AKUtf("f_{c,90,d}\\;\\;=\\;\\;k_{mod}*{f_{c,90,k}/γ_M}"));
    value("f_{c,90,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{c,90,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
          druck.Ff_c90d_.FWert);
    AddNachweis(AKText(20000294), AKUtf("η\\;\\;=\\;\\;(σ_{c,90,d}/k_{c,90}*f_{c,90,d})*100\\;%"));
    value(cAKEta, druck.FAuslastung.FWert);
    AddSpacer_5();
    AddH2Kursiv(AKText(druck.FIsAuslastungOK ? 20000085 : 20000086));
    AddSpacer_5();

    const auto& rest = nw.FSchubspannungResttraeger;
    section(20000351, 20000353, AKUtf("τ_d\\;\\;=\\;\\;{1.5 * V_d / b_{ef} * h_{ef}}"));
    value(cAKTau, rest.Ftau_d);
    AddNachweis(AKText(20000352), AKUtf(cAKFvdFormula));
    value(cAKFvd, rest.Ff_vd);
    AddNachweis(AKText(20000294), AKUtf("η\\;\\;=\\;\\;(τ_d/f_{vd})*100\\;%"));
    value(cAKEta, rest.FAuslastung);
    AddSpacer_5();

    const auto& kerbe = nw.FSchubspannungAusklinkung;
    section(20000354, 20000353, AKUtf("τ_d\\;\\;=\\;\\;{1.5*V_d/b_{ef}*h_{ef}}"));
    value(cAKTau, kerbe.Ftau_d);
    AddNachweis(AKText(20000355), AKFormat("k_v\\;\\;=\\;\\;%.2f", kerbe.Fk_v));
    AddNachweis(AKText(20000352), AKUtf(cAKFvdFormula));
    value(cAKFvd, kerbe.Ff_vd);
    AddNachweis(AKText(20000294), AKUtf("η\\;\\;=\\;\\;(τ_d/k_v*f_{vd})*100\\;%"));
    value(cAKEta, kerbe.FAuslastung);
    AddSpacer_5();

    const auto& heraus = nw.FSchrauben.FHerausziehen;
    const auto withdrawal = [&](std::int32_t aHeading, const auto& aProof, std::int32_t aResistanceText) {
        section(aHeading, 20000358,
                AKFormat(AKUtf(cAKFt90).toUtf8().constData(), aProof.FV_d.FWert[0], aProof.FV_d.FWert[1]));
        AddNachweis(AKText(aResistanceText), AKUtf(cAKFaxFormula));
        value(cAKFax, aProof.FF_axalphaRd.FF_axalphaRd.FWert);
        AddNachweis(AKText(20000294), AKUtf(cAKEtaFax));
        value(cAKEta, aProof.FAuslastung.FWert);
        AddSpacer_5();
    };
    withdrawal(20000356, heraus.FHerausziehenOben, 20000293);
    withdrawal(20000357, heraus.FHerausziehenUnten, 20000293);
    // A head pull-through that was not performed is left out.
    if (heraus.FKopfdurchzug.FNachweisGefuehrt)
        withdrawal(20000359, heraus.FKopfdurchzug, 20000360);

    const auto& zug = nw.FSchrauben.FZugfestigkeit;
    section(20000295, 20000358, AKFormat(AKUtf(cAKFt90).toUtf8().constData(), zug.FV_d[0], zug.FV_d[1]));
    AddNachweis(AKText(20000297),
                AKFormat("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;%.2f\\;kN", zug.FF_tRd));
    AddNachweis(AKText(20000294), AKUtf("η\\;\\;=\\;\\;(F_{t,90,d}/F_{t,Rd})*100\\;%"));
    value(cAKEta, zug.FAuslastung);
    AddSpacer_5();

    // The summary reads "met" only for a plausible result whose proofs are met.
    AddZusammenfassung(r->IsPlausible && r->MaxAuslastungOK);
    AddSpacer_10();

    // Hints.
    const QStringList hinweise = {QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"),
                                  QStringLiteral("sr_Hinweise_Text")};
    const QString bullet = QStringLiteral("-");
    pipe->OpenContainer();
    AddH1(AKText(20000304));
    rows(QStringLiteral("SubReport_Hinweise"), hinweise,
         {{bullet, AKText(20001197)},
          {bullet, GetAssessmentText(r->Screw != nullptr ? r->Screw->GUID() : QString())},
          {bullet, GetStandardsMaterials()},
          {bullet, GetStandardsBasis()},
          {bullet, GetStandardsTimber()}});
    pipe->CloseContainer();
    std::vector<QStringList> further = {{bullet, AKText(20000307)}};
    if (r->FMessageList.HasMessage(msgVorbohren))
        further.push_back({bullet, AKText(20000068)});
    // An implausible result lists its errors among the notes.
    if (!r->IsPlausible)
        for (const model::TScrewMessage& message : r->FMessageList)
            if (message.MessageID() != msgVorbohren)
                further.push_back({bullet, model::TMessageList::GetMessageText(&message)});
    further.push_back({bullet, AKText(20000800)});
    rows(QStringLiteral("SubReport_Hinweise"), hinweise, further);
}

} // namespace modules::reinforcement
