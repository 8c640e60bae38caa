// The input pages of the support reinforcement module and their editors.
#include "modules/reinforcement/forms/av_pages.h"

#include "app/widgets/number_edit.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace modules::reinforcement {

namespace av = model::av;

using TAVField = frame::TNumberField<model::TAVPosition>;

namespace {

// Builds the support module's number fields, its editors and its three input pages. TAVEditors
// extends the shared reinforcement editors in three ways: a list for the support kind, a user flag
// for kc,90 that switches its edit on, and a pass-through store for the transverse minimum
// spacing. The members page shows the overhang row only for an end support. The loads page puts a
// check box in place of the kc,90 caption and rebinds the kc,90 edit after calculations, so it
// shows the value in the position. The screws page lists minimum spacings and result spacings
// chosen by support kind and screw counts. Each page owns its own TAVEditors, and they meet only
// through the current position.
const char* const cAVMm = "mm ";
const char* const cAVKn = "kN ";
const char* const cAVNoUnit = "";

// Callers here check the result for null before using it.
model::TAVPosition* AVPagePosition()
{
    return frame::CurrentPositionAs<model::TAVPosition>();
}

} // namespace

// kc,90, the loads and the partial factors have two decimals. Lengths and minimum spacings have
// none. The true/false flag is true for the six member and plate sizes and false for everything
// else.
std::vector<TAVField> AVNumberFields()
{
    // clang-format off
    return {
        {av::tagTraegerHoehe, 0, model::RangeOf(&model::TAVTraeger::FHoehe), cAVMm, true, [](model::TAVPosition& p) { return &p.Traeger().FHoehe; }},
        {av::tagTraegerBreite, 0, model::RangeOf(&model::TAVTraeger::FBreite), cAVMm, true, [](model::TAVPosition& p) { return &p.Traeger().FBreite; }},
        {av::tagPlatteDicke, 0, model::RangeOf(&model::TAVDruckverteilungsplatte::FDicke), cAVMm, true, [](model::TAVPosition& p) { return &p.Druckverteilungsplatte().FDicke; }},
        {av::tagAuflagerBreite, 0, model::RangeOf(&model::TAVAuflager::FBreite), cAVMm, true, [](model::TAVPosition& p) { return &p.Auflager().FBreite; }},
        {av::tagAuflagerLaenge, 0, model::RangeOf(&model::TAVAuflager::FLaenge), cAVMm, true, [](model::TAVPosition& p) { return &p.Auflager().FLaenge; }},
        {av::tagAuflagerUeberstand, 0, model::RangeOf(&model::TAVAuflager::FUeberstand), cAVMm, true, [](model::TAVPosition& p) { return &p.Auflager().FUeberstand; }},
        {av::tagBeiwertKc90, 2, model::RangeOf(&model::TAVBelastung::FBeiwertKc90), cAVNoUnit, false, [](model::TAVPosition& p) { return &p.Belastung().FBeiwertKc90; }},
        {av::tagAbstandEinwirkung, 0, model::RangeOf(&model::TAVBelastung::FAbstandEinwirkung), cAVMm, false, [](model::TAVPosition& p) { return &p.Belastung().FAbstandEinwirkung; }},
        {av::tagStaendigeLast, 2, model::RangeOf(&model::TAVBelastung::FStaendigeLast), cAVKn, false, [](model::TAVPosition& p) { return &p.Belastung().FStaendigeLast; }},
        {av::tagTSBWStaendigeLast, 2, model::RangeOf(&model::TAVBelastung::FTSBWStaendigeLast), cAVNoUnit, false, [](model::TAVPosition& p) { return &p.Belastung().FTSBWStaendigeLast; }},
        {av::tagVeraenderlicheLast, 2, model::RangeOf(&model::TAVBelastung::FVeraenderlicheLast), cAVKn, false, [](model::TAVPosition& p) { return &p.Belastung().FVeraenderlicheLast; }},
        {av::tagTSBWVeraenderlicheLast, 2, model::RangeOf(&model::TAVBelastung::FTSBWVeraenderlicheLast), cAVNoUnit, false, [](model::TAVPosition& p) { return &p.Belastung().FTSBWVeraenderlicheLast; }},
        {av::tagMinAbstand0, 0, model::RangeOf(&model::TAVSchrauben::FMinAbstand0), cAVMm, false, [](model::TAVPosition& p) { return &p.Schrauben().FMinAbstand0; }},
        {av::tagMinAbstand90, 0, model::RangeOf(&model::TAVSchrauben::FMinAbstand90), cAVMm, false, [](model::TAVPosition& p) { return &p.Schrauben().FMinAbstand90; }},
    };
    // clang-format on
}

