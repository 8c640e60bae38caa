// The check that every shown widget shows its whole text.
#include "app/tests/text_fit.h"

#include "app/widgets/elided_label.h"
#include "app/widgets/wrapped_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <functional>

namespace app::testing {

namespace {

// The style options of the widgets, through their protected initStyleOption (a member pointer taken
// in a derived class may be called on any object of the base).
struct TComboAccess : QComboBox
{
    // Fills aOption from the combo's own state. Init is static and no TComboAccess object is ever
    // made; the struct exists only to reach the protected initStyleOption.
    static void Init(const QComboBox* aCombo, QStyleOptionComboBox* aOption)
    {
        void (QComboBox::*init)(QStyleOptionComboBox*) const = &TComboAccess::initStyleOption;
        (aCombo->*init)(aOption);
    }
};
// The same access for a line edit. CheckLineEdit uses it to ask the style for the rectangle the
// text is drawn in.
struct TLineEditAccess : QLineEdit
{
    static void Init(const QLineEdit* aEdit, QStyleOptionFrame* aOption)
    {
        void (QLineEdit::*init)(QStyleOptionFrame*) const = &TLineEditAccess::initStyleOption;
        (aEdit->*init)(aOption);
    }
};
// The same access for a push button. CheckPushButton uses the option for the contents rectangle
// and the menu indicator's width.
struct TPushButtonAccess : QPushButton
{
    static void Init(const QPushButton* aButton, QStyleOptionButton* aOption)
    {
        void (QPushButton::*init)(QStyleOptionButton*) const = &TPushButtonAccess::initStyleOption;
        (aButton->*init)(aOption);
    }
};
// The same access for a check box. Check wraps it in a lambda so that CheckIndicatorButton can
// serve both check boxes and radio buttons.
struct TCheckBoxAccess : QCheckBox
{
    static void Init(const QCheckBox* aBox, QStyleOptionButton* aOption)
    {
        void (QCheckBox::*init)(QStyleOptionButton*) const = &TCheckBoxAccess::initStyleOption;
        (aBox->*init)(aOption);
    }
};
struct TRadioAccess : QRadioButton
{
    static void Init(const QRadioButton* aBox, QStyleOptionButton* aOption)
    {
        void (QRadioButton::*init)(QStyleOptionButton*) const = &TRadioAccess::initStyleOption;
        (aBox->*init)(aOption);
    }
};
// The same access for a tool button. CheckToolButton reads toolButtonStyle and iconSize from the
// filled option rather than from the button.
struct TToolButtonAccess : QToolButton
{
    static void Init(const QToolButton* aButton, QStyleOptionToolButton* aOption)
    {
        void (QToolButton::*init)(QStyleOptionToolButton*) const = &TToolButtonAccess::initStyleOption;
        (aButton->*init)(aOption);
    }
};
// QHeaderView's initStyleOption fills only the fields shared by the whole header. The section is
// then set by hand so that the style measures the right one.
struct THeaderAccess : QHeaderView
{
    static void Init(const QHeaderView* aHeader, QStyleOptionHeader* aOption, int aSection)
    {
        void (QHeaderView::*init)(QStyleOptionHeader*) const = &THeaderAccess::initStyleOption;
        (aHeader->*init)(aOption);
        aOption->section = aSection;
    }
};
// QTabBar's initStyleOption already takes the tab index, so the option needs no patching
// afterwards.
struct TTabBarAccess : QTabBar
{
    static void Init(const QTabBar* aBar, QStyleOptionTab* aOption, int aTab)
    {
        void (QTabBar::*init)(QStyleOptionTab*, int) const = &TTabBarAccess::initStyleOption;
        (aBar->*init)(aOption, aTab);
    }
};

// Quotes a text and writes its line breaks as a literal backslash-n, so each fault stays on one
// line. For example, a text of "a", a line break and "b" becomes "a\nb" in quotes.
QString Shown(const QString& aText)
{
    QString text = aText;
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Walks one widget tree depth first and collects a message for each text that does not fit, each
// overlap of siblings and each widget cut by an ancestor.
class TWalker
{
public:
    // FRules is held by reference, so the rules must outlive the walker. TextFitFaults builds and
    // runs the walker in one expression, which keeps that true.
    TWalker(QWidget* aRoot, const TTextFitRules& aRules) : FRoot(aRoot), FRules(aRules) {}

    // FFaults is never cleared. A second Run on the same walker would append the same faults
    // again.
    QStringList Run()
    {
        Visit(FRoot);
        return FFaults;
    }

private:
    // A rule matches on the widget's objectName, or on its class name when the widget has none. A
    // rule with a negative Column matches every check of that widget. A rule with Column 2 matches
    // only the cell check of column 2, because the checks without a column pass the default -1.
    bool Excepted(const QWidget* aWidget, int aColumn = -1) const
    {
        const QString name = aWidget->objectName().isEmpty()
                                 ? QString::fromLatin1(aWidget->metaObject()->className())
                                 : aWidget->objectName();
        return std::any_of(FRules.Cut.begin(), FRules.Cut.end(), [&](const TTextFitException& aRule) {
            return aRule.Widget == name && (aRule.Column < 0 || aRule.Column == aColumn);
        });
    }

    // Each message starts with the widget's path, for example "Dialog/okButton: ...".
    void Fault(const QWidget* aWidget, const QString& aWhat)
    {
        FFaults << WidgetPath(aWidget) + QStringLiteral(": ") + aWhat;
    }

    // A fault arises when either the width or the height is short. The header, tab and group box
    // checks pass 0 for both heights, so only the widths are compared there.
    void Fits(const QWidget* aWidget, const QString& aText, const QSize& aNeeded, const QSize& aRoom)
    {
        if (aNeeded.width() > aRoom.width() || aNeeded.height() > aRoom.height())
            Fault(aWidget, QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                               .arg(Shown(aText))
                               .arg(aNeeded.width())
                               .arg(aNeeded.height())
                               .arg(aRoom.width())
                               .arg(aRoom.height()));
    }

    void Visit(QWidget* aWidget)
    {
        // A hidden widget is skipped with its whole subtree. Its children are not checked, even
        // where they are themselves set visible.
        if (!aWidget->isVisible())
            return;
        Check(aWidget);
        QList<QWidget*> children;
        // Children that are windows of their own, such as dialogs or popups parented here, are
        // left out of both the overlap check and the descent.
        for (QObject* object : aWidget->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && child->isVisible())
                children << child;
        }
        // Siblings are compared with each other before the walk goes down into any of them. The
        // widget itself is checked first, so the order is preorder.
        CheckOverlaps(aWidget, children);
        for (QWidget* child : children)
            Visit(child);
    }

    void CheckOverlaps(const QWidget* aParent, const QList<QWidget*>& aChildren)
    {
        // Qt's own parts of a widget (a scroll area's viewport and bars) are laid out by Qt.
        if (qobject_cast<const QAbstractScrollArea*>(aParent) != nullptr)
            return;
        // Each pair of siblings is compared once, so an overlap is reported once, on the child
        // that comes earlier in children().
        for (int i = 0; i < aChildren.size(); ++i) {
            for (int j = i + 1; j < aChildren.size(); ++j) {
                const QWidget* a = aChildren[i];
                const QWidget* b = aChildren[j];
                // Overlays match on objectName only. Unlike Excepted, this never falls back to the
                // class name.
                if (FRules.Overlays.contains(a->objectName()) || FRules.Overlays.contains(b->objectName()))
                    continue;
                // Geometries that only touch do not intersect. A widget at x 0 with width 10 ends
                // at right() 9, so a sibling starting at x 10 is no fault.
                if (a->geometry().intersects(b->geometry()))
                    Fault(a, QStringLiteral("overlaps %1").arg(WidgetPath(b)));
            }
        }
    }

    // A widget lies inside each of its ancestors, up to the window. A scroll area's viewport may
    // leave it outside in a direction in which the area shows a scroll bar (the user scrolls it into
    // view); not in one without.
    void CheckInside(const QWidget* aWidget)
    {
        const QWidget* widget = aWidget;
        // The rectangle starts in the widget's own coordinates. Each step moves it by the current
        // widget's pos, into the coordinates of the next parent up.
        QRect rect = aWidget->rect();
        // The climb stops at FRoot, at a window or at a widget without a parent. Ancestors above
        // the walked root are therefore never checked.
        while (widget != FRoot && !widget->isWindow() && widget->parentWidget() != nullptr) {
            const QWidget* parent = widget->parentWidget();
            rect.translate(widget->pos());
            const QRect room = parent->rect();
            // Reaching a scroll area's viewport always ends the climb, whether or not a fault is
            // found. Ancestors above a scrolled area are not checked for this widget.
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
                area != nullptr && area->viewport() == parent) {
                // QRect's right() and bottom() are the last pixel inside, that is left plus width
                // minus 1, so these tests match contains() below.
                const bool across = rect.left() < room.left() || rect.right() > room.right();
                const bool down = rect.top() < room.top() || rect.bottom() > room.bottom();
                if ((across && !area->horizontalScrollBar()->isVisible()) ||
                    (down && !area->verticalScrollBar()->isVisible()))
                    Fault(aWidget, QStringLiteral("cut by %1").arg(WidgetPath(area)));
                return;
            }
            // The first ancestor that does not wholly contain the rectangle is reported, and the
            // climb stops. A widget therefore gets at most one "cut by" fault.
            if (!room.contains(rect)) {
                Fault(aWidget, QStringLiteral("cut by %1").arg(WidgetPath(parent)));
                return;
            }
            widget = parent;
        }
    }

