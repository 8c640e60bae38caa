// The battens page of the facade module: section and strength class of the counter battens, section,
// spacing and strength class of the supporting battens, coupled to the module's drawing.
#pragma once

#include "modules/facade/forms/fd_page.h"

namespace modules::facade {

// The binding of the battens' inputs (tags 501 to 503 and 601 to 604 of model::fd::TFDControlTag).
class TFDLattungEditors : public TFDEditors
{
public:
    TFDLattungEditors();

    // The strength classes of the timber catalogue for each kind of batten.
    void InitFestigkeitsklasseKonterlattung(QComboBox* aComboBox, int aTag);
    void InitFestigkeitsklasseTraglattung(QComboBox* aComboBox, int aTag);

protected:
    QString* Festigkeitsklasse(int aTag) const override;
};

class TfrmFDLattung : public TfrmFDPage
{
public:
    TfrmFDLattung();

protected:
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TFDLattungEditors& LattungEditors() const;
};

} // namespace modules::facade
