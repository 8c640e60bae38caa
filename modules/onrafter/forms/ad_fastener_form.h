// The fastener page of the on-rafter modules: the user fixes the type and length of the shear and
// the suction fasteners or leaves them to the final choice, asks for the same fastener in both
// rows, and sets the shear row's angle. TfrmADFastener works on the screws of the screw position,
// TfrmADNailFastener on the nails of the nail position.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"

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

namespace app {
class TImageComboBox;
class TNumberEdit;
} // namespace app

namespace modules::onrafter {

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
class TADCommonFastenerEditors : public app::TSkarvelEditors
{
public:
    // The record of the current position; none without one.
    virtual std::optional<TFastenerFields> Fields() const = 0;
    // The types of the catalogue suitable for the module, in catalogue order.
    virtual std::vector<TFastenerType> Types() const = 0;
    // The articles of the type that can be supplied, in catalogue order.
    virtual std::vector<TFastenerArticle> Articles(const QString& aTypeGUID) const = 0;
    // The largest shear angle the editor takes, degrees.
    virtual int MaxWinkel() const = 0;

    // The picture list of a row's types, the stored type selected silently; the list is not bound
    // through the framework: a pick runs ScrewTypeChange.
    void InitSchubSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag);
    void InitSogSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag);
    // The lengths of a row's type, the stored length selected silently. A stored length the type
    // does not have becomes the first length, and the project is marked changed.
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

class TADFastenerEditors : public TADCommonFastenerEditors
{
public:
    std::optional<TFastenerFields> Fields() const override;
    std::vector<TFastenerType> Types() const override;
    std::vector<TFastenerArticle> Articles(const QString& aTypeGUID) const override;
    int MaxWinkel() const override { return 60; }
};

// Nails supplied on request only are not offered.
class TADNailFastenerEditors : public TADCommonFastenerEditors
{
public:
    std::optional<TFastenerFields> Fields() const override;
    std::vector<TFastenerType> Types() const override;
    std::vector<TFastenerArticle> Articles(const QString& aTypeGUID) const override;
    int MaxWinkel() const override { return 70; }
};

class TfrmADCommonFastener : public app::TfrmCustom
{
public:
    ~TfrmADCommonFastener() override;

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
    TfrmADCommonFastener(std::unique_ptr<TADCommonFastenerEditors> aEditors, bool aWhite);
    virtual TTexts Texts() const = 0;
    // The angle can be edited (screws) or is fixed (nails).
    virtual bool WinkelEditable() const = 0;

private:
    void ReleaseLaenge(int aRow);

    std::unique_ptr<TADCommonFastenerEditors> FEditors;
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

class TfrmADFastener : public TfrmADCommonFastener
{
public:
    TfrmADFastener();

protected:
    TTexts Texts() const override;
    bool WinkelEditable() const override { return true; }
};

class TfrmADNailFastener : public TfrmADCommonFastener
{
public:
    TfrmADNailFastener();

protected:
    TTexts Texts() const override;
    bool WinkelEditable() const override { return false; }
};

} // namespace modules::onrafter
