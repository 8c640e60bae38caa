// The multiple-design dialog of the modules that design a pair of shear and suction fasteners
// (on-rafter screws and nails, facade): every result of the current position in two grids, the
// shear fasteners above and the suction fasteners below, each with the base dialog's sort rules,
// filter and "-" for missing values. A focused row becomes the position's current result at once
// and the module shows it (change code 11); the ribbon fixes the pair on OK and restores the former
// one otherwise.
#pragma once

#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_form.h"
#include "model/catalogue/screw.h"
#include "model/message_list.h"

#include <cstdint>

class QLabel;

namespace modules::frame {

// The two grids of the dialog.
enum TSchubSogGrid : std::uint8_t
{
    rgSchub,
    rgSog
};

class TfrmSchubSogMultipleResult : public app::TfrmAppMultipleResult
{
public:
    ~TfrmSchubSogMultipleResult() override;

    // The base's Init (texts, filter box, grid options, filter, rows, filter applied), then the
    // captions in the accent colour. Focusing the current pair while opening picks nothing.
    void Init() override;
    void LoadResStrings() override;
    void InitGridView() override;
    void InitFilter() override;
    // Both grids, each cleared and filled in list order.
    void FillGrid() override;
    // The current pair focused, then the filter of both grids as the option says.
    void ApplyFilter() override;
    // The row of the current result in each grid; the first result where it has none.
    void FocusCurrentResult() override;

    QLabel* lblSchubschrauben = nullptr;
    QLabel* lblSogschrauben = nullptr;
    app::TMultipleResultGrid* grdResultsSog = nullptr;

    app::TMultipleResultGrid* Grid(TSchubSogGrid aGrid) const;

protected:
    // The caption ids that differ between the modules.
    struct TCaptions
    {
        std::int32_t SchubLabel;
        std::int32_t SogLabel;
        std::int32_t ProofFasteners;
        std::int32_t Count;
        std::int32_t ProofFastenersSog;
        std::int32_t CountSog;
    };
    explicit TfrmSchubSogMultipleResult(const TCaptions& aCaptions);

    // The rows of the position's shear or suction results, in list order.
    virtual void FillResults(TSchubSogGrid aGrid, app::TMultipleResultGrid& aTarget) const = 0;
    // The position's current result of the grid, and the first of its list; null when none.
    virtual QVariant CurrentResult(TSchubSogGrid aGrid) const = 0;
    virtual QVariant FirstResult(TSchubSogGrid aGrid) const = 0;
    // Makes the result the position's current one and stores its fastener and article in the
    // fastener record; false when it already was the current one or is not in the list.
    virtual bool PickResult(TSchubSogGrid aGrid, const QVariant& aResult) = 0;

private:
    void FocusedRowChanged(TSchubSogGrid aGrid, const QModelIndex& aCurrent);

