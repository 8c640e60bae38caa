// The multiple-design dialog of the module frame.
#include "modules/frame/module_multiple_result_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/message_list.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/module_choice.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QScrollBar>
#include <QTreeView>

namespace modules::frame {

namespace {

// Uses the user's locale without group separators, so the decimal sign follows the locale. Under
// an English locale 1234.56 with one decimal becomes "1234.6 mm ", and the trailing space is part
// of the text.
QString Millimetres(double aValue, int aDecimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(aValue, 'f', aDecimals) + QLatin1Char(' ') + QStringLiteral("mm ");
}

} // namespace

TfrmModuleMultipleResult::TfrmModuleMultipleResult(TModuleChoice& aChoice, bool aShowTimber)
    : FChoice(aChoice), FShowTimber(aShowTimber)
{
    resize(944, 622);
    // Every change of the grid's current index goes to FocusedRowChanged, so moving through the
    // rows keeps making results current.
    connect(grdResults->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { FocusedRowChanged(); });
}

TfrmModuleMultipleResult::~TfrmModuleMultipleResult() = default;

void TfrmModuleMultipleResult::InitGridView()
{
    // The base sets up the grid's columns first, so hiding the timber column afterwards applies to
    // the columns it made.
    TfrmAppMultipleResult::InitGridView();
    grdResults->setColumnHidden(app::gcProofTimber, !FShowTimber);
}

void TfrmModuleMultipleResult::FillGrid()
{
    // Repainting is off while the rows are added, so the grid draws once, after the loop.
    grdResults->setUpdatesEnabled(false);
    for (int index = 0; index < FChoice.Count(); ++index) {
        const TResultView result = FChoice.Result(index);
        // Results that may not be chosen get no row, so a row's place in the grid can differ from
        // the result's list index. row.Result keeps the list index, which FocusedRowChanged hands
        // to SetCurrent.
        if (!result.Allowed)
            continue;
        app::TMultipleResultRow row;
        if (result.Screw != nullptr) {
            row.Screw = app::TdmBranding::GetScrewNameMultipleResult(*result.Screw);
            row.Diameter = QStringLiteral("Ø ") + Millimetres(result.Screw->DiameterOuterThread(), 1);
        } else if (result.Nail != nullptr) {
            row.Screw = app::TdmBranding::GetNailNameMultipleResult(*result.Nail);
            row.Diameter = QStringLiteral("Ø ") + Millimetres(result.Nail->DiameterThread(), 1);
        }
        if (result.ScrewArticle != nullptr)
            row.Length = Millimetres(result.ScrewArticle->Length(), 0);
        else if (result.NailArticle != nullptr)
            row.Length = Millimetres(result.NailArticle->Length(), 0);
        if (result.Messages != nullptr)
            row.Messages = model::TMessageList::GetMessageText(result.Messages->GetHardestPlausibility());
        // A result that is not plausible keeps the row's defaults for both utilisations and the
        // count, and shows only its name, size and message.
        if (result.IsPlausible) {
            // 0 goes into the column when it is hidden, and also when the result holds no timber
            // utilisation.
            row.ProofTimber = FShowTimber ? result.MaxAuslastungHolz.value_or(0) : 0.0;
            row.ProofScrews = result.MaxAuslastungSchrauben;
            row.Count = result.Anzahl;
        }
        row.Result = index;
        AddResult(row);
    }
    grdResults->setUpdatesEnabled(true);
    grdResults->expandAll();
}

void TfrmModuleMultipleResult::FocusCurrentResult()
{
    if (FChoice.Count() == 0)
        return;
    // With no current result (-1) the first list entry is focused.
    const int index = FChoice.CurrentIndex() >= 0 ? FChoice.CurrentIndex() : 0;
    if (!FocusResult(index))
        return;
    // With 20 visible rows, half is 10, so index 14 moves the scroll bar down by 10. When
    // VisibleRowCount is 0, half is 0 and nothing moves.
    const int half = VisibleRowCount() / 2;
    if (index > half)
        grdResults->verticalScrollBar()->setValue(grdResults->verticalScrollBar()->value() + half);
}

int TfrmModuleMultipleResult::VisibleRowCount() const
{
    const int rowHeight = grdResults->sizeHintForRow(0);
    // Takes the first row's height for every row. A hint of 0 or below (for example an empty grid)
    // gives 0 rows instead of dividing by it.
    return rowHeight > 0 ? grdResults->viewport()->height() / rowHeight : 0;
}

void TfrmModuleMultipleResult::FocusedRowChanged()
{
    const QVariant focused = FocusedResult();
    // A focused row without a result index, or no focused row at all, changes nothing.
    if (!focused.isValid())
        return;
    FChoice.SetCurrent(focused.toInt());
    // The change is queued only when a project is loaded; without one, the result is still made
    // current.
    if (model::dmSkarvel != nullptr && model::dmSkarvel->Project() != nullptr)
        model::dmSkarvel->Project()->QueueNotifyChange(model::ccShowResult, true);
}

} // namespace modules::frame
