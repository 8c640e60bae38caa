// The application menu of the ribbon.
#include "app/widgets/ribbon_application_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

// A small drawn pin: upright when pinned, lying when not.
QIcon PinIcon(bool aPinned)
{
    // The origin moves to the pixmap's centre, so the head (x -3..3, y -6..0) and the needle (y
    // 0..7) stay inside the 16×16 pixmap when the unpinned pin is turned by 90 degrees about that
    // centre.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    if (!aPinned)
        p.rotate(90);
    const QColor ink = aPinned ? QColor(38, 125, 212) : QColor(120, 128, 140);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(aPinned ? ink : QColor(255, 255, 255));
    p.drawRect(QRectF(-3, -6, 6, 6));
    p.drawLine(QPointF(-5, 0), QPointF(5, 0));
    p.drawLine(QPointF(0, 0), QPointF(0, 7));
    return QIcon(pixmap);
}

// The space around an entry's number and text, in pixels.
constexpr int kEntryPadding = 6;
// The width the commands' column and the recent list share at least, when the window allows it.
constexpr int kMenuMinimumWidth = 560;

} // namespace

// An entry of the recent list: its number right-aligned in a column as wide as the list's widest
// number, so that all texts start in one line, then its text, shortened in the middle to the width
// the entry gets. Its size hint asks for the whole text; it takes less without complaint.
class TRecentEntryButton : public QAbstractButton
{
public:
    // aNumberWidth comes from the menu and is the same for every entry, so all numbers share one
    // column; the entry takes no focus and is clicked only with the mouse.
    TRecentEntryButton(int aNumber, int aNumberWidth, const QString& aText, QWidget* aParent)
        : QAbstractButton(aParent), FNumber(QString::number(aNumber)), FNumberWidth(aNumberWidth)
    {
        setText(aText);
        setFocusPolicy(Qt::NoFocus);
        // Without WA_Hover the widget is not repainted when the mouse enters or leaves, so the
        // underMouse() highlight in paintEvent would show late.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QRect NumberRect() const { return QRect(kEntryPadding, 0, FNumberWidth, height()); }
    QRect TextRect() const
    {
        // The text starts after the number column and two paddings: with a number width of 14,
        // NumberRect spans x 6..19, so left is 20 + 12 = 32; the width is clamped to 0 for an
        // entry narrower than that.
        const int left = NumberRect().right() + 1 + 2 * kEntryPadding;
        return QRect(left, 0, std::max(0, width() - left - kEntryPadding), height());
    }
    QString ShownText() const
    {
        // Elides to the same rectangle paintEvent draws into, so RecentShownText reports exactly
        // what is painted.
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextRect().width());
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        // Four paddings: one before the number, two between number and text, one after the text,
        // matching NumberRect and TextRect.
        return QSize(FNumberWidth + 4 * kEntryPadding + metrics.horizontalAdvance(text()),
                     metrics.height() + kEntryPadding);
    }
    QSize minimumSizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        // With only the ellipsis as text, the layout may shrink the entry down to the number
        // column and "…".
        return QSize(FNumberWidth + 4 * kEntryPadding + metrics.horizontalAdvance(QStringLiteral("…")),
                     metrics.height() + kEntryPadding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Pressed entries get the darker fill and hovered ones the lighter fill; otherwise the
        // white menu background shows through.
        if (underMouse() || isDown())
            painter.fillRect(rect(), isDown() ? QColor(197, 220, 245) : QColor(221, 234, 248));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(NumberRect(), Qt::AlignRight | Qt::AlignVCenter, FNumber);
        painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter, ShownText());
    }

private:
    QString FNumber;
    int FNumberWidth;
};

TRibbonApplicationMenu::TRibbonApplicationMenu(QWidget* aParent)
    : QWidget(aParent, Qt::Popup), FCommands(new QVBoxLayout), FHeader(new QLabel(this)),
      FRecent(new QVBoxLayout)
{
    setObjectName(QStringLiteral("bamMain"));
    // The window manager frames and shadows it as it does the drop-down menus of the ribbon.
    setAttribute(Qt::WA_X11NetWmWindowTypeDropDownMenu);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    QFont menuFont(QStringLiteral("Segoe UI"));
    menuFont.setPointSize(9);
    setFont(menuFont);

    FCommands->setContentsMargins(4, 4, 4, 4);
    FCommands->setSpacing(1);
    // The trailing stretch keeps the commands at the top; AddAction inserts each button before it,
    // at count() - 1.
    FCommands->addStretch(1);
    FHeader->setObjectName(QStringLiteral("extraPaneHeader"));
    QFont headerFont = menuFont;
    headerFont.setBold(true);
    FHeader->setFont(headerFont);
    FRecent->setContentsMargins(8, 6, 8, 6);
    FRecent->setSpacing(0);
    FRecent->addWidget(FHeader);
    // The header comes first and the stretch last; RebuildRecent inserts the rows between them.
    FRecent->addStretch(1);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(FCommands);
    layout->addWidget(separator);
    // Stretch factor 1 gives all extra width to the recent list, which lets long entries show more
    // of their text.
    layout->addLayout(FRecent, 1);
    setMinimumSize(kMenuMinimumWidth, 300);
}

TRibbonApplicationMenu::~TRibbonApplicationMenu() = default;