    void Check(QWidget* aWidget)
    {
        // The first matching kind wins, so the order matters. QHeaderView is a QAbstractItemView
        // and must come before CheckCells, and the wrapping check box must come before the plain
        // one. The variable box from the init-statement stays in scope for the next else-if.
        // Widgets of no listed kind return early and skip CheckInside. Listed kinds reach
        // CheckInside even when their own check returned early for an empty text or an exception.
        if (auto* label = qobject_cast<QLabel*>(aWidget))
            CheckLabel(label);
        else if (auto* box = qobject_cast<QCheckBox*>(aWidget);
                 box != nullptr && box->property(kWrapsTextProperty).toBool())
            CheckWrappedCheckBox(box);
        else if (box != nullptr)
            CheckIndicatorButton(
                box, [box](QStyleOptionButton* o) { TCheckBoxAccess::Init(box, o); },
                QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(aWidget))
            CheckIndicatorButton(
                radio, [radio](QStyleOptionButton* o) { TRadioAccess::Init(radio, o); },
                QStyle::SE_RadioButtonContents);
        else if (auto* push = qobject_cast<QPushButton*>(aWidget))
            CheckPushButton(push);
        else if (auto* tool = qobject_cast<QToolButton*>(aWidget))
            CheckToolButton(tool);
        else if (auto* edit = qobject_cast<QLineEdit*>(aWidget))
            CheckLineEdit(edit);
        else if (auto* combo = qobject_cast<QComboBox*>(aWidget))
            CheckCombo(combo);
        else if (auto* header = qobject_cast<QHeaderView*>(aWidget))
            CheckHeader(header);
        else if (auto* view = qobject_cast<QAbstractItemView*>(aWidget))
            CheckCells(view);
        else if (auto* tabs = qobject_cast<QTabBar*>(aWidget))
            CheckTabs(tabs);
        else if (auto* group = qobject_cast<QGroupBox*>(aWidget))
            CheckGroupBox(group);
        else
            return;
        CheckInside(aWidget);
    }

