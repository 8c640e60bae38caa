// The multiple-design dialog of the on-rafter modules.
#include "modules/onrafter/forms/ad_multiple_result_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/vyx_skin.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <type_traits>

namespace modules::onrafter {

namespace {

// A number with the user's decimal separator and no group separator, so that the natural order of
// the grid's texts compares whole numbers.
QString Fixed(double aValue, int aDecimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(aValue, 'f', aDecimals);
}

// A utilisation or count of a plausible result; null (shown "-", sorted last) otherwise, and for a
// value that is not a finite number or a count that is not computable.
QVariant Utilisation(bool aPlausible, double aValue)
{
    return aPlausible && std::isfinite(aValue) ? QVariant(aValue) : QVariant();
}

QVariant Count(bool aPlausible, std::int32_t aCount)
{
    return aPlausible && aCount >= 0 ? QVariant(aCount) : QVariant();
}

template <class R> void FillCommon(const R& aResult, app::TMultipleResultRow& aRow, bool aSog)
{
    aRow.Messages = model::TMessageList::GetMessageText(aResult.FMessageList.GetHardestPlausibility());
    // The suction fasteners carry no members' verification of their own.
    aRow.ProofTimber = aSog ? QVariant() : Utilisation(aResult.IsPlausible, aResult.MaxAuslastungHolz);
    if (aResult.Article != nullptr)
        aRow.Length = QStringLiteral("%1 mm ").arg(Fixed(aResult.Article->Length(), 0));
    aRow.Result = ResultValue(&aResult);
}

app::TMultipleResultRow RowOf(const model::ad::TADResultSchrauben& aResult, bool aSog)
{
    app::TMultipleResultRow row;
    if (aResult.Screw != nullptr) {
        row.Screw = app::TdmBranding::GetScrewNameMultipleResult(*aResult.Screw);
        row.Diameter = QStringLiteral("Ø %1 mm ").arg(Fixed(aResult.Screw->DiameterOuterThread(), 1));
    }
    FillCommon(aResult, row, aSog);
    row.ProofScrews = Utilisation(aResult.IsPlausible, aResult.MaxAuslastungSchrauben);
    row.Count = Count(aResult.IsPlausible, aResult.AnzahlSchraubenGesamt);
    return row;
}

app::TMultipleResultRow RowOf(const model::adnail::TADNailResultNails& aResult, bool aSog)
{
    app::TMultipleResultRow row;
    if (aResult.Nail != nullptr) {
        row.Screw = app::TdmBranding::GetNailNameMultipleResult(*aResult.Nail);
        row.Diameter = QStringLiteral("Ø %1 mm ").arg(Fixed(aResult.Nail->DiameterThread(), 1));
    }
    FillCommon(aResult, row, aSog);
    row.ProofScrews = Utilisation(aResult.IsPlausible, aResult.MaxAuslastungNails);
    row.Count = Count(aResult.IsPlausible, aResult.AnzahlNailsGesamt);
    return row;
}

template <class TPosition> TPosition* Position()
{
    return dynamic_cast<TPosition*>(CurrentModulePosition<TPosition>());
}

template <class TPosition> void FillResultsOf(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget)
{
    const TPosition* position = Position<TPosition>();
    if (position == nullptr)
        return;
    if (aGrid == rgSchub) {
        for (const auto* result : position->ResultListSchub())
            aTarget.AddResult(RowOf(*result, false));
    } else {
        for (const auto* result : position->ResultListSog())
            aTarget.AddResult(RowOf(*result, true));
    }
}

template <class TPosition> QVariant CurrentResultOf(TADResultGrid aGrid)
{
    const TPosition* position = Position<TPosition>();
    if (position == nullptr)
        return {};
    const void* result = aGrid == rgSchub ? static_cast<const void*>(position->CurrentResultSchub())
                                          : static_cast<const void*>(position->CurrentResultSog());
    return result != nullptr ? ResultValue(result) : QVariant();
}

template <class TPosition> QVariant FirstResultOf(TADResultGrid aGrid)
{
    const TPosition* position = Position<TPosition>();
    if (position == nullptr)
        return {};
    const void* result = aGrid == rgSchub
                             ? static_cast<const void*>(position->ResultListSchub().GetErgebnis(0))
                             : static_cast<const void*>(position->ResultListSog().GetErgebnis(0));
    return result != nullptr ? ResultValue(result) : QVariant();
}

// The result of the list whose address the grid holds; null when the list has none at that address.
template <class List> typename List::value_type* ResultIn(const List& aList, const QVariant& aResult)
{
    auto* result = static_cast<typename List::value_type*>(aResult.value<void*>());
    return aList.IndexOf(result) >= 0 ? result : nullptr;
}

// Makes the result current and writes its fastener and article GUIDs into the record's fields.
template <class TPosition, class TRecord>
bool PickResultOf(TPosition& aPosition, TRecord& aRecord, TADResultGrid aGrid, const QVariant& aResult)
{
    const auto pick = [](auto* aNew, auto* aCurrent, auto aSet, QString& aTyp, QString& aLaenge,
                         auto aFastener) {
        if (aNew == nullptr || aNew == aCurrent)
            return false;
        aSet(aNew);
        if (const auto* fastener = aFastener(*aNew))
            aTyp = fastener->GUID();
        if (aNew->Article != nullptr)
            aLaenge = aNew->Article->GUID();
        return true;
    };
    const auto fastener = [](const auto& r) {
        if constexpr (std::is_same_v<TPosition, model::TADPosition>)
            return r.Screw;
        else
            return r.Nail;
    };
    if (aGrid == rgSchub)
        return pick(
            ResultIn(aPosition.ResultListSchub(), aResult), aPosition.CurrentResultSchub(),
            [&aPosition](auto* r) { aPosition.SetCurrentResultSchub(r); }, aRecord.FTypSchub,
            aRecord.FLaengeSchub, fastener);
    return pick(
        ResultIn(aPosition.ResultListSog(), aResult), aPosition.CurrentResultSog(),
        [&aPosition](auto* r) { aPosition.SetCurrentResultSog(r); }, aRecord.FTypSog, aRecord.FLaengeSog,
        fastener);
}

void AccentLabel(QLabel* aLabel)
{
    QPalette palette = aLabel->palette();
    palette.setColor(QPalette::WindowText, app::kAccentColor);
    aLabel->setPalette(palette);
    QFont font = aLabel->font();
    font.setBold(true);
    aLabel->setFont(font);
}

} // namespace

QVariant ResultValue(const void* aResult)
{
    return QVariant::fromValue(const_cast<void*>(aResult));
}

TfrmADCommonMultipleResult::TfrmADCommonMultipleResult(const TCaptions& aCaptions) : FCaptions(aCaptions)
{
    setObjectName(QStringLiteral("frmADMultipleResult"));
    // Top to bottom: the filter box, the shear caption and grid, the suction caption and grid.
    QVBoxLayout* content = ContentLayout();
    content->removeWidget(chkFilter);
    content->insertWidget(0, chkFilter);
    lblSchubschrauben = new QLabel(this);
    lblSchubschrauben->setObjectName(QStringLiteral("lblSchubschrauben"));
    content->insertWidget(1, lblSchubschrauben);
    lblSogschrauben = new QLabel(this);
    lblSogschrauben->setObjectName(QStringLiteral("lblSogschrauben"));
    content->addWidget(lblSogschrauben);
    grdResultsSog = new app::TMultipleResultGrid(this);
    grdResultsSog->setObjectName(QStringLiteral("grdResultsSog"));
    content->addWidget(grdResultsSog, 1);

    for (const TADResultGrid grid : {rgSchub, rgSog})
        connect(Grid(grid)->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, grid](const QModelIndex& aCurrent) { FocusedRowChanged(grid, aCurrent); });
    resize(760, 680);
}

