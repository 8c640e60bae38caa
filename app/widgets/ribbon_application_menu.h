// The pop-up of the ribbon's application button: the file commands on the left, the list of recent
// files with their pins on the right. The pop-up is never wider than the window it opens over; a
// recent entry that does not fit is shortened in the middle and shows its full path as tool tip.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QVBoxLayout;

namespace app {

class TRecentEntryButton;

struct TRecentEntry
{
    QString Text;        // the full path, the entry's key
    QString DisplayText; // what the list shows
    bool Pinned = false;
};

class TRibbonApplicationMenu : public QWidget
{
    Q_OBJECT
public:
    explicit TRibbonApplicationMenu(QWidget* aParent = nullptr);
    ~TRibbonApplicationMenu() override;

    // A command of the left column; choosing it closes the menu and triggers the action.
    void AddAction(QAction* aAction);

    void SetExtraPaneHeader(const QString& aText);
    void SetRecentEntries(const QList<TRecentEntry>& aEntries);
    const QList<TRecentEntry>& RecentEntries() const { return FEntries; }
    // The row widgets of the recent list, for the tests: the entry button and its pin button.
    QWidget* RecentButton(int aIndex) const;
    QWidget* PinButton(int aIndex) const;
    // What an entry shows at its present width (its display text, shortened in the middle when it
    // does not fit), and where its number and its text stand in the entry.
    QString RecentShownText(int aIndex) const;
    QRect RecentNumberRect(int aIndex) const;
    QRect RecentTextRect(int aIndex) const;

    // Opens the pop-up below the anchor, within the anchor's window: as wide as its entries want,
    // but never wider than the window, moved left when it would stand out on the right.
    void PopupBelow(QWidget* aAnchor);

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void hideEvent(QHideEvent* aEvent) override;

signals:
    // The menu closed, whichever way.
    void closed();
    // An entry was chosen (the menu is closed by then).
    void recentEntryClicked(int aIndex);
    // The user pinned or unpinned an entry; RecentEntries() already holds the new state.
    void recentEntryPinned(int aIndex, bool aPinned);

private:
    void RebuildRecent();

    QVBoxLayout* FCommands;
    QLabel* FHeader;
    QVBoxLayout* FRecent;
    QList<TRecentEntry> FEntries;
    QList<TRecentEntryButton*> FRecentButtons;
    QList<QWidget*> FPinButtons;
};

} // namespace app
