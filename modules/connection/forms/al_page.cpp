// The base of the input pages of the general connection modules.
#include "modules/connection/forms/al_page.h"

#include "app/graphics/skarvel_graphic.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

namespace modules::connection {

model::TALPosition* CurrentALPosition()
{
    return frame::CurrentPositionAs<model::TALPosition>();
}

model::TALCommonPosition* CurrentALCommonPosition()
{
    return frame::CurrentPositionAs<model::TALCommonPosition>();
}

// The editors object is owned by the page, so the captured this outlives the callback; leaving the
// drawing's in-place editor then rebinds the page's own editor through GrafikEditExit.
TfrmALPage::TfrmALPage(std::unique_ptr<TALEditors> aEditors, int aTitleId, std::vector<int> aDrawnTags)
    : FEditors(std::move(aEditors)), FLayout(std::make_unique<frame::TPageLayout>(*this)),
      FDrawnTags(std::move(aDrawnTags))
{
    FLayout->SetTitleId(aTitleId);
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmALPage::~TfrmALPage() = default;

app::TNumberEdit* TfrmALPage::NewNumber(const char* aName)
{
    // The page is the Qt parent, so the edit is deleted with the page.
    auto* edit = new app::TNumberEdit(this);
    edit->setObjectName(QLatin1String(aName));
    return edit;
}

QComboBox* TfrmALPage::NewChoice(const char* aName)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(aName));
    return combo;
}

QCheckBox* TfrmALPage::NewCheck(const char* aName)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(aName));
    return box;
}

// LoadResStrings runs before InitEditors, and UpdateVisibilities runs last, so the visibilities
// are decided on inputs that are already bound.
void TfrmALPage::Init()
{
    frame::TfrmModulePage::Init();
    FLayout->ColourHeadings();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmALPage::LoadResStrings()
{
    frame::TfrmModulePage::LoadResStrings();
    FLayout->LoadResStrings();
}

void TfrmALPage::InitEditors()
{
    frame::TfrmModulePage::InitEditors();
    for (const frame::TPageLayout::TRow& row : FLayout->Rows())
        BindRow(row.tag, row.input);
}

void TfrmALPage::BindRow(int aTag, QWidget* aInput)
{
    // qobject_cast gives null for lists and check boxes, so only number edits are bound here and
    // the rest is left to the derived page's BindRow.
    if (auto* edit = qobject_cast<app::TNumberEdit*>(aInput))
        FEditors->InitCxCurrencyEdit(edit, aTag);
}

void TfrmALPage::ShowRow(QWidget* aRow, bool aShown)
{
    // isVisibleTo compares only the row's own state against its parent's, so a page that is not
    // yet shown still reports the row as shown or hidden.
    if (aRow != nullptr && aRow->isVisibleTo(aRow->parentWidget()) != aShown)
        aRow->setVisible(aShown);
}

void TfrmALPage::WidenToContents(QComboBox* aComboBox)
{
    // Clearing the minimum width and lifting the maximum width frees the box from the layout's
    // common width, so AdjustToContents can size it to its longest item.
    aComboBox->setMinimumWidth(0);
    aComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
    aComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

bool TfrmALPage::IsDrawn(int aTag) const
{
    return std::find(FDrawnTags.begin(), FDrawnTags.end(), aTag) != FDrawnTags.end();
}

void TfrmALPage::NotifyChange(int aLastChangedItem)
{
    // The highlight needs a drawing; without one, only the visibilities are updated.
    frame::TfrmModulePage::NotifyChange(aLastChangedItem);
    if (IsDrawn(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
    UpdateVisibilities();
}

void TfrmALPage::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // The construction's SortOrder is the tag of the value it draws, so only constructions whose
    // tag was given at construction open the editor.
    if (aConstruction == nullptr || FGraphic == nullptr || !IsDrawn(aConstruction->SortOrder()))
        return;
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmALPage::GrafikEditExit(QWidget* aSender)
{
    // The sender is the drawing's editor, bound under the tag; rebinding the page's editor of that
    // tag shows the value entered in the drawing.
    const int tag = app::ControlTag(aSender);
    if (auto* edit = Editor(tag))
        FEditors->InitCxCurrencyEdit(edit, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

app::TNumberEdit* TfrmALPage::Editor(int aTag) const
{
    if (auto* edit = qobject_cast<app::TNumberEdit*>(FLayout->Input(aTag)))
        return edit;
    // An editor beside another row's input carries its tag once it is bound.
    for (auto* edit : findChildren<app::TNumberEdit*>())
        if (app::ControlTag(edit) == aTag)
            return edit;
    return nullptr;
}

QComboBox* TfrmALPage::Combo(int aTag) const
{
    // Null when the tag's input is missing or is not a combo box.
    return qobject_cast<QComboBox*>(FLayout->Input(aTag));
}

QCheckBox* TfrmALPage::Check(int aTag) const
{
    return qobject_cast<QCheckBox*>(FLayout->Input(aTag));
}

} // namespace modules::connection
