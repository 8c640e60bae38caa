// The fake design module of the frame's tests.
#include "app/tests/fake_module.h"

#include "app/frame/module_registry.h"
#include "app/report/skarvel_report.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QAction>

namespace app::testing {

// One log for the whole test program, kept in a function-local static so the ribbon form, the main
// form and the tests all append to and read the same list. Only the FakeModule constructor clears
// it, so entries from several forms of one test stay together in order.
QStringList& FakeModuleLog()
{
    static QStringList log;
    return log;
}

namespace {

void Log(const QString& aEntry)
{
    FakeModuleLog() << aEntry;
}

} // namespace

// The four actions take the form as their QObject parent, so they go when the form goes.
FakeRibbonForm::FakeRibbonForm(model::TSkarvelApplication aApplication)
    : actGebaeude(new QAction(QStringLiteral("Building"), this)),
      actBauteile(new QAction(QStringLiteral("Members"), this)),
      actLasten(new QAction(QStringLiteral("Loads"), this)),
      actHidden(new QAction(QStringLiteral("Hidden"), this))
{
    using model::TSkarvelApplication;
    Log(QStringLiteral("ribbon created"));
    // Only the AD, ADNail and FD module values open on the building page; for example FD picks
    // actGebaeude, while the default AL picks actBauteile.
    const bool building = aApplication == TSkarvelApplication::AD ||
                          aApplication == TSkarvelApplication::ADNail ||
                          aApplication == TSkarvelApplication::FD;
    FFirstPage = building ? actGebaeude : actBauteile;
    actGebaeude->setObjectName(QStringLiteral("actGebaeude"));
    actBauteile->setObjectName(QStringLiteral("actBauteile"));
    actLasten->setObjectName(QStringLiteral("actLasten"));
    actHidden->setObjectName(QStringLiteral("actHidden"));
    // The check on dmSkarvel lets a test trigger an action after the data module has been reset;
    // the action then queues nothing instead of reaching through a null module.
    const auto queue = [](int aCode) {
        if (model::dmSkarvel != nullptr)
            model::dmSkarvel->Project()->QueueNotifyChange(aCode, true);
    };
    connect(actGebaeude, &QAction::triggered, this, [queue] { queue(model::ccShowBuilding); });
    connect(actBauteile, &QAction::triggered, this, [queue] { queue(model::ccShowMembers); });
    connect(actLasten, &QAction::triggered, this, [queue] { queue(model::ccShowLoads); });
    // Appended to the tab rtBemessungSource() returns, after whatever it holds already; the input
    // group's actions keep the order building, members, loads, and the hidden group alone carries
    // tag -1.
    TRibbonTab& tab = rtBemessungSource();
    tab.Groups.push_back(
        {QStringLiteral("grpInput"), QStringLiteral("Input"), 0, {actGebaeude, actBauteile, actLasten}});
    tab.Groups.push_back({QStringLiteral("grpHidden"), QStringLiteral("Hidden group"), -1, {actHidden}});
    tab.Groups.push_back({QStringLiteral("grpPrint"), QStringLiteral("Print"), 0, {btnDruckvorschau()}});
}

FakeRibbonForm::~FakeRibbonForm()
{
    // Logged so a test can check the order of "ribbon freed" against "main freed".
    Log(QStringLiteral("ribbon freed"));
}

void FakeRibbonForm::PrepareForm()
{
    Log(QStringLiteral("ribbon PrepareForm"));
}

void FakeRibbonForm::Init()
{
    // The base Init runs first, so this entry marks its end.
    TfrmAppRibbon::Init();
    Log(QStringLiteral("ribbon Init"));
}

void FakeRibbonForm::NotifyChange(int aLastChangedItem)
{
    Log(QStringLiteral("ribbon NotifyChange %1").arg(aLastChangedItem));
}

void FakeRibbonForm::LoadResStrings()
{
    Log(QStringLiteral("ribbon LoadResStrings"));
}

FakeAppForm::FakeAppForm()
{
    Log(QStringLiteral("main created"));
}

FakeAppForm::~FakeAppForm()
{
    // Whether the project still exists while the form goes: it must.
    Log(model::dmSkarvel != nullptr ? QStringLiteral("main freed")
                                    : QStringLiteral("main freed without project"));
}

// Starts at 3, and each FakeModule sets it back to 3, so a value a test set does not reach the
// next test.
int& FakeReportProofLines()
{
    static int lines = 3;
    return lines;
}

void FakeAppForm::ReportFillContent()
{
    Log(QStringLiteral("main ReportFillContent"));
    TSkarvelReport writer(FDrawParent1, FDrawParent2);
    writer.AddH1(QStringLiteral("Fake module report"));
    for (int line = 1; line <= FakeReportProofLines(); ++line)
        writer.AddNachweis(QStringLiteral("Proof %1").arg(line),
                           QStringLiteral(R"(\eta_{%1}\;=\;0.50\;<\;1)").arg(line));
    writer.AddZusammenfassung(true);
}

void FakeAppForm::DoFormMouseWheel(Qt::KeyboardModifiers, int aWheelDelta, const QPoint&, bool& aHandled)
{
    Log(QStringLiteral("main DoFormMouseWheel %1").arg(aWheelDelta));
    // Marks the wheel as consumed, so the test can see that the frame passed it here.
    aHandled = true;
}

void FakeAppForm::PrepareForm()
{
    Log(QStringLiteral("main PrepareForm"));
}

void FakeAppForm::Init()
{
    TfrmApp::Init();
    Log(QStringLiteral("main Init"));
}

void FakeAppForm::NotifyChange(int aLastChangedItem)
{
    Log(QStringLiteral("main NotifyChange %1").arg(aLastChangedItem));
}

void FakeAppForm::LoadResStrings()
{
    Log(QStringLiteral("main LoadResStrings"));
}

FakeModule::FakeModule(model::TSkarvelApplication aApplication) : FApplication(aApplication)
{
    // Resets the shared log and proof count, so nothing from an earlier test shows up in this one.
    FakeModuleLog().clear();
    FakeReportProofLines() = 3;
    // Unregistering first lets the fake take the place of whatever descriptor was registered for
    // this module value.
    TModuleRegistry::Instance().Unregister(aApplication);
    TModuleDescriptor descriptor = MakeModuleDescriptor<FakeRibbonForm, FakeAppForm>(aApplication);
    // Replaced so the ribbon form is built with aApplication, which decides its first page.
    descriptor.CreateRibbonForm = [aApplication] {
        return std::unique_ptr<TfrmAppRibbon>(TfrmCustom::Create<FakeRibbonForm>(aApplication));
    };
    TModuleRegistry::Instance().Register(descriptor);
}

FakeModule::~FakeModule()
{
    // Removes the fake's descriptor; the one unregistered in the constructor does not come back.
    TModuleRegistry::Instance().Unregister(FApplication);
}

} // namespace app::testing
