// The base of the facade input pages that show their values in the module's drawing.
#include "modules/facade/forms/fd_page.h"

#include "app/graphics/skarvel_graphic.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "modules/facade/graphics/fd_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace modules::facade {

TfrmFDPage::TfrmFDPage(std::unique_ptr<TFDEditors> aEditors, int aTitleId)
    : FEditors(std::move(aEditors)), FLayout(std::make_unique<TFDPageLayout>(*this))
{
    // The title id is only stored here, and the header shows its text once the layout's
    // LoadResStrings runs.
    FLayout->SetTitleId(aTitleId);
    // The page owns the editors, so this callback, which captures the page, is destroyed with it;
    // an exit from the drawing's in-place editor comes back to the page through it.
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmFDPage::~TfrmFDPage() = default;

// Each New… input is first parented to the page, so Qt frees it even if it never gets a row;
// AddRow later moves it under its row widget.
app::TNumberEdit* TfrmFDPage::NewNumber(const char* aName)
{
    auto* edit = new app::TNumberEdit(this);
    edit->setObjectName(QLatin1String(aName));
    return edit;
}

QComboBox* TfrmFDPage::NewChoice(const char* aName)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(aName));
    return combo;
}

QCheckBox* TfrmFDPage::NewCheck(const char* aName)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(aName));
    return box;
}

QLineEdit* TfrmFDPage::NewText(const char* aName)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(aName));
    return edit;
}

void TfrmFDPage::Init()
{
    app::TfrmCustom::Init();
    FLayout->ColourHeadings();
    LoadResStrings();
    // Captions and header texts are loaded before the rows are bound, and UpdateVisibilities runs
    // last, after every row has its value.
    InitEditors();
    UpdateVisibilities();
}

void TfrmFDPage::LoadResStrings()
{
    app::TfrmCustom::LoadResStrings();
    FLayout->LoadResStrings();
}

void TfrmFDPage::InitEditors()
{
    app::TfrmCustom::InitEditors();
    // Rows are bound in the order AddRow appended them, which is page order.
    for (const TFDPageLayout::TRow& row : FLayout->Rows())
        BindRow(row.tag, row.input);
}

void TfrmFDPage::BindRow(int aTag, QWidget* aInput)
{
    // The number-edit test must come first: the layout treats a number edit as a kind of line
    // edit, so the text branch would otherwise catch it. Lists and check boxes fall through
    // unbound here.
    if (auto* edit = qobject_cast<app::TNumberEdit*>(aInput))
        FEditors->InitCxCurrencyEdit(edit, aTag);
    else if (auto* text = qobject_cast<QLineEdit*>(aInput))
        FEditors->InitCxTextEdit(text, aTag);
}

bool TfrmFDPage::IsGeometric(int aTag) const
{
    // A tag without a number field counts as not geometric.
    const TFDNumberField* f = FEditors->NumberField(aTag);
    return f != nullptr && f->geometric;
}

void TfrmFDPage::NotifyChange(int aLastChangedItem)
{
    app::TfrmCustom::NotifyChange(aLastChangedItem);
    // The highlight needs both a geometric tag and a drawing; the base handling always runs first.
    if (IsGeometric(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

void TfrmFDPage::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // The construction's SortOrder serves as the tag of the value its dimension shows, so a
    // non-geometric or unknown sort order leaves the drawing's editor hidden.
    if (aConstruction == nullptr || FGraphic == nullptr || !IsGeometric(aConstruction->SortOrder()))
        return;
    // Bound under the same tag, the drawing's editor reports that tag back to GrafikEditExit when
    // it is left.
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmFDPage::GrafikEditExit(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    // Rebinding loads the page's editor again from the position, so a value typed in the drawing
    // also shows on the page.
    if (auto* edit = Editor(tag))
        FEditors->InitCxCurrencyEdit(edit, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

app::TNumberEdit* TfrmFDPage::Editor(int aTag) const
{
    // Null when the tag has no row or its input is of another kind; Combo behaves the same way.
    return qobject_cast<app::TNumberEdit*>(FLayout->Input(aTag));
}

QComboBox* TfrmFDPage::Combo(int aTag) const
{
    return qobject_cast<QComboBox*>(FLayout->Input(aTag));
}

} // namespace modules::facade
