// The three input pages of the notch reinforcement module: members (beam and support), loads
// (support forces, partial factors, service and load-duration class, load distance) and screws
// (fixed type and length, arrangement, and the spacings of the chosen result).
#pragma once

#include "modules/reinforcement/forms/ak_page.h"

class QListWidget;

namespace modules::reinforcement {

// Beam 101 to 104, support 201 to 204; every length is drawn and changes the geometry (16).
class TfrmAKBauteile : public TfrmAKPage
{
public:
    TfrmAKBauteile();
    ~TfrmAKBauteile() override;

protected:
    void BindRow(int aTag, QWidget* aInput) override;
};

// 301 to 307; the load distance and the two loads are drawn. Code 8 (the design code changed) turns a
// "kurz / sehr kurz" that the new code does not offer into "sehr kurz", rebuilds the lists and
// recalculates.
class TfrmAKBelastung : public TfrmAKPage
{
public:
    TfrmAKBelastung();
    ~TfrmAKBelastung() override;

    void NotifyChange(int aLastChangedItem) override;

protected:
    void BindRow(int aTag, QWidget* aInput) override;
};

// 401 to 405 and the spacings of the current result. A change here only chooses again among the
// computed results (10), except the arrangement (9).
class TfrmAKSchrauben : public TfrmAKPage
{
public:
    TfrmAKSchrauben();
    ~TfrmAKSchrauben() override;

    void Init() override;
    // 11 binds the choice again for the chosen screw and shows its spacings; 401 and 402 drop the
    // length fix; every code updates which inputs are enabled.
    void NotifyChange(int aLastChangedItem) override;
    // The screw list and the length fix need the type fix, the length list the length fix.
    void UpdateVisibilities() override;
    // A click on a dimension of the screw row (501 to 503) clears the drawing's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    // The spacings of the current result, title and value row by row; empty without a result.
    void InitAbstaende() override;

    QListWidget* Abstaende() const { return FgtvAbstaende; }

protected:
    void BindRow(int aTag, QWidget* aInput) override;

private:
    QListWidget* FgtvAbstaende;
};

} // namespace modules::reinforcement
