// The ribbon bar of the main window: an application button with its menu, tabs whose pages show
// groups of buttons over QActions, a quick-access toolbar and the product logo at the right of the
// pages. Pages are built from TRibbonTab models; a tab of a module is merged in as copies of its
// groups whose buttons act on the module's own actions.
#pragma once

#include "app/widgets/ribbon_model.h"

#include <QMap>
#include <QWidget>

#include <functional>

#include <vector>

class QHBoxLayout;
class QPainter;
class QShortcut;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace app {

class TRibbonApplicationMenu;
class TRibbonPage;

// The action property that holds a button's key tip: one letter, offered as Alt+letter while the
// button is shown (and underlined in its text when the text holds the letter).
inline constexpr char kKeyTipProperty[] = "vyxKeyTip";

class TRibbonBar : public QWidget
{
    Q_OBJECT
public:
    explicit TRibbonBar(QWidget* aParent = nullptr);
    ~TRibbonBar() override;

    // Appends a tab with its key tip (a letter, Alt+letter shows it); returns its index.
    int AddTab(const QString& aName, const QString& aCaption, QChar aKeyTip = QChar());
    int TabCount() const { return int(FTabs.size()); }
    int TabIndex(const QString& aName) const;
    // The tab's model; call RebuildTab after changing its groups.
    TRibbonTab& Tab(int aIndex) { return FTabs[size_t(aIndex)]; }
    const TRibbonTab& Tab(int aIndex) const { return FTabs[size_t(aIndex)]; }
    void RebuildTab(int aIndex);
    // Takes new group captions and tags of the model into the shown groups; the buttons follow their
    // actions by themselves.
    void UpdateGroups(int aIndex);
    void SetTabCaption(int aIndex, const QString& aCaption);
    void SetTabVisible(int aIndex, bool aVisible);
    bool IsTabVisible(int aIndex) const;
    void SetCurrentTab(int aIndex);
    int CurrentTab() const;

    // Replaces the groups of tab aTarget by copies of aSource's groups (same actions, captions and
    // tags; a group with tag -1 stays hidden) and rebuilds it.
    void MergeTab(const TRibbonTab& aSource, int aTarget);
    // Removes every group of the tab.
    void ClearTab(int aTarget);

    // The page widget of a tab and the button of an action on it (null when it has none), for the
    // tests and for key tips.
    QWidget* Page(int aIndex) const;
    QToolButton* Button(int aTab, const QAction* aAction) const;
    // The group frames of a tab's page, in order, hidden ones included.
    QList<QWidget*> GroupWidgets(int aTab) const;

    // Draws into the right end of every page (the product logo): called with the page's rectangle.
    void SetCornerPainter(std::function<void(QPainter&, const QRect&)> aPainter);

    // The application button's text and key tip: Alt+letter opens the application menu, and the
    // letter is underlined when the text holds it.
    void SetApplicationButtonText(const QString& aText);
    void SetApplicationKeyTip(QChar aKeyTip);
    QToolButton* ApplicationButton() const { return FApplicationButton; }
    TRibbonApplicationMenu* ApplicationMenu() const { return FApplicationMenu; }

    void AddQuickAccessAction(QAction* aAction);
    QList<QToolButton*> QuickAccessButtons() const;

signals:
    void currentTabChanged(int aIndex);

private:
    void FitTabBar();

    std::vector<TRibbonTab> FTabs;
    std::vector<TRibbonPage*> FPages;
    QTabBar* FTabBar;
    QStackedWidget* FStack;
    QToolButton* FApplicationButton;
    TRibbonApplicationMenu* FApplicationMenu;
    QHBoxLayout* FQuickAccess;
    QMap<int, QShortcut*> FTabShortcuts;
    QString FApplicationText;
    QString FApplicationKeyTip;
    QShortcut* FApplicationShortcut;
    std::function<void(QPainter&, const QRect&)> FCornerPainter;
};

} // namespace app
