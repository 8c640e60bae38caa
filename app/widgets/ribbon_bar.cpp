// The ribbon bar: tabs, pages of groups, buttons that follow their actions, key tips, the
// application button and the quick-access toolbar.
#include "app/widgets/ribbon_bar.h"

#include "app/widgets/ribbon_application_menu.h"
#include "app/widgets/wrapped_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <utility>

namespace app {

namespace {

const QColor kAccent(38, 125, 212);
const QColor kCaptionGrey(102, 110, 124);
const QColor kPageBack(245, 247, 250);
const QColor kLine(218, 223, 230);

// The height of a page's button area and of its caption row.
constexpr int kButtonAreaHeight = 72;
constexpr int kCaptionHeight = 18;

// The text of a button with its key tip letter marked as mnemonic, when the text holds the letter.
QString TextWithMnemonic(QString aText, const QString& aKeyTip)
{
    aText.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (aKeyTip.size() != 1)
        return aText;
    const int at = aText.indexOf(aKeyTip, 0, Qt::CaseInsensitive);
    if (at >= 0 && (at == 0 || aText[at - 1] != QLatin1Char('&')))
        aText.insert(at, QLatin1Char('&'));
    return aText;
}

// The mouse left a button while a pop-up of it had the mouse: the pop-up closed, but the button may
// still take the mouse to be over it, or keep the hover look it was last painted with, until the
// mouse comes back and leaves again. Tells it the mouse has gone when the cursor is elsewhere.
void ForgetStaleHover(QWidget* aButton)
{
    if (aButton->rect().contains(aButton->mapFromGlobal(QCursor::pos())))
        return;
    if (aButton->testAttribute(Qt::WA_UnderMouse)) {
        aButton->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(aButton, &leave);
    }
    aButton->update();
}

// A button that mirrors its action: text, icon, tool tip, enabled, visible, checked, menu.
class TRibbonButton : public QToolButton
{
public:
    TRibbonButton(QAction* aAction, bool aLarge, QWidget* aParent) : QToolButton(aParent), FAction(aAction)
    {
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        if (aLarge) {
            setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            setIconSize(QSize(32, 32));
            setMinimumWidth(52);
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        } else {
            setToolButtonStyle(Qt::ToolButtonIconOnly);
            setIconSize(QSize(16, 16));
        }
        connect(this, &QToolButton::clicked, this, [this] {
            if (FAction != nullptr && FAction->menu<QMenu*>() == nullptr)
                FAction->trigger();
        });
        connect(aAction, &QAction::changed, this, [this] { Follow(); });
        Follow();
    }

    QAction* Action() const { return FAction; }

