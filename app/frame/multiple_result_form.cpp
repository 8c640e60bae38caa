// The multiple-analysis base dialog.
#include "app/frame/multiple_result_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/frame/multiple_result_grid.h"
#include "model/get_resources.h"
#include "model/read_corrections.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace app {

TfrmAppMultipleResult::TfrmAppMultipleResult(QWidget* aParent)
    : TfrmCustom(aParent), FContent(new QVBoxLayout)
{
    setObjectName(QStringLiteral("frmAppMultipleResult"));
    FContent->setContentsMargins(8, 8, 8, 8);
    lblCorrectionNote = new QLabel(this);
    lblCorrectionNote->setObjectName(QStringLiteral("lblCorrectionNote"));
    lblCorrectionNote->setWordWrap(true);
    lblCorrectionNote->hide();
    FContent->addWidget(lblCorrectionNote);
    grdResults = new TMultipleResultGrid(this);
    grdResults->setObjectName(QStringLiteral("grdResults"));
    FContent->addWidget(grdResults, 1);
    chkFilter = new QCheckBox(this);
    chkFilter->setObjectName(QStringLiteral("chkFilter"));
    FContent->addWidget(chkFilter);
    lgMain()->addLayout(FContent, 1);

    const QList<QPushButton*> buttons =
        AddDialogButtons(*this, true, {{"btnOk", objectstore::mrOk}, {"btnCancel", objectstore::mrCancel}});
    btnOk = buttons[0];
    btnCancel = buttons[1];
    connect(chkFilter, &QCheckBox::clicked, this, [this] { chkFilterClick(); });
    resize(640, 480);
}

TfrmAppMultipleResult::~TfrmAppMultipleResult() = default;

void TfrmAppMultipleResult::Init()
{
    TfrmCustom::Init();
    LoadResStrings();
    {
        // Opening the dialog does not store the option.
        const QSignalBlocker blocker(chkFilter);
        chkFilter->setChecked(TdmBranding::GetScrewFilter());
    }
    InitGridView();
    InitFilter();
    FillGrid();
    ApplyFilter();
}

void TfrmAppMultipleResult::LoadResStrings()
{
    setWindowTitle(model::GetLanguageText(20000247));
    const QString note = model::CurrentCorrectionNote();
    lblCorrectionNote->setText(note);
    lblCorrectionNote->setVisible(!note.isEmpty());
    const std::pair<int, int> captions[] = {
        {gcLength, 20000022},      {gcMessages, 20000304}, {gcProofTimber, 20000365},
        {gcProofScrews, 20001053}, {gcCount, 20001054},
    };
    for (const auto& [column, id] : captions)
        grdResults->SetCaption(column, model::GetLanguageText(id));
    chkFilter->setText(model::GetLanguageText(20000248));
    btnOk->setText(model::GetLanguageText(20000123));
    btnCancel->setText(model::GetLanguageText(20000124));
}

void TfrmAppMultipleResult::InitGridView()
{
    grdResults->InitView();
}

void TfrmAppMultipleResult::InitFilter()
{
    grdResults->SetHideImplausible(false);
}

void TfrmAppMultipleResult::ApplyFilter()
{
    FocusCurrentResult();
    grdResults->SetHideImplausible(chkFilter->isChecked());
    grdResults->expandAll();
}

void TfrmAppMultipleResult::chkFilterClick()
{
    TdmBranding::SetScrewFilter(chkFilter->isChecked());
    ApplyFilter();
}

void TfrmAppMultipleResult::AddResult(const TMultipleResultRow& aRow)
{
    grdResults->AddResult(aRow);
}

bool TfrmAppMultipleResult::FocusResult(const QVariant& aResult)
{
    return grdResults->FocusResult(aResult);
}

QVariant TfrmAppMultipleResult::FocusedResult() const
{
    return grdResults->FocusedResult();
}

QStringList TfrmAppMultipleResult::VisibleRows() const
{
    return grdResults->VisibleRows();
}

void TfrmAppMultipleResult::SortByColumn(int aColumn, Qt::SortOrder aOrder)
{
    grdResults->SortByColumn(aColumn, aOrder);
}

} // namespace app
