// The layout of one captioned row of an input page.
#include "app/widgets/field_row_layout.h"

#include "app/widgets/wrapped_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

// Pixels between the caption and the inputs and between two inputs, and between the caption's line
// and the inputs' line of a stacked row.
constexpr int kGap = 6;
constexpr int kLineGap = 2;

// The width a line edit needs around its text: the style's frame, the text margins, QLineEdit's own
// two pixels at each side and the cursor's pixel.
int LineEditChrome(const QLineEdit& aEdit)
{
    constexpr int kProbeWidth = 400;
    QStyleOptionFrame option;
    option.initFrom(&aEdit);
    option.rect = QRect(0, 0, kProbeWidth, aEdit.sizeHint().height());
    option.lineWidth =
        aEdit.hasFrame() ? aEdit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &aEdit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = aEdit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &aEdit);
    const QMargins text = aEdit.textMargins();
    return kProbeWidth - contents.width() + text.left() + text.right() + 2 * 2 + 1;
}

// A closed list wraps its text when it is narrower than its widest entry.
bool Wraps(const QWidget* aWidget)
{
    const auto* combo = qobject_cast<const QComboBox*>(aWidget);
    return combo != nullptr && !combo->isEditable();
}

// The least width of an input: a list as its widest word, anything else as its needed width.
int LeastWidth(const QWidget& aInput, int aPlanned)
{
    if (Wraps(&aInput))
        return std::min(aPlanned, ComboLeastWidth(static_cast<const QComboBox&>(aInput)));
    return aPlanned;
}

} // namespace

TFieldRowLayout::TFieldRowLayout(QWidget* aRow) : QLayout(aRow)
{
    setContentsMargins(0, 0, 0, 0);
}

TFieldRowLayout::~TFieldRowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFieldRowLayout::SetCaption(QWidget* aCaption)
{
    delete FCaption;
    FCaption = nullptr;
    if (aCaption == nullptr)
        return;
    addChildWidget(aCaption);
    if (auto* label = qobject_cast<QLabel*>(aCaption))
        label->setWordWrap(true);
    FCaption = new QWidgetItem(aCaption);
    invalidate();
}

QWidget* TFieldRowLayout::Caption() const
{
    return FCaption != nullptr ? FCaption->widget() : nullptr;
}

void TFieldRowLayout::InsertInput(int aIndex, QWidget* aInput, int aLeastWidth, bool aFill)
{
    addChildWidget(aInput);
    // A list tells its layout when its entries change; a field when its text does.
    if (auto* combo = qobject_cast<QComboBox*>(aInput))
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (auto* edit = qobject_cast<QLineEdit*>(aInput))
        connect(edit, &QLineEdit::textChanged, this, [edit] { edit->updateGeometry(); });
    const TInputItem item{new QWidgetItem(aInput), aLeastWidth, aFill, {}};
    if (aIndex < 0 || aIndex > FInputs.size())
        FInputs.append(item);
    else
        FInputs.insert(aIndex, item);
    Watch(item);
    invalidate();
}

QList<QWidget*> TFieldRowLayout::Inputs() const
{
    QList<QWidget*> inputs;
    for (const TInputItem& input : FInputs)
        inputs << input.item->widget();
    return inputs;
}

int TFieldRowLayout::NeededWidth(const QWidget& aInput)
{
    if (aInput.minimumWidth() == aInput.maximumWidth())
        return aInput.minimumWidth();
    if (const auto* combo = qobject_cast<const QComboBox*>(&aInput); combo != nullptr && !combo->isEditable())
        return ComboContentWidth(*combo);
    if (const auto* edit = qobject_cast<const QLineEdit*>(&aInput)) {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
        return edit->fontMetrics().horizontalAdvance(text) + LineEditChrome(*edit);
    }
    return std::max(aInput.sizeHint().width(), aInput.minimumWidth());
}

void TFieldRowLayout::addItem(QLayoutItem* aItem)
{
    FInputs.append({aItem, 0, false, {}});
    Watch(FInputs.last());
    invalidate();
}

int TFieldRowLayout::count() const
{
    return int(FInputs.size()) + (FCaption != nullptr ? 1 : 0);
}

QLayoutItem* TFieldRowLayout::itemAt(int aIndex) const
{
    if (FCaption != nullptr) {
        if (aIndex == 0)
            return FCaption;
        --aIndex;
    }
    return aIndex >= 0 && aIndex < FInputs.size() ? FInputs[aIndex].item : nullptr;
}

