// The three input pages of the main and secondary beam joint module: members (main beam and
// secondary beam with its connection angle), loads (support forces, partial factors, service and
// load-duration class) and screws (fixed type and length, the fixed screw-in angle, and the spacings
// of the chosen result), with the editors that bind every control of the joint position by its tag
// (model::hn::THNControlTag).
#pragma once

#include "model/positions/reinforcement/hn_position.h"
#include "modules/reinforcement/forms/reinforcement_page.h"

#include <vector>

class QLabel;

namespace modules::reinforcement {

// The number fields of the joint position: member sizes in whole millimetres from 10 to 2500, the
// connection angle in whole degrees from 45 to 90 (the project-file reader's range), loads in kN and
// partial factors with two decimals, the factors from 1.00 as the reader keeps them.
std::vector<frame::TNumberField<model::THNPosition>> HNNumberFields();

// The number fields of HNNumberFields, the strength classes (103, 204), service class 301, load
// duration 306, screw type 402, screw length 404 and the fix flags (401, 403).
class THNEditors : public TReinforcementEditors<model::THNPosition>
{
public:
    THNEditors();

    // The joint's own list: the secondary beam's strength class (204).
    void InitOwnChoice(QComboBox* aComboBox, int aTag) override;
};

// Main beam 101 to 103, secondary beam 201 to 204; every number is drawn and changes the geometry.
class TfrmHNBauteile : public TfrmReinforcementPage
{
public:
    TfrmHNBauteile();
    ~TfrmHNBauteile() override;
};

// 301 to 306; the two loads are drawn. Code 8 (the design code changed) turns a "kurz / sehr kurz"
// that the new code does not offer into "sehr kurz", rebuilds the lists and recalculates.
class TfrmHNBelastung : public TfrmReinforcementPage
{
public:
    TfrmHNBelastung();
    ~TfrmHNBelastung() override;
};

// 401 to 404, the screw-in angle of 45 degrees and the spacings of the chosen result.
class TfrmHNSchrauben : public TfrmReinforcementSchrauben
{
public:
    // The screws cross at this angle to the joint face, whatever the screw.
    static constexpr int cEinschraubwinkel = 45;

    TfrmHNSchrauben();
    ~TfrmHNSchrauben() override;

    void LoadResStrings() override;

    QLabel* Einschraubwinkel() const { return FliEinschraubwinkelRight; }

protected:
    // The installation dimension, the distance of the crossing screws, the edge distance in the
    // secondary beam and, with more than one pair, the spacings across the secondary beam and along
    // the main beam.
    std::vector<std::pair<QString, double>> SpacingTexts() const override;
    std::vector<std::pair<std::int32_t, double>> SpacingRows() const override { return {}; }

private:
    QLabel* FliEinschraubwinkelRight;
};

} // namespace modules::reinforcement
