// The multiple-design dialog of the modules with a pair of shear and suction fasteners.
#include "modules/frame/schub_sog_multiple_result_form.h"

#include "app/frame/multiple_result_grid.h"
#include "app/frame/vyx_skin.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/page_layout.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace modules::frame {

namespace {

void AccentGridCaption(QLabel* aLabel)
{
    // The caption gets the accent colour and a bold font.
    QPalette palette = aLabel->palette();
    palette.setColor(QPalette::WindowText, app::kAccentColor);
    aLabel->setPalette(palette);
    QFont font = aLabel->font();
    font.setBold(true);
    aLabel->setFont(font);
}

} // namespace

QString GridNumber(double aValue, int aDecimals)
{
    // Uses the default locale without group separators. For example, 1234.5 with one decimal gives
    // "1234.5" or "1234,5", depending on the locale's decimal sign.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(aValue, 'f', aDecimals);
}

QVariant GridUtilisation(bool aPlausible, double aValue)
{
    // An implausible or non-finite value gives a null QVariant.
    return aPlausible && std::isfinite(aValue) ? QVariant(aValue) : QVariant();
}

QVariant GridCount(bool aPlausible, std::int32_t aCount)
{
    // An implausible or negative count, e.g. -1, gives a null QVariant.
    return aPlausible && aCount >= 0 ? QVariant(aCount) : QVariant();
}

QVariant ResultValue(const void* aResult)
{
    // The pointer is stored as a non-const void*. Nothing is dereferenced here.
    return QVariant::fromValue(const_cast<void*>(aResult));
}

TfrmSchubSogMultipleResult::TfrmSchubSogMultipleResult(const TCaptions& aCaptions) : FCaptions(aCaptions)
{
    setObjectName(QStringLiteral("frmMultipleResult"));
    // Top to bottom: the filter box, the shear caption and grid, the suction caption and grid.
    QVBoxLayout* content = ContentLayout();
    // The filter box moves from wherever the base layout put it to the top.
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

    // grdResults comes from the base dialog and grdResultsSog from above. Each grid's current-row
    // change reaches FocusedRowChanged tagged with its own grid.
    for (const TSchubSogGrid grid : {rgSchub, rgSog})
        connect(Grid(grid)->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, grid](const QModelIndex& aCurrent) { FocusedRowChanged(grid, aCurrent); });
    resize(760, 680);
}

TfrmSchubSogMultipleResult::~TfrmSchubSogMultipleResult()
{
    // The grids' rows go with the dialog, which then picks nothing.
    for (const TSchubSogGrid grid : {rgSchub, rgSog})
        disconnect(Grid(grid)->selectionModel(), nullptr, this, nullptr);
}

app::TMultipleResultGrid* TfrmSchubSogMultipleResult::Grid(TSchubSogGrid aGrid) const
{
    return aGrid == rgSchub ? grdResults : grdResultsSog;
}

void TfrmSchubSogMultipleResult::Init()
{
    // While the base Init runs, the grids' row changes pick nothing.
    FOpening = true;
    app::TfrmAppMultipleResult::Init();
    FOpening = false;
    AccentGridCaption(lblSchubschrauben);
    AccentGridCaption(lblSogschrauben);
    LoadResStrings();
}

void TfrmSchubSogMultipleResult::LoadResStrings()
{
    app::TfrmAppMultipleResult::LoadResStrings();
    lblSchubschrauben->setText(model::GetLanguageText(FCaptions.SchubLabel));
    lblSogschrauben->setText(model::GetLanguageText(FCaptions.SogLabel));
    grdResults->SetCaption(app::gcProofScrews, model::GetLanguageText(FCaptions.ProofFasteners));
    grdResults->SetCaption(app::gcCount, model::GetLanguageText(FCaptions.Count));
    // The suction grid takes fixed text ids for length, messages and timber proof, and the
    // module's ids for the fastener proof and count.
    const std::pair<int, std::int32_t> captions[] = {
        {app::gcLength, 20000022},          {app::gcMessages, 20000304},
        {app::gcProofTimber, 20000365},     {app::gcProofScrews, FCaptions.ProofFastenersSog},
        {app::gcCount, FCaptions.CountSog},
    };
    for (const auto& [column, id] : captions)
        grdResultsSog->SetCaption(column, model::GetLanguageText(id));
}

void TfrmSchubSogMultipleResult::InitGridView()
{
    app::TfrmAppMultipleResult::InitGridView();
    grdResultsSog->InitView();
    // The suction grid's members column is always empty: no verdict picture.
    grdResultsSog->setItemDelegateForColumn(app::gcProofTimber, nullptr);
}

void TfrmSchubSogMultipleResult::InitFilter()
{
    app::TfrmAppMultipleResult::InitFilter();
    // The suction grid starts with implausible rows shown. ApplyFilter later makes it follow the
    // filter box.
    grdResultsSog->SetHideImplausible(false);
}

void TfrmSchubSogMultipleResult::FillGrid()
{
    for (const TSchubSogGrid grid : {rgSchub, rgSog}) {
        app::TMultipleResultGrid* target = Grid(grid);
        target->setUpdatesEnabled(false);
        // Both grids are cleared and refilled with painting off, so no row of an earlier fill
        // remains.
        target->Clear();
        FillResults(grid, *target);
        target->expandAll();
        target->setUpdatesEnabled(true);
    }
}

void TfrmSchubSogMultipleResult::ApplyFilter()
{
    app::TfrmAppMultipleResult::ApplyFilter();
    grdResultsSog->SetHideImplausible(chkFilter->isChecked());
    grdResultsSog->expandAll();
}

void TfrmSchubSogMultipleResult::FocusCurrentResult()
{
    for (const TSchubSogGrid grid : {rgSchub, rgSog}) {
        const QVariant current = CurrentResult(grid);
        // The grid falls back to its first result when it has no current result or cannot find it.
        if (current.isNull() || !Grid(grid)->FocusResult(current))
            Grid(grid)->FocusResult(FirstResult(grid));
    }
}

void TfrmSchubSogMultipleResult::FocusedRowChanged(TSchubSogGrid aGrid, const QModelIndex& aCurrent)
{
    if (FOpening)
        return;
    const QVariant result = app::TMultipleResultGrid::ResultOf(aCurrent);
    // A group row or no row: nothing is picked.
    if (result.isNull())
        return;
    // The result is shown only when PickResult reports a pick.
    if (PickResult(aGrid, result))
        QueueUserChange(model::ccShowResult);
}

} // namespace modules::frame
