// Closed combo boxes and check boxes whose text wraps.
#include "app/widgets/wrapped_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

namespace app {

namespace {

// The width at which the styles' frames, arrows and indicators are measured; they do not depend on it.
constexpr int kProbeWidth = 400;
// Used both to measure wrapped text and to draw the combo box's text, so the height asked for
// matches what is painted; TextShowMnemonic draws an '&' marker as an underline instead of
// counting it as a character.
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The style option for the closed combo box at aRect, shared by painting and ComboTextRect so
// measured and painted fields agree; taking the rectangle as an argument lets a width the widget
// does not have yet be measured. currentText stays empty.
QStyleOptionComboBox ComboOption(const QComboBox& aCombo, const QRect& aRect)
{
    QStyleOptionComboBox option;
    option.initFrom(&aCombo);
    option.rect = aRect;
    option.editable = aCombo.isEditable();
    option.frame = aCombo.hasFrame();
    option.iconSize = aCombo.iconSize();
    option.subControls = QStyle::SC_All;
    option.currentIcon = aCombo.itemIcon(aCombo.currentIndex());
    return option;
}

// The pressed state maps to Sunken or Raised, and the three check states to On, NoChange or Off.
QStyleOptionButton CheckBoxOption(const QCheckBox& aBox, const QRect& aRect)
{
    QStyleOptionButton option;
    option.initFrom(&aBox);
    option.rect = aRect;
    option.icon = aBox.icon();
    option.iconSize = aBox.iconSize();
    option.state |= aBox.isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state |= aBox.checkState() == Qt::Checked            ? QStyle::State_On
                    : aBox.checkState() == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                                : QStyle::State_Off;
    return option;
}

// True when any entry has an icon, not only the current one, so the text keeps one left edge
// whichever entry is shown.
bool HasIcons(const QComboBox& aCombo)
{
    for (int i = 0; i < aCombo.count(); ++i)
        if (!aCombo.itemIcon(i).isNull())
            return true;
    return false;
}

// The widest run of the text between blanks.
int WidestWord(const QFontMetrics& aMetrics, const QString& aText)
{
    int widest = 0;
    // Splits only at the space character and skips empty parts, so runs of blanks add no
    // zero-width words; an empty text gives 0.
    for (const QString& word : aText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, aMetrics.horizontalAdvance(word));
    return widest;
}

int WrappedHeight(const QFontMetrics& aMetrics, const QString& aText, int aWidth)
{
    // The width is kept at least 1 and the height made very large, so the text wraps by width
    // alone and its full height comes back.
    return aMetrics.boundingRect(QRect(0, 0, std::max(1, aWidth), 100000), kWrapFlags, aText).height();
}

// The combo box's width around the text of its closed field at aTextWidth: its frame, arrow and icon.
int ComboWidthFor(const QComboBox& aCombo, int aTextWidth)
{
    // Whatever the style takes from a combo box of kProbeWidth beyond its text field is added to
    // aTextWidth: if the field is 360 at 400, a text of 120 needs 160.
    return aTextWidth + kProbeWidth - ComboTextRect(aCombo, kProbeWidth, aCombo.sizeHint().height()).width();
}

// The check box's width around its text at aTextWidth: its indicator and spacing.
int CheckBoxWidthFor(const QCheckBox& aBox, int aTextWidth)
{
    return aTextWidth + kProbeWidth - CheckBoxTextRect(aBox, kProbeWidth, aBox.sizeHint().height()).width();
}

void PaintCombo(QComboBox& aCombo)
{
    QStylePainter painter(&aCombo);
    painter.setPen(aCombo.palette().color(QPalette::Text));
    // With currentText empty, the complex control draws frame and arrow and CE_ComboBoxLabel draws
    // only the current icon; the text is then drawn wrapped in ComboTextRect at the widget's
    // present size.
    QStyleOptionComboBox option = ComboOption(aCombo, aCombo.rect());
    if (aCombo.underMouse())
        option.state |= QStyle::State_MouseOver;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    aCombo.style()->drawItemText(&painter, ComboTextRect(aCombo, aCombo.width(), aCombo.height()), kWrapFlags,
                                 aCombo.palette(), aCombo.isEnabled(), aCombo.currentText());
}

void PaintCheckBox(QCheckBox& aBox)
{
    QStylePainter painter(&aBox);
    QStyleOptionButton option = CheckBoxOption(aBox, aBox.rect());
    if (aBox.underMouse())
        option.state |= QStyle::State_MouseOver;
    QStyleOptionButton indicator = option;
    indicator.rect = aBox.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &aBox);
    // The indicator at the first line, as on one line.
    indicator.rect.moveTop(option.rect.top() + (aBox.sizeHint().height() - indicator.rect.height()) / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    aBox.style()->drawItemText(&painter, CheckBoxTextRect(aBox, aBox.width(), aBox.height()),
                               (kWrapFlags & ~Qt::AlignVCenter) | Qt::AlignTop, aBox.palette(),
                               aBox.isEnabled(), aBox.text(), QPalette::WindowText);
}

// Paints the widgets that wrap; a click anywhere on a wrapping check box toggles it, as a click on
// its one-line text would.
class TWrapPainter : public QObject
{
public:
    using QObject::QObject;

