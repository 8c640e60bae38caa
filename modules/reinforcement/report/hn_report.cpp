// The report writer of the main and secondary beam joint module.
#include "modules/reinforcement/report/hn_report.h"

#include "model/catalogue/screw.h"
#include "model/positions/reinforcement/hn_position.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/graphics/hn_graphic.h"

#include <QString>

namespace modules::reinforcement {

namespace {

// The screws cross the joint face at this angle, whatever the screw.
constexpr int cHNReportScrewInAngle = 45;

} // namespace

THNReport::THNReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TReinforcementReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<THNGraphic>(aDrawParent1))
{}

THNReport::~THNReport() = default;

void THNReport::ReportFillContent()
{
    auto* position = dynamic_cast<model::THNPosition*>(CurrentPosition());
    const model::hn::THNResult* r = position != nullptr ? position->CurrentResult() : nullptr;
    if (PipeData() == nullptr || r == nullptr)
        return;
    const model::THNPosition& p = *position;
    const char* const mm = "mm ";
    // Only whole pairs carry: an odd count is reported, and ordered, as the screws of its pairs.
    const int pairs = r->AnzahlSchrauben / 2;

    AddProduct(r->Screw, r->Article, 2 * pairs);

    // Members. The report's drawing keeps its 3D view: the pictures switch the input only.
    const auto member = [&](const auto& aMember) {
        return Format("%s: %.0f %s | %s: %.0f %s", qUtf8Printable(Text(20000016)), aMember.FHoehe, mm,
                      qUtf8Printable(Text(20000018)), aMember.FBreite, mm);
    };
    const auto strengthClass = [](const QString& aClass) {
        return QStringLiteral("%1: %2").arg(Text(20000019), aClass);
    };
    AddH1(Text(20000138));
    AddH2(Text(20000014));
    Eingaben(
        {{Text(20000249), member(p.Haupttraeger())},
         {QString(), strengthClass(p.Haupttraeger().FFestigkeitsklasse)},
         {QString(), QString()},
         {Text(20000250), member(p.Nebentraeger()) + Format(" | %s: %.0f %s", qUtf8Printable(Text(20000251)),
                                                            p.Nebentraeger().FAnschlusswinkel, "° ")},
         {QString(), strengthClass(p.Nebentraeger().FFestigkeitsklasse)}});
    Picture(*FGrafik, giBauteile);

    // Loads.
    const model::THNBelastung& b = p.Belastung();
    AddH2(Text(20000024));
    Eingaben({{QString(), Format("%s: %d", qUtf8Printable(Text(20000025)), int(b.FNutzungsklasse) + 1)},
              {Text(20000027), Format("%.2f %s | %s: %.2f", b.FStaendigeLast, "kN ",
                                      qUtf8Printable(Text(20000028)), b.FTSBWStaendigeLast)},
              {QString(), QString()},
              {Text(20000029), Format("%.2f %s | %s: %.2f | %s: %s", b.FVeraenderlicheLast, "kN ",
                                      qUtf8Printable(Text(20000028)), b.FTSBWVeraenderlicheLast,
                                      qUtf8Printable(Text(20000030)), qUtf8Printable(KLEDText(b.FKLED)))}});
    Picture(*FGrafik, giBelastung);

    // Screws and spacings.
    const auto value = [mm](double aValue) { return Format("%.0f %s", aValue, mm); };
    const auto named = [](std::int32_t aText, std::int32_t aMember) {
        return QStringLiteral("%1 (%2)").arg(Text(aText), Text(aMember));
    };
    AddH2(Text(20000052));
    std::vector<QStringList> spacings = {
        {Text(20000060), Format("%s: %d %s", qUtf8Printable(Text(20000055)), cHNReportScrewInAngle, "° "),
         QString()},
        {QString(), QString(), QString()},
        {Text(20000062), Text(20000257), value(r->Montagemass_a_MD)},
        {QString(), Text(20000258), value(r->Abstand_a_SC)},
        {QString(), named(20000179, 20000250), value(r->Abstand_a_E90_NT)}};
    if (pairs > 1) {
        spacings.push_back({QString(), named(20000177, 20000250), value(r->Abstand_a_S90_NT)});
        spacings.push_back({QString(), named(20000178, 20000249), value(r->Abstand_a_S0_HT)});
    }
    Abstaende(spacings);
    Picture(*FGrafik, giSchrauben);

    // Design loads: the support force of both load cases and the force along one screw.
    const model::hn::TNachweise& nw = r->FNachweise;
    AddH1(Text(20000167));
    AddH2(Text(20000281));
    AddNachweis(Text(20000282),
                Format("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;kN", nw.FBemessungslasten.FV_d[0]));
    AddNachweis(Text(20000283), Format("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;kN",
                                       nw.FBemessungslasten.FV_d[1]));
    AddNachweis(Text(20000284), QString::fromUtf8("V_{d,S}\\;\\;=\\;\\;{0.5*V_{d}/sin\\;\\;α}"));
    Values("V_{d,S,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadV_{d,S,2}\\;\\;=\\;\\;%.2f\\;kN",
           nw.FScrews.FBemessungslasten.FV_dS);
    AddSpacer_10();

    AddChecks(nw.FScrews);

    // The summary reads "met" only for a plausible result whose checks are met.
    AddZusammenfassung(r->IsPlausible && r->MaxAuslastungOK);
    AddSpacer_10();

    std::vector<QString> further = {Text(20000307), Text(20000308), Text(20000309)};
    if (r->FMessageList.HasMessage(msgVorbohren))
        further.push_back(Text(20000068));
    Hinweise(r->Screw, further, r->FMessageList, r->IsPlausible);
}

