// What the module frame needs of a module's calculation, and the adapter that gives it for the
// calculation classes of the modules, which share these operations without a common base.
#pragma once

#include "calculation/calc_messages.h"
#include "modules/frame/result_view.h"

#include <memory>
#include <optional>
#include <utility>

namespace model {
class TMessageList;
}

namespace modules::frame {

class TModuleCalculation
{
public:
    virtual ~TModuleCalculation() = default;

    // One result per suitable fastener article in the position's result list; results already in
    // the list are kept, so that opening the module again adds none.
    virtual void InitResults() = 0;
    // Designs every result of the list.
    virtual void Calc() = 0;
    // Makes the final result current (none when the list holds no result that may be chosen).
    virtual void SelectResult() = 0;

    // The position's current result; empty when the position has none.
    virtual std::optional<TResultView> CurrentResult() const = 0;
    // What the last choice of a result said beyond the result's own messages (a fixed fastener
    // that no result holds any more, no result at all, why every result was refused); null when the
    // calculation keeps none.
    virtual const model::TMessageList* ChoiceMessages() const = 0;
    // Whether the current result is the one the last choice fell back to for want of a plausible
    // result (calculation::msgKeinPlausiblesErgebnis): its own messages may come of its article
    // alone, and the choice's say why every result was refused. False once another result is made
    // current (the multiple design).
    virtual bool CurrentIsFallback() const { return false; }
};

// The adapter of a module calculation C: C has InitResults, Calc and SelectResult, and Position()
// gives its position, a model::TResultChoice whose result class has a ResultView (result_view.h).
template <class C> class TCalculationOf final : public TModuleCalculation
{
public:
    explicit TCalculationOf(std::unique_ptr<C> aCalculation) : FCalculation(std::move(aCalculation)) {}

    C& Calculation() const { return *FCalculation; }

    void InitResults() override { FCalculation->InitResults(); }
    void Calc() override { FCalculation->Calc(); }
    void SelectResult() override
    {
        FCalculation->SelectResult();
        const auto& position = FCalculation->Position();
        FFallback = position.ChoiceMessages().HasMessage(calculation::msgKeinPlausiblesErgebnis) &&
                            position.CurrentResult() != nullptr
                        ? position.ResultList().IndexOf(position.CurrentResult())
                        : -1;
    }

    std::optional<TResultView> CurrentResult() const override
    {
        if (const auto* result = FCalculation->Position().CurrentResult())
            return ResultView(*result);
        return std::nullopt;
    }
    const model::TMessageList* ChoiceMessages() const override
    {
        return &FCalculation->Position().ChoiceMessages();
    }
    bool CurrentIsFallback() const override
    {
        const auto& position = FCalculation->Position();
        return FFallback >= 0 && position.CurrentResult() != nullptr &&
               position.ResultList().IndexOf(position.CurrentResult()) == FFallback;
    }

private:
    std::unique_ptr<C> FCalculation;
    // The place in the result list of the result the last choice fell back to; -1 for none.
    int FFallback = -1;
};

template <class C> std::unique_ptr<TModuleCalculation> MakeCalculation(std::unique_ptr<C> aCalculation)
{
    return std::make_unique<TCalculationOf<C>>(std::move(aCalculation));
}

} // namespace modules::frame