void TRibbonApplicationMenu::AddAction(QAction* aAction)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("am_") + aAction->objectName());
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumWidth(160);
    // Through the QPointer, a deleted action leaves the button as it is and makes a click only
    // close the menu.
    const QPointer<QAction> action(aAction);
    const auto follow = [button, action] {
        if (action == nullptr)
            return;
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
    };
    follow();
    // The button is the context object, so the connection ends when the button is destroyed.
    connect(aAction, &QAction::changed, button, follow);
    connect(button, &QToolButton::clicked, this, [this, action] {
        // Closing first hides the menu, and so emits closed(), before the action runs.
        close();
        if (action != nullptr)
            action->trigger();
    });
    FCommands->insertWidget(FCommands->count() - 1, button);
}

void TRibbonApplicationMenu::SetExtraPaneHeader(const QString& aText)
{
    FHeader->setText(aText);
}

void TRibbonApplicationMenu::SetRecentEntries(const QList<TRecentEntry>& aEntries)
{
    FEntries = aEntries;
    RebuildRecent();
}

QWidget* TRibbonApplicationMenu::RecentButton(int aIndex) const
{
    // QList::value returns nullptr for an index out of range, so every accessor below answers an
    // empty string or rectangle for it.
    return FRecentButtons.value(aIndex);
}

QWidget* TRibbonApplicationMenu::PinButton(int aIndex) const
{
    return FPinButtons.value(aIndex);
}

QString TRibbonApplicationMenu::RecentShownText(int aIndex) const
{
    const TRecentEntryButton* entry = FRecentButtons.value(aIndex);
    return entry != nullptr ? entry->ShownText() : QString();
}

QRect TRibbonApplicationMenu::RecentNumberRect(int aIndex) const
{
    const TRecentEntryButton* entry = FRecentButtons.value(aIndex);
    return entry != nullptr ? entry->NumberRect() : QRect();
}

QRect TRibbonApplicationMenu::RecentTextRect(int aIndex) const
{
    const TRecentEntryButton* entry = FRecentButtons.value(aIndex);
    return entry != nullptr ? entry->TextRect() : QRect();
}

void TRibbonApplicationMenu::RebuildRecent()
{
    // Each entry's parent is its row; deleting the row also deletes the entry and its pin.
    for (QWidget* w : FRecentButtons)
        delete w->parentWidget();
    FRecentButtons.clear();
    FPinButtons.clear();
    // Digits of one font need not be equally wide: the column takes the widest number.
    int numberWidth = 0;
    // The numbers run from 1 to the entry count; with 12 entries the widest of "1" to "12" sets
    // the column.
    for (int i = 1; i <= FEntries.size(); ++i)
        numberWidth = std::max(numberWidth, fontMetrics().horizontalAdvance(QString::number(i)));
    for (int i = 0; i < FEntries.size(); ++i) {
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        auto* entry = new TRecentEntryButton(i + 1, numberWidth, FEntries[i].DisplayText, row);
        entry->setToolTip(FEntries[i].Text);
        // The index is captured as built; SetRecentEntries rebuilds all rows, so it stays in step
        // with FEntries.
        connect(entry, &QAbstractButton::clicked, this, [this, i] {
            close();
            emit recentEntryClicked(i);
        });
        auto* pin = new QToolButton(row);
        pin->setAutoRaise(true);
        pin->setCheckable(true);
        pin->setChecked(FEntries[i].Pinned);
        pin->setIcon(PinIcon(FEntries[i].Pinned));
        connect(pin, &QToolButton::toggled, this, [this, i, pin](bool aPinned) {
            FEntries[i].Pinned = aPinned;
            // The icon is redrawn for the new state, because PinIcon paints one fixed picture per
            // state.
            pin->setIcon(PinIcon(aPinned));
            emit recentEntryPinned(i, aPinned);
        });
        rowLayout->addWidget(entry);
        rowLayout->addWidget(pin);
        FRecent->insertWidget(FRecent->count() - 1, row);
        FRecentButtons << entry;
        FPinButtons << pin;
    }
}

void TRibbonApplicationMenu::PopupBelow(QWidget* aAnchor)
{
    // The room: the anchor's window, and the screen's work area when the window reaches past it.
    const QWidget* window = aAnchor->window();
    // The room is in global coordinates, the same as the anchor position computed below.
    QRect room(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (const QScreen* screen = aAnchor->screen())
        room = room.intersected(screen->availableGeometry());
    // On a narrow room the minimum yields: a room 480 wide gives a minimum of 480 rather than 560,
    // and the maximum is the room's width.
    setMinimumWidth(std::min(kMenuMinimumWidth, room.width()));
    setMaximumWidth(room.width());
    // adjustSize takes the size hint within these limits, so width() below is the final width.
    adjustSize();
    QPoint at = aAnchor->mapToGlobal(QPoint(0, aAnchor->height()));
    // Worked case: room 0..799, width 560, anchor at x 300 gives min(300, 240) = 240; the max
    // keeps the left edge inside the room when the menu is as wide as the room.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
    move(at);
    show();
}

void TRibbonApplicationMenu::hideEvent(QHideEvent* aEvent)
{
    QWidget::hideEvent(aEvent);
    // Every hide emits closed(): a command, an entry, or a click outside that closes the
    // Qt::Popup.
    emit closed();
}

void TRibbonApplicationMenu::paintEvent(QPaintEvent* aEvent)
{
    QWidget::paintEvent(aEvent);
    // The frame of the style's menus, in the layout's margin of one pixel.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Drawn after the base paint, so the frame lies over the white background in the one-pixel
    // layout margin.
    style()->drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, this);
}

} // namespace app
