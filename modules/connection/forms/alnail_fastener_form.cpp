// The fastener page of the general connection with nails.
#include "modules/connection/forms/alnail_fastener_form.h"

#include "app/frame/dm_branding.h"
#include "app/widgets/image_combo_box.h"
#include "model/catalogue/image_assignments.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/nail_list.h"
#include "model/common_utils.h"
#include "model/dm_skarvel.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/control_tags.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/connection/graphics/alnail_graphic.h"

#include <QCheckBox>

namespace modules::connection {

using namespace model::al;

namespace {

// Null unless the current position is one with nails.
model::TALNailPosition* CurrentALNailPosition()
{
    return frame::CurrentPositionAs<model::TALNailPosition>();
}

// Null without the data module.
model::TNailList* NailFastenerNails()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->NailList() : nullptr;
}

bool NailFastenerIsFilter(int aTag)
{
    return aTag == tagFilterModelA || aTag == tagFilterModelB || aTag == tagFilterModelC ||
           aTag == tagFilterModelD;
}

// Both the title and the arrangement heading use 20001047; ModelFilters shows the filters 403 to
// 406.
TALFastenerValues NailFastenerValues()
{
    TALFastenerValues values;
    values.ObjectName = "frmALNailFastener";
    values.TitleId = 20001047;
    values.VerbindungHeaderId = 20001047;
    values.WinkelTextId = 20001007;
    values.MindestanzahlTextId = 20001043;
    values.Abstand0TextId = 20001049;
    values.Abstand90TextId = 20001050;
    values.TypeCheckName = "chkFastenerType";
    values.TypeListName = "icbFastenerType";
    values.LengthCheckName = "chkFastenerLength";
    values.LengthListName = "cmbFastenerLength";
    values.ModelFilters = true;
    return values;
}

} // namespace

// ---- editors

void TALNailFastenerEditors::InitImages()
{
    // The first pass gives each PNG not yet assigned the next index, Count(), and a repeated PNG
    // finds its existing index. So nails with a.png, b.png, a.png on empty assignments get 0, 1,
    // 0, and the picture list has two entries.
    model::TALNailPosition* position = CurrentALNailPosition();
    model::TNailList* nails = NailFastenerNails();
    if (position == nullptr || nails == nullptr)
        return;
    model::TImageAssignments& assignments = position->ImageAssignments();
    for (const model::TNail* nail : *nails)
        if (assignments.GetImageIndex(nail->ImagePng()) < 0)
            assignments.NewAssignment(nail->ImagePng(), assignments.Count());
    FImages.assign(std::size_t(assignments.Count()), QPixmap());
    for (const model::TNail* nail : *nails) {
        const int index = assignments.GetImageIndex(nail->ImagePng());
        // The isNull test decodes a picture shared by several nails only once.
        if (index >= 0 && index < ImageCount() && FImages[std::size_t(index)].isNull())
            FImages[std::size_t(index)] = ALFastenerPicture(nail->ImagePng(), cPictureSize, true);
    }
}

QPixmap TALNailFastenerEditors::Image(int aIndex) const
{
    // An index out of range, such as the -1 of an unassigned PNG, gives an empty picture.
    return aIndex >= 0 && aIndex < ImageCount() ? FImages[std::size_t(aIndex)] : QPixmap();
}

void TALNailFastenerEditors::AddFastenerTypes(app::TImageComboBox* aComboBox)
{
    model::TALNailPosition* position = CurrentALNailPosition();
    model::TNailList* nails = NailFastenerNails();
    if (position == nullptr || nails == nullptr)
        return;
    // Only nails marked suitable and allowed for the position's fastener are offered. Their text
    // has CR LF turned into LF, and the item carries the nail's GUID.
    for (const model::TNail* nail : *nails)
        if (nail->SuitableALNail() && ALNailModelAllowed(position->Fastener(), nail->NailType()))
            aComboBox->AddImageItem(Image(position->ImageAssignments().GetImageIndex(nail->ImagePng())),
                                    app::TdmBranding::GetNailNameImageComboBox(*nail).replace(
                                        QLatin1String("\r\n"), QLatin1String("\n")),
                                    nail->GUID());
}

