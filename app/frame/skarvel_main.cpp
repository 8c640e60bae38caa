// The main window: its actions, its ribbon, its texts and its window events.
#include "app/frame/skarvel_main.h"

#include "app/frame/app_form.h"
#include "app/frame/app_ribbon_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/main_icons.h"
#include "app/frame/ribbon_logo.h"
#include "app/localisation/widget_texts.h"
#include "app/platform/screen.h"
#include "app/widgets/ribbon_application_menu.h"
#include "app/widgets/ribbon_bar.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace app {

// Sets up the main window. The constructor creates the actions with their icons and builds the
// ribbon's start tab, application menu and quick-access bar from them. It then hooks the project's
// change callback, loads the texts in the current language and applies the design code. After that
// it loads the recent files, shows the chooser, places the window on the screen and finally opens
// a project named on the command line. The user's own design code is kept in FUserDesign, and the
// destructor writes it back to the program options. Resize and wheel events reach the open module:
// a resize queues a zoom-all change on the project, and a wheel turn goes to the module's main
// form first.
TfrmSkarvelMain* frmSkarvelMain = nullptr;

namespace {

model::TSkarvelProject* Project()
{
    // Null when the data module is not there; every caller in this file checks for null.
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

QAction* MakeAction(QObject* aParent, const char* aName, const char* aKeyTip = nullptr)
{
    auto* action = new QAction(aParent);
    action->setObjectName(QString::fromLatin1(aName));
    // Only actions given a key tip get the property.
    if (aKeyTip != nullptr)
        action->setProperty(kKeyTipProperty, QString::fromLatin1(aKeyTip));
    return action;
}

} // namespace

TfrmSkarvelMain::TfrmSkarvelMain(const QStringList& aArguments)
    : FRibbon(new TRibbonBar(this)), FMainPanel(new QWidget), FArguments(aArguments)
{
    setObjectName(QStringLiteral("frmSkarvelMain"));
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    FMainPanel->setObjectName(QStringLiteral("pnlMain"));
    auto* layout = new QVBoxLayout(FMainPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(FMainPanel);
    setMenuWidget(FRibbon);
    setMinimumSize(1024, 768);
    resize(1024, 768);

    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);

    CreateActions();
    CreateRibbon();
    ConnectProjectCommands();
    if (auto* project = Project()) {
        // The handler drops the callback's second argument and passes on only the change code.
        project->SetOnChange([this](std::int32_t aCode, bool) { ProjectChanged(aCode); });
        // EC alone is remembered as Germany, so the code kept for exit always has a national
        // annex: tcdEC becomes tcdEC_DE, and every other code is kept as it is.
        FUserDesign = project->ProgramOptions().Design() == engineering::tcdEC
                          ? engineering::tcdEC_DE
                          : project->ProgramOptions().Design();
    }
    FRibbon->SetCurrentTab(FStartTab);
    // The resources object must exist here, because the argument of the next call reads its
    // language id before SetLanguage itself could create it.
    if (model::GlobalResources == nullptr)
        model::TGetResources::CreateResClass();
    // aForce is true so that every text is loaded even though the id equals the current one.
    SetLanguage(model::GlobalResources->LanguageID(), true);
    if (auto* project = Project())
        SetDesign(project->ProgramOptions().Design(), true);
    FRecentFiles.Load(TRecentFiles::DefaultFile());
    ShowRecentFiles();
    ShowModuleChooser();
    // Centres the window on the screen's work area, then lets FitToWorkArea shrink or maximise it
    // when that area is smaller than the window.
    if (const QScreen* screen = this->screen()) {
        const QRect workArea = screen->availableGeometry();
        move(workArea.center() - rect().center());
        FitToWorkArea(workArea);
    }
    // A project named on the command line; one that does not exist is ignored.
    if (!FArguments.isEmpty())
        OpenProjectFile(FArguments.first());
    // The command is offered only when an update client is installed (the frame then sets it).
    actUpdate->setVisible(static_cast<bool>(MainWindowServices().StartUpdate));
}

TfrmSkarvelMain::~TfrmSkarvelMain()
{
    if (auto* project = Project()) {
        // The callback captures this, so it is removed before the window goes away.
        project->SetOnChange(nullptr);
        // The code stored at exit is the user's own, not one the facade module forced.
        project->ProgramOptions().SetDesign(FUserDesign);
    }
    FFormSelectApp.reset();
    // A list that cannot be written is lost, but nothing else is.
    FRecentFiles.Save(TRecentFiles::DefaultFile());
    // The module's forms go before the window's own widgets, while the project still exists.
    FFormApp.reset();
    FFormAppRibbon.reset();
}

void TfrmSkarvelMain::CreateActions()
{
    actNewProject = MakeAction(this, "actNewProject", "N");
    actNewProject->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    actOpenProject = MakeAction(this, "actOpenProject", "O");
    actOpenProject->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    actSaveProject = MakeAction(this, "actSaveProject", "S");
    actSaveProject->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    actSaveProjectAs = MakeAction(this, "actSaveProjectAs", "A");
    actSaveProjectAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    actProjectInfo = MakeAction(this, "actProjectInfo", "I");
    actProjectInfo->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    actUpdate = MakeAction(this, "actUpdate", "U");
    actInfo = MakeAction(this, "actInfo", "P");
    actLang_de_DE = MakeAction(this, "actLang_de_DE");
    actLang_en_GB = MakeAction(this, "actLang_en_GB");
    actLang_es_ES = MakeAction(this, "actLang_es_ES");
    actLang_fr_FR = MakeAction(this, "actLang_fr_FR");
    actLang_it_IT = MakeAction(this, "actLang_it_IT");
    actDesignEC = MakeAction(this, "actDesignEC");
    actDesignDE = MakeAction(this, "actDesignDE");
    actDesignUK = MakeAction(this, "actDesignUK");
    actDesignFR = MakeAction(this, "actDesignFR");
    actDesignIT = MakeAction(this, "actDesignIT");
    actDesignCH = MakeAction(this, "actDesignCH");
    actDesignAT = MakeAction(this, "actDesignAT");
    actPrintPreview = MakeAction(this, "actPrintPreview");
    actOptions = MakeAction(this, "actOptions");
    // Each action takes its icon from the main window's image list by index.
    const std::pair<QAction*, int> images[] = {
        {actNewProject, 0},  {actOpenProject, 1}, {actSaveProject, 2},   {actSaveProjectAs, 3},
        {actProjectInfo, 4}, {actUpdate, 5},      {actInfo, 6},          {actLang_de_DE, 7},
        {actLang_en_GB, 8},  {actDesignDE, 9},    {actPrintPreview, 10}, {actDesignFR, 12},
        {actDesignIT, 13},   {actDesignAT, 14},   {actDesignEC, 15},     {actDesignCH, 16},
        {actDesignUK, 17},   {actLang_es_ES, 18}, {actLang_fr_FR, 19},   {actLang_it_IT, 20},
        {actOptions, 21},
    };
    for (const auto& [action, image] : images)
        action->setIcon(MainWindowIcon(image));
    // Actions must belong to a widget for their shortcuts to fire, so the project commands are
    // added to the window itself.
    addActions({actNewProject, actOpenProject, actSaveProject, actSaveProjectAs, actProjectInfo});

    // Visibility fixed at creation.
    actLang_es_ES->setVisible(false);
    actLang_fr_FR->setVisible(true);
    actLang_it_IT->setVisible(true);
    actOptions->setVisible(false);
    actUpdate->setVisible(static_cast<bool>(MainWindowServices().StartUpdate));
    // EC without national annex is never offered.
    actDesignEC->setVisible(false);

    pmLanguage = new QMenu(this);
    pmLanguage->setObjectName(QStringLiteral("pmLanguage"));
    pmLanguage->addActions({actLang_de_DE, actLang_en_GB, actLang_es_ES, actLang_fr_FR, actLang_it_IT});
    pmDesign = new QMenu(this);
    pmDesign->setObjectName(QStringLiteral("pmDesign"));
    pmDesign->addActions(
        {actDesignEC, actDesignDE, actDesignFR, actDesignIT, actDesignAT, actDesignCH, actDesignUK});
    // Both buttons are actions that carry a menu; UpdateLanguageButton and UpdateDesignButton set
    // their text and icon to match the current choice.
    btnLanguage = MakeAction(this, "btnLanguage", "L");
    btnLanguage->setMenu(pmLanguage);
    btnDesign = MakeAction(this, "btnDesign", "X");
    btnDesign->setMenu(pmDesign);

    const std::pair<QAction*, engineering::TTCD> designs[] = {
        {actDesignEC, engineering::tcdEC},    {actDesignDE, engineering::tcdEC_DE},
        {actDesignUK, engineering::tcdEC_UK}, {actDesignFR, engineering::tcdEC_FR},
        {actDesignIT, engineering::tcdEC_IT}, {actDesignCH, engineering::tcdEC_CH},
        {actDesignAT, engineering::tcdEC_AT},
    };
    for (const auto& [action, design] : designs) {
        // A lambda cannot capture a structured binding before C++20, so the code is first copied
        // into a plain variable.
        const engineering::TTCD code = design;
        // A menu choice is applied only when it differs from the current code (aForce false), and
        // it counts as the user's own choice.
        connect(action, &QAction::triggered, this, [this, code] { SetDesign(code, false); });
    }
    const std::pair<QAction*, std::int32_t> languages[] = {
        {actLang_de_DE, model::kLanguageGerman},  {actLang_en_GB, model::kLanguageEnglishUK},
        {actLang_es_ES, model::kLanguageSpanish}, {actLang_fr_FR, model::kLanguageFrench},
        {actLang_it_IT, model::kLanguageItalian},
    };
    for (const auto& [action, language] : languages) {
        const std::int32_t id = language;
        connect(action, &QAction::triggered, this, [this, id] { SetLanguage(id, false); });
    }
}

void TfrmSkarvelMain::CreateRibbon()
{
    FRibbon->SetCornerPainter(
        [](QPainter& aPainter, const QRect& aRect) { DrawRibbonLogo(aPainter, aRect, PixelsPerInch()); });
    FRibbon->SetApplicationKeyTip(QLatin1Char('F'));
    // AddTab returns the tab's index; it is kept in FStartTab and FDesignTab for every later
    // lookup.
    FStartTab = FRibbon->AddTab(QStringLiteral("rtStart"), QString(), QLatin1Char('S'));
    FDesignTab = FRibbon->AddTab(QStringLiteral("rtBemessung"), QString(), QLatin1Char('D'));
    TRibbonTab& start = FRibbon->Tab(FStartTab);
    // Group order matters, because LoadResStrings sets the captions by position 0, 1 and 2.
    start.Groups.push_back(
        {QStringLiteral("mbProjekt"),
         QString(),
         0,
         {actNewProject, actOpenProject, actSaveProject, actSaveProjectAs, actProjectInfo}});
    start.Groups.push_back({QStringLiteral("mbRegion"), QString(), 0, {btnLanguage, btnDesign}});
    start.Groups.push_back({QStringLiteral("mbExtras"), QString(), 0, {actUpdate, actInfo}});
    // The tab is rebuilt after its groups are filled, so that it shows them.
    FRibbon->RebuildTab(FStartTab);
    FRibbon->SetTabVisible(FDesignTab, false);

    TRibbonApplicationMenu* menu = FRibbon->ApplicationMenu();
    for (QAction* action : {actNewProject, actOpenProject, actSaveProject, actSaveProjectAs, actOptions})
        menu->AddAction(action);
    for (QAction* action : {actNewProject, actOpenProject, actSaveProject})
        FRibbon->AddQuickAccessAction(action);
}

void TfrmSkarvelMain::LoadResStrings()
{
    using model::GetLanguageText;
    // Qt's own texts (message boxes, shortcut names, print dialogs) in this language.
    TVclLanguageHelper::SetVclResourceStringsByLCID(std::uint32_t(model::GlobalResources->LanguageID()));
    // The filter is rebuilt here so that its all-files label follows the language.
    InitFileDialogs();
    setWindowTitle(TdmBranding::GetProgramName());
    FRibbon->ApplicationMenu()->SetExtraPaneHeader(GetLanguageText(20000181));
    FRibbon->SetApplicationButtonText(GetLanguageText(20000154));
    FRibbon->SetTabCaption(FStartTab, GetLanguageText(20000155));
    FRibbon->SetTabCaption(FDesignTab, GetLanguageText(20000167));
    TRibbonTab& start = FRibbon->Tab(FStartTab);
    // Positions 0 to 2 are the project, region and extras groups, in the order CreateRibbon added
    // them; adding or reordering groups there means changing these lines.
    start.Groups[0].Caption = GetLanguageText(20000156);
    start.Groups[1].Caption = GetLanguageText(20000165);
    start.Groups[2].Caption = GetLanguageText(20000168);
    const std::pair<QAction*, int> texts[] = {
        {actNewProject, 20000157},    {actOpenProject, 20000160},  {actSaveProject, 20000161},
        {actSaveProjectAs, 20000162}, {actProjectInfo, 20000163},  {actUpdate, 20000172},
        {actInfo, 20000173},          {actPrintPreview, 20000182}, {actOptions, 20000180},
    };
    for (const auto& [action, id] : texts)
        action->setText(GetLanguageText(id));
    // Each language's name is written in that language, and the design codes have fixed names, so
    // none of these texts depend on the current language; fromUtf8 keeps ñ, ç and Ö intact.
    const std::pair<QAction*, const char*> fixed[] = {
        {actLang_de_DE, "Deutsch"},      {actLang_en_GB, "English"},     {actLang_es_ES, "Español"},
        {actLang_fr_FR, "Français"},     {actLang_it_IT, "Italiano"},    {actDesignEC, "EC"},
        {actDesignDE, "EC Deutschland"}, {actDesignAT, "EC Österreich"}, {actDesignFR, "EC France"},
        {actDesignIT, "EC Italia"},      {actDesignCH, "EC Schweiz"},    {actDesignUK, "EC UK"},
    };
    for (const auto& [action, text] : fixed)
        action->setText(QString::fromUtf8(text));
    // The buttons copy the text of the selected menu entry, so they are updated only after the
    // entries have their texts.
    UpdateLanguageButton();
    UpdateDesignButton();
    // The group captions changed, so the start tab's groups are updated to show them.
    FRibbon->UpdateGroups(FStartTab);
}

void TfrmSkarvelMain::showEvent(QShowEvent* aEvent)
{
    QMainWindow::showEvent(aEvent);
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimised; only the program's own show focuses the middle card and emits shown.
    if (aEvent->spontaneous())
        return;
    if (FFormSelectApp != nullptr && FFormSelectApp->isVisible())
        FFormSelectApp->InitApplication();
    emit shown();
}

void TfrmSkarvelMain::resizeEvent(QResizeEvent* aEvent)
{
    QMainWindow::resizeEvent(aEvent);
    // The module's graphic zooms to everything once the new size is laid out.
    if (auto* project = Project(); project != nullptr && FFormApp != nullptr)
        project->QueueNotifyChange(model::ccZoomAll, true);
}

void TfrmSkarvelMain::wheelEvent(QWheelEvent* aEvent)
{
    // handled stays false when no module is open, so the event then goes to the base class.
    bool handled = false;
    if (FFormApp != nullptr)
        FFormApp->DoFormMouseWheel(aEvent->modifiers(), aEvent->angleDelta().y(),
                                   aEvent->globalPosition().toPoint(), handled);
    if (handled)
        aEvent->accept();
    else
        QMainWindow::wheelEvent(aEvent);
}

} // namespace app
