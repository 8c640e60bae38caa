// The fastener page of the modules that design a pair of shear and suction fasteners (on-rafter
// screws and nails, facade): the user fixes the type and length of the shear and the suction
// fasteners or leaves them to the final choice, asks for the same fastener in both rows, and sets
// the shear row's angle. A module's editors say where its fastener record is and what its
// catalogue offers.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"
#include "model/project/field_limits.h"
#include "modules/frame/page_layout.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPixmap;
class QSize;

namespace app {
class TImageComboBox;
class TNumberEdit;
} // namespace app

namespace modules::frame {

// The fields of the fastener record of a position; row 0 is the shear row, row 1 the suction row.
struct TFastenerFields
{
    bool* useSame = nullptr;
    std::array<bool*, 2> isUserTyp{};
    std::array<QString*, 2> typ{};
    std::array<bool*, 2> isUserLaenge{};
    std::array<QString*, 2> laenge{};
    std::int32_t* winkelSchub = nullptr;
};

// A type of the catalogue as the picture list shows it, and a length of a type.
struct TFastenerType
{
    QString guid;
    QString description;
    QString imagePng; // a file name in the shared images folder; empty for none
};
struct TFastenerArticle
{
    QString guid;
    double length = 0; // mm
};

// The binding of the fastener page's controls (tags 801 to 810) to the fastener record of the
// current position; a module's editors say where the record is and what its catalogue offers.
class TSchubSogFastenerEditors : public app::TSkarvelEditors
{
public:
    // The record of the current position; none without one.
    virtual std::optional<TFastenerFields> Fields() const = 0;
    // The types of the catalogue suitable for the module, in catalogue order.
    virtual std::vector<TFastenerType> Types() const = 0;
    // The articles of the type that can be supplied, in catalogue order.
    virtual std::vector<TFastenerArticle> Articles(const QString& aTypeGUID) const = 0;
    // The shear angles the editor takes, degrees: the limits of the fastener record's field.
    virtual model::TValueRange WinkelRange() const = 0;
    // Whether a length put in place of one the type does not have marks the project changed.
    virtual bool MarkFirstLengthChanged() const { return true; }

    // The picture list of a row's types, the stored type selected silently; the list is not bound
    // through the framework: a pick runs ScrewTypeChange.
    void InitSchubSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag);
    void InitSogSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag);
    // The lengths of a row's type, the stored length selected silently. A stored length the type
    // does not have becomes the first length (marked changed when MarkFirstLengthChanged says so);
    // a type without lengths leaves the stored length as it is.
    void InitSchubSchraubenLaenge(QComboBox* aComboBox, int aTag);
    void InitSogSchraubenLaenge(QComboBox* aComboBox, int aTag);
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;
    void InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag) override;

    // A type picked in a row's list: stored, marked changed and queued with 10.
    void ScrewTypeChange(app::TImageComboBox* aSender);

protected:
    // Another state of a box is stored, marked changed and queued with 10.
    void CheckBoxClick(QWidget* aSender) override;
    // Another length is stored, marked changed and queued with 10.
    void ComboBoxChange(QWidget* aSender) override;
    void CurrencyEditEnter(QWidget* aSender) override;
    // An angle typed and changed is stored, marked changed and queued with 9 and 16. An angle left
    // untyped stays as stored, also one beyond the editor's limits.
    void CurrencyEditExit(QWidget* aSender) override;

private:
    void InitTyp(app::TImageComboBox* aImageComboBox, int aTag, int aRow);
    void InitLaenge(QComboBox* aComboBox, int aTag, int aRow);

    bool FWinkelTyped = false;
};

class TfrmSchubSogFastener : public app::TfrmCustom
{
public:
    ~TfrmSchubSogFastener() override;

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    void UpdateVisibilities() override;
    // 11 shows the chosen fasteners; a new type or type fix of a row releases its length fix.
    void NotifyChange(int aLastChangedItem) override;

    QCheckBox* CheckBox(int aTag) const;
    app::TImageComboBox* TypeList(int aTag) const;
    QComboBox* LengthList(int aTag) const;
    app::TNumberEdit* edEinschraubwinkelSchubSchrauben() const { return FedWinkel; }
    QWidget* liEinschraubwinkelSchubSchrauben() const { return FliWinkel; }
    QLabel* liEinschraubwinkelSogSchraubenRight() const { return FliWinkelSogRight; }

protected:
    // The texts of a module: the header, the same-fastener box, the two row headings, the type and
    // length fix captions and the angle caption.
    struct TTexts
    {
        QString header, useSame, headingSchub, headingSog, typ, laenge, winkel;
    };
    TfrmSchubSogFastener(std::unique_ptr<TSchubSogFastenerEditors> aEditors, bool aWhite);
    virtual TTexts Texts() const = 0;
    // The angle can be edited (screws) or is fixed (nails).
    virtual bool WinkelEditable() const = 0;
    // The look of the header panel: the on-rafter pages' by default.
    virtual THeaderLook HeaderLook() const { return {1.0, false, 0}; }

private:
    void ReleaseLaenge(int aRow);

    std::unique_ptr<TSchubSogFastenerEditors> FEditors;
    bool FWhite;
    QLabel* FpnlHeader = nullptr;
    std::array<QLabel*, 2> FHeadings{};
    std::map<int, QCheckBox*> FChecks;
    std::map<int, app::TImageComboBox*> FTypes;
    std::map<int, QComboBox*> FLengths;
    app::TNumberEdit* FedWinkel = nullptr;
    QWidget* FliWinkel = nullptr;
    QLabel* FlblWinkelSchub = nullptr;
    QLabel* FlblWinkelSog = nullptr;
    QLabel* FliWinkelSogRight = nullptr;
};

// The screws of the catalogue offered for insulation fastening (TScrew::SuitableIS), in catalogue
// order, and the articles of a screw, in catalogue order.
std::vector<TFastenerType> SuitableISScrewTypes();
std::vector<TFastenerArticle> ScrewArticlesOf(const QString& aScrewGUID);

// The picture of a type in a list of pictures of aSize: a plain file name ending in ".png" in the
// shared images folder, fitted proportionally and centred on a transparent picture; a null picture
// for any other name and for a file that is missing or no picture. Each file is decoded once per run.
QPixmap FastenerTypePicture(const QString& aImagePng, const QSize& aSize);

} // namespace modules::frame
