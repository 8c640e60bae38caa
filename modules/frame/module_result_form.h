// The result panel of the modules on the module frame: the highest utilisations with a tick or a
// cross, the number of fasteners with the fastener's name, and the fastener's size.
#pragma once

#include "app/frame/custom_form.h"
#include "app/widgets/elided_label.h"

#include <cstdint>

class QLabel;

namespace modules::frame {

struct TResultView;

// What the panels of the modules differ in.
struct TResultPanelValues
{
    // The members column (notch reinforcement): its results carry a members' utilisation.
    bool MembersColumn = false;
    // The utilisation, count and size texts in the result font styles of the branding (general
    // connection).
    bool BoldResults = false;
    // The header of the fastener column: 20000052 "Schrauben", 20001047 "Verbindungsmittel".
    std::int32_t SchraubenHeaderTextId = 20000052;
};

// Columns side by side, each listing its items top to bottom: members (lblHolzHeader,
// lblHolzAuslastung, imgHolz), screws (lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben)
// and, at the right edge, the result (lblResultHeader, lblResultTyp, lblResultAnzahl). The
// screen tips of the members and the screws column show over any of their three controls for
// 10 seconds.
class TfrmModuleResult : public app::TfrmCustom
{
public:
    static constexpr int kScreenTipMs = 10000;

    explicit TfrmModuleResult(const TResultPanelValues& aValues);
    ~TfrmModuleResult() override;

    void Init() override;
    void LoadResStrings() override;
    // Shows a result; null when the position has no current result, which shows "-" with a cross
    // and neither count nor size.
    void UpdateResult(const TResultView* aResult);

    // The screen tips as they show: the heading in bold, the description below it.
    QString ScreenTipHolz() const { return FScreenTipHolz; }
    QString ScreenTipSchrauben() const { return FScreenTipSchrauben; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QLabel* AddLabel(const char* aName);
    void ShowUtilisation(QLabel* aText, QLabel* aImage, bool aShown, double aValue, bool aOK);

    TResultPanelValues FValues;
    QLabel* lblHolzHeader = nullptr;
    QLabel* lblHolzAuslastung = nullptr;
    QLabel* imgHolz = nullptr;
    QLabel* lblSchraubenHeader;
    QLabel* lblSchraubenAuslastung;
    QLabel* imgSchrauben;
    QLabel* lblResultHeader;
    // "count x name": the name shortened when the panel is narrower than the text.
    app::TElidedLabel* lblResultTyp;
    QLabel* lblResultAnzahl;
    QString FScreenTipHolz;
    QString FScreenTipSchrauben;
};

} // namespace modules::frame
