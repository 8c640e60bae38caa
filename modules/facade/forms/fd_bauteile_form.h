// The members page of the facade module: the posts (section, spacing, strength class), the boarding
// and the insulation (manufacturer and description for the report, thickness, strength, modulus,
// density with its unit weight), coupled to the module's drawing.
#pragma once

#include "modules/facade/forms/fd_page.h"

namespace modules::facade {

// The binding of the members' inputs (tags 201 to 204, 301, 401 to 406 of model::fd::TFDControlTag).
class TFDBauteileEditors : public TFDEditors
{
public:
    TFDBauteileEditors();

    // The strength classes of the timber catalogue for the posts.
    void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag);
    // Manufacturer (401) and description (402) show the stored text; every change of the text is
    // stored as it is, without marking the project changed or recalculating: they are report texts.
    void InitCxTextEdit(QLineEdit* aTextEdit, int aTag) override;

protected:
    void TextEditChange(QWidget* aSender) override;
    QString* Festigkeitsklasse(int aTag) const override;
};

class TfrmFDBauteile : public TfrmFDPage
{
public:
    TfrmFDBauteile();

    // The insulation's heading is the brand's.
    void LoadResStrings() override;
    // 9 shows the density's unit weight again; geometric tags highlight their dimension.
    void NotifyChange(int aLastChangedItem) override;
    // The density's unit weight beside it: "(≈ 0.50 kN/m³)" for 50 kg/m³.
    void UpdateVisibilities() override;

    QLabel* lblRohdichteDaemmstoff() const { return FlblRohdichteDaemmstoff; }
    QLineEdit* Text(int aTag) const;

protected:
    void BindRow(int aTag, QWidget* aInput) override;

private:
    TFDBauteileEditors& BauteileEditors() const;

    QLabel* FlblDaemmstoffHeader = nullptr;
    QLabel* FlblRohdichteDaemmstoff = nullptr;
};

} // namespace modules::facade
