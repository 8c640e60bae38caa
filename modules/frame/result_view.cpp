// The frame's view of each module's result class.
#include "modules/frame/result_view.h"

#include "model/positions/connection/al_position.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/positions/strengthening/ba_position.h"

namespace modules::frame {

namespace {

// The fields that every screw result of the frame carries under the same names.
template <class R> TResultView ScrewResultView(const R& aResult, std::int32_t aAnzahl)
{
    TResultView view;
    view.IsPlausible = aResult.IsPlausible;
    view.MaxAuslastungSchrauben = aResult.MaxAuslastungSchrauben;
    view.MaxAuslastungSchraubenOK = aResult.MaxAuslastungSchraubenOK;
    view.Anzahl = aAnzahl;
    view.Screw = aResult.Screw;
    view.ScrewArticle = aResult.Article;
    view.Messages = &aResult.FMessageList;
    return view;
}

} // namespace

TResultView ResultView(const model::ak::TAKResult& aResult)
{
    TResultView view = ScrewResultView(aResult, aResult.AnzahlSchrauben);
    view.MaxAuslastungHolz = aResult.MaxAuslastungHolz;
    view.MaxAuslastungHolzOK = aResult.MaxAuslastungHolzOK;
    return view;
}

TResultView ResultView(const model::av::TAVResult& aResult)
{
    return ScrewResultView(aResult, aResult.AnzahlSchrauben);
}

TResultView ResultView(const model::hn::THNResult& aResult)
{
    // Only whole pairs carry (the checks credit n / 2 screws of each kind): an odd count shows, and
    // orders, the screws of its pairs.
    return ScrewResultView(aResult, 2 * (aResult.AnzahlSchrauben / 2));
}

TResultView ResultView(const model::al::TALResult& aResult)
{
    return ScrewResultView(aResult, aResult.AnzahlSchraubenGesamt);
}

TResultView ResultView(const model::alnail::TALNailResult& aResult)
{
    TResultView view;
    view.IsPlausible = aResult.IsPlausible;
    view.Allowed = aResult.Allowed;
    view.MaxAuslastungSchrauben = aResult.MaxUtilizationFasteners;
    view.MaxAuslastungSchraubenOK = aResult.MaxUtilizationFastenersOK;
    view.Anzahl = aResult.NumberFastenersGesamt;
    view.Nail = aResult.Nail;
    view.NailArticle = aResult.Article;
    view.Messages = &aResult.FMessageList;
    return view;
}

TResultView ResultView(const model::ba::TBAResult& aResult)
{
    TResultView view = ScrewResultView(aResult, aResult.AnzahlSchrauben);
    view.MaxAuslastungHolz = aResult.MaxAuslastungHolz;
    view.MaxAuslastungHolzOK = aResult.MaxAuslastungHolzOK;
    return view;
}

} // namespace modules::frame