    // Shared by every wrapping widget; a widget whose property is unset or cleared gets all its
    // events. A handled paint returns true, so the widget's own one-line paint does not run.
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (!aWatched->property(kWrapsTextProperty).toBool())
            return false;
        if (aEvent->type() == QEvent::Paint) {
            if (auto* combo = qobject_cast<QComboBox*>(aWatched))
                PaintCombo(*combo);
            else if (auto* box = qobject_cast<QCheckBox*>(aWatched))
                PaintCheckBox(*box);
            return true;
        }
        // Only left-button presses and releases on an enabled check box are taken over; all other
        // events, including every mouse event of a combo box, go on to the widget.
        auto* box = qobject_cast<QCheckBox*>(aWatched);
        const bool press = aEvent->type() == QEvent::MouseButtonPress;
        const bool release = aEvent->type() == QEvent::MouseButtonRelease;
        if (box == nullptr || !box->isEnabled() || !(press || release) ||
            static_cast<QMouseEvent*>(aEvent)->button() != Qt::LeftButton)
            return false;
        // The whole widget rectangle counts as a hit, so the lines below the first toggle the box
        // too.
        const bool inside = box->rect().contains(static_cast<QMouseEvent*>(aEvent)->position().toPoint());
        if (press) {
            box->setDown(inside);
        } else if (box->isDown()) {
            box->setDown(false);
            if (inside)
                box->click();
        }
        return true;
    }
};

TWrapPainter& WrapPainter()
{
    // Created once on first use and parented to the application, so it is deleted with it; a
    // QApplication must exist by then.
    static auto* painter = new TWrapPainter(qApp);
    return *painter;
}

} // namespace

// Each blank is tried as the break and the one whose wider half is narrowest wins, ties keeping
// the earlier blank: for "Wall load case", the break before "case" wins when "Wall load" is
// narrower than "load case".
QString TwoLineCaption(const QString& aText, const QFontMetrics& aMetrics)
{
    if (aText.contains(QLatin1Char('\n')))
        return aText;
    int best = -1;
    int bestWidth = 0;
    for (int at = aText.indexOf(QLatin1Char(' ')); at >= 0; at = aText.indexOf(QLatin1Char(' '), at + 1)) {
        const int width = std::max(aMetrics.horizontalAdvance(aText.left(at)),
                                   aMetrics.horizontalAdvance(aText.mid(at + 1)));
        if (best < 0 || width < bestWidth) {
            best = at;
            bestWidth = width;
        }
    }
    if (best < 0)
        return aText;
    QString text = aText;
    text[best] = QLatin1Char('\n');
    return text;
}

