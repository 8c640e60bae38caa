// The editors and the page base of the notch reinforcement input pages.
#include "modules/reinforcement/forms/ak_page.h"

#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace modules::reinforcement {

using namespace model::ak;
using TAKField = frame::TNumberField<model::TAKPosition>;

namespace {

// Builds the notch position's number fields and the editors that bind the notch controls by tag.
// Each field names its tag, its decimals, its range taken from the model member, its unit and a
// flag. It also carries a lambda that returns a pointer into the current position, so the editors
// read and write the value in place. TAKEditors hands these fields, the list tags and the screw
// suitability filter to the shared reinforcement editors, and fills the arrangement list itself.
// Every page constructs its own TAKEditors, so the editors share state only through the current
// position.
const char* const cAKMm = "mm ";
const char* const cAKKn = "kN ";
const char* const cAKNoUnit = "";

} // namespace

// Builds a new vector on each call. The ranges come from RangeOf on the member pointer, so the
// bounds are kept with the model. The true/false flag is true for the seven member sizes and false
// for the load distance, the loads and the partial factors.
std::vector<TAKField> AKNumberFields()
{
    // clang-format off
    return {
        {tagTraegerHoehe, 0, model::RangeOf(&model::TAKTraeger::FHoehe), cAKMm, true, [](model::TAKPosition& p) { return &p.Traeger().FHoehe; }},
        {tagTraegerHoeheResttraeger, 0, model::RangeOf(&model::TAKTraeger::FHoeheResttraeger), cAKMm, true, [](model::TAKPosition& p) { return &p.Traeger().FHoeheResttraeger; }},
        {tagTraegerBreite, 0, model::RangeOf(&model::TAKTraeger::FBreite), cAKMm, true, [](model::TAKPosition& p) { return &p.Traeger().FBreite; }},
        {tagAuflagerAbstand, 0, model::RangeOf(&model::TAKAuflager::FAbstand), cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FAbstand; }},
        {tagAuflagerBreite, 0, model::RangeOf(&model::TAKAuflager::FBreite), cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FBreite; }},
        {tagAuflagerLaenge, 0, model::RangeOf(&model::TAKAuflager::FLaenge), cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FLaenge; }},
        {tagAuflagerUeberstand, 0, model::RangeOf(&model::TAKAuflager::FUeberstand), cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FUeberstand; }},
        {tagAbstandEinwirkung, 0, model::RangeOf(&model::TAKBelastung::FAbstandEinwirkung), cAKMm, false, [](model::TAKPosition& p) { return &p.Belastung().FAbstandEinwirkung; }},
        {tagStaendigeLast, 2, model::RangeOf(&model::TAKBelastung::FStaendigeLast), cAKKn, false, [](model::TAKPosition& p) { return &p.Belastung().FStaendigeLast; }},
        {tagTSBWStaendigeLast, 2, model::RangeOf(&model::TAKBelastung::FTSBWStaendigeLast), cAKNoUnit, false, [](model::TAKPosition& p) { return &p.Belastung().FTSBWStaendigeLast; }},
        {tagVeraenderlicheLast, 2, model::RangeOf(&model::TAKBelastung::FVeraenderlicheLast), cAKKn, false, [](model::TAKPosition& p) { return &p.Belastung().FVeraenderlicheLast; }},
        {tagTSBWVeraenderlicheLast, 2, model::RangeOf(&model::TAKBelastung::FTSBWVeraenderlicheLast), cAKNoUnit, false, [](model::TAKPosition& p) { return &p.Belastung().FTSBWVeraenderlicheLast; }},
    };
    // clang-format on
}

// ---- editors

TAKEditors::TAKEditors()
    : TReinforcementEditors<model::TAKPosition>(AKNumberFields(),
                                                {tagTraegerFestigkeitsklasse, tagNutzungsklasse, tagKLED,
                                                 tagIsUserTyp, tagTyp, tagIsUserLaenge, tagLaenge},
                                                &model::TScrew::SuitableAK)
{}

// InitCxComboBox first handles the common lists. Only the arrangement list goes on to be rebuilt
// here.
void TAKEditors::InitOwnChoice(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    if (aTag != tagAnordnung)
        return;
    // While the blocker lives, clearing, refilling and setting the index raise no change signals
    // from the box.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // The item data holds the enum as an int. This lets findData and StoreChoice convert between
    // the entry and the model value.
    aComboBox->addItem(model::GetLanguageText(20000064), int(engineering::antOben));
    aComboBox->addItem(model::GetLanguageText(20000065), int(engineering::antUnten));
    model::TAKPosition* p = CurrentPosition();
    if (p == nullptr)
        return;
    int index = aComboBox->findData(int(p->Schrauben().FAnordnung));
    // A stored arrangement outside the two entries is replaced in the position with the first
    // entry, oben. The write goes directly to the model, not through Store, so no change code is
    // queued.
    if (index < 0) {
        index = 0;
        p->Schrauben().FAnordnung = engineering::TAnordnung(aComboBox->itemData(0).toInt());
    }
    // Sets the index silently so that showing the stored value does not store it again.
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TAKEditors::StoreChoice(model::TAKPosition& aPosition, int aTag, const QVariant& aValue)
{
    // Only the arrangement is stored here, through Store with the recalculate code. Every other
    // tag passed to this method is ignored.
    if (aTag == tagAnordnung)
        Store(aPosition.Schrauben().FAnordnung, engineering::TAnordnung(aValue.toInt()),
              model::ccRecalculate);
}

// ---- page base

TfrmAKPage::TfrmAKPage(int aTitleId, std::set<int> aDrawnTags)
    : TfrmReinforcementPage(aTitleId, std::move(aDrawnTags), std::make_unique<TAKEditors>())
{}

TfrmAKPage::~TfrmAKPage() = default;

} // namespace modules::reinforcement
