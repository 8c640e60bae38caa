// The site button of the loads pages: the chosen place, cut to the button's width only where needed.
#include "app/widgets/site_button.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace app {

namespace {

// The width of a button's text area at the button's width aWidth, as the style lays it out.
int textWidth(const QPushButton& aButton, int aWidth)
{
    QStyleOptionButton option;
    option.initFrom(&aButton);
    option.rect.setWidth(aWidth);
    return aButton.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &aButton).width() - 4;
}

} // namespace

TSiteButton::TSiteButton(QWidget* aParent) : QPushButton(aParent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TSiteButton::SetSite(const QString& aSite)
{
    FSite = aSite;
    ShowSite();
    updateGeometry();
}

QSize TSiteButton::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    const int whole = fontMetrics().horizontalAdvance(FSite);
    const int margins = width() - textWidth(*this, width());
    size.setWidth(std::max(size.width(), whole + margins));
    return size;
}

QSize TSiteButton::minimumSizeHint() const
{
    QSize size = QPushButton::minimumSizeHint();
    size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("0000…")) + 16));
    return size;
}

void TSiteButton::resizeEvent(QResizeEvent* aEvent)
{
    QPushButton::resizeEvent(aEvent);
    ShowSite();
}

void TSiteButton::ShowSite()
{
    const QString shown = fontMetrics().elidedText(FSite, Qt::ElideRight, textWidth(*this, width()));
    setText(shown);
    setToolTip(shown == FSite ? QString() : FSite);
}

} // namespace app
