// The three input pages of the notch reinforcement module: members (beam and support), loads
// (support forces, partial factors, service and load-duration class, load distance) and screws
// (fixed type and length, arrangement, and the spacings of the chosen result).
#pragma once

#include "modules/reinforcement/forms/ak_page.h"

namespace modules::reinforcement {

// Beam 101 to 104, support 201 to 204; every length is drawn and changes the geometry (16).
class TfrmAKBauteile : public TfrmAKPage
{
public:
    TfrmAKBauteile();
    ~TfrmAKBauteile() override;
};

// 301 to 307; the load distance and the two loads are drawn. Code 8 (the design code changed) turns a
// "kurz / sehr kurz" that the new code does not offer into "sehr kurz", rebuilds the lists and
// recalculates.
class TfrmAKBelastung : public TfrmAKPage
{
public:
    TfrmAKBelastung();
    ~TfrmAKBelastung() override;
};

// 401 to 405 and the spacings of the current result. A change here only chooses again among the
// computed results (10), except the arrangement (9).
class TfrmAKSchrauben : public TfrmReinforcementSchrauben
{
public:
    TfrmAKSchrauben();
    ~TfrmAKSchrauben() override;

protected:
    // a_E0 and a_E90, and a_S90 for more than one screw.
    std::vector<std::pair<std::int32_t, double>> SpacingRows() const override;
};

} // namespace modules::reinforcement
