// The edition's module chooser: its cards, their captions and the choice of a card.
#include "app/frame/branding_select_app_form.h"

#include "app/frame/card_pictures.h"
#include "app/frame/module_registry.h"
#include "app/frame/new_position.h"
#include "app/frame/ribbon_logo.h"
#include "app/frame/vyx_skin.h"
#include "app/widgets/carousel.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QLabel>
#include <QPainter>

namespace app {

const std::vector<TfrmBrandingSelectApp::TCard>& TfrmBrandingSelectApp::EditionCards()
{
    using model::TSkarvelApplication;
    static const std::vector<TCard> cards = {
        {TSkarvelApplication::AL, 20000730, 20000052},
        {TSkarvelApplication::ALNail, 20000730, 20000904},
        {TSkarvelApplication::AD, 20000011, 20000052},
        {TSkarvelApplication::ADNail, 20000011, 20000904},
    };
    return cards;
}

TfrmBrandingSelectApp::TfrmBrandingSelectApp(QWidget* aParent) : TfrmSelectApp(aParent)
{
    setObjectName(QStringLiteral("frmBrandingSelectApp"));
    QList<QImage> pictures;
    for (const TCard& card : EditionCards()) {
        const TModuleDescriptor* module = TModuleRegistry::Instance().Find(card.Application);
        if (module == nullptr)
            continue;
        FCards.push_back(card);
        pictures << (module->CardPicture ? module->CardPicture() : ModuleCardPicture(card.Application));
    }
    grdApplication()->SetCards(pictures);
    imgLogo()->setPixmap(QPixmap::fromImage(RibbonTabLogo(QSize(200, 85))));
}

TfrmBrandingSelectApp::~TfrmBrandingSelectApp() = default;

QString TfrmBrandingSelectApp::CardCaption(int aIndex) const
{
    if (aIndex < 0 || aIndex >= int(FCards.size()))
        return {};
    const TCard& card = FCards[size_t(aIndex)];
    return QStringLiteral("%1 - %2").arg(model::GetLanguageText(card.ConstructionTextId),
                                         model::GetLanguageText(card.FastenerTextId));
}

void TfrmBrandingSelectApp::glvApplicationCustomDrawRecordCaption(QPainter& aPainter, const QRect& aRect,
                                                                  int aIndex, bool aFocused, bool& aDone)
{
    aDone = true;
    aPainter.save();
    aPainter.fillRect(aRect, aFocused ? kAccentColor : kLightBlueColor);
    aPainter.setPen(QColor(255, 255, 255).darker(aFocused ? 100 : 140));
    aPainter.drawRect(QRectF(aRect).adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(9);
    font.setBold(true);
    aPainter.setFont(font);
    aPainter.setPen(aFocused ? QColor(255, 255, 255) : QColor(0, 0, 0));
    const QRect textRect = aRect.adjusted(4, 0, -4, 0);
    const QString text =
        aPainter.fontMetrics().elidedText(CardCaption(aIndex), Qt::ElideRight, textRect.width());
    aPainter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    aPainter.restore();
}

void TfrmBrandingSelectApp::SetApplication()
{
    const int index = grdApplication()->FocusedIndex();
    if (index < 0 || index >= int(FCards.size()) || model::dmSkarvel == nullptr)
        return;
    model::TSkarvelProject* project = model::dmSkarvel->Project();
    NewPosition(project->Positions(), FCards[size_t(index)].Application);
    // The project is empty before a card is chosen, so its first position is the new one.
    project->SetCurrentPosition(*project->Positions().begin());
    project->QueueNotifyChange(model::ccPositionChosen, true);
}

} // namespace app