    void CheckLabel(QLabel* aLabel)
    {
        // Labels without text or showing a pixmap are not measured, but they are still checked for
        // being inside their ancestors.
        if (aLabel->text().isEmpty() || !aLabel->pixmap().isNull() || Excepted(aLabel))
            return;
        // Elided labels show a shortened text on purpose, so they follow their own rule instead of
        // the full-text measure.
        if (auto* elided = dynamic_cast<TElidedLabel*>(aLabel)) {
            CheckElidedLabel(elided);
            return;
        }
        // The rectangle QLabel lays its text out in: contents, margin, indent (half an 'x' with a
        // frame and no indent of its own).
        QRect room = aLabel->contentsRect().adjusted(aLabel->margin(), aLabel->margin(), -aLabel->margin(),
                                                     -aLabel->margin());
        // A negative indent means QLabel picks one. With a frame it is half an 'x' less the
        // margin: an 'x' 8 pixels wide with margin 1 gives 3.
        int indent = aLabel->indent();
        if (indent < 0 && aLabel->frameWidth() > 0)
            indent = aLabel->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - aLabel->margin();
        if (indent > 0)
            room.setWidth(room.width() - indent);
        // AutoText counts as rich only when Qt::mightBeRichText says so, which is the same test
        // QLabel makes.
        const bool rich = aLabel->textFormat() == Qt::RichText ||
                          (aLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(aLabel->text()));
        QSize needed;
        if (rich) {
            // The document margin is set to 0 so that only the text itself is measured. With word
            // wrap, the width is fixed to the room and the height grows. idealWidth can still
            // exceed the room when one word is longer than the line.
            QTextDocument document;
            document.setDefaultFont(aLabel->font());
            document.setDocumentMargin(0);
            document.setHtml(aLabel->text());
            if (aLabel->wordWrap())
                document.setTextWidth(room.width());
            needed = QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
        } else {
            const QFontMetrics metrics = aLabel->fontMetrics();
            // Only with a buddy does '&' mark a mnemonic and take no width. Without a buddy it is
            // measured as a character.
            const int flags = Qt::TextExpandTabs | (aLabel->buddy() != nullptr ? Qt::TextShowMnemonic : 0) |
                              (aLabel->wordWrap() ? Qt::TextWordWrap : 0);
            // 100000 acts as an unlimited width and height. Without word wrap the text is measured
            // on one line for each explicit break.
            needed = metrics
                         .boundingRect(QRect(0, 0, aLabel->wordWrap() ? room.width() : 100000, 100000), flags,
                                       aLabel->text())
                         .size();
            // The needed height is at least one line of the font, as QLabel gives even a short
            // text.
            needed.setHeight(std::max(needed.height(), metrics.height()));
        }
        Fits(aLabel, aLabel->text(), needed, room.size());
    }

