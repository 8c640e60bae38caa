// The base of the on-rafter loads pages.
#include "modules/onrafter/forms/ad_common_belastung.h"

#include "app/frame/modal_form.h"
#include "app/frame/skarvel_plz_suche.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/desktop.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/number_edit.h"
#include "app/widgets/site_button.h"
#include "calculation/postcode_lookup.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "modules/frame/page_layout.h"
#include "modules/onrafter/forms/ad_common_belastung_editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace modules::onrafter {

namespace {

using namespace model::ad;

// The least width of a field, list or button; the info mark's width and its place's name.
constexpr int kLeastInputWidth = 90;
constexpr int kInfoWidth = 22;
constexpr char kInfoPlaceName[] = "lblInfoPlace";
constexpr std::int32_t kDocumentMissingText = 20001272;

// Nothing is queued while there is no project; every code this page queues passes true as the
// second argument.
void queue(int aCode)
{
    if (auto* project = app::TSkarvelEditors::Project())
        project->QueueNotifyChange(aCode, true);
}

// Returns the bold header alone for an empty list. For a header H and descriptions D1 and D2 it
// gives "<b>H</b><br><br>D1<br><br>D2". Each text is HTML-escaped, so a text containing < or &
// shows those characters as written instead of being read as markup.
QString tipText(int aHeader, const std::vector<int>& aDescriptions)
{
    QString text = QStringLiteral("<b>%1</b>").arg(model::GetLanguageText(aHeader).toHtmlEscaped());
    for (const int id : aDescriptions)
        text += QStringLiteral("<br><br>") + model::GetLanguageText(id).toHtmlEscaped();
    return text;
}

} // namespace

// Fixes the vertical order of the page: header, then the body layout that later receives every
// section and row, then the message label, then a stretch. Because the body is placed before the
// message, the message stays under all rows whatever the subclass adds later. The stretch keeps
// the content at the top.
TfrmADCommonBelastung::TfrmADCommonBelastung(engineering::TTCD aDesign, QWidget* aParent)
    : app::TfrmCustom(aParent), FDesign(aDesign),
      FEditors(std::make_unique<TADCommonBelastungEditors>(aDesign))
{
    app::SetWhiteBackground(*this);
    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAutoFillBackground(true);
    QPalette header = lblHeader->palette();
    header.setColor(QPalette::Window, app::kAccentColor);
    header.setColor(QPalette::WindowText, Qt::white);
    lblHeader->setPalette(header);
    // A fifth larger than the form's font, in the unit that font has: the forms set theirs in pixels
    // (TfrmCustom), where the point size reads -1 and a point size of -1.2 is refused with a warning.
    QFont headerFont = lblHeader->font();
    // For example, a pixel size of 15 becomes qRound(18.0) = 18, and a point size of 10 becomes
    // 12. If neither size is positive, the size stays as it is and the header only turns bold.
    if (headerFont.pointSizeF() > 0)
        headerFont.setPointSizeF(headerFont.pointSizeF() * 1.2);
    else if (headerFont.pixelSize() > 0)
        headerFont.setPixelSize(qRound(headerFont.pixelSize() * 1.2));
    headerFont.setBold(true);
    lblHeader->setFont(headerFont);
    lblHeader->setMinimumHeight(28);
    lgMain()->addWidget(lblHeader);

    FBody = new QVBoxLayout;
    FBody->setContentsMargins(10, 6, 10, 10);
    FBody->setSpacing(4);
    lgMain()->addLayout(FBody);

    lblMessage = frame::NewPageMessage(this);
    lgMain()->addWidget(lblMessage);
    lgMain()->addStretch(1);
}

TfrmADCommonBelastung::~TfrmADCommonBelastung() = default;