void THNReport::AddChecks(const model::hn::TProofScrews& aScrews)
{
    AddH1(Text(20000285));
    // A check that was not led (the head pull-through of heads that do not bear on the timber) is
    // left out.
    const auto heading = [this](const engineering::TNachweisLC2V2& aCheck, std::int32_t aSection,
                                int aScrew) {
        if (!aCheck.FNachweisGefuehrt)
            return false;
        AddH2(QStringLiteral("%1 (%2 %3)").arg(Text(aSection), Text(20000056)).arg(aScrew));
        return true;
    };
    const auto close = [this](const engineering::TNachweisLC2V2& aCheck) {
        AddNachweisLC2V2(Text(20000294), aCheck.FAuslastung);
        AddSpacer_10();
    };
    const auto thread = [&](const engineering::TNachweisGewindeV2& aCheck, std::int32_t aSection,
                            int aScrew) {
        if (!heading(aCheck, aSection, aScrew))
            return;
        AddNachweisLC2V2(Text(20000293), aCheck.FF_axalphaRd.FF_axalphaRd);
        close(aCheck);
    };
    const auto buckling = [&](const engineering::TNachweisAusknickenV2& aCheck, std::int32_t aSection) {
        if (!heading(aCheck, aSection, 1))
            return;
        AddNachweisV2(Text(20000301), aCheck.FF_kiRd.FF_kiRd);
        close(aCheck);
    };
    const model::hn::TProofsScrew1& s1 = aScrews.FScrew1;
    const model::hn::TProofsScrew2& s2 = aScrews.FScrew2;
    thread(s1.FThreadNT, 20000291, 1);
    thread(s1.FThreadHT, 20000290, 1);
    buckling(s1.FBucklingNT, 20000299);
    buckling(s1.FBucklingHT, 20000298);
    // In the main beam screw 2 holds by its thread and, where its head bears, by its head as well:
    // the better of both counts, in one block.
    if (s2.FHeadHT.FNachweisGefuehrt && s2.FThreadHT.FNachweisGefuehrt) {
        AddH2(QStringLiteral("%1 / %2 (%3 %4)").arg(Text(20000286), Text(20000288), Text(20000056)).arg(2));
        AddHeadSideLines({s2.FThreadHT.FF_axalphaRd.FF_axalphaRd.FWert,
                          s2.FHeadHT.FF_axalphaRd.FF_axalphaRd.FWert, s2.FThreadHT.FAuslastung.FWert,
                          s2.FHeadHT.FAuslastung.FWert},
                         QStringLiteral("V_{d,S}"));
        AddSpacer_10();
    } else {
        thread(s2.FThreadHT, 20000286, 2);
    }
    thread(s2.FThreadNT, 20000287, 2);
    if (heading(s2.FTensile, 20000295, 2)) {
        AddNachweisV2(Text(20000297), s2.FTensile.FF_tRd.FF_tRd);
        close(s2.FTensile);
    }
}

} // namespace modules::reinforcement
