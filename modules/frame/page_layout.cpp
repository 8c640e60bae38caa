// The look every module input page shares.
#include "modules/frame/page_layout.h"

#include "app/frame/custom_form.h"
#include "app/frame/vyx_skin.h"
#include "app/widgets/field_row_layout.h"
#include "model/get_resources.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace modules::frame {

// With no project open, the code is dropped.
void QueueUserChange(std::int32_t aCode)
{
    if (model::TSkarvelProject* project = app::TSkarvelEditors::Project())
        project->QueueNotifyChange(aCode, true);
}

QLabel* AddPageHeader(app::TfrmCustom& aForm, const THeaderLook& aLook)
{
    aForm.setAutoFillBackground(true);
    QPalette white = aForm.palette();
    white.setColor(QPalette::Window, Qt::white);
    aForm.setPalette(white);
    auto* header = new QLabel(&aForm);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setWordWrap(true);
    QFont font = header->font();
    const double dpi = aForm.screen() != nullptr ? aForm.screen()->logicalDotsPerInch() : 96;
    // With the default look (scale 1.2), a 9 pt font at 120 dpi gives ceil(9 × 1.2 × 1.25) =
    // ceil(13.5) = 14 pt; at 96 dpi it gives ceil(10.8) = 11 pt.
    font.setPointSize(int(std::ceil(std::max(font.pointSizeF(), 8.0) * aLook.fontScale * dpi / 96)));
    if (aLook.bold)
        font.setBold(true);
    header->setFont(font);
    // A minimum of 0 or less leaves the header's height to its font and padding.
    if (aLook.minimumHeight > 0)
        header->setMinimumHeight(aLook.minimumHeight);
    header->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 4px; }")
                              .arg(app::kAccentColor.name()));
    aForm.lgMain()->addWidget(header);
    return header;
}

QVBoxLayout* AddPageBody(app::TfrmCustom& aForm, int aStretch)
{
    auto* body = new QWidget(&aForm);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(8, 8, 8, 8);
    // The stretch factor lets the body, rather than the header, take the form's spare height.
    aForm.lgMain()->addWidget(body, aStretch);
    return rows;
}

QLabel* AddPageHeading(QWidget* aParent, QVBoxLayout* aLayout)
{
    auto* label = new QLabel(aParent);
    // A heading longer than the page's width takes a second line.
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(app::kAccentColor.name()));
    aLayout->addWidget(label);
    return label;
}

// The message is added to no layout; the caller places it and shows it when there is something to
// say.
QLabel* NewPageMessage(QWidget* aParent)
{
    auto* label = new QLabel(aParent);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setWordWrap(true);
    QPalette red = label->palette();
    // The red is set in the palette, not in a style sheet, so it is kept apart from the
    // style-sheet colours the other labels use.
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(red);
    label->hide();
    return label;
}

// The caption is left empty; the caller sets its text.
QLabel* AddPageRow(QWidget* aParent, QVBoxLayout* aLayout, QWidget* aInput, int aInputWidth)
{
    auto* row = new QWidget(aParent);
    auto* line = new app::TFieldRowLayout(row);
    auto* caption = new QLabel(row);
    line->SetCaption(caption);
    line->AddInput(aInput, aInputWidth);
    aLayout->addWidget(row);
    return caption;
}

// The header is built first, in the initializer, so it lies above the body layout that is added
// next.
TPageLayout::TPageLayout(app::TfrmCustom& aForm, const THeaderLook& aLook)
    : FForm(aForm), FHeader(AddPageHeader(aForm, aLook))
{
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 10);
    body->setSpacing(4);
    aForm.lgMain()->addLayout(body);
    // The body layout is the stack's bottom entry; EndGroup never removes it, so Current() always
    // has a layout.
    FStack.push_back(body);
}

QWidget* TPageLayout::Host() const
{
    // A widget is made on the widget it stays on: with the program's style sheet a widget that moves
    // to another parent keeps the font it was made with, not the page's.
    QWidget* host = Current()->parentWidget();
    // Falls back to the form when the current layout has no widget of its own.
    return host != nullptr ? host : &FForm;
}

QLabel* TPageLayout::AddHeading(const char* aName, int aTextId)
{
    auto* label = new QLabel(Host());
    label->setObjectName(QLatin1String(aName));
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // A heading gets 6 pixels of space above it unless it is the page's very first heading outside
    // any group. For example, the first top-level heading gets none, the second gets 6, and a
    // heading at the start of a group always gets 6.
    if (FHeadings.size() > 0 || FStack.size() > 1)
        Current()->addSpacing(6);
    Current()->addWidget(label);
    // The text id is kept for LoadResStrings; an id of 0 leaves the text to the page.
    FHeadings.emplace_back(label, aTextId);
    // Every heading's style sheet is set again, not only the new one's.
    ColourHeadings();
    return label;
}

QWidget* TPageLayout::BeginGroup(const char* aName)
{
    auto* group = new QWidget(Host());
    group->setObjectName(QLatin1String(aName));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    Current()->addWidget(group);
    // Rows and headings added until the matching EndGroup go into this group's layout.
    FStack.push_back(layout);
    return group;
}