TfrmADCommonMultipleResult::~TfrmADCommonMultipleResult()
{
    // The grids' rows go with the dialog, which then picks nothing.
    for (const TADResultGrid grid : {rgSchub, rgSog})
        disconnect(Grid(grid)->selectionModel(), nullptr, this, nullptr);
}

app::TMultipleResultGrid* TfrmADCommonMultipleResult::Grid(TADResultGrid aGrid) const
{
    return aGrid == rgSchub ? grdResults : grdResultsSog;
}

void TfrmADCommonMultipleResult::Init()
{
    FOpening = true;
    app::TfrmAppMultipleResult::Init();
    FOpening = false;
    AccentLabel(lblSchubschrauben);
    AccentLabel(lblSogschrauben);
    LoadResStrings();
}

void TfrmADCommonMultipleResult::LoadResStrings()
{
    app::TfrmAppMultipleResult::LoadResStrings();
    lblSchubschrauben->setText(model::GetLanguageText(FCaptions.SchubLabel));
    lblSogschrauben->setText(model::GetLanguageText(FCaptions.SogLabel));
    grdResults->SetCaption(app::gcProofScrews, model::GetLanguageText(FCaptions.ProofFasteners));
    grdResults->SetCaption(app::gcCount, model::GetLanguageText(FCaptions.Count));
    const std::pair<int, std::int32_t> captions[] = {
        {app::gcLength, 20000022},          {app::gcMessages, 20000304},
        {app::gcProofTimber, 20000365},     {app::gcProofScrews, FCaptions.ProofFastenersSog},
        {app::gcCount, FCaptions.CountSog},
    };
    for (const auto& [column, id] : captions)
        grdResultsSog->SetCaption(column, model::GetLanguageText(id));
}

