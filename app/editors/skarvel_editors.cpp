// The editor binding over the project.
#include "app/editors/skarvel_editors.h"

#include "app/widgets/image_combo_box.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QVariant>

namespace app {

model::TSkarvelProject* TSkarvelEditors::Project()
{
    // Null when the data module or its project is missing. Every method here then does nothing.
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

void TSkarvelEditors::SetChanged()
{
    if (auto* project = Project())
        project->SetChanged(true);
}

void TSkarvelEditors::DoValueChanged(int aTag)
{
    if (auto* project = Project())
        project->SetLastChangedItem(aTag);
}

int TSkarvelEditors::GetItemIndex(const TImageComboBox* aImageComboBox, const QVariant& aValue)
{
    return aImageComboBox != nullptr ? aImageComboBox->IndexOfValue(aValue) : -1;
}

void TSkarvelEditors::CurrencyEditEnter(QWidget* aSender)
{
    TCustomEditors::CurrencyEditEnter(aSender);
    // Runs after the base, so OnEditEnter comes first. true marks the queued tag as a user action,
    // which the tests see as "11 1".
    if (auto* project = Project())
        project->QueueNotifyChange(ControlTag(aSender), true);
}

void TSkarvelEditors::ComponentChange(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

} // namespace app
