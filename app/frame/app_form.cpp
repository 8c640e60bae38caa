// The base of the module main forms: layout, colours, message list and view menu.
#include "app/frame/app_form.h"

#include "app/frame/view_menu_pictures.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/screen.h"
#include "app/widgets/rotary_menu.h"
#include "cad/gl/offscreen_target.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "model/read_corrections.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

QFrame* MakePanel(const char* aName, const QColor& aColor, int aInnerMargin)
{
    auto* panel = new QFrame;
    panel->setObjectName(QString::fromLatin1(aName));
    panel->setFrameShape(QFrame::NoFrame);
    if (aColor.isValid()) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, aColor);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(aInnerMargin, aInnerMargin, aInnerMargin, aInnerMargin);
    layout->setSpacing(0);
    return panel;
}

// The view menu's item index → the change code it queues at once; zoom items repeat instead.
constexpr int kItemCodes[] = {
    model::ccViewFront, model::ccViewSide, model::ccView3D, model::ccResetView, model::ccZoomAll,
};
constexpr int kItemZoomOut = 5;
constexpr int kItemZoomIn = 6;

} // namespace

TfrmApp::TfrmApp(QWidget* aParent) : TfrmCustom(aParent)
{
    setObjectName(QStringLiteral("frmApp"));
    resize(1024, 707);

    FInput = MakePanel("pnlInput", QColor(255, 255, 255), 5);
    FInput->setFixedWidth(325);
    FGraphic = MakePanel("pnlGraphic", QColor(), 5);
    FBottomLine = MakePanel("pnlBottomLine", kAccentColor, 0);
    FBottomLine->setFixedHeight(3);
    FResult = MakePanel("pnlResult", kLightBlueColor, 0);
    FResult->setFixedSize(325, 70);
    FMessages = MakePanel("pnlMessages", kLightBlueColor, 5);
    FMessages->setFixedHeight(70);

    // Items of the top and the bottom row are one pixel apart; the rows touch the separator.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(1);
    top->addWidget(FInput);
    top->addWidget(FGraphic, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(1);
    bottom->addWidget(FResult);
    bottom->addWidget(FMessages, 1);
    lgMain()->addLayout(top, 1);
    lgMain()->addWidget(FBottomLine);
    lgMain()->addLayout(bottom);

    FMessageList = new QListWidget;
    FMessageList->setObjectName(QStringLiteral("grdMessages"));
    QFont messageFont(QStringLiteral("Tahoma"));
    messageFont.setPointSize(ScaleToPixelsPerInch(kMessageFontPointSize, PixelsPerInch()));
    FMessageList->setFont(messageFont);
    QPalette listPalette = FMessageList->palette();
    listPalette.setColor(QPalette::Base, kLightBlueColor);
    listPalette.setColor(QPalette::Window, kLightBlueColor);
    FMessageList->setPalette(listPalette);
    FMessages->layout()->addWidget(FMessageList);

    FGraphicOptions = new QLabel(FGraphic);
    FGraphicOptions->setObjectName(QStringLiteral("imgGraphicOptions"));
    FGraphicOptions->setFixedSize(45, 75);
    FGraphicOptions->setPixmap(GraphicOptionsPicture(QSize(45, 75)));
    FGraphic->installEventFilter(this);

    FViewMenu = new TRotaryMenu(this, 250, 80, 280);
    FViewMenu->setObjectName(QStringLiteral("mdGraphic"));
    for (const QString& name : ViewMenuItemNames())
        FViewMenu->AddItem(name, ViewMenuPicture(name, 64));
    connect(FViewMenu, &TRotaryMenu::itemPressed, this, [this](int i) { MenuItemMouseDown(i); });
    connect(FViewMenu, &TRotaryMenu::itemReleased, this, [this](int i) { MenuItemMouseUp(i); });
    // Closing the menu, which leaving it with the mouse does, ends a held zoom too: the release
    // would otherwise never come.
    connect(FViewMenu, &TRotaryMenu::closed, this, [this] { StopZoom(); });

    FZoomTimer = new QTimer(this);
    FZoomTimer->setObjectName(QStringLiteral("tmrZoom"));
    FZoomTimer->setInterval(20);
    FZoomTimer->setTimerType(Qt::PreciseTimer);
    connect(FZoomTimer, &QTimer::timeout, this, [this] { ZoomTimer(); });

    FDrawParent1 = new QWidget(this);
    FDrawParent1->hide();
    FDrawParent2 = new QWidget(this);
    FDrawParent2->hide();
}

TfrmApp::~TfrmApp()
{
    FZoomTimer->stop();
    delete FDrawParent2;
    delete FDrawParent1;
}

void TfrmApp::Init()
{
    TfrmCustom::Init();
    FViewMenu->SetShowHints(true);
    LoadResStrings();
    FGraphicOptions->setAttribute(Qt::WA_Hover);
    FGraphicOptions->installEventFilter(this);
    // The message list: no frame, grid lines, header, focus or selection; rows grow with their text.
    FMessageList->setFrameShape(QFrame::NoFrame);
    FMessageList->setWordWrap(true);
    FMessageList->setResizeMode(QListView::Adjust);
    FMessageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMessageList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMessageList->setFocusPolicy(Qt::NoFocus);
    FMessageList->setSelectionMode(QAbstractItemView::NoSelection);
    FMessageList->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrmApp::ShowMessages(const QStringList& aMessages)
{
    FMessageList->clear();
    // A design of a position whose values the project file did not hold as they are now is never
    // shown without saying so.
    const QString note = model::CurrentCorrectionNote();
    if (!note.isEmpty())
        FMessageList->addItem(note);
    FMessageList->addItems(aMessages);
}

bool TfrmApp::ZoomRepeating() const
{
    return FZoomTimer->isActive();
}

bool TfrmApp::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == FGraphic && aEvent->type() == QEvent::Resize)
        PlaceGraphicOptions();
    else if (aWatched == FGraphicOptions && aEvent->type() == QEvent::Enter)
        ImgOnMouseEnter();
    return TfrmCustom::eventFilter(aWatched, aEvent);
}

