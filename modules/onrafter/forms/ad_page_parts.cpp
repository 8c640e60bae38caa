// What the input pages of the on-rafter modules share beside the frame's page base.
#include "modules/onrafter/forms/ad_page_parts.h"

#include "app/widgets/number_edit.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

namespace modules::onrafter {

QLabel* AddPageHeader(app::TfrmCustom& aForm)
{
    return frame::AddPageHeader(aForm, {1.0, false, 0});
}

TfrmADPage::TfrmADPage(app::TSkarvelEditors& aEditors) : FPageEditors(aEditors)
{
    // The callback captures this, so a return from the drawing's editor always lands on this page.
    aEditors.OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

QVBoxLayout* TfrmADPage::AddHeaderAndBody()
{
    FpnlHeader = AddPageHeader(*this);
    return frame::AddPageBody(*this);
}

void TfrmADPage::GrafikEditExit(QWidget* aSender)
{
    // The sender's tag picks the page edit to rebind. A tag without a page edit only hides the
    // drawing's editor.
    const int tag = app::ControlTag(aSender);
    if (auto it = FEdits.find(tag); it != FEdits.end())
        FPageEditors.InitCxCurrencyEdit(it->second, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

// Returns null for tags the page has no edit for.
app::TNumberEdit* TfrmADPage::Editor(int aTag) const
{
    const auto it = FEdits.find(aTag);
    return it != FEdits.end() ? it->second : nullptr;
}

} // namespace modules::onrafter