// ---- editors

TAVEditors::TAVEditors()
    : TReinforcementEditors<model::TAVPosition>(AVNumberFields(),
                                                {av::tagTraegerFestigkeitsklasse, av::tagNutzungsklasse,
                                                 av::tagKLED, av::tagIsUserTyp, av::tagTyp,
                                                 av::tagIsUserLaenge, av::tagLaenge},
                                                &model::TScrew::SuitableAV)
{}

double TAVEditors::StoredValue(const TField& aField, double aTyped) const
{
    // Only the transverse minimum spacing is stored exactly as typed. Every other field goes
    // through the base class's StoredValue.
    return aField.tag == av::tagMinAbstand90 ? aTyped : TReinforcementEditors::StoredValue(aField, aTyped);
}

bool* TAVEditors::UserFlag(model::TAVPosition& aPosition, int aTag) const
{
    // The kc,90 flag lives in the loads and is not among the base class's flags, so it is resolved
    // here. Any other tag falls back to the base class.
    if (aTag == av::tagUserBeiwertKc90)
        return &aPosition.Belastung().FUserBeiwertKc90;
    return TReinforcementEditors::UserFlag(aPosition, aTag);
}

std::int32_t TAVEditors::FlagCode(int aTag) const
{
    // Toggling the kc,90 flag queues the recalculate code. Other flags take the base class's code.
    return aTag == av::tagUserBeiwertKc90 ? model::ccRecalculate : TReinforcementEditors::FlagCode(aTag);
}

void TAVEditors::InitOwnChoice(QComboBox* aComboBox, int aTag)
{
    // The common lists are filled first. Only the support kind is rebuilt here.
    InitCxComboBox(aComboBox, aTag);
    if (aTag != av::tagAuflager)
        return;
    // While the blocker lives, clearing, refilling and setting the index raise no change signals.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // The item data holds the enum as an int, and StoreChoice converts it back.
    aComboBox->addItem(model::GetLanguageText(20000174), int(engineering::aufZwischen));
    aComboBox->addItem(model::GetLanguageText(20000175), int(engineering::aufEnd));
    // Unlike the notch arrangement, nothing is written back here. The index is whatever findData
    // returns for the stored kind.
    if (const model::TAVPosition* p = CurrentPosition())
        SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(int(p->Auflager().FAuflager)));
}

void TAVEditors::StoreChoice(model::TAVPosition& aPosition, int aTag, const QVariant& aValue)
{
    const auto kind = engineering::TAuflager(aValue.toInt());
    // Other tags return here, and so does an unchanged kind. Reselecting the current entry
    // therefore queues no recalculation and no zoom.
    if (aTag != av::tagAuflager || aPosition.Auflager().FAuflager == kind)
        return;
    Store(aPosition.Auflager().FAuflager, kind, model::ccRecalculate);
    // The zoom-all code is queued after Store has queued the recalculation.
    frame::QueueUserChange(model::ccZoomAll);
}

// ---- members