// The new input has the page as its parent but sits in no layout until AddInput puts it into a
// row. The name set here is later joined with "Info" to name the input's info mark.
app::TNumberEdit* TfrmADCommonBelastung::NewNumber(const char* aName)
{
    auto* edit = new app::TNumberEdit(this);
    edit->setObjectName(QLatin1String(aName));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QComboBox* TfrmADCommonBelastung::NewChoice(const char* aName)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(aName));
    return combo;
}

QCheckBox* TfrmADCommonBelastung::NewCheck(const char* aName)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(aName));
    return box;
}

// The label stays empty and uncoloured until Init colours it and LoadResStrings sets its text;
// both find it through FSections.
void TfrmADCommonBelastung::AddSection(const char* aName, int aTextId)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(aName));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    FBody->addSpacing(6);
    FBody->addWidget(label);
    FSections.emplace_back(label, aTextId);
}

// When aBesidePrevious is true but there is no previous input yet, a new row is made instead. An
// input placed beside another shares that row, so ShowRow and EnableRow on either tag affect both.
// Such an input gets no caption label, so its caption id shows only when it is a check box.
QWidget* TfrmADCommonBelastung::AddInput(int aTag, QWidget* aInput, int aCaptionId, bool aBesidePrevious)
{
    QWidget* row = nullptr;
    QLabel* caption = nullptr;
    if (aBesidePrevious && !FInputs.empty()) {
        row = FInputs.back().row;
        // Before the info mark's place at the row's end.
        auto* layout = static_cast<app::TFieldRowLayout*>(row->layout());
        // The previous row always ends with its info place, so the insert index is size - 1. For
        // example, a row of [input, info] becomes [input, new, info]. With a document button,
        // [input, PDF, info] becomes [input, PDF, new, info].
        layout->InsertInput(int(layout->Inputs().size()) - 1, aInput, kLeastInputWidth);
    } else {
        row = new QWidget(this);
        auto* layout = new app::TFieldRowLayout(row);
        // A check box shows its caption as its own text.
        if (qobject_cast<QCheckBox*>(aInput) == nullptr) {
            caption = new QLabel(row);
            layout->SetCaption(caption);
            layout->AddInput(aInput, kLeastInputWidth);
        } else {
            layout->SetCaption(aInput);
        }
        layout->AddInput(NewInfoPlace(row));
        FBody->addWidget(row);
    }
    TInput entry;
    entry.tag = aTag;
    entry.input = aInput;
    entry.row = row;
    entry.caption = caption;
    entry.captionId = aCaptionId;
    FInputs.push_back(std::move(entry));
    return row;
}

// The place stays empty until AddTip finds it among the row's direct children by this object name.
QLabel* TfrmADCommonBelastung::NewInfoPlace(QWidget* aRow)
{
    // Every row keeps the info mark's place, so the inputs of all rows end in one column.
    auto* info = new QLabel(aRow);
    info->setObjectName(QLatin1String(kInfoPlaceName));
    info->setFixedWidth(kInfoWidth);
    return info;
}