void TfrmApp::PlaceGraphicOptions()
{
    FGraphicOptions->move(FGraphic->width() - FGraphicOptions->width(), 0);
    FGraphicOptions->raise();
}

void TfrmApp::ImgOnMouseEnter()
{
    if (!FViewMenu->isVisible())
        FViewMenu->PopupAt(FGraphicOptions);
}

void TfrmApp::MenuItemMouseDown(int aItemIndex)
{
    if (aItemIndex >= 0 && aItemIndex < int(std::size(kItemCodes))) {
        QueueUserChange(kItemCodes[aItemIndex]);
    } else if (aItemIndex == kItemZoomOut || aItemIndex == kItemZoomIn) {
        FZoomCode = aItemIndex == kItemZoomIn ? model::ccZoomIn : model::ccZoomOut;
        FZoomTicks = 0;
        FZoomClock.start();
        FZoomTimer->start();
    }
}

void TfrmApp::MenuItemMouseUp(int aItemIndex)
{
    if (aItemIndex == kItemZoomOut || aItemIndex == kItemZoomIn)
        StopZoom();
}

void TfrmApp::StopZoom()
{
    FZoomTimer->stop();
}

void TfrmApp::ZoomTimer()
{
    if (FZoomCode != model::ccZoomIn && FZoomCode != model::ccZoomOut)
        return;
    // One step per 20 ms held, also when a busy event loop delays a tick; a long stall (a slow
    // rebuild of the drawing) is not made up in one burst.
    constexpr qint64 kMaxCatchUp = 5;
    const qint64 due = FZoomClock.elapsed() / FZoomTimer->interval();
    FZoomTicks = std::max(FZoomTicks, due - kMaxCatchUp);
    while (FZoomTicks < due && FZoomTimer->isActive()) {
        ++FZoomTicks;
        QueueUserChange(FZoomCode);
    }
}

void TfrmApp::QueueUserChange(int aCode)
{
    if (model::dmSkarvel != nullptr && model::dmSkarvel->Project() != nullptr)
        model::dmSkarvel->Project()->QueueNotifyChange(aCode, true);
}

} // namespace app
