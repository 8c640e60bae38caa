// The result panel of the modules that design a pair of shear and suction fasteners (on-rafter
// screws and nails, facade): the higher utilisation of the members and of the fasteners of the pair
// with their verdict pictures, and the chosen shear and suction fasteners with their numbers. The
// panel keeps no data and asks the module for its current pair at every update.
#pragma once

#include "app/frame/custom_form.h"
#include "app/widgets/elided_label.h"

#include <cstdint>

class QLabel;

namespace modules::frame {

// What the panel shows of one current fastener result. Utilisations in percent.
struct TFastenerSummary
{
    bool IsPlausible = false;
    double MaxAuslastungHolz = 0;
    bool MaxAuslastungHolzOK = false;
    double MaxAuslastungFastener = 0;
    bool MaxAuslastungFastenerOK = false;
    std::int32_t Anzahl = 0; // model::cAnzahlNichtBerechenbar when not computable
    QString Name;            // the fastener's short name
    QString Size;            // "Ø 8.0 x 240 mm "
};

// Columns side by side: members (lblHolzHeader, lblHolzAuslastung, imgHolz), fasteners
// (lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben) and, at the right edge, the result
// (lblResultHeader over lblResultAnzahlSchub and lblResultAnzahlSog). The screen tips of the
// members and of the fasteners show over each of their three controls for 10 seconds.
class TfrmSchubSogResult : public app::TfrmCustom
{
public:
    static constexpr int kScreenTipMs = 10000;

    ~TfrmSchubSogResult() override;

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    // Shows the current pair of the position. While the module has no pair to show, the panel keeps
    // what it shows.
    void UpdateResult();

    QLabel* lblHolzHeader = nullptr;
    QLabel* lblHolzAuslastung = nullptr;
    QLabel* imgHolz = nullptr;
    QLabel* lblSchraubenHeader = nullptr;
    QLabel* lblSchraubenAuslastung = nullptr;
    QLabel* imgSchrauben = nullptr;
    QLabel* lblResultHeader = nullptr;
    // The fastener lines: count and size always whole, the product name shortened ("…", the whole line
    // as tool tip) when the panel is narrower than the line.
    app::TElidedLabel* lblResultAnzahlSchub = nullptr;
    app::TElidedLabel* lblResultAnzahlSog = nullptr;
    // The picture index each verdict image shows: 0 fulfilled, 1 not fulfilled.
    int ImageHolz() const { return FImageHolz; }
    int ImageSchrauben() const { return FImageSchrauben; }

protected:
    // aFastenerHeaderId: the text of the fastener column's header; aLinesAlways: the fastener
    // lines are written also when a result is not plausible.
    TfrmSchubSogResult(std::int32_t aFastenerHeaderId, bool aLinesAlways);

    // The module's current pair and whether the position's common result is plausible; false when
    // the panel has nothing to show.
    virtual bool CurrentPair(TFastenerSummary& aSchub, TFastenerSummary& aSog,
                             bool& aCommonPlausible) const = 0;

private:
    void ShowUtilisation(QLabel* aText, QLabel* aImage, int& aIndex, bool aShown, double aValue, bool aOK);

    std::int32_t FFastenerHeaderId;
    bool FLinesAlways;
    int FImageHolz = 1;
    int FImageSchrauben = 1;
};

// "12 x name / Ø 8.0 x 240 mm "; "-" in place of a count that is not computable.
QString FastenerLine(const TFastenerSummary& aResult);

} // namespace modules::frame
