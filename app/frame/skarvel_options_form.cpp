// The options dialog.
#include "app/frame/skarvel_options_form.h"

#include "app/frame/modal_form.h"
#include "calculation/combination_factors.h"
#include "model/get_resources.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

// Builds a white dialog with a wrapped heading label, an empty content area that takes the spare
// height, and OK and Cancel buttons below.
TfrmSkarvelOptions::TfrmSkarvelOptions(QWidget* aParent) : TfrmCustom(aParent)
{
    setObjectName(QStringLiteral("frmSkarvelOptions"));
    SetWhiteBackground(*this);
    lblTop = new QLabel(this);
    lblTop->setObjectName(QStringLiteral("lblTop"));
    lblTop->setWordWrap(true);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(11, 11, 11, 11);
    top->addWidget(lblTop);
    lgMain()->addLayout(top);
    // The content area holds no control in this edition.
    liMain = new QWidget(this);
    liMain->setObjectName(QStringLiteral("liMain"));
    lgMain()->addWidget(liMain, 1);
    // Each button carries its result code. The returned list keeps the order given, so indexes 0
    // and 1 are OK and Cancel.
    const QList<QPushButton*> buttons =
        AddDialogButtons(*this, true, {{"btnOk", objectstore::mrOk}, {"btnCancel", objectstore::mrCancel}});
    btnOk = buttons[0];
    btnCancel = buttons[1];
    for (QPushButton* button : buttons)
        button->setFixedSize(75, 25);
    // The window's minimum of 450 x 525 counts its title bar; the client area keeps 450 x 497.
    setMinimumSize(450, 497);
    // The dialog opens wider than its minimum width, at the minimum height.
    resize(695, 497);
}

TfrmSkarvelOptions::~TfrmSkarvelOptions() = default;

void TfrmSkarvelOptions::Init()
{
    TfrmCustom::Init();
    LoadResStrings();
}

// Every caption comes from the language texts, so a second call relabels the open dialog.
void TfrmSkarvelOptions::LoadResStrings()
{
    TfrmCustom::LoadResStrings();
    setWindowTitle(model::GetLanguageText(20000320));
    lblTop->setText(model::GetLanguageText(20000321));
    btnOk->setText(model::GetLanguageText(20000123));
    btnCancel->setText(model::GetLanguageText(20000124));
}

// Init runs before the dialog is shown, so the captions are set when it appears.
void TfrmSkarvelOptions::Execute(QWidget* aParent)
{
    const auto form = TfrmCustom::Create<TfrmSkarvelOptions>();
    form->Init();
    ShowModalForm(*form, aParent);
}

// Forwards to the calculation unit; the form holds no coefficients of its own.
double TfrmSkarvelOptions::GetKombinationsbeiwert_psi_2(int aEinwirkung)
{
    return calculation::Kombinationsbeiwert_psi_2(aEinwirkung);
}

} // namespace app
