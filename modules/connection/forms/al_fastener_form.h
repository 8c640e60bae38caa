// The fastener page of the general connection with screws: the user's fix of the screw type and
// length, the arrangement of the screws with their screw-in angle, the minimum of two screws, and
// the edge distances and spacings of the chosen result (tags 401, 402 and 407 to 411 of
// model::al::TALControlTag).
#pragma once

#include "modules/connection/forms/al_page.h"

#include <QSize>

class QTableWidget;

namespace app {
class TImageComboBox;
}

namespace modules::connection {

// The fixes of type and length only choose again among the designed results (10); the arrangement,
// the angle and the minimum count design again (9).
class TALFastenerEditors : public TALEditors
{
public:
    // The size of the pictures in the type list.
    static constexpr QSize cPictureSize{120, 40};

    TALFastenerEditors();

    // The screws suitable for this module with their pictures; the stored type selected silently,
    // none when it is not offered.
    void InitFastenerTyp(app::TImageComboBox* aComboBox, int aTag);
    // The articles of the stored type, "%.0f mm". A stored length of another type gives way to the
    // type's first article; when the user had fixed it, the project is marked changed, so that the
    // new length is saved.
    void InitFastenerLaenge(QComboBox* aComboBox, int aTag);
    // Straight and slanted; a stored crossed arrangement becomes straight, silently.
    void InitAnordnung(QComboBox* aComboBox, int aTag);
    // The fix flags and the minimum count, set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;
    // The angle (410): whole degrees from 30 to 60; the base's number fields otherwise.
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override;

protected:
    void ImageComboBoxChange(QWidget* aSender) override;
    void ComboBoxChange(QWidget* aSender) override;
    void CheckBoxClick(QWidget* aSender) override;
    void CurrencyEditExit(QWidget* aSender) override;
};

class TfrmALFastener : public TfrmALPage
{
public:
    TfrmALFastener();

    // 11 binds the type and length fixes again and refills the spacing grid; 401 and 402 release a
    // fixed length. Then the visibilities.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // A click on a construction of the screws' dimensions (501, 503, 504, 507, 508, 510) clears the
    // drawing's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // The spacing grid from the current result: caption and value rows by the screw and plate
    // arrangement and the plates' material; empty without a current result.
    void InitAbstaende() override;
    // Type list and length fix only with the type fixed, the length list only with the length fixed,
    // the angle only for slanted screws; the grid as high as its rows.
    void UpdateVisibilities() override;

    app::TImageComboBox* TypeList() const;
    QTableWidget* SpacingGrid() const { return FGrid; }
    // The texts of the grid's rows, top to bottom.
    QStringList SpacingRows() const;

protected:
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TALFastenerEditors& FastenerEditors() const;

    QTableWidget* FGrid;
};

} // namespace modules::connection
