// The three input pages of the notch reinforcement module: members (beam and support), loads
// (support forces, partial factors, service and load-duration class, load distance) and screws
// (fixed type and length, arrangement, and the spacings of the chosen result).
#pragma once

#include "modules/reinforcement/forms/ak_page.h"

namespace modules::reinforcement {

// Beam 101 to 104, support 201 to 204; every length is drawn and changes the geometry (16).
class TfrmAKBauteile : public TfrmReinforcementPage
{
public:
    TfrmAKBauteile();
    ~TfrmAKBauteile() override;

protected:
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TAKEditors& AKEditors() const;
};

// 301 to 307; the load distance and the two loads are drawn. Code 8 (the design code changed) turns a
// "kurz / sehr kurz" that the new code does not offer into "sehr kurz", rebuilds the lists and
// recalculates.
class TfrmAKBelastung : public TfrmReinforcementPage
{
public:
    TfrmAKBelastung();
    ~TfrmAKBelastung() override;

    void NotifyChange(int aLastChangedItem) override;

protected:
    void BindRow(int aTag, QWidget* aInput) override;
};

// 401 to 405 and the spacings of the chosen result. The arrangement recalculates (9).
class TfrmAKSchrauben : public TfrmReinforcementSchrauben
{
public:
    TfrmAKSchrauben();
    ~TfrmAKSchrauben() override;

protected:
    void BindRow(int aTag, QWidget* aInput) override;
    // The end distance, the edge distance and, for more than one screw, the spacing.
    void FillAbstaende() override;
};

} // namespace modules::reinforcement
