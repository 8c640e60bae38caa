// The application menu of the ribbon.
#include "app/widgets/ribbon_application_menu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

// A small drawn pin: upright when pinned, lying when not.
QIcon PinIcon(bool aPinned)
{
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

} // namespace

TRibbonApplicationMenu::TRibbonApplicationMenu(QWidget* aParent)
    : QWidget(aParent, Qt::Popup), FCommands(new QVBoxLayout), FHeader(new QLabel(this)),
      FRecent(new QVBoxLayout)
{
    setObjectName(QStringLiteral("bamMain"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    QFont menuFont(QStringLiteral("Segoe UI"));
    menuFont.setPointSize(9);
    setFont(menuFont);

    FCommands->setContentsMargins(4, 4, 4, 4);
    FCommands->setSpacing(1);
    FCommands->addStretch(1);
    FHeader->setObjectName(QStringLiteral("extraPaneHeader"));
    QFont headerFont = menuFont;
    headerFont.setBold(true);
    FHeader->setFont(headerFont);
    FRecent->setContentsMargins(8, 6, 8, 6);
    FRecent->setSpacing(0);
    FRecent->addWidget(FHeader);
    FRecent->addStretch(1);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(FCommands);
    layout->addWidget(separator);
    layout->addLayout(FRecent, 1);
    setMinimumSize(560, 300);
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
    connect(aAction, &QAction::changed, button, follow);
    connect(button, &QToolButton::clicked, this, [this, action] {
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
    return FRecentButtons.value(aIndex);
}

QWidget* TRibbonApplicationMenu::PinButton(int aIndex) const
{
    return FPinButtons.value(aIndex);
}

void TRibbonApplicationMenu::RebuildRecent()
{
    for (QWidget* w : FRecentButtons)
        delete w->parentWidget();
    FRecentButtons.clear();
    FPinButtons.clear();
    for (int i = 0; i < FEntries.size(); ++i) {
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        auto* entry = new QPushButton(row);
        entry->setFlat(true);
        entry->setFocusPolicy(Qt::NoFocus);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // "&" in a path is no mnemonic.
        QString text = QStringLiteral("%1  %2").arg(i + 1).arg(FEntries[i].DisplayText);
        entry->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setToolTip(FEntries[i].Text);
        entry->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 3px 6px; border: none; }"
                           "QPushButton:hover { background: rgb(221, 234, 248); }"));
        connect(entry, &QPushButton::clicked, this, [this, i] {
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
    adjustSize();
    move(aAnchor->mapToGlobal(QPoint(0, aAnchor->height())));
    show();
}

} // namespace app
