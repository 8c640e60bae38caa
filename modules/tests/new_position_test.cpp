// A new position of every module, with its default inputs, designed with the shipped catalogue under each
// design code the module offers, as the program does when the position is opened: the chosen result is
// met, or, where the code's own loads leave no product a maker would offer, the row names the check that
// fails.
#include "calculation/calc_messages.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/message_list.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/facade/fd_position.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_position_list.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/calc/hn_calculation.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace modules {
namespace {

using engineering::TTCD;
using NewPosition = calculation::testing::ShippedCatalogueTest;

// What the result panel of the new position shows.
struct Outcome
{
    bool met = false;
    std::string fastener; // the chosen article(s)
    std::vector<std::int32_t> errors;
    // The chosen result (both of a pair) verified within 100 %, whatever the position's checks say.
    bool fastenersVerified = false;
};

void addErrors(const model::TMessageList& aList, std::vector<std::int32_t>& aErrors)
{
    for (const model::TScrewMessage& m : aList)
        if (m.MessageType() == model::TMessageType::Error)
            aErrors.push_back(m.MessageID());
}

template <class R> bool verified(const R& r)
{
    bool ok = r.IsPlausible && r.MaxAuslastungOK && r.MaxAuslastung <= 100;
    if constexpr (requires { r.MaxAuslastungHolzOK; })
        ok = ok && r.MaxAuslastungHolzOK;
    if constexpr (requires { r.MaxAuslastungSchraubenOK; })
        ok = ok && r.MaxAuslastungSchraubenOK;
    if constexpr (requires { r.MaxAuslastungNailsOK; })
        ok = ok && r.MaxAuslastungNailsOK;
    return ok;
}

bool verified(const model::alnail::TALNailResult& r)
{
    return r.Allowed && r.IsPlausible && r.MaxUtilizationOK && r.MaxUtilization <= 100 &&
           r.MaxUtilizationFastenersOK;
}

// The modules with a shear and a suction fastener: the form designs, chooses the pair and checks it.
template <class Calculation, class Position>
Outcome designPair(Position& p, TTCD aCode, const calculation::Catalogue& c)
{
    Calculation calculation(c, p, aCode);
    calculation.InitResults();
    calculation.Calc();
    calculation.SelectFinalResult();
    Outcome o;
    const auto* schub = p.CurrentResultSchub();
    const auto* sog = p.CurrentResultSog();
    addErrors(p.Result().FMessageList, o.errors);
    if (schub == nullptr || sog == nullptr)
        return o;
    o.fastener =
        schub->Article->ArticleNumber().toStdString() + " / " + sog->Article->ArticleNumber().toStdString();
    addErrors(schub->FMessageList, o.errors);
    addErrors(sog->FMessageList, o.errors);
    o.fastenersVerified = verified(*schub) && verified(*sog);
    o.met = p.Result().IsPlausible && o.fastenersVerified && o.errors.empty();
    return o;
}

// The modules with one result list.
template <class Calculation, class Position>
Outcome designSingle(Position& p, TTCD aCode, const calculation::Catalogue& c)
{
    Calculation calculation(c, p, aCode);
    calculation.InitResults();
    calculation.Calc();
    calculation.SelectResult();
    Outcome o;
    addErrors(p.ChoiceMessages(), o.errors);
    const auto* r = p.CurrentResult();
    if (r == nullptr)
        return o;
    o.fastener = r->Article->ArticleNumber().toStdString();
    addErrors(r->FMessageList, o.errors);
    o.fastenersVerified = verified(*r);
    o.met = o.fastenersVerified && o.errors.empty();
    return o;
}

using Designer = std::function<Outcome(model::TSkarvelPositionList&, TTCD, const calculation::Catalogue&)>;

struct Module
{
    const char* name;
    Designer design;
    bool everyCode = true; // the facade offers the German design code only
};

const std::vector<Module>& modulesOfTheProgram()
{
    using namespace model;
    static const std::vector<Module> modules{
        {"on-rafter, screws",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designPair<onrafter::TADCalculation>(*l.NewADPosition(), d, c);
         }},
        {"on-rafter, nails",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designPair<onrafter::TADNailCalculation>(*l.NewADNailPosition(), d, c);
         }},
        {"facade",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designPair<facade::TFDCalculation>(*l.NewFDPosition(), d, c);
         },
         false},
        {"general connection, screws",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designSingle<connection::TALCalculation>(*l.NewALPosition(), d, c);
         }},
        {"general connection, nails",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designSingle<connection::TALNailCalculation>(*l.NewALNailPosition(), d, c);
         }},
        {"notch reinforcement",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designSingle<reinforcement::TAKCalculation>(*l.NewAKPosition(), d, c);
         }},
        {"support reinforcement",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designSingle<reinforcement::TAVCalculation>(*l.NewAVPosition(), d, c);
         }},
        {"main and secondary beam joint",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             return designSingle<reinforcement::THNCalculation>(*l.NewHNPosition(), d, c);
         }},
        {"beam strengthening",
         [](TSkarvelPositionList& l, TTCD d, const calculation::Catalogue& c) {
             // The loads page sets the deflection limits of the design code on a new position.
             TBAPosition& p = *l.NewBAPosition();
             using strengthening::TCommonDeflection;
             p.Belastung().FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(d);
             p.Belastung().FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(d);
             p.Belastung().FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(d);
             return designSingle<strengthening::TBACalculation>(p, d, c);
         }},
    };
    return modules;
}

