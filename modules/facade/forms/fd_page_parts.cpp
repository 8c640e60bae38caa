// What the input pages of the facade module share.
#include "modules/facade/forms/fd_page_parts.h"

#include "app/frame/custom_form.h"
#include "app/frame/vyx_skin.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/timber_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace modules::facade {

namespace {

// Widths in pixels: each caption label is exactly 170 wide, number edits and lists exactly 110,
// and free text edits at least 110.
constexpr int kCaptionWidth = 170;
constexpr int kInputWidth = 110;

} // namespace

model::TFDPosition* CurrentFDPosition()
{
    model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    // Null both without a project and when the current position is of another kind, because
    // dynamic_cast yields null then.
    return project != nullptr ? dynamic_cast<model::TFDPosition*>(project->CurrentPosition()) : nullptr;
}

void QueueUserChange(std::int32_t aCode)
{
    // Without a project the code is dropped; the true flag is what marks it as the user's.
    if (model::TSkarvelProject* project = app::TSkarvelEditors::Project())
        project->QueueNotifyChange(aCode, true);
}

// ---- layout

TFDPageLayout::TFDPageLayout(app::TfrmCustom& aForm) : FForm(aForm)
{
    aForm.setAutoFillBackground(true);
    // Autofill with a white Window colour paints the page white rather than in the inherited
    // background.
    QPalette white = aForm.palette();
    white.setColor(QPalette::Window, Qt::white);
    aForm.setPalette(white);
    FHeader = new QLabel(&aForm);
    FHeader->setObjectName(QStringLiteral("pnlHeader"));
    QFont font = FHeader->font();
    const double dpi = aForm.screen() != nullptr ? aForm.screen()->logicalDotsPerInch() : 96;
    // The size is at least 8 pt, times 1.2, scaled by logical dpi over 96 and rounded up: 9 pt at
    // 120 dpi gives 9·1.2·1.25 = 13.5, so 14; with no screen the 96 default gives 10.8, so 11.
    font.setPointSize(int(std::ceil(std::max(font.pointSizeF(), 8.0) * 1.2 * dpi / 96)));
    font.setBold(true);
    FHeader->setFont(font);
    FHeader->setMinimumHeight(28);
    FHeader->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 4px; }")
                               .arg(app::kAccentColor.name()));
    // The header is added before the body, so it stays on top of every row.
    aForm.lgMain()->addWidget(FHeader);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 10);
    body->setSpacing(4);
    aForm.lgMain()->addLayout(body);
    // The body is the bottom of the stack; Current() is the innermost open group, and EndGroup
    // never pops the body.
    FStack.push_back(body);
}

QLabel* TFDPageLayout::AddHeading(const char* aName, int aTextId)
{
    auto* label = new QLabel(&FForm);
    label->setObjectName(QLatin1String(aName));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // A 6-pixel gap goes above every heading except the first one placed directly in the body: if
    // no heading exists yet but a group is open, the gap is still added.
    if (FHeadings.size() > 0 || FStack.size() > 1)
        Current()->addSpacing(6);
    Current()->addWidget(label);
    FHeadings.emplace_back(label, aTextId);
    // Every heading is recoloured each time; texts come later in LoadResStrings.
    ColourHeadings();
    return label;
}

// Until EndGroup, rows and headings go into this group widget, so a page can show or hide them
// together.
QWidget* TFDPageLayout::BeginGroup(const char* aName)
{
    auto* group = new QWidget(&FForm);
    group->setObjectName(QLatin1String(aName));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    Current()->addWidget(group);
    FStack.push_back(layout);
    return group;
}

void TFDPageLayout::EndGroup()
{
    // With no open group the call does nothing, so the body is never removed.
    if (FStack.size() > 1)
        FStack.pop_back();
}