// Sets lgLookup, btnLookup and lblSiteNote, which UpdateVisibilities then fills and shows only
// while the record's input mode equals the page's lookup mode. The button takes all the line's
// width beside its info place.
void TfrmADCommonBelastung::AddLookup(const char* aGroupName, const char* aButtonName, int aCaptionId)
{
    lgLookup = new QWidget(this);
    lgLookup->setObjectName(QLatin1String(aGroupName));
    // The caption above the button, so that the button has the page's width for a long place name.
    auto* layout = new QVBoxLayout(lgLookup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FLookupCaption = new QLabel(lgLookup);
    FLookupCaptionId = aCaptionId;
    layout->addWidget(FLookupCaption);
    auto* line = new QHBoxLayout;
    btnLookup = new app::TSiteButton(lgLookup);
    btnLookup->setObjectName(QLatin1String(aButtonName));
    line->addWidget(btnLookup, 1);
    line->addWidget(NewInfoPlace(lgLookup));
    layout->addLayout(line);
    lblSiteNote = frame::NewPageMessage(lgLookup);
    lblSiteNote->setObjectName(QStringLiteral("lblSiteNote"));
    layout->addWidget(lblSiteNote);
    FBody->addWidget(lgLookup);
    connect(btnLookup, &QPushButton::clicked, this, [this] { LookupClick(); });
}

// Must come after AddInput for the tag; an unknown tag is ignored. Only the header and text ids
// are stored here; the tip text itself is built by LoadResStrings.
void TfrmADCommonBelastung::AddTip(int aTag, int aHeaderId, std::vector<int> aDescriptionIds)
{
    TInput* input = Find(aTag);
    if (!input)
        return;
    // A row has one info place. Once a tip renames it, a tip for another input of the same row
    // finds none and is dropped.
    auto* info = input->row->findChild<QLabel*>(QLatin1String(kInfoPlaceName), Qt::FindDirectChildrenOnly);
    if (info == nullptr)
        return;
    info->setText(QStringLiteral("i"));
    QFont bold = info->font();
    bold.setBold(true);
    info->setFont(bold);
    info->setFrameShape(QFrame::Box);
    info->setObjectName(input->input->objectName() + QStringLiteral("Info"));
    QPalette accent = info->palette();
    accent.setColor(QPalette::WindowText, app::kAccentColor);
    info->setPalette(accent);
    info->setAlignment(Qt::AlignCenter);
    input->info = info;
    input->tipHeader = aHeaderId;
    input->tipDescriptions = std::move(aDescriptionIds);
}

// Returns null, and adds nothing, when the tag has no input. The file name is captured by value,
// so each click opens that same document.
QPushButton* TfrmADCommonBelastung::AddDocument(int aTag, const char* aName, const QString& aFileName,
                                                int aHintId)
{
    TInput* input = Find(aTag);
    if (!input)
        return nullptr;
    auto* button = new QPushButton(QStringLiteral("PDF"), input->row);
    button->setObjectName(QLatin1String(aName));
    auto* layout = static_cast<app::TFieldRowLayout*>(input->row->layout());
    // The button goes directly after the input, so it comes before the row's info place.
    layout->InsertInput(int(layout->Inputs().indexOf(input->input)) + 1, button);
    input->document = button;
    input->documentHint = aHintId;
    connect(button, &QPushButton::clicked, this, [this, aFileName] { OpenDocument(aFileName); });
    return button;
}

// A linear search that returns the first entry with the tag. The pointer points into FInputs and
// becomes invalid with the next AddInput, because push_back can move the vector's elements.
TfrmADCommonBelastung::TInput* TfrmADCommonBelastung::Find(int aTag)
{
    for (TInput& input : FInputs)
        if (input.tag == aTag)
            return &input;
    return nullptr;
}

const TfrmADCommonBelastung::TInput* TfrmADCommonBelastung::Find(int aTag) const
{
    return const_cast<TfrmADCommonBelastung*>(this)->Find(aTag);
}

QWidget* TfrmADCommonBelastung::Input(int aTag) const
{
    const TInput* input = Find(aTag);
    return input ? input->input : nullptr;
}

QWidget* TfrmADCommonBelastung::RowOf(int aTag) const
{
    const TInput* input = Find(aTag);
    return input ? input->row : nullptr;
}

// Texts and binding come before UpdateVisibilities, so that rows are shown or hidden over inputs
// that already hold the stored values.
void TfrmADCommonBelastung::Init()
{
    app::TfrmCustom::Init();
    for (const auto& [label, id] : FSections) {
        QPalette accent = label->palette();
        accent.setColor(QPalette::WindowText, app::kAccentColor);
        label->setPalette(accent);
    }
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmADCommonBelastung::LoadResStrings()
{
    app::TfrmCustom::LoadResStrings();
    lblHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000024)));
    for (const auto& [label, id] : FSections)
        label->setText(model::GetLanguageText(id));
    if (FLookupCaption)
        FLookupCaption->setText(model::GetLanguageText(FLookupCaptionId));
    for (TInput& input : FInputs) {
        // A caption id of 0 clears the caption.
        const QString caption = input.captionId != 0 ? model::GetLanguageText(input.captionId) : QString();
        if (auto* box = qobject_cast<QCheckBox*>(input.input))
            box->setText(caption);
        else if (input.caption)
            input.caption->setText(caption);
        // AddTip sets info together with tipHeader, so info is not null here.
        if (input.tipHeader != 0) {
            const QString tip = tipText(input.tipHeader, input.tipDescriptions);
            input.input->setToolTip(tip);
            input.info->setToolTip(tip);
        }
        if (input.document && input.documentHint != 0)
            input.document->setToolTip(model::GetLanguageText(input.documentHint));
    }
}