    // A label whose middle part may end in "…": what it shows fits, and its first and last parts
    // (count and size) are whole.
    void CheckElidedLabel(TElidedLabel* aLabel)
    {
        // The first and last parts must survive whole. Only the middle may be replaced by the
        // ellipsis.
        const QString shown = aLabel->ShownText();
        if (!shown.startsWith(aLabel->Head()) || !shown.endsWith(aLabel->Tail()))
            Fault(aLabel, QStringLiteral("%1 shows %2").arg(Shown(aLabel->text()), Shown(shown)));
        const QRect room = aLabel->contentsRect().adjusted(aLabel->margin(), aLabel->margin(),
                                                           -aLabel->margin(), -aLabel->margin());
        const QFontMetrics metrics = aLabel->fontMetrics();
        // The shown text is measured on one line, since the elided label does not wrap.
        Fits(aLabel, shown, QSize(metrics.horizontalAdvance(shown), metrics.height()), room.size());
        // When the shown text differs from the whole text, the tool tip must carry the whole text
        // exactly.
        if (shown != aLabel->text() && aLabel->toolTip() != aLabel->text())
            Fault(aLabel,
                  QStringLiteral("%1 is shortened without its whole text as tool tip").arg(Shown(shown)));
    }

    // aInit fills the option for the concrete button class, and aContents names the style's sub
    // element for its text area. That lets one routine serve both check boxes and radio buttons.
    void CheckIndicatorButton(QAbstractButton* aButton, const std::function<void(QStyleOptionButton*)>& aInit,
                              QStyle::SubElement aContents)
    {
        if (aButton->text().isEmpty() || Excepted(aButton))
            return;
        QStyleOptionButton option;
        aInit(&option);
        const QRect room = aButton->style()->subElementRect(aContents, &option, aButton);
        // TextShowMnemonic keeps an '&' from counting, so "&Save" is measured as "Save".
        QSize needed = aButton->fontMetrics().size(Qt::TextShowMnemonic, aButton->text());
        // An icon adds its width plus 4 pixels of spacing between the icon and the text.
        if (!aButton->icon().isNull())
            needed.rwidth() += aButton->iconSize().width() + 4;
        Fits(aButton, aButton->text(), needed, room.size());
    }

    // A check box that wraps its text: the text wrapped at its width fits its height.
    void CheckWrappedCheckBox(QCheckBox* aBox)
    {
        if (aBox->text().isEmpty() || Excepted(aBox))
            return;
        // CheckBoxTextRect gives the text's room at the box's current width and height.
        const QRect room = CheckBoxTextRect(*aBox, aBox->width(), aBox->height());
        // The wrap width is kept at least 1, so the bounding rectangle always has a width to break
        // the words at.
        const QSize needed = aBox->fontMetrics()
                                 .boundingRect(QRect(0, 0, std::max(1, room.width()), 100000),
                                               Qt::TextWordWrap | Qt::TextShowMnemonic, aBox->text())
                                 .size();
        Fits(aBox, aBox->text(), needed, room.size());
    }

