// What the module frame shows of a design result: the utilisations with their verdicts, the count
// and the fastener, and the result's messages, read the same way from each module's result class.
#pragma once

#include <cstdint>
#include <optional>

namespace model {
class TMessageList;
class TNail;
class TNailArticle;
class TScrew;
class TScrewArticle;
namespace ak {
struct TAKResult;
}
namespace av {
struct TAVResult;
}
namespace hn {
struct THNResult;
}
namespace al {
struct TALResult;
}
namespace alnail {
struct TALNailResult;
}
namespace ba {
struct TBAResult;
}
} // namespace model

namespace modules::frame {

// A view of one result, valid while the result lives (the frame takes a fresh one for every
// change code). Utilisations in percent.
struct TResultView
{
    bool IsPlausible = false;
    // The result may be chosen at all: false for a nail whose model the user's filters leave out
    // (nailed general connection); such a result is no row of the multiple design.
    bool Allowed = true;
    // The members' utilisation, for the modules whose results have one (notch reinforcement).
    std::optional<double> MaxAuslastungHolz;
    bool MaxAuslastungHolzOK = false;
    // The fasteners' utilisation: screws, or nails in the nailed general connection.
    double MaxAuslastungSchrauben = 0;
    bool MaxAuslastungSchraubenOK = false;
    // The number of fasteners of the whole design.
    std::int32_t Anzahl = 0;
    // A screw and its article, or a nail and its article; catalogue objects, not owned.
    const model::TScrew* Screw = nullptr;
    const model::TScrewArticle* ScrewArticle = nullptr;
    const model::TNail* Nail = nullptr;
    const model::TNailArticle* NailArticle = nullptr;
    const model::TMessageList* Messages = nullptr;
};

// The views of the result classes that share the frame. The general connection counts the
// screws or nails of the whole connection (AnzahlSchraubenGesamt, NumberFastenersGesamt).
TResultView ResultView(const model::ak::TAKResult& aResult);
TResultView ResultView(const model::av::TAVResult& aResult);
TResultView ResultView(const model::hn::THNResult& aResult);
TResultView ResultView(const model::al::TALResult& aResult);
TResultView ResultView(const model::alnail::TALNailResult& aResult);
TResultView ResultView(const model::ba::TBAResult& aResult);

} // namespace modules::frame
