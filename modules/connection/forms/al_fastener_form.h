// The fastener page of the general connection with screws: the user's fix of the screw type and
// length, the arrangement of the screws with their screw-in angle, the minimum of two screws, and
// the edge distances and spacings of the chosen result (tags 401, 402 and 407 to 411 of
// model::al::TALControlTag). The fastener page with nails (alnail_fastener_form.h) builds on it.
#pragma once

#include "modules/connection/forms/al_page.h"

#include <QPixmap>
#include <QSize>

#include <cstdint>

class QTableWidget;

namespace app {
class TImageComboBox;
}

namespace modules::connection {

struct TALFastenerField;

// What the fastener pages of the two modules differ in beside their lists.
struct TALFastenerValues
{
    const char* ObjectName = "frmALFastener";
    // The page's title: 20000052 "Schrauben".
    std::int32_t TitleId = 20000052;
    // The heading over the arrangement: 20000060 "Verschraubung".
    std::int32_t VerbindungHeaderId = 20000060;
    // The angle's caption (20000055 "Einschraubwinkel") and the minimum count's (20000898).
    std::int32_t WinkelTextId = 20000055;
    std::int32_t MindestanzahlTextId = 20000898;
    // The spacings' captions on timber plates, along and across the grain.
    std::int32_t Abstand0TextId = 20000178;
    std::int32_t Abstand90TextId = 20000177;
    // The names of the type fix, the type list, the length fix and the length list.
    const char* TypeCheckName = "chkSchraubenTyp";
    const char* TypeListName = "icbSchraubenTyp";
    const char* LengthCheckName = "chkSchraubenLaenge";
    const char* LengthListName = "cmbSchraubenLaenge";
    // The model filters (403 to 406) in the group lgFilter under the type list.
    bool ModelFilters = false;
};

// The picture of a catalogue fastener: the file of the shared images folder fitted into aSize,
// centred, on a transparent ground (app::FittedFolderPicture, decoded once per run). Only the plain
// name of a PNG file counts; anything else, or a missing file, gives an empty picture, or a null one
// with aNullWhenMissing.
QPixmap ALFastenerPicture(const QString& aImagePng, const QSize& aSize, bool aNullWhenMissing = false);

// The fixes of type and length only choose again among the designed results (10); the arrangement,
// the angle and the minimum count design again (9).
class TALFastenerEditors : public TALEditors
{
public:
    // The size of the pictures in the type list.
    static constexpr QSize cPictureSize{120, 40};

    TALFastenerEditors();

    // The fasteners offered (AddFastenerTypes); the stored type selected silently, none when it is
    // not offered.
    void InitFastenerTyp(app::TImageComboBox* aComboBox, int aTag);
    // The articles of the stored type (FastenerArticles), "%.0f mm". A stored length of another type gives
    // way to the type's first article; when the user had fixed it, the project is marked changed, so that the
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

    // The fix flag, the minimum count or the model filter of a check-box tag in the current position;
    // null for another tag or without a position.
    static bool* Flag(int aTag);

    // One length of a fastener type: its length in mm and the article's GUID.
    struct TArticleItem
    {
        double Length;
        QString GUID;
    };
    // Adds the fasteners the list offers: the screws suitable for this module with their pictures.
    virtual void AddFastenerTypes(app::TImageComboBox* aComboBox);
    // The articles of a type in catalogue order: those of the screw.
    virtual std::vector<TArticleItem> FastenerArticles(const QString& aTyp) const;
};

class TfrmALFastener : public TfrmALPage
{
public:
    TfrmALFastener() : TfrmALFastener(std::make_unique<TALFastenerEditors>(), TALFastenerValues{}) {}

    // 11 binds the type and length fixes again and refills the spacing grid; 401 and 402 release a
    // fixed length. Then the visibilities.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // A click on a construction of the screws' dimensions (501, 503, 504, 507, 508, 510) clears the
    // drawing's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // The spacing grid from the current result (CurrentField): caption and value rows by the
    // fastener and plate arrangement and the plates' material; empty without a current result.
    void InitAbstaende() override;
    // Type list and length fix only with the type fixed, the length list only with the length fixed,
    // the angle only for slanted screws; the grid as high as its rows.
    void UpdateVisibilities() override;

    app::TImageComboBox* TypeList() const;
    QTableWidget* SpacingGrid() const { return FGrid; }
    // The texts of the grid's rows, top to bottom.
    QStringList SpacingRows() const;

protected:
    TfrmALFastener(std::unique_ptr<TALFastenerEditors> aEditors, const TALFastenerValues& aValues);
    void BindRow(int aTag, QWidget* aInput) override;
    TALFastenerEditors& FastenerEditors() const;

    // The fastener field of the current position's current result; no spacings without one.
    virtual TALFastenerField CurrentField() const;

private:
    TALFastenerValues FValues;
    QTableWidget* FGrid;
};

} // namespace modules::connection
