// The battens page of the on-rafter modules: section, spacing and strength class of the counter
// battens and the roof battens of the current position, coupled to the module's drawing. One
// implementation serves the screw module (TfrmADLattung) and the nail module (TfrmADNailLattung).
#pragma once

#include "app/frame/custom_form.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <map>
#include <memory>

class QComboBox;
class QLabel;

namespace cad {
class TUniversalCADObject;
}

namespace app {
class TNumberEdit;
}

namespace modules::onrafter {

class TADCommonGraphic;

// The binding of the battens' editors (tags 501 to 503 and 601 to 604) to the current position's
// records, which aPosition reads afresh on every use: whole millimetres within the limits of the tag;
// a changed value is stored, marked changed and queued with 9 and 16, 21 following in every case;
// another strength class is stored, marked changed and queued with 9.
class TADCommonLattungEditors : public TADNumberFieldEditors
{
public:
    // aMinRohdichte: the least density of the timber grades the strength-class lists offer (0: all).
    TADCommonLattungEditors(TPositionProc aPosition, double aMinRohdichte);

    // The strength classes of the timber catalogue in its order, the layer's selected silently
    // (compared without regard to case; none when it is not in the list).
    void InitFestigkeitsklasseKonterlattung(QComboBox* aComboBox, int aTag);
    void InitFestigkeitsklasseDachlattung(QComboBox* aComboBox, int aTag);

protected:
    QString* Festigkeitsklasse(int aTag) const override;

private:
    double FMinRohdichte;
};

class TfrmADCommonLattung : public TfrmADPage
{
public:
    ~TfrmADCommonLattung() override;

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    // The number tags highlight their dimension.
    void NotifyChange(int aLastChangedItem) override;
    // A click on a dimension of a number tag opens the drawing's editor for it.
    void CadSelected(cad::TUniversalCADObject* aConstruction);

    QComboBox* Festigkeitsklasse(int aTag) const;

protected:
    explicit TfrmADCommonLattung(std::unique_ptr<TADCommonLattungEditors> aEditors);

private:
    std::unique_ptr<TADCommonLattungEditors> FEditors;
    QLabel* FlblKonterlattungHeader = nullptr;
    QLabel* FlblDachlattungHeader = nullptr;
    std::map<int, QComboBox*> FCombos;
};

class TfrmADLattung : public TfrmADCommonLattung
{
public:
    TfrmADLattung();
};

// The nail module offers timber grades of a density of at least 350 only.
class TfrmADNailLattung : public TfrmADCommonLattung
{
public:
    TfrmADNailLattung();
};

} // namespace modules::onrafter
