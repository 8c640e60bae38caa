// The open lists of the combo boxes as wide as their widest entry.
#include "app/widgets/combo_list_width.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace app {

namespace {

constexpr char kFilterName[] = "vyxComboListWidth";

// Widens a combo box's list window when it is shown: the widest entry as the list's delegate
// measures it, the list's frame and, for a list that scrolls, its scroll bar.
class TComboListWidth : public QObject
{
public:
    explicit TComboListWidth(QObject* aParent) : QObject(aParent)
    {
        setObjectName(QLatin1String(kFilterName));
    }

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() != QEvent::Show || !aWatched->isWidgetType())
            return false;
        auto* popup = static_cast<QWidget*>(aWatched);
        auto* combo = popup->isWindow() ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
        if (combo != nullptr)
            Widen(*combo, *popup);
        return false;
    }

private:
    static void Widen(const QComboBox& aCombo, QWidget& aPopup)
    {
        QAbstractItemView* view = aCombo.view();
        if (aPopup.layout() != nullptr)
            aPopup.layout()->activate();
        int widest = 0;
        for (int row = 0; row < aCombo.count(); ++row)
            widest = std::max(widest, view->sizeHintForIndex(aCombo.model()->index(row, aCombo.modelColumn(),
                                                                                   aCombo.rootModelIndex()))
                                          .width());
        int needed = widest + aPopup.width() - view->viewport()->width();
        if (aCombo.count() > aCombo.maxVisibleItems() && !view->verticalScrollBar()->isVisible())
            needed += aCombo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        if (needed <= aPopup.width())
            return;
        QRect geometry = aPopup.geometry();
        geometry.setWidth(needed);
        // Within the screen: a list that would leave it at the right opens further left.
        if (const QScreen* screen = aCombo.screen()) {
            const QRect area = screen->availableGeometry();
            if (geometry.right() > area.right())
                geometry.moveRight(area.right());
            if (geometry.left() < area.left())
                geometry.moveLeft(area.left());
        }
        aPopup.setGeometry(geometry);
    }
};

} // namespace

void WidenComboLists(QApplication& aApplication)
{
    if (aApplication.findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    aApplication.installEventFilter(new TComboListWidth(&aApplication));
}

} // namespace app