std::vector<TALFastenerEditors::TArticleItem>
TALNailFastenerEditors::FastenerArticles(const QString& aTyp) const
{
    std::vector<TArticleItem> items;
    // Articles are matched by their nail's GUID, ignoring ASCII case, and those on request are
    // skipped; the list's order is kept, and the result is empty without the data module or its
    // article list.
    if (model::dmSkarvel != nullptr && model::dmSkarvel->NailArticleList() != nullptr)
        for (const model::TNailArticle* article : *model::dmSkarvel->NailArticleList())
            if (!article->OnRequest() && model::SameTextIgnoringAsciiCase(article->GUIDNail(), aTyp))
                items.push_back({article->Length(), article->GUID()});
    return items;
}

void TALNailFastenerEditors::CheckBoxClick(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    model::TALNailPosition* position = CurrentALNailPosition();
    // Tags other than the model filters, or a click without a nail position, take the fastener
    // page's handling.
    if (!NailFastenerIsFilter(tag) || box == nullptr || position == nullptr) {
        TALFastenerEditors::CheckBoxClick(aSender);
        return;
    }
    // The filter click skips TALFastenerEditors::CheckBoxClick and goes straight to
    // TSkarvelEditors.
    app::TSkarvelEditors::CheckBoxClick(aSender);
    const model::TALCommonFastener& f = position->Fastener();
    bool* flag = Flag(tag);
    // The record already matches the box, so nothing changes.
    if (box->isChecked() == *flag)
        return;
    // The record still holds the state before the click. With A alone offered, unchecking A counts
    // 1, so the box is checked again and the flag stays true; with A and B offered, the count is 2
    // and B may go.
    int offered = 0;
    for (const bool other : {f.FFilterModelA, f.FFilterModelB, f.FFilterModelC, f.FFilterModelD})
        offered += other ? 1 : 0;
    // At least one model stays offered.
    if (!box->isChecked() && offered == 1)
        SilentCheck_Box(box, true);
    *flag = box->isChecked();
    // ccModelFilterChanged reaches NotifyChange, which clears the fixes, before the queued
    // recalculation.
    SetChanged();
    frame::QueueUserChange(ccModelFilterChanged);
    frame::QueueUserChange(model::ccRecalculate);
}

// ---- page

TfrmALNailFastener::TfrmALNailFastener()
    : TfrmALFastener(std::make_unique<TALNailFastenerEditors>(), NailFastenerValues())
{}

TALNailFastenerEditors& TfrmALNailFastener::NailEditors() const
{
    // The cast holds because the constructor hands the base a TALNailFastenerEditors.
    return static_cast<TALNailFastenerEditors&>(FastenerEditors());
}

void TfrmALNailFastener::Init()
{
    // The pictures must exist before the base Init binds the rows, because the type list takes its
    // items' pictures from Image.
    NailEditors().InitImages();
    TfrmALFastener::Init();
}

void TfrmALNailFastener::LoadResStrings()
{
    TfrmALFastener::LoadResStrings();
    // The branding's nail texts replace the captions the base has just set.
    Check(tagIsUserTyp)->setText(app::TdmBranding::GetNailTypeText());
    Check(tagIsUserLaenge)->setText(app::TdmBranding::GetNailLengthText());
}

void TfrmALNailFastener::NotifyChange(int aLastChangedItem)
{
    // A filter change clears the type and length fixes and rebinds the type list and both fix
    // boxes. This runs before the base NotifyChange, so the visibilities see the cleared fixes.
    if (aLastChangedItem == TALNailFastenerEditors::ccModelFilterChanged) {
        if (model::TALNailPosition* position = CurrentALNailPosition()) {
            position->Fastener().FIsUserTyp = false;
            position->Fastener().FIsUserLaenge = false;
        }
        BindRow(tagTyp, Input(tagTyp));
        BindRow(tagIsUserTyp, Input(tagIsUserTyp));
        BindRow(tagIsUserLaenge, Input(tagIsUserLaenge));
    }
    TfrmALFastener::NotifyChange(aLastChangedItem);
}

TALFastenerField TfrmALNailFastener::CurrentField() const
{
    // Without a nail position the field is empty, and the base leaves the spacing grid empty.
    const model::TALNailPosition* position = CurrentALNailPosition();
    return position != nullptr ? ALFastenerField(*position) : TALFastenerField{};
}

} // namespace modules::connection
