// The module chooser of this edition: four cards (general connection and on-rafter insulation,
// each with screws and with nails), of which those whose module the program links are shown.
#pragma once

#include "app/frame/select_app_form.h"
#include "model/project/skarvel_position.h"

#include <vector>

namespace app {

class TfrmBrandingSelectApp : public TfrmSelectApp
{
public:
    struct TCard
    {
        model::TSkarvelApplication Application;
        int ConstructionTextId; // "General connection", "On-rafter insulation"
        int FastenerTextId;     // "Screws", "Nails"
    };
    // The edition's cards in their order.
    static const std::vector<TCard>& EditionCards();

    explicit TfrmBrandingSelectApp(QWidget* aParent = nullptr);
    ~TfrmBrandingSelectApp() override;

    // The cards shown: those of the edition whose module is registered, in the edition's order.
    const std::vector<TCard>& Cards() const { return FCards; }
    // The caption of a card in the current language: "construction - fastener".
    QString CardCaption(int aIndex) const;

    void glvApplicationCustomDrawRecordCaption(QPainter& aPainter, const QRect& aRect, int aIndex,
                                               bool aFocused, bool& aDone) override;
    void SetApplication() override;

private:
    std::vector<TCard> FCards;
};

} // namespace app