void TPageLayout::EndGroup()
{
    // An EndGroup without a matching BeginGroup does nothing.
    if (FStack.size() > 1)
        FStack.pop_back();
}

QWidget* TPageLayout::AddRow(int aTag, QWidget* aInput, int aCaptionId)
{
    auto* row = new QWidget(Host());
    auto* line = new app::TFieldRowLayout(row);
    TRow entry;
    entry.tag = aTag;
    entry.input = aInput;
    entry.row = row;
    entry.captionId = aCaptionId;
    // A check box row has no caption label (caption stays null); LoadResStrings writes the caption
    // into the box's own text.
    if (qobject_cast<QCheckBox*>(aInput) == nullptr) {
        entry.caption = new QLabel(row);
        line->SetCaption(entry.caption);
        line->AddInput(aInput, kInputWidth);
    } else {
        // A check box carries its caption.
        line->SetCaption(aInput);
    }
    Current()->addWidget(row);
    // Tags are not checked for duplicates: Find returns the first match, while SetCaptionId
    // changes every match.
    FRows.push_back(entry);
    return row;
}

QWidget* TPageLayout::AddWideRow(int aTag, QWidget* aInput, int aCaptionId)
{
    auto* row = new QWidget(Host());
    // This row uses a plain vertical layout, not a TFieldRowLayout, so AddBesideLastInput and
    // ReplaceCaption do nothing for it.
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    TRow entry;
    entry.tag = aTag;
    entry.input = aInput;
    entry.row = row;
    entry.caption = new QLabel(row);
    entry.captionId = aCaptionId;
    lines->addWidget(entry.caption);
    aInput->setParent(row);
    lines->addWidget(aInput);
    Current()->addWidget(row);
    FRows.push_back(entry);
    return row;
}

void TPageLayout::AddBesideLastInput(QWidget* aWidget, int aLeastWidth)
{
    // Acts only on the most recently added row.
    if (FRows.empty())
        return;
    // A wide row (its input under the caption) takes nothing beside its input.
    auto* line = dynamic_cast<app::TFieldRowLayout*>(FRows.back().row->layout());
    if (line == nullptr)
        return;
    // If the input is not among the line's inputs, indexOf gives −1 and the widget is inserted at
    // position 0.
    line->InsertInput(int(line->Inputs().indexOf(FRows.back().input)) + 1, aWidget, aLeastWidth);
}

void TPageLayout::ReplaceCaption(int aTag, QWidget* aCaption)
{
    const TRow* row = Find(aTag);
    if (row == nullptr)
        return;
    auto* line = dynamic_cast<app::TFieldRowLayout*>(row->row->layout());
    if (line == nullptr)
        return;
    // The old label is only hidden, not deleted; LoadResStrings still sets its text.
    line->SetCaption(aCaption);
    if (row->caption != nullptr)
        row->caption->hide();
}

void TPageLayout::AddStretch()
{
    // The stretch goes into the current group, or into the body when no group is open.
    Current()->addStretch(1);
}

void TPageLayout::SetCaptionId(int aTag, int aTextId)
{
    for (TRow& row : FRows)
        if (row.tag == aTag)
            row.captionId = aTextId;
}

void TPageLayout::LoadResStrings()
{
    // Two leading spaces indent the title inside the coloured panel.
    FHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(FTitleId)));
    // A heading without text id takes its text from the page.
    for (const auto& [label, id] : FHeadings)
        if (id != 0)
            label->setText(model::GetLanguageText(id));
    for (const TRow& row : FRows) {
        // A caption id of 0 clears the caption's text.
        const QString caption = row.captionId != 0 ? model::GetLanguageText(row.captionId) : QString();
        if (auto* box = qobject_cast<QCheckBox*>(row.input))
            box->setText(caption);
        else if (row.caption != nullptr)
            row.caption->setText(caption);
    }
}

void TPageLayout::ColourHeadings()
{
    for (const auto& [label, id] : FHeadings)
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(app::kAccentColor.name()));
}

// A linear search that returns the first row with the tag. The pointer points into FRows and
// becomes invalid once AddRow or AddWideRow grows the vector.
const TPageLayout::TRow* TPageLayout::Find(int aTag) const
{
    for (const TRow& row : FRows)
        if (row.tag == aTag)
            return &row;
    return nullptr;
}

QWidget* TPageLayout::Input(int aTag) const
{
    const TRow* row = Find(aTag);
    // Null for an unknown tag; Caption is also null for a check box row.
    return row != nullptr ? row->input : nullptr;
}

QWidget* TPageLayout::Row(int aTag) const
{
    const TRow* row = Find(aTag);
    return row != nullptr ? row->row : nullptr;
}

QLabel* TPageLayout::Caption(int aTag) const
{
    const TRow* row = Find(aTag);
    return row != nullptr ? row->caption : nullptr;
}

} // namespace modules::frame
