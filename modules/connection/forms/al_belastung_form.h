// The loads page of the general connection with screws: the service class, the characteristic
// permanent and variable loads along x, y and z, the user's own partial factors and the load-duration
// class (tags 301 to 312 of model::al::TALControlTag). The page with nails
// (alnail_belastung_form.h) builds on it.
#pragma once

#include "modules/connection/forms/al_page.h"

class QLabel;

namespace modules::connection {

// Loads with two decimals in kN from 0 to 1000; partial factors with two decimals from 1.00 (the
// bound a project file is read with) to 5. A change queues its tag and 9; every commit queues 21.
class TALBelastungEditors : public TALEditors
{
public:
    // aServiceClasses: the service classes offered, from 1 up.
    explicit TALBelastungEditors(int aServiceClasses = 2);

    // The service classes (301) and the load-duration classes (312), the latter with
    // "short / very short" only under the German design code; the stored one selected silently, none
    // when it is not offered.
    void InitNutzungsklasse(QComboBox* aComboBox, int aTag);
    void InitKLED(QComboBox* aComboBox, int aTag);
    // The user's factor flags (305, 310), set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    void ComboBoxChange(QWidget* aSender) override;
    void CheckBoxClick(QWidget* aSender) override;

private:
    int FServiceClasses;
};

class TfrmALBelastung : public TfrmALPage
{
public:
    // Service classes 1 and 2.
    TfrmALBelastung() : TfrmALBelastung("frmALBelastung", 2) {}

    // 8: a "short / very short" class outside the German design code becomes "very short", the lists
    // are bound again and 9 is queued. 305 and 310: a factor the user does not give is the standard
    // one again (1.35, 1.5). Then the visibilities.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // The x rows for horizontal plates, the z rows for vertical ones. A load the arrangement does not
    // carry keeps its row while it is not zero, with the calculation's hint beside it, so that it is
    // never ignored unseen. The factors are editable only while their box is set.
    void UpdateVisibilities() override;

    // The hint under the row of an x or z load (302, 304, 307, 309); null for other tags.
    QLabel* Hint(int aTag) const;

protected:
    TfrmALBelastung(const char* aObjectName, int aServiceClasses);
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TALBelastungEditors& BelastungEditors() const;
    // The row of an x or z load in a group of its own with the hint under it.
    void AddDirectionRow(const char* aGroup, int aTag, const char* aName, int aCaptionId, bool aAlongX);
    // The check box of a factor with the factor's editor beside it.
    void AddFactorRow(int aCheckTag, const char* aCheckName, int aFactorTag, const char* aFactorName);

    struct TDirectionRow
    {
        int tag;
        bool alongX;
        QWidget* group;
        QLabel* hint;
    };
    std::vector<TDirectionRow> FDirectionRows;
    app::TNumberEdit* FFactorStaendige = nullptr;
    app::TNumberEdit* FFactorVeraenderliche = nullptr;
};

} // namespace modules::connection