QWidget* TFDPageLayout::AddRow(int aTag, QWidget* aInput, int aCaptionId)
{
    auto* row = new QWidget(&FForm);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    TRow entry;
    entry.tag = aTag;
    entry.input = aInput;
    entry.row = row;
    entry.captionId = aCaptionId;
    // A check box gets no caption label, because LoadResStrings puts its caption into the box's
    // own text.
    if (qobject_cast<QCheckBox*>(aInput) == nullptr) {
        entry.caption = new QLabel(row);
        entry.caption->setFixedWidth(kCaptionWidth);
        line->addWidget(entry.caption);
        // Free text edits may grow beyond 110, while number edits and lists are held at exactly
        // 110.
        if (qobject_cast<QLineEdit*>(aInput) != nullptr && qobject_cast<app::TNumberEdit*>(aInput) == nullptr)
            aInput->setMinimumWidth(kInputWidth);
        else
            aInput->setFixedWidth(kInputWidth);
    }
    aInput->setParent(row);
    // A number edit takes no stretch and is followed by a stretch of 1, which keeps it beside its
    // caption; any other input takes the stretch itself.
    line->addWidget(aInput, qobject_cast<app::TNumberEdit*>(aInput) == nullptr ? 1 : 0);
    line->addStretch(qobject_cast<app::TNumberEdit*>(aInput) == nullptr ? 0 : 1);
    Current()->addWidget(row);
    // Rows stay in insertion order; Find returns the first row of a tag, so later rows with the
    // same tag are never reached by Input, Row or Caption.
    FRows.push_back(entry);
    return row;
}

void TFDPageLayout::AddBesideLastInput(QWidget* aWidget)
{
    // Without any row the widget is placed nowhere and keeps its parent.
    if (FRows.empty())
        return;
    // The cast relies on each row's layout being the QHBoxLayout made in AddRow; the widget goes
    // right after the input, ahead of the trailing stretch.
    auto* line = static_cast<QHBoxLayout*>(FRows.back().row->layout());
    aWidget->setParent(FRows.back().row);
    line->insertWidget(line->indexOf(FRows.back().input) + 1, aWidget);
}

void TFDPageLayout::AddStretch()
{
    Current()->addStretch(1);
}

void TFDPageLayout::SetCaptionId(int aTag, int aTextId)
{
    // Only the id changes, for every row with the tag; the shown text follows on the next
    // LoadResStrings.
    for (TRow& row : FRows)
        if (row.tag == aTag)
            row.captionId = aTextId;
}

void TFDPageLayout::LoadResStrings()
{
    FHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(FTitleId)));
    // A heading without text id takes its text from the page.
    for (const auto& [label, id] : FHeadings)
        if (id != 0)
            label->setText(model::GetLanguageText(id));
    for (const TRow& row : FRows) {
        // A caption id of 0 clears the caption.
        const QString caption = row.captionId != 0 ? model::GetLanguageText(row.captionId) : QString();
        if (auto* box = qobject_cast<QCheckBox*>(row.input))
            box->setText(caption);
        else if (row.caption != nullptr)
            row.caption->setText(caption);
    }
}

void TFDPageLayout::ColourHeadings()
{
    for (const auto& [label, id] : FHeadings)
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(app::kAccentColor.name()));
}

const TFDPageLayout::TRow* TFDPageLayout::Find(int aTag) const
{
    for (const TRow& row : FRows)
        if (row.tag == aTag)
            return &row;
    return nullptr;
}

QWidget* TFDPageLayout::Input(int aTag) const
{
    const TRow* row = Find(aTag);
    return row != nullptr ? row->input : nullptr;
}

QWidget* TFDPageLayout::Row(int aTag) const
{
    const TRow* row = Find(aTag);
    return row != nullptr ? row->row : nullptr;
}

QLabel* TFDPageLayout::Caption(int aTag) const
{
    const TRow* row = Find(aTag);
    return row != nullptr ? row->caption : nullptr;
}

// ---- editors

TFDEditors::TFDEditors(std::vector<TFDNumberField> aFields) : FFields(std::move(aFields)) {}

const TFDNumberField* TFDEditors::NumberField(int aTag) const
{
    // A linear search that returns the first field with the tag, or null.
    for (const TFDNumberField& f : FFields)
        if (f.tag == aTag)
            return &f;
    return nullptr;
}

double* TFDEditors::Field(int aTag) const
{
    const TFDNumberField* f = NumberField(aTag);
    model::TFDPosition* position = CurrentFDPosition();
    // The field table turns the tag into a pointer into the current position, so each call follows
    // a change of position; null for an unknown tag or without a facade position.
    return f != nullptr && position != nullptr ? f->field(*position) : nullptr;
}

void TFDEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    // The tag is read back from the control after the base binding; a tag without a number field
    // keeps only that base binding.
    const int tag = app::ControlTag(aCurrencyEdit);
    const TFDNumberField* f = NumberField(tag);
    if (f == nullptr)
        return;
    const QString unit = QString::fromUtf8(f->unit);
    if (f->decimals > 0)
        SetupCurrencyEditFloat(aCurrencyEdit, f->decimals, f->min, f->max, unit, true, true);
    else
        SetupCurrencyEditInteger(aCurrencyEdit, int(f->min), int(f->max), unit, true, true);
    // Without a facade position the edit is set up but keeps whatever value it had.
    if (const double* field = Field(tag))
        aCurrencyEdit->SetValue(*field);
}

double TFDEditors::StoredValue(const TFDNumberField& /*aField*/, double aTyped) const
{
    // The typed value is stored unchanged: 2.5 typed stores 2.5.
    return aTyped;
}

bool TFDEditors::Accept(QWidget* /*aSender*/)
{
    // Every change is kept unless an override refuses it.
    return true;
}

void TFDEditors::CurrencyEditExit(QWidget* aSender)
{
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    const TFDNumberField* f = NumberField(app::ControlTag(aSender));
    double* field = Field(app::ControlTag(aSender));
    if (edit != nullptr && f != nullptr && field != nullptr) {
        const double value = StoredValue(*f, edit->Value());
        // Exact comparison: retyping the stored value changes nothing and queues only the
        // clear-highlight code below.
        if (value != *field) {
            const double old = *field;
            *field = value;
            if (!Accept(aSender)) {
                *field = old;
                edit->SetValue(old);
            } else if (value != edit->Value()) {
                edit->SetValue(value);
            }
            // Also a value put back is recalculated: the message boxes were the user's answer.
            SetChanged();
            QueueUserChange(model::ccRecalculate);
            // Zoom-all is queued only for geometric values, whose dimensions are the ones the
            // drawing shows.
            if (f->geometric)
                QueueUserChange(model::ccZoomAll);
        }
    }
    // Queued on every exit, even without a change, to end the highlight that NotifyChange started.
    QueueUserChange(model::ccClearHighlight);
}

void TFDEditors::GrafikCurrencyEditCancel(QWidget* aSender)
{
    // The highlight is cleared before the base handles the cancel.
    QueueUserChange(model::ccClearHighlight);
    app::TSkarvelEditors::GrafikCurrencyEditCancel(aSender);
}

QString* TFDEditors::Festigkeitsklasse(int /*aTag*/) const
{
    // With no field to store into, strength-class lists show no selection and their changes are
    // not written.
    return nullptr;
}

void TFDEditors::InitFestigkeitsklasseList(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    {
        // Signals stay blocked while the list is refilled, so clearing and adding items fire no
        // ComboBoxChange; the blocker ends before the selection is set.
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        // Items follow the timber list's order; without the data module or its timber list the
        // list stays empty.
        if (model::dmSkarvel != nullptr && model::dmSkarvel->TimberList() != nullptr)
            for (const model::TTimber* timber : *model::dmSkarvel->TimberList())
                aComboBox->addItem(timber->Festigkeitsklasse());
    }
    const QString* stored = Festigkeitsklasse(app::ControlTag(aComboBox));
    // The stored class is matched exactly and case-sensitively; a class missing from the list, or
    // no stored field, gives index -1, meaning no selection.
    SilentSetItemIndex_Combo(
        aComboBox,
        stored != nullptr ? aComboBox->findText(*stored, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
}

void TFDEditors::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    QString* stored = Festigkeitsklasse(app::ControlTag(aSender));
    // Nothing is written without a stored field or a selection, or when the text equals the stored
    // class.
    if (combo == nullptr || stored == nullptr || combo->currentIndex() < 0 || combo->currentText() == *stored)
        return;
    *stored = combo->currentText();
    SetChanged();
    // A strength class queues a recalculation but never a zoom, unlike geometric numbers.
    QueueUserChange(model::ccRecalculate);
}

} // namespace modules::facade