// Chooses the editors' initialiser by the input's widget type. A number edit is bound as a
// currency edit. A list is bound by its tag, and a list with a tag not handled below stays
// unbound. An unknown tag is ignored.
void TfrmADCommonBelastung::Bind(int aTag)
{
    TInput* input = Find(aTag);
    if (!input)
        return;
    if (auto* edit = qobject_cast<app::TNumberEdit*>(input->input)) {
        FEditors->InitCxCurrencyEdit(edit, aTag);
    } else if (auto* box = qobject_cast<QCheckBox*>(input->input)) {
        FEditors->InitCxCheckBox(box, aTag);
    } else if (auto* combo = qobject_cast<QComboBox*>(input->input)) {
        switch (aTag) {
        case tagLasteingabe:
            FEditors->InitLasteingabe(combo, aTag);
            break;
        case tagWindlastzone:
            FEditors->InitWindlastzone(combo, aTag);
            break;
        case tagSchneelastzone:
            FEditors->InitSchneelastzone(combo, aTag);
            break;
        case tagGelaendekategorie:
            FEditors->InitGelaendekategorie(combo, aTag);
            break;
        case tagUmgebung:
            FEditors->InitUmgebung(combo, aTag);
            break;
        case tagKorrektur:
            FEditors->InitKorrektur(combo, aTag);
            break;
        case tagWindexposition:
            FEditors->InitWindexposition(combo, aTag);
            break;
        default:
            break;
        }
    }
}

void TfrmADCommonBelastung::InitEditors()
{
    app::TfrmCustom::InitEditors();
    for (const TInput& input : FInputs)
        Bind(input.tag);
}

int TfrmADCommonBelastung::LookupMode() const
{
    const std::optional<engineering::TLasteingabe> mode = calculation::LookupModeOf(FDesign);
    return mode ? int(*mode) : -1;
}

// After the common reactions FReleased is read again, so a page that was released meanwhile gets
// no national reaction.
void TfrmADCommonBelastung::NotifyChange(int aLastChangedItem)
{
    if (FReleased)
        return;
    app::TfrmCustom::NotifyChange(aLastChangedItem);
    const model::TISBelastung* b = CurrentBelastung();
    if (!b)
        return;
    switch (aLastChangedItem) {
    // The fields the calculation wrote back are read into their inputs again, and then the
    // visibilities are updated.
    case model::ccRecalculate:
        for (const int tag : FComputedTags)
            Bind(tag);
        UpdateVisibilities();
        break;
    case tagLasteingabe:
        // The search opens only when the page has a lookup mode (LookupMode() >= 0) and the record
        // was just switched to it.
        if (LookupMode() >= 0 && b->FLasteingabe == LookupMode())
            LookupClick();
        UpdateVisibilities();
        break;
    case tagOrtSuche:
        ApplyLookup();
        break;
    default:
        break;
    }
    if (!FReleased)
        NotifyNational(aLastChangedItem);
}

void TfrmADCommonBelastung::NotifyNational(int) {}

