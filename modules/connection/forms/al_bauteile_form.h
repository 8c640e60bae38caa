// The members page of the general connection with screws: the beam's cross-section, its distances
// to the ends of the side plates and its strength class; the side plates' arrangement,
// cross-section, distances, material and strength class (tags 101 to 105 and 201 to 209 of
// model::al::TALControlTag). The page with nails (alnail_bauteile_form.h) builds on it.
#pragma once

#include "modules/connection/forms/al_page.h"

namespace modules::connection {

// What the members pages of the two modules differ in.
struct TALBauteileValues
{
    const char* ObjectName = "frmALBauteile";
    // Only the strength classes of at least this density (kg/m³) are offered; 0 offers all.
    double MinRohdichte = 0;
    // The split-prone check boxes of the beam (106) and the plates (210), each under its strength
    // class.
    bool Spaltgefaehrdet = false;
};

// Sizes and distances are whole millimetres up to 2500: a typed fraction is cut off. Sizes are at
// least 1 mm and distances at least 0, the bounds a project file is read with, so that a saved value
// opens unchanged. A change queues its tag and 9, and 16 where the geometry changes; every commit
// queues 21.
class TALBauteileEditors : public TALEditors
{
public:
    explicit TALBauteileEditors(double aMinRohdichte = 0);

    // The arrangement (201) and the material (208) of the side plates; the stored one selected
    // silently.
    void InitAnordnung(QComboBox* aComboBox, int aTag);
    void InitMaterialSeitenlaschen(QComboBox* aComboBox, int aTag);
    // The strength classes of the beam (105) and the plates (209): the catalogue's classes, the stored
    // one selected silently whatever its letter case (none when the catalogue lacks it; the record
    // keeps its text until another is chosen).
    void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag);
    // The split-prone flags (106, 210), set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    double StoredValue(const TField& aField, double aTyped) const override;
    QString* Festigkeitsklasse(int aTag) const override;
    void ComboBoxChange(QWidget* aSender) override;
    // A split-prone flag that differs from the record: stored, marked changed, 9.
    void CheckBoxClick(QWidget* aSender) override;

private:
    double FMinRohdichte;
};

class TfrmALBauteile : public TfrmALPage
{
public:
    TfrmALBauteile() : TfrmALBauteile(TALBauteileValues{}) {}

    void InitEditors() override;
    // The distances above and below only for vertical plates, left and right only for horizontal
    // ones, the plates' strength class only for timber plates; hidden values stay in the record.
    void UpdateVisibilities() override;

protected:
    explicit TfrmALBauteile(const TALBauteileValues& aValues);
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TALBauteileEditors& BauteileEditors() const;
    void AddSpaltgefaehrdet(int aTag, const char* aName);

    TALBauteileValues FValues;
};

} // namespace modules::connection
