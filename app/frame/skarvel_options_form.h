// The options dialog: the recommended combination coefficients psi2 of EN 1990. Its command is
// hidden in this edition.
#pragma once

#include "app/frame/custom_form.h"

class QLabel;
class QPushButton;

namespace app {

class TfrmSkarvelOptions : public TfrmCustom
{
public:
    explicit TfrmSkarvelOptions(QWidget* aParent = nullptr);
    ~TfrmSkarvelOptions() override;

    void Init() override;
    void LoadResStrings() override;

    // Creates the dialog, shows it modally over aParent and frees it; nothing is stored.
    static void Execute(QWidget* aParent);

    // The recommended psi2 of EN 1990 Table A1.1 for an action category: 0 A residential,
    // 1 B offices, 2 C congregation, 3 D shopping, 4 E storage, 5 F traffic up to 30 kN, 6 G traffic
    // from 30 to 160 kN, 7 H roofs, 8 snow in Finland, Iceland, Norway and Sweden, 9 snow at sites
    // above 1000 m, 10 snow at sites up to 1000 m, 11 wind, 12 temperature; 0 for any other number.
    static double GetKombinationsbeiwert_psi_2(int aEinwirkung);

    QLabel* lblTop;
    QWidget* liMain;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

} // namespace app
