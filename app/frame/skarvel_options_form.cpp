// The options dialog.
#include "app/frame/skarvel_options_form.h"

#include "app/frame/modal_form.h"
#include "model/get_resources.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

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
    const QList<QPushButton*> buttons =
        AddDialogButtons(*this, true, {{"btnOk", objectstore::mrOk}, {"btnCancel", objectstore::mrCancel}});
    btnOk = buttons[0];
    btnCancel = buttons[1];
    for (QPushButton* button : buttons)
        button->setFixedSize(75, 25);
    // The window's minimum of 450 x 525 counts its title bar; the client area keeps 450 x 497.
    setMinimumSize(450, 497);
    resize(695, 497);
}

TfrmSkarvelOptions::~TfrmSkarvelOptions() = default;

void TfrmSkarvelOptions::Init()
{
    TfrmCustom::Init();
    LoadResStrings();
}

void TfrmSkarvelOptions::LoadResStrings()
{
    TfrmCustom::LoadResStrings();
    setWindowTitle(model::GetLanguageText(20000320));
    lblTop->setText(model::GetLanguageText(20000321));
    btnOk->setText(model::GetLanguageText(20000123));
    btnCancel->setText(model::GetLanguageText(20000124));
}

void TfrmSkarvelOptions::Execute(QWidget* aParent)
{
    const auto form = TfrmCustom::Create<TfrmSkarvelOptions>();
    form->Init();
    ShowModalForm(*form, aParent);
}

double TfrmSkarvelOptions::GetKombinationsbeiwert_psi_2(int aEinwirkung)
{
    // EN 1990:2002 + A1:2005, Table A1.1, column psi2.
    switch (aEinwirkung) {
    case 0: // category A, domestic and residential areas
    case 1: // category B, office areas
    case 6: // category G, traffic area, 30 kN < vehicle weight <= 160 kN
        return 0.3;
    case 2: // category C, congregation areas
    case 3: // category D, shopping areas
    case 5: // category F, traffic area, vehicle weight <= 30 kN
        return 0.6;
    case 4: // category E, storage areas
        return 0.8;
    case 8: // snow loads in Finland, Iceland, Norway and Sweden
    case 9: // snow loads at other CEN member states, sites above 1000 m a.s.l.
        return 0.2;
    default: // category H roofs, snow at sites up to 1000 m, wind, temperature
        return 0.0;
    }
}

} // namespace app