    // A large button's caption on two lines, to make the button narrower.
    void SetTwoLines(bool aTwoLines)
    {
        if (FTwoLines == aTwoLines)
            return;
        FTwoLines = aTwoLines;
        Follow();
    }
    bool TwoLines() const { return FTwoLines; }
    // How much narrower the caption on two lines makes the button; 0 when it cannot be split.
    int TwoLineSaving() const
    {
        if (FAction == nullptr || toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
            return 0;
        const QString plain = FAction->text().remove(QLatin1Char('&'));
        const QFontMetrics metrics = fontMetrics();
        const QString split = TwoLineCaption(plain, metrics);
        if (split == plain)
            return 0;
        const int one = std::max(iconSize().width(), metrics.size(0, plain).width());
        const int two = std::max(iconSize().width(), metrics.size(0, split).width());
        return std::max(0, one - two);
    }

    // A drop-down button is as wide as its text would be with any choice of its menu in place of a
    // line, so that it keeps its width when the choice it shows changes.
    QSize sizeHint() const override
    {
        QSize size = QToolButton::sizeHint();
        const QMenu* dropDown = menu();
        if (dropDown == nullptr || toolButtonStyle() == Qt::ToolButtonIconOnly)
            return size;
        const QFontMetrics metrics = fontMetrics();
        // Under the icon, a text narrower than the icon takes the icon's width.
        const int least = toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? iconSize().width() : 0;
        const int shown = std::max(least, metrics.size(Qt::TextShowMnemonic, text()).width());
        int widest = shown;
        for (const QAction* choice : dropDown->actions()) {
            if (choice->isVisible())
                widest = std::max(widest, metrics.size(Qt::TextShowMnemonic, choice->text()).width());
        }
        size.rwidth() += widest - shown;
        return size;
    }

private:
    void Follow()
    {
        if (FAction == nullptr)
            return;
        const QString keyTip = FAction->property(kKeyTipProperty).toString();
        const QString plain = FAction->text().remove(QLatin1Char('&'));
        if (toolButtonStyle() == Qt::ToolButtonIconOnly)
            setText(plain);
        else
            setText(TextWithMnemonic(FTwoLines ? TwoLineCaption(plain, fontMetrics()) : plain, keyTip));
        setIcon(FAction->icon());
        setToolTip(FAction->toolTip().isEmpty() ? plain : FAction->toolTip());
        setEnabled(FAction->isEnabled());
        setVisible(FAction->isVisible());
        setCheckable(FAction->isCheckable());
        setChecked(FAction->isChecked());
        if (auto* menu = FAction->menu<QMenu*>()) {
            setMenu(menu);
            setPopupMode(QToolButton::InstantPopup);
            if (FWatchedMenu != menu) {
                FWatchedMenu = menu;
                // Once the menu is gone and the button has done with it.
                connect(
                    menu, &QMenu::aboutToHide, this, [this] { ForgetStaleHover(this); },
                    Qt::QueuedConnection);
            }
        }
        // A key tip whose letter is not in the text still works as Alt+letter.
        const bool marked = text().contains(QLatin1Char('&') + keyTip, Qt::CaseInsensitive);
        if (keyTip.size() == 1 && !marked && toolButtonStyle() != Qt::ToolButtonIconOnly) {
            if (FShortcut == nullptr) {
                FShortcut = new QShortcut(this);
                connect(FShortcut, &QShortcut::activated, this, [this] { animateClick(); });
            }
            FShortcut->setKey(QKeySequence(QStringLiteral("Alt+") + keyTip));
        } else if (FShortcut != nullptr) {
            FShortcut->setKey(QKeySequence());
        }
    }

    QPointer<QAction> FAction;
    QShortcut* FShortcut = nullptr;
    QPointer<QMenu> FWatchedMenu;
    bool FTwoLines = false;
};

} // namespace

// One tab's page: its groups side by side, the logo at the right.
class TRibbonPage : public QWidget
{
public:
    explicit TRibbonPage(QWidget* aParent) : QWidget(aParent), FLayout(new QHBoxLayout(this))
    {
        FLayout->setContentsMargins(4, 2, 4, 0);
        FLayout->setSpacing(0);
        FLayout->addStretch(1);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kPageBack);
        setPalette(p);
    }

    void Build(const TRibbonTab& aTab)
    {
        // A button of the old groups may be on the stack (its menu chose what rebuilds the tab): the
        // old groups go once the event loop is back.
        for (QWidget* group : FGroups) {
            group->hide();
            FLayout->removeWidget(group);
            group->deleteLater();
        }
        FGroups.clear();
        FButtons.clear();
        for (const TRibbonGroup& group : aTab.Groups) {
            QWidget* frame = BuildGroup(group);
            FLayout->insertWidget(FLayout->count() - 1, frame);
            FGroups << frame;
        }
    }

    QList<QWidget*> Groups() const { return FGroups; }