// The property is what the painter's filter checks; an unchanged state returns early, which keeps
// the filter from being installed twice.
void SetTextWrapped(QWidget& aWidget, bool aWrapped)
{
    if (qobject_cast<QComboBox*>(&aWidget) == nullptr && qobject_cast<QCheckBox*>(&aWidget) == nullptr)
        return;
    if (aWidget.property(kWrapsTextProperty).toBool() == aWrapped)
        return;
    aWidget.setProperty(kWrapsTextProperty, aWrapped);
    // For a combo box being wrapped, UniqueConnection keeps repeated switching from adding another
    // updateGeometry connection.
    if (aWrapped)
        aWidget.installEventFilter(&WrapPainter());
    else
        aWidget.removeEventFilter(&WrapPainter());
    // Another entry may take another number of lines.
    if (auto* combo = qobject_cast<QComboBox*>(&aWidget); combo != nullptr && aWrapped)
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, &QWidget::updateGeometry,
                         Qt::UniqueConnection);
    aWidget.update();
}

QRect ComboTextRect(const QComboBox& aCombo, int aWidth, int aHeight)
{
    const QStyleOptionComboBox option = ComboOption(aCombo, QRect(0, 0, aWidth, aHeight));
    QRect field =
        aCombo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &aCombo);
    // The icon's width plus 4 pixels of spacing come off whenever any entry has an icon.
    if (HasIcons(aCombo))
        field.setLeft(field.left() + aCombo.iconSize().width() + 4);
    return field.adjusted(1, 0, -1, 0);
}

int ComboContentWidth(const QComboBox& aCombo)
{
    const QFontMetrics metrics = aCombo.fontMetrics();
    int widest = 0;
    for (int i = 0; i < aCombo.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(aCombo.itemText(i)));
    return ComboWidthFor(aCombo, widest);
}

int ComboLeastWidth(const QComboBox& aCombo)
{
    const QFontMetrics metrics = aCombo.fontMetrics();
    int widest = 0;
    for (int i = 0; i < aCombo.count(); ++i)
        widest = std::max(widest, WidestWord(metrics, aCombo.itemText(i)));
    return ComboWidthFor(aCombo, widest);
}

int WrappedComboHeight(const QComboBox& aCombo, int aWidth)
{
    const int oneLine = aCombo.sizeHint().height();
    const int field = ComboTextRect(aCombo, aWidth, oneLine).width();
    const QFontMetrics metrics = aCombo.fontMetrics();
    const int text = std::max(metrics.height(), WrappedHeight(metrics, aCombo.currentText(), field));
    // The field's frame and margins stay as they are on one line.
    return oneLine + text - metrics.height();
}

QRect CheckBoxTextRect(const QCheckBox& aBox, int aWidth, int aHeight)
{
    const QStyleOptionButton option = CheckBoxOption(aBox, QRect(0, 0, aWidth, aHeight));
    return aBox.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &aBox);
}

int CheckBoxContentWidth(const QCheckBox& aBox)
{
    return CheckBoxWidthFor(aBox, aBox.fontMetrics().size(Qt::TextShowMnemonic, aBox.text()).width());
}

int CheckBoxLeastWidth(const QCheckBox& aBox)
{
    QString text = aBox.text();
    // The '&' markers are removed so they do not widen a word.
    text.remove(QLatin1Char('&'));
    return CheckBoxWidthFor(aBox, WidestWord(aBox.fontMetrics(), text));
}

int WrappedCheckBoxHeight(const QCheckBox& aBox, int aWidth)
{
    const int oneLine = aBox.sizeHint().height();
    const int field = CheckBoxTextRect(aBox, aWidth, oneLine).width();
    const QFontMetrics metrics = aBox.fontMetrics();
    // As for the combo box, wrapped lines replace one font line; the max keeps a text shorter than
    // one font line, such as an empty one, at the one-line height.
    return std::max(oneLine, oneLine + WrappedHeight(metrics, aBox.text(), field) - metrics.height());
}

} // namespace app
