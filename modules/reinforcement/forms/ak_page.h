// The editors of the notch reinforcement input pages: every control of the notch position bound by
// its tag (model::ak::TAKControlTag).
#pragma once

#include "model/positions/reinforcement/ak_position.h"
#include "modules/reinforcement/forms/reinforcement_page.h"

#include <vector>

namespace modules::reinforcement {

// The number fields of the notch position: lengths in whole millimetres, loads in kN and partial
// factors with two decimals. The lower bounds are those the project-file reader keeps: the sizes it
// requires positive start at 1 mm, distances, overhang and loads at 0, partial factors at 1.00.
std::vector<frame::TNumberField<model::TAKPosition>> AKNumberFields();

// The binding of every control of the notch pages to the current position: the number fields from
// AKNumberFields, the lists (strength class 104, service class 302, load duration 307, screw type
// 402, screw length 404, arrangement 405) and the fix flags (401, 403).
class TAKEditors : public TReinforcementEditors<model::TAKPosition>
{
public:
    TAKEditors();

    void InitFestigkeitsklasse(QComboBox* aComboBox, int aTag);
    // "oben", "unten"; a stored value not in the list gives way to the first entry.
    void InitAnordnung(QComboBox* aComboBox, int aTag);

protected:
    QString* Festigkeitsklasse(int aTag) const override;
    // 405 stores a different entry and queues 9; the rest through the base.
    void ComboBoxChange(QWidget* aSender) override;
};

} // namespace modules::reinforcement