    void CheckPushButton(QPushButton* aButton)
    {
        if (aButton->text().isEmpty() || Excepted(aButton))
            return;
        QStyleOptionButton option;
        TPushButtonAccess::Init(aButton, &option);
        const QRect room = aButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, aButton);
        QSize needed = aButton->fontMetrics().size(Qt::TextShowMnemonic, aButton->text());
        if (!aButton->icon().isNull())
            needed.rwidth() += aButton->iconSize().width() + 4;
        // A button with a menu also needs room for the style's menu indicator.
        if (aButton->menu() != nullptr)
            needed.rwidth() +=
                aButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, aButton);
        Fits(aButton, aButton->text(), needed, room.size());
    }

    void CheckToolButton(QToolButton* aButton)
    {
        // Icon-only buttons draw no text, so there is nothing to measure.
        if (aButton->text().isEmpty() || aButton->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            Excepted(aButton))
            return;
        // The size the style asks for the button's text and icon as they are now.
        QStyleOptionToolButton option;
        TToolButtonAccess::Init(aButton, &option);
        const QFontMetrics metrics = aButton->fontMetrics();
        const QSize text = metrics.size(Qt::TextShowMnemonic, aButton->text());
        QSize contents = text;
        // Text under the icon takes the wider of the two and stacks both heights with 4 pixels
        // between. Text beside the icon adds the widths plus 4: an icon of 16x16 beside text of
        // 40x14 gives 60x16.
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            contents = QSize(std::max(text.width(), option.iconSize.width()),
                             option.iconSize.height() + 4 + text.height());
        } else if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
            contents = QSize(option.iconSize.width() + 4 + text.width(),
                             std::max(option.iconSize.height(), text.height()));
        }
        if (aButton->popupMode() == QToolButton::MenuButtonPopup)
            contents.rwidth() +=
                aButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, aButton);
        // The style adds its frame and margins to the contents. The result is compared with the
        // whole button, not with a contents rectangle.
        const QSize needed =
            aButton->style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, aButton);
        Fits(aButton, aButton->text(), needed, aButton->size());
    }

    void CheckLineEdit(QLineEdit* aEdit)
    {
        // An empty edit is measured by its placeholder. Otherwise displayText is used, so a
        // password field is measured by its echo characters.
        const QString text = aEdit->text().isEmpty() ? aEdit->placeholderText() : aEdit->displayText();
        if (text.isEmpty() || Excepted(aEdit))
            return;
        // As QLineEdit draws: the style's contents, the text margins, 2 pixels each side and the
        // cursor's pixel.
        QStyleOptionFrame option;
        TLineEditAccess::Init(aEdit, &option);
        QRect room = aEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, aEdit);
        room = room.marginsRemoved(aEdit->textMargins());
        room.adjust(2, 0, -2, 0);
        const QFontMetrics metrics = aEdit->fontMetrics();
        // The extra pixel is the cursor after the last character.
        Fits(aEdit, text, QSize(metrics.horizontalAdvance(text) + 1, metrics.height()), room.size());
    }

    void CheckCombo(QComboBox* aCombo)
    {
        if (Excepted(aCombo))
            return;
        // Editable combos skip the closed-field check, but their open list is still checked below.
        if (!aCombo->isEditable()) {
            // Every entry as the closed field would show it once chosen: on one line; or, in a list
            // that wraps (and takes the height of the entry chosen), its words within the field's
            // width and the current entry within its height.
            const QRect field = ComboTextRect(*aCombo, aCombo->width(), aCombo->height());
            const bool wraps = aCombo->property(kWrapsTextProperty).toBool();
            const QFontMetrics metrics = aCombo->fontMetrics();
            for (int i = 0; i < aCombo->count(); ++i) {
                const QString text = aCombo->itemText(i);
                QSize needed(metrics.horizontalAdvance(text), metrics.height());
                if (wraps) {
                    needed = metrics.boundingRect(QRect(0, 0, field.width(), 100000), Qt::TextWordWrap, text)
                                 .size();
                    // Only the chosen entry has to fit the field's height. The other wrapped
                    // entries are compared only by width.
                    if (i != aCombo->currentIndex())
                        needed.setHeight(0);
                }
                Fits(aCombo, text, needed, field.size());
            }
        }
        // OpenListFaults opens and closes the combo's popup, so this check briefly shows it on
        // screen.
        for (const QString& fault : OpenListFaults(aCombo))
            Fault(aCombo, fault);
    }

    void CheckHeader(QHeaderView* aHeader)
    {
        QAbstractItemModel* model = aHeader->model();
        if (model == nullptr)
            return;
        for (int section = 0; section < aHeader->count(); ++section) {
            // Hidden sections take no room and are skipped.
            if (aHeader->isSectionHidden(section))
                continue;
            const QString text = model->headerData(section, aHeader->orientation()).toString();
            if (text.isEmpty())
                continue;
            // As QHeaderView measures a section for its contents, with room for the sort arrow.
            QStyleOptionHeader option;
            THeaderAccess::Init(aHeader, &option, section);
            option.text = text;
            option.fontMetrics = aHeader->fontMetrics();
            // Room for the sort arrow is reserved whenever sorting is shown at all, whatever the
            // section's actual sort order.
            if (aHeader->isSortIndicatorShown())
                option.sortIndicator = QStyleOptionHeader::SortDown;
            const QSize needed =
                aHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), aHeader);
            const QSize room = aHeader->orientation() == Qt::Horizontal
                                   ? QSize(aHeader->sectionSize(section), aHeader->height())
                                   : QSize(aHeader->width(), aHeader->sectionSize(section));
            // Only widths are compared, also for a vertical header, where the room is the width of
            // the whole header.
            Fits(aHeader, text, QSize(needed.width(), 0), QSize(room.width(), 0));
        }
    }

    void CheckCells(QAbstractItemView* aView)
    {
        QAbstractItemModel* model = aView->model();
        // A list that wraps its text grows its rows instead.
        const auto* list = qobject_cast<const QListView*>(aView);
        if (model == nullptr || (list != nullptr && list->wordWrap()))
            return;
        // Only tables and trees can wrap here. A wrapping QListView has already returned above.
        const auto* tree = qobject_cast<const QTreeView*>(aView);
        const auto* table = qobject_cast<const QTableView*>(aView);
        const bool wraps = (table != nullptr && table->wordWrap()) || (tree != nullptr && tree->wordWrap());
        const QRect viewport = aView->viewport()->rect();
        const bool scrollsDown = aView->verticalScrollBar()->isVisible();
        const bool scrollsSideways = aView->horizontalScrollBar()->isVisible();
        // The margin the style keeps on each side of a cell's text: the focus frame margin plus
        // one pixel.
        const int textMargin = aView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, aView) + 1;
        // The lambda is held in a std::function so that it can call itself for child rows.
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& aParent) {
            for (int row = 0; row < model->rowCount(aParent); ++row) {
                for (int column = 0; column < model->columnCount(aParent); ++column) {
                    const QModelIndex index = model->index(row, column, aParent);
                    // Hidden columns are skipped in trees and tables; hidden rows only in tables.
                    if ((tree != nullptr && tree->isColumnHidden(column)) ||
                        (table != nullptr && (table->isColumnHidden(column) || table->isRowHidden(row))))
                        continue;
                    const QRect rect = aView->visualRect(index);
                    const QString text = index.data().toString();
                    // Cells outside the viewport are scrolled out of view and are not judged.
                    if (!rect.isValid() || !rect.intersects(viewport) || text.isEmpty())
                        continue;
                    const QString header = model->headerData(column, Qt::Horizontal).toString();
                    // A cell that reaches past the bottom or right edge is a fault only when no
                    // scroll bar in that direction lets the user reach it.
                    if ((rect.bottom() > viewport.bottom() && !scrollsDown) ||
                        (rect.right() > viewport.right() && !scrollsSideways))
                        Fault(aView, QStringLiteral("cell %1 of \"%2\" is cut by the grid's edge")
                                         .arg(Shown(text), header));
                    // The delegate's size hint for the cell, used when the text does not wrap.
                    QSize needed = aView->sizeHintForIndex(index);
                    if (wraps) {
                        // The text wrapped in the cell, less the style's text margins.
                        const QFontMetrics metrics(index.data(Qt::FontRole).isValid()
                                                       ? index.data(Qt::FontRole).value<QFont>()
                                                       : aView->font());
                        // The width available to wrapped text. A cell 100 pixels wide with a
                        // margin of 3 leaves 94.
                        const int width = rect.width() - 2 * textMargin;
                        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000),
                                                                   Qt::TextWordWrap, text);
                        if (wrapped.width() > width || wrapped.height() > rect.height())
                            Fault(aView, QStringLiteral("cell %1 of \"%2\" needs %3 x %4, has %5 x %6")
                                             .arg(Shown(text), header)
                                             .arg(wrapped.width() + 2 * textMargin)
                                             .arg(wrapped.height())
                                             .arg(rect.width())
                                             .arg(rect.height()));
                        // Wrapped cells are fully judged above. They never reach the width and
                        // tool tip checks.
                        continue;
                    }
                    if (needed.width() <= rect.width())
                        continue;
                    // A cut cell in an excepted column is allowed only when its tool tip is
                    // exactly the cell's text.
                    if (!Excepted(aView, column))
                        Fault(aView, QStringLiteral("cell %1 of \"%2\" needs %3, has %4")
                                         .arg(Shown(text), header)
                                         .arg(needed.width())
                                         .arg(rect.width()));
                    else if (index.data(Qt::ToolTipRole).toString() != text)
                        Fault(aView,
                              QStringLiteral("cell %1 of \"%2\" is cut without its whole text as tool tip")
                                  .arg(Shown(text), header));
                }
                // Child rows hang under column 0. Trees descend only into expanded rows; other
                // views descend wherever the model reports children.
                const QModelIndex first = model->index(row, 0, aParent);
                if (model->hasChildren(first) && (tree == nullptr || tree->isExpanded(first)))
                    walk(first);
            }
        };
        walk(aView->rootIndex());
    }

    void CheckTabs(QTabBar* aTabs)
    {
        if (Excepted(aTabs))
            return;
        for (int tab = 0; tab < aTabs->count(); ++tab) {
            // Hidden tabs take no room and are skipped.
            if (!aTabs->isTabVisible(tab))
                continue;
            QStyleOptionTab option;
            TTabBarAccess::Init(aTabs, &option, tab);
            const QSize text = aTabs->fontMetrics().size(Qt::TextShowMnemonic, aTabs->tabText(tab));
            // The style's horizontal padding of a tab is added to the text width, and the sum is
            // compared with the tab's rectangle.
            const int space = aTabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, aTabs);
            Fits(aTabs, aTabs->tabText(tab), QSize(text.width() + space, 0),
                 QSize(aTabs->tabRect(tab).width(), 0));
        }
    }

    void CheckGroupBox(QGroupBox* aGroup)
    {
        if (aGroup->title().isEmpty() || Excepted(aGroup))
            return;
        // Only the title's width is compared, against the width of the group's contents rectangle.
        const QSize text = aGroup->fontMetrics().size(Qt::TextShowMnemonic, aGroup->title());
        Fits(aGroup, aGroup->title(), QSize(text.width(), 0), QSize(aGroup->contentsRect().width(), 0));
    }

    QWidget* FRoot;
    const TTextFitRules& FRules;
    QStringList FFaults;
};

} // namespace