    TCaptions FCaptions;
    bool FOpening = false;
};

// The grid value of a result object: its address.
QVariant ResultValue(const void* aResult);

// A number with the user's decimal separator and no group separator, so that the natural order of
// the grid's texts compares whole numbers.
QString GridNumber(double aValue, int aDecimals);
// A utilisation or count of a plausible result; null (shown "-", sorted last) otherwise, and for a
// value that is not a finite number or a count that is not computable.
QVariant GridUtilisation(bool aPlausible, double aValue);
QVariant GridCount(bool aPlausible, std::int32_t aCount);

// The cells every fastener result fills alike: the text of its hardest message, the members'
// utilisation (none in the suction grid: the suction fasteners carry no members' verification of
// their own), the article's length and the result itself.
template <class R> void FillResultRow(const R& aResult, app::TMultipleResultRow& aRow, bool aSog)
{
    aRow.Messages = model::TMessageList::GetMessageText(aResult.FMessageList.GetHardestPlausibility());
    aRow.ProofTimber = aSog ? QVariant() : GridUtilisation(aResult.IsPlausible, aResult.MaxAuslastungHolz);
    if (aResult.Article != nullptr)
        aRow.Length = QStringLiteral("%1 mm ").arg(GridNumber(aResult.Article->Length(), 0));
    aRow.Result = ResultValue(&aResult);
}

// The row of a screw result (Screw, Article, MaxAuslastungSchrauben, AnzahlSchraubenGesamt).
template <class R> app::TMultipleResultRow ScrewResultRow(const R& aResult, bool aSog)
{
    app::TMultipleResultRow row;
    if (aResult.Screw != nullptr) {
        row.Screw = app::TdmBranding::GetScrewNameMultipleResult(*aResult.Screw);
        row.Diameter = QStringLiteral("Ø %1 mm ").arg(GridNumber(aResult.Screw->DiameterOuterThread(), 1));
    }
    FillResultRow(aResult, row, aSog);
    row.ProofScrews = GridUtilisation(aResult.IsPlausible, aResult.MaxAuslastungSchrauben);
    row.Count = GridCount(aResult.IsPlausible, aResult.AnzahlSchraubenGesamt);
    return row;
}

// The grid value of the position's current result of a grid, and of the first result of its list;
// null when there is none. P has the shear and suction result lists of model::TSchubSogResults.
template <class P> QVariant CurrentPairResult(const P* aPosition, TSchubSogGrid aGrid)
{
    if (aPosition == nullptr)
        return {};
    const void* result = aGrid == rgSchub ? static_cast<const void*>(aPosition->CurrentResultSchub())
                                          : static_cast<const void*>(aPosition->CurrentResultSog());
    return result != nullptr ? ResultValue(result) : QVariant();
}

template <class P> QVariant FirstPairResult(const P* aPosition, TSchubSogGrid aGrid)
{
    if (aPosition == nullptr)
        return {};
    const void* result = aGrid == rgSchub
                             ? static_cast<const void*>(aPosition->ResultListSchub().GetErgebnis(0))
                             : static_cast<const void*>(aPosition->ResultListSog().GetErgebnis(0));
    return result != nullptr ? ResultValue(result) : QVariant();
}

// The result of the list whose address the grid holds; null when the list has none at that address.
template <class List> typename List::value_type* PairResultIn(const List& aList, const QVariant& aResult)
{
    auto* result = static_cast<typename List::value_type*>(aResult.value<void*>());
    return aList.IndexOf(result) >= 0 ? result : nullptr;
}

// Makes the grid's result the position's current one and writes its fastener's GUID (aFastener
// gives a result's fastener) and its article's GUID into FTyp… and FLaenge… of the record; false
// when it already was the current one or is not in the list.
template <class P, class TRecord, class TFastenerOf>
bool PickPairResult(P& aPosition, TRecord& aRecord, TSchubSogGrid aGrid, const QVariant& aResult,
                    TFastenerOf aFastener)
{
    const auto pick = [&aFastener](auto* aNew, auto* aCurrent, auto aSet, QString& aTyp, QString& aLaenge) {
        if (aNew == nullptr || aNew == aCurrent)
            return false;
        aSet(aNew);
        if (const auto* fastener = aFastener(*aNew))
            aTyp = fastener->GUID();
        if (aNew->Article != nullptr)
            aLaenge = aNew->Article->GUID();
        return true;
    };
    if (aGrid == rgSchub)
        return pick(
            PairResultIn(aPosition.ResultListSchub(), aResult), aPosition.CurrentResultSchub(),
            [&aPosition](auto* r) { aPosition.SetCurrentResultSchub(r); }, aRecord.FTypSchub,
            aRecord.FLaengeSchub);
    return pick(
        PairResultIn(aPosition.ResultListSog(), aResult), aPosition.CurrentResultSog(),
        [&aPosition](auto* r) { aPosition.SetCurrentResultSog(r); }, aRecord.FTypSog, aRecord.FLaengeSog);
}

} // namespace modules::frame