QLayoutItem* TFieldRowLayout::takeAt(int aIndex)
{
    if (FCaption != nullptr) {
        if (aIndex == 0) {
            QLayoutItem* caption = FCaption;
            FCaption = nullptr;
            invalidate();
            return caption;
        }
        --aIndex;
    }
    if (aIndex < 0 || aIndex >= FInputs.size())
        return nullptr;
    QLayoutItem* item = FInputs.takeAt(aIndex).item;
    if (QWidget* widget = item->widget())
        widget->removeEventFilter(this);
    invalidate();
    return item;
}

void TFieldRowLayout::Watch(const TInputItem& aInput)
{
    if (QWidget* widget = aInput.item->widget())
        widget->installEventFilter(this);
}

bool TFieldRowLayout::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A combo box fitting itself to its entries (QComboBox::AdjustToContents) resizes itself to its
    // one-line width and only then asks its layout again; until that request is served the row would
    // hold a list wider than itself. Put the input back at its place; a new layout follows all the same.
    if (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Move) {
        for (const TInputItem& input : FInputs) {
            QWidget* widget = input.item->widget();
            if (widget != aWatched)
                continue;
            if (input.placed.isValid() && !widget->isHidden() && widget->geometry() != input.placed)
                widget->setGeometry(input.placed);
            break;
        }
    }
    return QLayout::eventFilter(aWatched, aEvent);
}

int TFieldRowLayout::CaptionLineWidth() const
{
    const QWidget* caption = Caption();
    if (caption == nullptr || caption->isHidden())
        return 0;
    if (const auto* label = qobject_cast<const QLabel*>(caption)) {
        if (label->text().isEmpty())
            return 0;
        const QMargins margins = label->contentsMargins();
        return label->fontMetrics().size(Qt::TextExpandTabs, label->text()).width() + margins.left() +
               margins.right() + 2 * label->margin();
    }
    return caption->sizeHint().width();
}

int TFieldRowLayout::CaptionHeight(int aWidth) const
{
    const QWidget* caption = Caption();
    if (caption == nullptr || caption->isHidden())
        return 0;
    if (const auto* label = qobject_cast<const QLabel*>(caption)) {
        if (label->text().isEmpty())
            return 0;
        return std::max(label->heightForWidth(std::max(1, aWidth)), label->minimumHeight());
    }
    return caption->sizeHint().height();
}

QList<int> TFieldRowLayout::NaturalWidths() const
{
    QList<int> widths;
    for (const TInputItem& input : FInputs)
        widths << (input.item->isEmpty() ? 0
                                         : std::max(input.leastWidth, NeededWidth(*input.item->widget())));
    return widths;
}

int TFieldRowLayout::InputsWidth(const QList<int>& aWidths) const
{
    int width = 0;
    int shown = 0;
    for (const int w : aWidths)
        if (w > 0) {
            width += w;
            ++shown;
        }
    return width + std::max(0, shown - 1) * kGap;
}

TFieldRowLayout::TPlan TFieldRowLayout::Plan(int aWidth) const
{
    TPlan plan;
    plan.widths = NaturalWidths();
    // Lists give up width, down to their widest word, and wrap their text; nothing else does.
    int excess = InputsWidth(plan.widths) - aWidth;
    for (int i = 0; i < FInputs.size() && excess > 0; ++i) {
        if (plan.widths[i] == 0)
            continue;
        const int give =
            std::min(excess, plan.widths[i] - LeastWidth(*FInputs[i].item->widget(), plan.widths[i]));
        plan.widths[i] -= give;
        excess -= give;
    }
    int inputs = InputsWidth(plan.widths);
    const int caption = CaptionLineWidth();
    plan.stacked = caption > 0 && inputs > 0 && caption + kGap + inputs > aWidth;
    // Inputs that fill take what their line leaves, in equal parts.
    const int free = aWidth - inputs - (plan.stacked || caption == 0 ? 0 : caption + kGap);
    int fillers = 0;
    for (int i = 0; i < FInputs.size(); ++i)
        if (plan.widths[i] > 0 && FInputs[i].fill)
            ++fillers;
    for (int i = 0, given = 0; i < FInputs.size() && free > 0 && fillers > 0; ++i) {
        if (plan.widths[i] == 0 || !FInputs[i].fill)
            continue;
        const int share = (free - given) / fillers--;
        plan.widths[i] += share;
        given += share;
    }
    plan.inputsWidth = InputsWidth(plan.widths);
    plan.captionWidth = plan.stacked || plan.inputsWidth == 0 ? aWidth : aWidth - plan.inputsWidth - kGap;
    plan.captionHeight = CaptionHeight(plan.captionWidth);
    if (const auto* box = qobject_cast<const QCheckBox*>(Caption()); box != nullptr && !box->isHidden()) {
        plan.captionWraps = CheckBoxContentWidth(*box) > plan.captionWidth;
        if (plan.captionWraps)
            plan.captionHeight = WrappedCheckBoxHeight(*box, plan.captionWidth);
    }
    plan.heights.fill(0, FInputs.size());
    plan.wraps.fill(false, FInputs.size());
    for (int i = 0; i < FInputs.size(); ++i) {
        if (plan.widths[i] == 0)
            continue;
        const QWidget* widget = FInputs[i].item->widget();
        int height = FInputs[i].item->sizeHint().height();
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        plan.wraps[i] = Wraps(widget) && plan.widths[i] < ComboContentWidth(*combo);
        if (plan.wraps[i])
            height = WrappedComboHeight(*combo, plan.widths[i]);
        plan.heights[i] = height;
        plan.inputsHeight = std::max(plan.inputsHeight, height);
    }
    return plan;
}

