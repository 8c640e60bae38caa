// The three input pages of the support reinforcement module: members (beam, load-distribution plate,
// support), loads (service class, load distance, support forces, load duration, the user's k_c,90)
// and screws (fixed type and length, the least distances from the support edges, and the spacings of
// the chosen result), with the editors that bind them to the support position by tag
// (model::av::TAVControlTag).
#pragma once

#include "model/positions/reinforcement/av_position.h"
#include "modules/reinforcement/forms/reinforcement_page.h"

namespace modules::reinforcement {

// The number fields of the support position. Whole millimetres for the sizes and distances, kN for
// the loads, two decimals for the partial factors and k_c,90. The lower bounds are those the
// project-file reader keeps: partial factors from 1.00, the least distances from the support edges
// (506, 507) from 0.
std::vector<frame::TNumberField<model::TAVPosition>> AVNumberFields();

// The binding of every control of the support pages: the number fields, the lists (strength class
// 103, support kind 301, service class 402, load duration 407, screw type 502, screw length 504) and
// the flags (350 the user's k_c,90, 501 and 503 the screw fixes).
class TAVEditors : public TReinforcementEditors<model::TAVPosition>
{
public:
    TAVEditors();

    // The support kinds "Zwischenauflager" and "Endauflager", selected by value.
    void InitOwnChoice(QComboBox* aComboBox, int aTag) override;

protected:
    // The whole-millimetre fields are truncated, except the least distance across the beam (507),
    // which keeps the value as entered.
    double StoredValue(const TField& aField, double aTyped) const override;
    bool* UserFlag(model::TAVPosition& aPosition, int aTag) const override;
    // 350 recalculates (9); the screw fixes choose again (10).
    std::int32_t FlagCode(int aTag) const override;
    // The support kind: a different entry stored, 9 and 16.
    void StoreChoice(model::TAVPosition& aPosition, int aTag, const QVariant& aValue) override;
};

// 101 to 304; every length is drawn and changes the geometry (16). The overhang shows only for an end
// support.
class TfrmAVBauteile : public TfrmReinforcementPage
{
public:
    TfrmAVBauteile();
    ~TfrmAVBauteile() override;

    void NotifyChange(int aLastChangedItem) override;
    void UpdateVisibilities() override;
};

// 401 to 407, then 350 and 351; the load distance and the two loads are drawn. Codes 9 and 11 bind
// k_c,90 again, so that it shows the value the calculation wrote; the edit is enabled only while the
// box is ticked.
class TfrmAVBelastung : public TfrmReinforcementPage
{
public:
    TfrmAVBelastung();
    ~TfrmAVBelastung() override;

    void NotifyChange(int aLastChangedItem) override;
    void UpdateVisibilities() override;

    QCheckBox* BeiwertKc90Box() const { return FchkBeiwertKc90; }

protected:
    // The box 350 stands beside the edit 351 and is bound just before it.
    void BindRow(int aTag, QWidget* aInput) override;

private:
    QCheckBox* FchkBeiwertKc90;
};

// 501 to 507 and the spacings of the chosen result.
class TfrmAVSchrauben : public TfrmReinforcementSchrauben
{
public:
    TfrmAVSchrauben();
    ~TfrmAVSchrauben() override;

protected:
    // The distance from the support edge (intermediate) or the end distance (end support), the
    // spacing along the grain for more than one row, the edge distance across, the spacing across
    // for more than one screw in a row.
    std::vector<std::pair<std::int32_t, double>> SpacingRows() const override;
};

} // namespace modules::reinforcement