// Does nothing without a record or on a page without a lookup mode. The lookup result is kept in
// FLookup, so that UpdateVisibilities can build the note under the site from it.
void TfrmADCommonBelastung::ApplyLookup()
{
    model::TISBelastung* b = CurrentBelastung();
    if (!b || LookupMode() < 0)
        return;
    FLookup = app::TfrmSkarvelPLZSuche::SetValuesByPlzOrt(*b);
    for (const int tag : FLookupTags)
        Bind(tag);
    UpdateVisibilities();
}

void TfrmADCommonBelastung::UpdateVisibilities()
{
    app::TfrmCustom::UpdateVisibilities();
    const model::TISBelastung* b = CurrentBelastung();
    if (!b)
        return;
    // Painting is suspended until the common and national changes are done, so they appear at
    // once. The early return above comes before this call, so suspend and resume stay paired.
    setUpdatesEnabled(false);
    if (lgLookup) {
        lgLookup->setVisible(b->FLasteingabe == LookupMode());
        btnLookup->SetSite(app::TfrmSkarvelPLZSuche::ShownSite(*b));
        lblSiteNote->setText(app::TfrmSkarvelPLZSuche::SiteNote(*b, FLookup));
        lblSiteNote->setVisible(!lblSiteNote->text().isEmpty());
    }
    // Wind load and snow load on the ground can be edited only in direct input; in every other
    // mode the two inputs are disabled.
    const bool direct = b->FLasteingabe == engineering::leDirekt;
    EnableInput(tagWindlast, direct);
    EnableInput(tagSchneelastBoden, direct);
    UpdateNational(*b);
    setUpdatesEnabled(true);
}

// Hides the whole row, together with any input placed beside the tag's input.
void TfrmADCommonBelastung::ShowRow(int aTag, bool aVisible)
{
    if (QWidget* row = RowOf(aTag))
        row->setVisible(aVisible);
}

void TfrmADCommonBelastung::ShowInput(int aTag, bool aVisible)
{
    if (const TInput* input = Find(aTag)) {
        input->input->setVisible(aVisible);
        if (input->info)
            input->info->setVisible(aVisible);
    }
}

void TfrmADCommonBelastung::EnableInput(int aTag, bool aEnabled)
{
    if (QWidget* input = Input(aTag))
        input->setEnabled(aEnabled);
}

void TfrmADCommonBelastung::EnableRow(int aTag, bool aEnabled)
{
    if (QWidget* row = RowOf(aTag))
        row->setEnabled(aEnabled);
}

// FReleased is set first, so that any change code arriving before the deferred deletion returns at
// once. deleteLater lets a call running inside the page finish before the page is deleted.
void TfrmADCommonBelastung::Release()
{
    FReleased = true;
    deleteLater();
}

// Without a record no dialog opens, but both codes are still queued. The dialog is initialised
// before it is shown modally over the page's window, and the unique_ptr destroys it when the block
// ends.
void TfrmADCommonBelastung::LookupClick()
{
    model::TISBelastung* b = CurrentBelastung();
    if (b) {
        std::unique_ptr<app::TfrmSkarvelPLZSuche> dialog =
            app::TfrmCustom::Create<app::TfrmSkarvelPLZSuche>();
        dialog->SetBelastung(b);
        dialog->Init();
        app::ShowModalForm(*dialog, window());
    }
    // Also after Cancel: the lookup runs again over the unchanged site, then the recalculation.
    queue(tagOrtSuche);
    queue(model::ccRecalculate);
}

// On success a message left from an earlier failed attempt is removed. On failure the
// missing-document text is shown with the file name inserted.
void TfrmADCommonBelastung::OpenDocument(const QString& aFileName)
{
    if (app::OpenFolderDocument(model::GetPdfFolder(), aFileName, QStringLiteral("pdf"))) {
        lblMessage->clear();
        lblMessage->hide();
        return;
    }
    lblMessage->setText(model::GetLanguageText(kDocumentMissingText, {aFileName}));
    lblMessage->show();
}

} // namespace modules::onrafter
