// What a module ribbon reads and writes of the current position: its results, the result current
// now, and the user's choice of fastener and article (FIsUserTyp, FTyp, FIsUserLaenge, FLaenge).
#pragma once

#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/result_view.h"

#include <QString>

#include <memory>

namespace modules::frame {

// The fastener choice record's four fields.
struct TFastenerChoice
{
    bool IsUserTyp = false;
    QString Typ;
    bool IsUserLaenge = false;
    QString Laenge;

    bool operator==(const TFastenerChoice&) const = default;
};

// The GUIDs of a result's fastener (screw or nail) and article; empty when it has none.
QString FastenerGUID(const TResultView& aResult);
QString ArticleGUID(const TResultView& aResult);

// Results are addressed by their index in the position's list, which no ribbon command changes.
class TModuleChoice
{
public:
    virtual ~TModuleChoice() = default;

    virtual int Count() const = 0;
    virtual TResultView Result(int aIndex) const = 0;
    // The index of the current result; -1 when the position has none.
    virtual int CurrentIndex() const = 0;
    // Makes result aIndex current (none for -1) and writes its fastener and article GUIDs to FTyp
    // and FLaenge; the two flags keep their values.
    virtual void SetCurrent(int aIndex) = 0;
    virtual TFastenerChoice Choice() const = 0;
    virtual void SetChoice(const TFastenerChoice& aChoice) = 0;
};

// The choice over a position P with one result list (model::TResultChoice) whose fastener choice
// record RecordOf(P&) gives.
template <class P, class RecordOf> class TChoiceOf final : public TModuleChoice
{
public:
    TChoiceOf(P& aPosition, RecordOf aRecordOf) : FPosition(aPosition), FRecordOf(aRecordOf) {}

    int Count() const override { return FPosition.ResultList().Count(); }
    TResultView Result(int aIndex) const override
    {
        return ResultView(*FPosition.ResultList().GetErgebnis(aIndex));
    }
    int CurrentIndex() const override { return FPosition.ResultList().IndexOf(FPosition.CurrentResult()); }
    void SetCurrent(int aIndex) override
    {
        auto* result = FPosition.ResultList().GetErgebnis(aIndex);
        FPosition.SetCurrentResult(result);
        if (result == nullptr)
            return;
        const TResultView view = ResultView(*result);
        auto& record = FRecordOf(FPosition);
        record.FTyp = FastenerGUID(view);
        record.FLaenge = ArticleGUID(view);
    }
    TFastenerChoice Choice() const override
    {
        const auto& record = FRecordOf(FPosition);
        return {record.FIsUserTyp, record.FTyp, record.FIsUserLaenge, record.FLaenge};
    }
    void SetChoice(const TFastenerChoice& aChoice) override
    {
        auto& record = FRecordOf(FPosition);
        record.FIsUserTyp = aChoice.IsUserTyp;
        record.FTyp = aChoice.Typ;
        record.FIsUserLaenge = aChoice.IsUserLaenge;
        record.FLaenge = aChoice.Laenge;
    }

private:
    P& FPosition;
    RecordOf FRecordOf;
};

// The choice over the project's current position when it is a P; null otherwise. aRecordOf gives
// the position's fastener choice record: [](model::TAKPosition& p) -> auto& { return p.Schrauben(); }.
template <class P, class RecordOf> std::unique_ptr<TModuleChoice> CurrentChoice(RecordOf aRecordOf)
{
    if (model::dmSkarvel == nullptr || model::dmSkarvel->Project() == nullptr)
        return nullptr;
    auto* position = dynamic_cast<P*>(model::dmSkarvel->Project()->CurrentPosition());
    if (position == nullptr)
        return nullptr;
    return std::make_unique<TChoiceOf<P, RecordOf>>(*position, aRecordOf);
}

// The choices of the five modules on the frame over the project's current position; null when it is
// not of that module.
std::unique_ptr<TModuleChoice> AKChoice();
std::unique_ptr<TModuleChoice> AVChoice();
std::unique_ptr<TModuleChoice> HNChoice();
std::unique_ptr<TModuleChoice> ALChoice();
std::unique_ptr<TModuleChoice> ALNailChoice();

} // namespace modules::frame