TfrmAVBauteile::TfrmAVBauteile()
    : TfrmReinforcementPage(20000014,
                            {av::tagTraegerHoehe, av::tagTraegerBreite, av::tagPlatteDicke,
                             av::tagAuflagerBreite, av::tagAuflagerLaenge, av::tagAuflagerUeberstand},
                            std::make_unique<TAVEditors>())
{
    setObjectName(QStringLiteral("frmAVBauteile"));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblTraegerHeader", 20000015);
    layout.AddRow(av::tagTraegerHoehe, NewNumber("edHoeheTraeger"), 20000016);
    layout.AddRow(av::tagTraegerBreite, NewNumber("edBreiteTraeger"), 20000018);
    layout.AddRow(av::tagTraegerFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseTraeger"), 20000019);
    layout.AddHeading("lblDruckverteilungsplatteHeader", 20000158);
    layout.AddRow(av::tagPlatteDicke, NewNumber("edDickeDruckverteilungsplatte"), 20000159);
    // The support kind stands beside the support's heading.
    layout.AddRow(av::tagAuflager, NewChoice("cmbAuflager"), 20000020);
    layout.AddRow(av::tagAuflagerBreite, NewNumber("edBreiteAuflager"), 20000018);
    layout.AddRow(av::tagAuflagerLaenge, NewNumber("edLaengeAuflager"), 20000022);
    layout.AddRow(av::tagAuflagerUeberstand, NewNumber("edUeberstandAuflager"), 20000023);
    layout.AddStretch();
    // The support's caption reads as a heading.
    QLabel* auflager = Caption(av::tagAuflager);
    QFont bold = auflager->font();
    bold.setBold(true);
    auflager->setFont(bold);
    // The caption gets the object name that the notch members page gives its support heading.
    auflager->setObjectName(QStringLiteral("lblAuflagerHeader"));
}

TfrmAVBauteile::~TfrmAVBauteile() = default;

void TfrmAVBauteile::NotifyChange(int aLastChangedItem)
{
    // The base class handles the change first. Then the overhang row follows a support kind the
    // change may have set.
    TfrmReinforcementPage::NotifyChange(aLastChangedItem);
    UpdateVisibilities();
}

void TfrmAVBauteile::UpdateVisibilities()
{
    TfrmReinforcementPage::UpdateVisibilities();
    const model::TAVPosition* p = AVPagePosition();
    // The overhang row is visible only for an end support. With no position, or with an
    // intermediate support, it is hidden.
    Layout()
        .Row(av::tagAuflagerUeberstand)
        ->setVisible(p != nullptr && p->Auflager().FAuflager == engineering::aufEnd);
}

// ---- loads

TfrmAVBelastung::TfrmAVBelastung()
    : TfrmReinforcementPage(20000024,
                            {av::tagAbstandEinwirkung, av::tagStaendigeLast, av::tagVeraenderlicheLast},
                            std::make_unique<TAVEditors>()),
      FchkBeiwertKc90(NewCheck("chkBeiwertKc90"))
{
    setObjectName(QStringLiteral("frmAVBelastung"));
    frame::TPageLayout& layout = Layout();
    layout.AddRow(av::tagAbstandEinwirkung, NewNumber("ceAbstandEinwirkung"), 20000026);
    layout.AddRow(av::tagNutzungsklasse, NewChoice("cmbNutzungsklasse"), 20000025);
    // The groups under their headings, as the beam joint's loads page has them.
    layout.BeginGroup("lgStaendigeLast");
    layout.AddHeading("lblStaendigeLastHeader", 20000027);
    layout.AddRow(av::tagStaendigeLast, NewNumber("ceStaendigeLast"), 20000027);
    layout.AddRow(av::tagTSBWStaendigeLast, NewNumber("ceTSBWStaendigeLast"), 20000028);
    layout.EndGroup();
    layout.BeginGroup("lgVeraenderlicheLast");
    layout.AddHeading("lblVeraenderlicheHeader", 20000029);
    layout.AddRow(av::tagVeraenderlicheLast, NewNumber("ceVeraenderlicheLast"), 20000029);
    layout.AddRow(av::tagTSBWVeraenderlicheLast, NewNumber("ceTSBWVeraenderlicheLast"), 20000028);
    layout.AddRow(av::tagKLED, NewChoice("cmbKLED"), 20000030);
    layout.EndGroup();
    layout.AddHeading("lblBeiwerteHeader", 20000892);
    // Caption id 0 because the check box replaces the caption two lines below.
    layout.AddRow(av::tagBeiwertKc90, NewNumber("edBeiwertKc90"), 0);
    layout.AddStretch();
    // The box takes the place of the edit's caption; its text is fixed.
    FchkBeiwertKc90->setText(QStringLiteral("kc,90"));
    layout.ReplaceCaption(av::tagBeiwertKc90, FchkBeiwertKc90);
}

TfrmAVBelastung::~TfrmAVBelastung() = default;

void TfrmAVBelastung::BindRow(int aTag, QWidget* aInput)
{
    // The check box is bound to the flag's tag before the base class binds the kc,90 edit.
    if (aTag == av::tagBeiwertKc90)
        BaseEditors().InitCxCheckBox(FchkBeiwertKc90, av::tagUserBeiwertKc90);
    TfrmReinforcementPage::BindRow(aTag, aInput);
}

void TfrmAVBelastung::NotifyChange(int aLastChangedItem)
{
    TfrmReinforcementPage::NotifyChange(aLastChangedItem);
    // 9 follows every calculation the user starts; 11 also the first one, which the module form runs
    // itself when it opens.
    if (aLastChangedItem == model::ccRecalculate || aLastChangedItem == model::ccShowResult)
        TfrmReinforcementPage::BindRow(av::tagBeiwertKc90, Input(av::tagBeiwertKc90));
    // Runs on every change, so the edit's enabled state follows the flag.
    UpdateVisibilities();
}

void TfrmAVBelastung::UpdateVisibilities()
{
    TfrmReinforcementPage::UpdateVisibilities();
    const model::TAVPosition* p = AVPagePosition();
    // The kc,90 edit accepts input only while the user flag is set. With no position it is
    // disabled.
    Input(av::tagBeiwertKc90)->setEnabled(p != nullptr && p->Belastung().FUserBeiwertKc90);
}

// ---- screws

TfrmAVSchrauben::TfrmAVSchrauben() : TfrmReinforcementSchrauben(std::make_unique<TAVEditors>(), {601, 605})
{
    setObjectName(QStringLiteral("frmAVSchrauben"));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblMindestabstand", 20000183);
    // The minimum spacings come before AddAbstaende, so the result spacings are listed below them.
    layout.AddRow(av::tagMinAbstand0, NewNumber("edMinAbstand0"), 20000184);
    layout.AddRow(av::tagMinAbstand90, NewNumber("edMinAbstand90"), 20000185);
    AddAbstaende();
    // "quer zur Trägerrichtung" and its translations take two lines.
    for (const int tag : {av::tagMinAbstand0, av::tagMinAbstand90})
        Caption(tag)->setWordWrap(true);
}

TfrmAVSchrauben::~TfrmAVSchrauben() = default;

std::vector<std::pair<std::int32_t, double>> TfrmAVSchrauben::SpacingRows() const
{
    const model::TAVPosition* p = AVPagePosition();
    // With no current position or no computed result, the page gets no spacing rows.
    const model::av::TAVResult* r = p != nullptr ? p->CurrentResult() : nullptr;
    if (r == nullptr)
        return {};
    std::vector<std::pair<std::int32_t, double>> rows;
    // An end support shows a_E0 under 20000176. An intermediate support shows a_A under 20000048
    // instead.
    if (p->Auflager().FAuflager == engineering::aufEnd)
        rows.emplace_back(20000176, r->Abstand_a_E0);
    else
        rows.emplace_back(20000048, r->Abstand_a_A);
    // For example, an end support with 2 screws along and 1 across gives three rows: a_E0, a_S0
    // and a_E90.
    if (r->AnzahlSchrauben_0 > 1)
        rows.emplace_back(20000178, r->Abstand_a_S0);
    // a_E90 is always listed, between the spacings along the beam and the spacing across it.
    rows.emplace_back(20000179, r->Abstand_a_E90);
    if (r->AnzahlSchrauben_90 > 1)
        rows.emplace_back(20000177, r->Abstand_a_S90);
    return rows;
}

} // namespace modules::reinforcement