    // The large buttons' captions on one line while the groups fit the page; otherwise the captions
    // that save the most width take two lines, one after the other, until the groups fit or no
    // caption is left to split. The same texts and width always give the same captions.
    void FitButtons()
    {
        int needed = FLayout->sizeHint().width();
        QList<std::pair<TRibbonButton*, int>> splittable; // button, width saved
        for (TRibbonButton* button : FButtons) {
            const int saving = button->TwoLineSaving();
            if (button->TwoLines())
                needed += saving;
            if (!button->isHidden() && saving > 0)
                splittable.append({button, saving});
        }
        std::stable_sort(splittable.begin(), splittable.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        QList<TRibbonButton*> twoLines;
        for (const auto& [button, saving] : splittable) {
            if (needed <= width())
                break;
            twoLines << button;
            needed -= saving;
        }
        for (TRibbonButton* button : FButtons)
            button->SetTwoLines(twoLines.contains(button));
    }

    // Takes the captions and visibility of the groups from the model, without rebuilding them.
    void UpdateGroups(const TRibbonTab& aTab)
    {
        for (int i = 0; i < FGroups.size() && i < int(aTab.Groups.size()); ++i) {
            if (auto* caption = FGroups[i]->findChild<QLabel*>(QStringLiteral("caption")))
                caption->setText(aTab.Groups[size_t(i)].Caption);
            FGroups[i]->setVisible(aTab.Groups[size_t(i)].Visible());
        }
    }

    // Draws into the page's right end (the product logo).
    std::function<void(QPainter&, const QRect&)> FCornerPainter;

    QToolButton* Button(const QAction* aAction) const
    {
        for (TRibbonButton* button : FButtons) {
            if (button->Action() == aAction)
                return button;
        }
        return nullptr;
    }

protected:
    void resizeEvent(QResizeEvent* aEvent) override
    {
        QWidget::resizeEvent(aEvent);
        FitButtons();
    }

    bool event(QEvent* aEvent) override
    {
        // A caption that changed (a new language) may need another fit.
        if (aEvent->type() == QEvent::LayoutRequest)
            FitButtons();
        return QWidget::event(aEvent);
    }

    void paintEvent(QPaintEvent* aEvent) override
    {
        QWidget::paintEvent(aEvent);
        QPainter painter(this);
        painter.setPen(kLine);
        painter.drawLine(0, height() - 1, width(), height() - 1);
        if (FCornerPainter) {
            // Only the room right of the groups: a tab whose groups fill the page shows no logo
            // over its buttons.
            int free = 0;
            for (const QWidget* group : FGroups)
                if (group->isVisible())
                    free = std::max(free, group->geometry().x() + group->geometry().width());
            FCornerPainter(painter, QRect(free, 0, std::max(0, width() - free), height()));
        }
    }

private:
    // A group: its buttons over its caption, a separator line at its right.
    QWidget* BuildGroup(const TRibbonGroup& aGroup)
    {
        auto* frame = new QWidget(this);
        frame->setObjectName(aGroup.Name);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(3);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(3, 0, 0, 0);
        column->setSpacing(0);
        row->addLayout(column);

        auto* area = new QWidget(frame);
        area->setFixedHeight(kButtonAreaHeight);
        auto* buttons = new QHBoxLayout(area);
        buttons->setSpacing(1);
        buttons->setContentsMargins(0, 0, 0, 0);
        for (const QPointer<QAction>& action : aGroup.Actions) {
            if (action == nullptr)
                continue;
            if (auto* widgetAction = qobject_cast<QWidgetAction*>(action.data())) {
                if (QWidget* widget = widgetAction->requestWidget(area)) {
                    buttons->addWidget(widget, 0, Qt::AlignVCenter);
                    continue;
                }
            }
            auto* button = new TRibbonButton(action, true, area);
            button->setObjectName(QStringLiteral("btn_") + action->objectName());
            buttons->addWidget(button);
            FButtons << button;
        }
        column->addWidget(area);

        auto* caption = new QLabel(aGroup.Caption, frame);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFixedHeight(kCaptionHeight);
        QPalette captionPalette = caption->palette();
        captionPalette.setColor(QPalette::WindowText, kCaptionGrey);
        caption->setPalette(captionPalette);
        column->addWidget(caption);

        auto* line = new QFrame(frame);
        line->setFrameShape(QFrame::NoFrame);
        line->setFixedWidth(1);
        line->setAutoFillBackground(true);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::Window, kLine);
        line->setPalette(linePalette);
        row->addWidget(line);

        frame->setVisible(aGroup.Visible());
        return frame;
    }