int TFieldRowLayout::TPlan::Height() const
{
    return stacked ? captionHeight + kLineGap + inputsHeight : std::max(captionHeight, inputsHeight);
}

int TFieldRowLayout::heightForWidth(int aWidth) const
{
    return Plan(aWidth).Height();
}

QSize TFieldRowLayout::sizeHint() const
{
    const int inputs = InputsWidth(NaturalWidths());
    const int caption = CaptionLineWidth();
    const int width = caption + (caption > 0 && inputs > 0 ? kGap : 0) + inputs;
    return {width, heightForWidth(width)};
}

QSize TFieldRowLayout::minimumSize() const
{
    const QList<int> natural = NaturalWidths();
    int width = 0;
    int shown = 0;
    for (int i = 0; i < FInputs.size(); ++i) {
        if (FInputs[i].item->isEmpty())
            continue;
        width += LeastWidth(*FInputs[i].item->widget(), natural[i]);
        ++shown;
    }
    width += std::max(0, shown - 1) * kGap;
    if (const auto* box = qobject_cast<const QCheckBox*>(Caption()); box != nullptr && !box->isHidden())
        width = std::max(width, CheckBoxLeastWidth(*box));
    // The height is the row's at its natural width: narrower it asks more, through heightForWidth, so
    // a page in a scroll area is not made higher than it is.
    return {width, heightForWidth(sizeHint().width())};
}

void TFieldRowLayout::setGeometry(const QRect& aRect)
{
    QLayout::setGeometry(aRect);
    const TPlan plan = Plan(aRect.width());
    FStacked = plan.stacked;
    const int rowHeight = plan.Height();
    if (FCaption != nullptr && !FCaption->isEmpty()) {
        SetTextWrapped(*FCaption->widget(), plan.captionWraps);
        const int top = plan.stacked ? aRect.top() : aRect.top() + (rowHeight - plan.captionHeight) / 2;
        // Straight to the widget: an item would keep a check box at its one-line height.
        FCaption->widget()->setGeometry(
            QRect(aRect.left(), top, std::max(0, plan.captionWidth), plan.captionHeight));
    }
    const int linesTop = plan.stacked ? aRect.top() + plan.captionHeight + kLineGap : aRect.top();
    const int lineHeight = plan.stacked ? plan.inputsHeight : rowHeight;
    int x = aRect.left() + aRect.width() - plan.inputsWidth;
    for (int i = 0; i < FInputs.size(); ++i) {
        FInputs[i].placed = QRect();
        if (plan.widths[i] == 0)
            continue;
        QWidget* widget = FInputs[i].item->widget();
        if (Wraps(widget))
            SetTextWrapped(*widget, plan.wraps[i]);
        const int height = std::min(plan.heights[i], lineHeight);
        // Noted first: the filter compares the input's new geometry with it.
        FInputs[i].placed = QRect(x, linesTop + (lineHeight - height) / 2, plan.widths[i], height);
        widget->setGeometry(FInputs[i].placed);
        x += plan.widths[i] + kGap;
    }
}

} // namespace app
