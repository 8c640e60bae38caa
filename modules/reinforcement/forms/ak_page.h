// What the three input pages of the notch reinforcement module share: the editors object that binds
// every control of the notch position by its tag (model::ak::TAKControlTag), and the page base on
// the reinforcement pages' base.
#pragma once

#include "model/positions/reinforcement/ak_position.h"
#include "modules/reinforcement/forms/reinforcement_page.h"

namespace modules::reinforcement {

class TAKGraphic;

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

    // "oben", "unten"; a stored value not in the list gives way to the first entry.
    void InitOwnChoice(QComboBox* aComboBox, int aTag) override;

protected:
    // The arrangement: a different entry stored, 9.
    void StoreChoice(model::TAKPosition& aPosition, int aTag, const QVariant& aValue) override;
};

// The base of the three pages.
class TfrmAKPage : public TfrmReinforcementPage
{
public:
    ~TfrmAKPage() override;

    TAKEditors& Editors() const { return static_cast<TAKEditors&>(BaseEditors()); }

protected:
    TfrmAKPage(int aTitleId, std::set<int> aDrawnTags);
};

} // namespace modules::reinforcement