void TfrmADCommonMultipleResult::InitGridView()
{
    app::TfrmAppMultipleResult::InitGridView();
    grdResultsSog->InitView();
    // The suction grid's members column is always empty: no verdict picture.
    grdResultsSog->setItemDelegateForColumn(app::gcProofTimber, nullptr);
}

void TfrmADCommonMultipleResult::InitFilter()
{
    app::TfrmAppMultipleResult::InitFilter();
    grdResultsSog->SetHideImplausible(false);
}

void TfrmADCommonMultipleResult::FillGrid()
{
    for (const TADResultGrid grid : {rgSchub, rgSog}) {
        app::TMultipleResultGrid* target = Grid(grid);
        target->setUpdatesEnabled(false);
        target->Clear();
        FillResults(grid, *target);
        target->expandAll();
        target->setUpdatesEnabled(true);
    }
}

void TfrmADCommonMultipleResult::ApplyFilter()
{
    app::TfrmAppMultipleResult::ApplyFilter();
    grdResultsSog->SetHideImplausible(chkFilter->isChecked());
    grdResultsSog->expandAll();
}

void TfrmADCommonMultipleResult::FocusCurrentResult()
{
    for (const TADResultGrid grid : {rgSchub, rgSog}) {
        const QVariant current = CurrentResult(grid);
        if (current.isNull() || !Grid(grid)->FocusResult(current))
            Grid(grid)->FocusResult(FirstResult(grid));
    }
}

void TfrmADCommonMultipleResult::FocusedRowChanged(TADResultGrid aGrid, const QModelIndex& aCurrent)
{
    if (FOpening)
        return;
    const QVariant result = app::TMultipleResultGrid::ResultOf(aCurrent);
    // A group row or no row: nothing is picked.
    if (result.isNull())
        return;
    if (PickResult(aGrid, result))
        QueueUserChange(model::ccShowResult);
}

// ---- the two modules

TfrmADMultipleResult::TfrmADMultipleResult()
    : TfrmADCommonMultipleResult({20000381, 20000382, 20001053, 20001054, 20000366, 20000367})
{}

void TfrmADMultipleResult::FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const
{
    FillResultsOf<model::TADPosition>(aGrid, aTarget);
}

QVariant TfrmADMultipleResult::CurrentResult(TADResultGrid aGrid) const
{
    return CurrentResultOf<model::TADPosition>(aGrid);
}

QVariant TfrmADMultipleResult::FirstResult(TADResultGrid aGrid) const
{
    return FirstResultOf<model::TADPosition>(aGrid);
}

bool TfrmADMultipleResult::PickResult(TADResultGrid aGrid, const QVariant& aResult)
{
    model::TADPosition* position = Position<model::TADPosition>();
    return position != nullptr && PickResultOf(*position, position->Schrauben(), aGrid, aResult);
}

TfrmADNailMultipleResult::TfrmADNailMultipleResult()
    : TfrmADCommonMultipleResult({20000928, 20000929, 20000938, 20000939, 20000938, 20000939})
{}

void TfrmADNailMultipleResult::FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const
{
    FillResultsOf<model::TADNailPosition>(aGrid, aTarget);
}

QVariant TfrmADNailMultipleResult::CurrentResult(TADResultGrid aGrid) const
{
    return CurrentResultOf<model::TADNailPosition>(aGrid);
}

QVariant TfrmADNailMultipleResult::FirstResult(TADResultGrid aGrid) const
{
    return FirstResultOf<model::TADNailPosition>(aGrid);
}

bool TfrmADNailMultipleResult::PickResult(TADResultGrid aGrid, const QVariant& aResult)
{
    model::TADNailPosition* position = Position<model::TADNailPosition>();
    return position != nullptr && PickResultOf(*position, position->Nails(), aGrid, aResult);
}

} // namespace modules::onrafter