// Names are collected from the widget up to the first window, which is included, and joined from
// the top down. Unnamed widgets appear by class name, as in "MainWindow/QWidget/okButton".
QString WidgetPath(const QWidget* aWidget)
{
    QStringList names;
    for (const QWidget* widget = aWidget; widget != nullptr; widget = widget->parentWidget()) {
        names.prepend(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                     : widget->objectName());
        if (widget->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

QStringList TextFitFaults(QWidget* aRoot, const TTextFitRules& aRules)
{
    // Each call builds a new walker, so faults never carry over from one call to the next.
    return TWalker(aRoot, aRules).Run();
}

QStringList OpenListFaults(QComboBox* aCombo)
{
    QStringList faults;
    // A combo with no entries is returned from without opening its popup.
    if (aCombo->count() == 0)
        return faults;
    aCombo->showPopup();
    // Processing events lets the opened popup lay out, so the viewport has its real width before
    // it is measured.
    QApplication::processEvents();
    QAbstractItemView* view = aCombo->view();
    const int room = view->viewport()->width();
    for (int row = 0; row < aCombo->count(); ++row) {
        // Rows are read from the combo's model column under its root index, the same entries the
        // popup lists.
        const QModelIndex index =
            aCombo->model()->index(row, aCombo->modelColumn(), aCombo->rootModelIndex());
        const int needed = view->sizeHintForIndex(index).width();
        if (needed > room)
            faults << QStringLiteral("open list: %1 needs %2, has %3")
                          .arg(Shown(index.data().toString()))
                          .arg(needed)
                          .arg(room);
    }
    // The popup is closed again and events processed, so the combo is left as it was found.
    aCombo->hidePopup();
    QApplication::processEvents();
    return faults;
}

} // namespace app::testing
