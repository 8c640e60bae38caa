// The fastener choice of the positions of the module frame.
#include "modules/frame/module_choice.h"

#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"

namespace modules::frame {

// Checks the screw first, so a result holding both a screw and a nail yields the screw's GUID. A
// result with neither yields an empty string, and SetCurrent writes that into FTyp as it stands.
QString FastenerGUID(const TResultView& aResult)
{
    if (aResult.Screw != nullptr)
        return aResult.Screw->GUID();
    return aResult.Nail != nullptr ? aResult.Nail->GUID() : QString();
}

// Uses the same order as FastenerGUID: the screw article wins over the nail article, and the
// result is empty when neither is set.
QString ArticleGUID(const TResultView& aResult)
{
    if (aResult.ScrewArticle != nullptr)
        return aResult.ScrewArticle->GUID();
    return aResult.NailArticle != nullptr ? aResult.NailArticle->GUID() : QString();
}

// These factories differ only in the position type and in where its fastener choice record sits.
// The three reinforcement positions keep it in Schrauben(), the two connection positions in
// Fastener(). Each returns null unless the project's current position is of its type.
std::unique_ptr<TModuleChoice> AKChoice()
{
    return CurrentChoice<model::TAKPosition>([](model::TAKPosition & p) -> auto& { return p.Schrauben(); });
}

std::unique_ptr<TModuleChoice> AVChoice()
{
    return CurrentChoice<model::TAVPosition>([](model::TAVPosition & p) -> auto& { return p.Schrauben(); });
}

std::unique_ptr<TModuleChoice> HNChoice()
{
    return CurrentChoice<model::THNPosition>([](model::THNPosition & p) -> auto& { return p.Schrauben(); });
}

std::unique_ptr<TModuleChoice> ALChoice()
{
    return CurrentChoice<model::TALPosition>([](model::TALPosition & p) -> auto& { return p.Fastener(); });
}

std::unique_ptr<TModuleChoice> ALNailChoice()
{
    return CurrentChoice<model::TALNailPosition>(
        [](model::TALNailPosition & p) -> auto& { return p.Fastener(); });
}

} // namespace modules::frame
