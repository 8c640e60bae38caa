// The editor binding over the project: the control just changed becomes the project's last changed
// item, SetChanged marks the project changed, and entering a number field queues its tag (which
// highlights its construction in the drawing). The editors of the modules and dialogs derive from it.
#pragma once

#include "app/editors/custom_editors.h"

namespace model {
class TSkarvelProject;
}

namespace app {

class TImageComboBox;

class TSkarvelEditors : public TCustomEditors
{
public:
    // The project of the data module, or null.
    static model::TSkarvelProject* Project();

    // The project's SetChanged(true): queues its last changed item as a user action.
    void SetChanged() override;
    // Only records the tag as the project's last changed item; queues nothing.
    void DoValueChanged(int aTag) override;

    // The index of the first item whose value, as text, equals aValue (letter case counts); -1.
    static int GetItemIndex(const TImageComboBox* aImageComboBox, const QVariant& aValue);

protected:
    void CurrencyEditEnter(QWidget* aSender) override;
    // Any control: DoValueChanged with its tag.
    void ComponentChange(QWidget* aSender);
};

} // namespace app
