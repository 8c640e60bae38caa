// The screws page of the beam strengthening module: the user's fix of the screw type and, with the
// type fixed, of its length, the screw-in angle, and the spacings of the chosen result. A change here
// only chooses again among the computed results (code 10).
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"
#include "modules/frame/module_page_form.h"

#include <QSize>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPixmap;

namespace cad {
class TUniversalCADObject;
}

namespace app {
class TImageComboBox;
}

namespace modules::strengthening {

class TBAGraphic;

// The picture of a catalogue screw for its list: the file aImagePng of the shared images folder,
// fitted into aSize on a transparent ground. Only a plain file name ending in ".png" counts; any
// other name, or a file that is missing or no picture, gives an empty picture of that size. Each file
// is decoded once per run (app::FittedFolderPicture), however often the list is filled.
QPixmap ScrewListPicture(const QString& aImagePng, const QSize& aSize);

// The binding of the screw choice (tags 501 to 504 of model::ba::TBAControlTag) to the screw record
// of the current position, read afresh on every use.
class TBASchraubenEditors : public app::TSkarvelEditors
{
public:
    // The size of the pictures in the screw list.
    static constexpr QSize cPictureSize{120, 40};

    // The fix flags, set silently from the record.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;
    // The catalogue's screws for beam strengthening with their pictures; the stored one selected
    // silently (none when it is not offered).
    void InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag);
    // The lengths of the stored screw; a stored article of another screw gives way, silently, to the
    // screw's first one.
    void InitSchraubenLaenge(QComboBox* aComboBox, int aTag);

protected:
    // Another screw is stored, marked changed and queued with 10.
    void ImageComboBoxChange(QWidget* aSender) override;
    // Another length is stored, marked changed and queued with 10.
    void ComboBoxChange(QWidget* aSender) override;
    // Another fix is stored, marked changed and queued with 10.
    void CheckBoxClick(QWidget* aSender) override;
};

class TfrmBASchrauben : public frame::TfrmModulePage
{
public:
    TfrmBASchrauben();
    ~TfrmBASchrauben() override;

    // The module's drawing, not owned; set by the module form before Init.
    TBAGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(TBAGraphic* aGraphic) { FGraphic = aGraphic; }

    void PrepareForm() override;
    void InitEditors() override;
    void Init() override;
    // 11 binds the lists again for the chosen screw and shows its spacings (none without a current
    // result); 501 and 502 drop the length fix.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // The screw list and the length fix need the type fix, the length list the length fix.
    void UpdateVisibilities() override;
    // A click on a dimension of the screw layout (601 to 605) clears the drawing's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // The spacings of the current result, title and value row by row; empty without a result.
    void InitAbstaende() override;

    QCheckBox* chkSchraubenTyp() const { return FchkSchraubenTyp; }
    app::TImageComboBox* icbSchraubenTyp() const { return FicbSchraubenTyp; }
    QCheckBox* chkSchraubenLaenge() const { return FchkSchraubenLaenge; }
    QComboBox* cmbSchraubenLaenge() const { return FcmbSchraubenLaenge; }
    QListWidget* Abstaende() const { return FgtvAbstaende; }

private:
    std::unique_ptr<TBASchraubenEditors> FEditors;
    TBAGraphic* FGraphic = nullptr;
    QLabel* FpnlHeader = nullptr;
    QLabel* FlblAuswahlHeader = nullptr;
    QLabel* FlblVerschraubungHeader = nullptr;
    QLabel* FlblAbstaendeHeader = nullptr;
    QLabel* FliEinschraubwinkelLeft = nullptr;
    QLabel* FliEinschraubwinkelRight = nullptr;
    QCheckBox* FchkSchraubenTyp = nullptr;
    app::TImageComboBox* FicbSchraubenTyp = nullptr;
    QCheckBox* FchkSchraubenLaenge = nullptr;
    QComboBox* FcmbSchraubenLaenge = nullptr;
    QListWidget* FgtvAbstaende = nullptr;
};

} // namespace modules::strengthening