// The design codes the program offers for a module (every one but the bare Eurocode).
const TTCD cCodes[] = {engineering::tcdEC_DE, engineering::tcdEC_UK, engineering::tcdEC_FR,
                       engineering::tcdEC_IT, engineering::tcdEC_CH, engineering::tcdEC_AT};

const char* codeName(TTCD aCode)
{
    switch (aCode) {
    case engineering::tcdEC_DE:
        return "DE";
    case engineering::tcdEC_UK:
        return "UK";
    case engineering::tcdEC_FR:
        return "FR";
    case engineering::tcdEC_IT:
        return "IT";
    case engineering::tcdEC_CH:
        return "CH";
    case engineering::tcdEC_AT:
        return "AT";
    default:
        return "?";
    }
}

// The rows whose code's own loads leave the default position unmet with every product a maker would
// offer, and the check that fails.
struct Unmet
{
    const char* module;
    TTCD code;
    std::int32_t governing;
};

// The Italian annex puts the default site (300 m) in snow zone I Alpine: s_k = 1.39 (1 + (300/728)²) =
// 1.63 kN/m², against 0.65 under the German one. The shear nails through the 40 mm counter batten and the
// insulation board of 0.05 N/mm² (k_2 = 0.05 / 0.12 in the withdrawal from the rafter, (8.23)) then stand
// at 0.15 m at most (5 cm steps), below the spacing the shear and suction nails need between them,
// e_Min = 2 a + L cos 70° >= 0.164 m for the nails long enough. At the next step, 0.20 m, even the
// longest 5.5 mm nail that stays in the rafter (280 mm) would be loaded to 0.20 / 0.15 of its 79 %, more
// than 100 %; a thicker nail needs more than 40 mm of counter batten without pre-drilling (8.18).
const Unmet cUnmet[] = {{"on-rafter, nails", engineering::tcdEC_IT, calculation::msgAbstandSchubSogNails}};

const Unmet* unmetRow(const Module& aModule, TTCD aCode)
{
    for (const Unmet& u : cUnmet)
        if (std::string(u.module) == aModule.name && u.code == aCode)
            return &u;
    return nullptr;
}

std::string listed(const std::vector<std::int32_t>& aIds)
{
    std::string text;
    for (std::int32_t id : aIds)
        text += std::to_string(id) + ' ';
    return text;
}

TEST_F(NewPosition, EveryModuleUnderEveryCodeItOffersDesignsToAMetResult)
{
    for (const Module& module : modulesOfTheProgram()) {
        for (TTCD code : cCodes) {
            if (!module.everyCode && code != engineering::tcdEC_DE)
                continue;
            SCOPED_TRACE(std::string(module.name) + " under " + codeName(code));
            model::TSkarvelPositionList positions;
            const Outcome o = module.design(positions, code, catalogue());
            if (const Unmet* unmet = unmetRow(module, code)) {
                EXPECT_FALSE(o.met) << o.fastener;
                // The fasteners of the pair are verified: the governing check alone fails.
                EXPECT_TRUE(o.fastenersVerified) << o.fastener;
                EXPECT_EQ(o.errors, std::vector<std::int32_t>{unmet->governing}) << listed(o.errors);
            } else {
                EXPECT_TRUE(o.met) << o.fastener << "; errors " << listed(o.errors);
            }
        }
    }
}

} // namespace
} // namespace modules