    QHBoxLayout* FLayout;
    QList<QWidget*> FGroups;
    QList<TRibbonButton*> FButtons;
};

TRibbonBar::TRibbonBar(QWidget* aParent)
    : QWidget(aParent), FTabBar(new QTabBar(this)), FStack(new QStackedWidget(this)),
      FApplicationButton(new QToolButton(this)), FApplicationMenu(new TRibbonApplicationMenu(this)),
      FQuickAccess(new QHBoxLayout), FApplicationShortcut(new QShortcut(this))
{
    setObjectName(QStringLiteral("ribbonMain"));
    QFont ribbonFont(QStringLiteral("Segoe UI"));
    ribbonFont.setPointSize(9);
    setFont(ribbonFont);

    FApplicationButton->setObjectName(QStringLiteral("btnApplication"));
    FApplicationButton->setAutoRaise(false);
    FApplicationButton->setFocusPolicy(Qt::NoFocus);
    FApplicationButton->setStyleSheet(QStringLiteral(
        "QToolButton { background: rgb(38, 125, 212); color: white; border: none; padding: 3px 14px; }"
        "QToolButton:hover { background: rgb(58, 145, 232); }"));
    connect(FApplicationButton, &QToolButton::clicked, this,
            [this] { FApplicationMenu->PopupBelow(FApplicationButton); });
    connect(FApplicationShortcut, &QShortcut::activated, FApplicationButton, &QToolButton::animateClick);
    connect(
        FApplicationMenu, &TRibbonApplicationMenu::closed, this,
        [this] { ForgetStaleHover(FApplicationButton); }, Qt::QueuedConnection);

    FTabBar->setDrawBase(false);
    FTabBar->setExpanding(false);
    FTabBar->setUsesScrollButtons(false);
    FTabBar->setElideMode(Qt::ElideNone);
    FTabBar->setUsesScrollButtons(false);
    FTabBar->setElideMode(Qt::ElideNone);
    FTabBar->setFocusPolicy(Qt::NoFocus);
    connect(FTabBar, &QTabBar::currentChanged, this, [this](int aIndex) {
        if (aIndex >= 0)
            FStack->setCurrentIndex(aIndex);
        emit currentTabChanged(aIndex);
    });

    FQuickAccess->setContentsMargins(0, 0, 0, 0);
    FQuickAccess->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 4, 0);
    top->setSpacing(2);
    top->addLayout(FQuickAccess);
    top->addSpacing(4);
    top->addWidget(FApplicationButton);
    top->addWidget(FTabBar);
    top->addStretch(1);

