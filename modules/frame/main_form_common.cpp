// The parts both main forms of the module frame share.
#include "modules/frame/main_form_common.h"

#include "app/frame/app_form.h"
#include "app/widgets/rotary_menu.h"
#include "model/get_resources.h"
#include "model/message_list.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>
#include <QStackedLayout>

#include <algorithm>
#include <array>

namespace modules::frame {

namespace {

constexpr std::int32_t kFrontViewHint = 20000037;
constexpr std::int32_t kTopViewHint = 20000039;
constexpr std::array<std::int32_t, 7> kMenuHints = {kFrontViewHint, 20000038, 20000040, 20000041,
                                                    20000042,       20000043, 20000044};

// The stack of pages sized by the page in front, so that a short page is not scrolled for a long one
// that lies behind it; a page's rows may be higher when narrower.
class TPageStackLayout : public QStackedLayout
{
public:
    explicit TPageStackLayout(QWidget* aParent) : QStackedLayout(aParent)
    {
        connect(this, &QStackedLayout::currentChanged, this, [this] {
            invalidate();
            if (parentWidget() != nullptr)
                parentWidget()->updateGeometry();
        });
    }

    QSize sizeHint() const override
    {
        const QWidget* page = currentWidget();
        return page != nullptr ? page->sizeHint().expandedTo(page->minimumSize()) : QSize();
    }
    QSize minimumSize() const override
    {
        const QWidget* page = currentWidget();
        return page != nullptr ? page->minimumSizeHint().expandedTo(page->minimumSize()) : QSize();
    }
    bool hasHeightForWidth() const override
    {
        const QWidget* page = currentWidget();
        return page != nullptr && page->hasHeightForWidth();
    }
    int heightForWidth(int aWidth) const override
    {
        const QWidget* page = currentWidget();
        return page != nullptr ? page->heightForWidth(aWidth) : -1;
    }
};

} // namespace

QStackedLayout* AddPageStack(app::TfrmApp& aForm)
{
    // The pages scroll up and down when the panel is lower than the page in front.
    auto* scroll = new QScrollArea(aForm.pnlInput());
    scroll->setObjectName(QStringLiteral("sbInput"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* pages = new QWidget;
    pages->setObjectName(QStringLiteral("pnlPages"));
    auto* stack = new TPageStackLayout(pages);
    scroll->setWidget(pages);
    aForm.pnlInput()->layout()->addWidget(scroll);
    return stack;
}

void AddToPageStack(QStackedLayout& aStack, QWidget* aPage)
{
    if (aStack.indexOf(aPage) < 0)
        aStack.addWidget(aPage);
}

void SetViewMenuHints(app::TfrmApp& aForm, bool aTopViewFirst)
{
    for (int item = 0; item < int(kMenuHints.size()); ++item) {
        const std::int32_t hint = item == 0 && aTopViewFirst ? kTopViewHint : kMenuHints[item];
        aForm.mdGraphic()->SetItemHint(item, model::GetLanguageText(hint));
    }
}

QStringList SortedMessageTexts(std::vector<const model::TScrewMessage*> aMessages)
{
    // Sorted here, not in the result: the multiple design reads the result's list in its own order.
    std::stable_sort(aMessages.begin(), aMessages.end(),
                     [](const model::TScrewMessage* a, const model::TScrewMessage* b) {
                         return a->MessageID() < b->MessageID();
                     });
    QStringList texts;
    for (const model::TScrewMessage* message : aMessages)
        texts << model::TMessageList::GetMessageText(message);
    return texts;
}

bool OverGraphicPanel(const app::TfrmApp& aForm, const QPoint& aGlobalPos)
{
    return aForm.pnlGraphic()->rect().contains(aForm.pnlGraphic()->mapFromGlobal(aGlobalPos));
}

} // namespace modules::frame