    FStack->setFixedHeight(kButtonAreaHeight + kCaptionHeight + 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(FStack);
}

TRibbonBar::~TRibbonBar() = default;

int TRibbonBar::AddTab(const QString& aName, const QString& aCaption, QChar aKeyTip)
{
    TRibbonTab tab;
    tab.Name = aName;
    tab.Caption = aCaption;
    FTabs.push_back(tab);
    auto* page = new TRibbonPage(FStack);
    page->setObjectName(aName);
    page->FCornerPainter = FCornerPainter;
    FPages.push_back(page);
    FStack->addWidget(page);
    const int index = FTabBar->addTab(QString());
    if (!aKeyTip.isNull())
        FTabBar->setTabData(index, QString(aKeyTip));
    SetTabCaption(index, aCaption);
    return index;
}

int TRibbonBar::TabIndex(const QString& aName) const
{
    for (size_t i = 0; i < FTabs.size(); ++i) {
        if (FTabs[i].Name == aName)
            return int(i);
    }
    return -1;
}

void TRibbonBar::RebuildTab(int aIndex)
{
    FPages[size_t(aIndex)]->Build(FTabs[size_t(aIndex)]);
}

void TRibbonBar::UpdateGroups(int aIndex)
{
    FPages[size_t(aIndex)]->UpdateGroups(FTabs[size_t(aIndex)]);
}

void TRibbonBar::SetTabCaption(int aIndex, const QString& aCaption)
{
    FTabs[size_t(aIndex)].Caption = aCaption;
    const QString keyTip = FTabBar->tabData(aIndex).toString();
    const QString text = TextWithMnemonic(aCaption, keyTip);
    FTabBar->setTabText(aIndex, text);
    FitTabBar();
    // A key tip that is not a letter of the caption switches to the tab all the same.
    QShortcut*& shortcut = FTabShortcuts[aIndex];
    if (keyTip.size() == 1 && !text.contains(QLatin1Char('&') + keyTip, Qt::CaseInsensitive)) {
        if (shortcut == nullptr) {
            shortcut = new QShortcut(this);
            connect(shortcut, &QShortcut::activated, this, [this, aIndex] {
                if (IsTabVisible(aIndex))
                    SetCurrentTab(aIndex);
            });
        }
        shortcut->setKey(QKeySequence(QStringLiteral("Alt+") + keyTip));
    } else if (shortcut != nullptr) {
        shortcut->setKey(QKeySequence());
    }
}

void TRibbonBar::SetTabVisible(int aIndex, bool aVisible)
{
    FTabBar->setTabVisible(aIndex, aVisible);
    FitTabBar();
}

void TRibbonBar::FitTabBar()
{
    // The bar keeps the width it had when it was laid out last; without scroll buttons it must be as
    // wide as its visible tabs.
    FTabBar->setMinimumWidth(FTabBar->sizeHint().width());
    FTabBar->updateGeometry();
}

bool TRibbonBar::IsTabVisible(int aIndex) const
{
    return FTabBar->isTabVisible(aIndex);
}

void TRibbonBar::SetCurrentTab(int aIndex)
{
    FTabBar->setCurrentIndex(aIndex);
}

int TRibbonBar::CurrentTab() const
{
    return FTabBar->currentIndex();
}

void TRibbonBar::MergeTab(const TRibbonTab& aSource, int aTarget)
{
    FTabs[size_t(aTarget)].Groups = aSource.Groups;
    RebuildTab(aTarget);
}

void TRibbonBar::ClearTab(int aTarget)
{
    FTabs[size_t(aTarget)].Groups.clear();
    RebuildTab(aTarget);
}

QWidget* TRibbonBar::Page(int aIndex) const
{
    return FPages[size_t(aIndex)];
}

QToolButton* TRibbonBar::Button(int aTab, const QAction* aAction) const
{
    return FPages[size_t(aTab)]->Button(aAction);
}

QList<QWidget*> TRibbonBar::GroupWidgets(int aTab) const
{
    return FPages[size_t(aTab)]->Groups();
}

void TRibbonBar::SetCornerPainter(std::function<void(QPainter&, const QRect&)> aPainter)
{
    for (TRibbonPage* page : FPages) {
        page->FCornerPainter = aPainter;
        page->update();
    }
    FCornerPainter = std::move(aPainter);
}

void TRibbonBar::SetApplicationButtonText(const QString& aText)
{
    FApplicationText = aText;
    const QString text = TextWithMnemonic(aText, FApplicationKeyTip);
    FApplicationButton->setText(text);
    // A key tip that is not a letter of the text ("Datei" for F) opens the menu all the same.
    const bool marked = text.contains(QLatin1Char('&') + FApplicationKeyTip, Qt::CaseInsensitive);
    FApplicationShortcut->setKey(FApplicationKeyTip.size() == 1 && !marked
                                     ? QKeySequence(QStringLiteral("Alt+") + FApplicationKeyTip)
                                     : QKeySequence());
}

void TRibbonBar::SetApplicationKeyTip(QChar aKeyTip)
{
    FApplicationKeyTip = aKeyTip.isNull() ? QString() : QString(aKeyTip);
    SetApplicationButtonText(FApplicationText);
}

void TRibbonBar::AddQuickAccessAction(QAction* aAction)
{
    auto* button = new TRibbonButton(aAction, false, this);
    button->setObjectName(QStringLiteral("qat_") + aAction->objectName());
    FQuickAccess->addWidget(button);
}

QList<QToolButton*> TRibbonBar::QuickAccessButtons() const
{
    QList<QToolButton*> result;
    for (int i = 0; i < FQuickAccess->count(); ++i) {
        if (auto* button = qobject_cast<QToolButton*>(FQuickAccess->itemAt(i)->widget()))
            result << button;
    }
    return result;
}

} // namespace app
