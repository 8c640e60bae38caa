// The fake module of the frame's tests.
#include "modules/frame/tests/fake_frame_module.h"

#include "cad/document/universal_cad_list.h"
#include "cad/geometry/points.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "calculation/calc_messages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace modules::frame::testing {

namespace {

// The graphic, the pages, the calculation and the report all write to this one shared log, so a
// test can check the order of calls across all of the module's parts.
void Log(const QString& aEntry)
{
    FakeModule().Log << aEntry;
}

// These arrays are indexed by enumerator value, so each must keep the order of its enum:
// TFakeGraphicInput, TFakeGraphicView, and TInputPage for the pages (ipBauteile gives members).
const char* const kInputNames[] = {"giBauteile", "giBelastung", "giSchrauben"};
const char* const kViewNames[] = {"gv3D", "gv2DVorn", "gv2DSeite", "gv2DOben"};
const char* const kPageNames[] = {"members", "loads", "screws"};

} // namespace

// Each result is held through a unique_ptr, so the reference returned here stays valid when later
// calls grow the vector. Tests fill the result's Messages through it.
TFakeResult& TFakeModuleData::AddResult(const TResultView& aView)
{
    Results.push_back(std::make_unique<TFakeResult>());
    Results.back()->View = aView;
    return *Results.back();
}

// One instance serves the whole test program and is created on first use. Nothing here resets it,
// so the fixture must clear it between tests.
TFakeModuleData& FakeModule()
{
    static TFakeModuleData data;
    return data;
}

TFakeGraphic::TFakeGraphic(QWidget* aParent) : TSkarvelGraphic(aParent)
{
    Log(QStringLiteral("graphic created"));
}

TFakeGraphic::~TFakeGraphic()
{
    Log(QStringLiteral("graphic freed"));
}

void TFakeGraphic::SetGraphicInput(TFakeGraphicInput aInput)
{
    Log(QStringLiteral("graphic SetGraphicInput %1").arg(QLatin1String(kInputNames[aInput])));
}

// This calls the base class's redraw by qualified name, so code 18 logs only "graphic ChangeView
// gv3D" and no separate Rebuild_ResetView_ZoomAll entry.
void TFakeGraphic::ChangeView(TFakeGraphicView aView)
{
    Log(QStringLiteral("graphic ChangeView %1").arg(QLatin1String(kViewNames[aView])));
    TSkarvelGraphic::Rebuild_ResetView_ZoomAll();
}

// Each operation logs its name and then runs the base version, so the drawing really changes while
// the tests compare only the log.
void TFakeGraphic::Rebuild()
{
    Log(QStringLiteral("graphic Rebuild"));
    TSkarvelGraphic::Rebuild();
}

void TFakeGraphic::Rebuild_ZoomAll()
{
    Log(QStringLiteral("graphic Rebuild_ZoomAll"));
    TSkarvelGraphic::Rebuild_ZoomAll();
}

void TFakeGraphic::Rebuild_ResetView_ZoomAll()
{
    Log(QStringLiteral("graphic Rebuild_ResetView_ZoomAll"));
    TSkarvelGraphic::Rebuild_ResetView_ZoomAll();
}

void TFakeGraphic::ResetView()
{
    Log(QStringLiteral("graphic ResetView"));
    TSkarvelGraphic::ResetView();
}

void TFakeGraphic::ZoomIn()
{
    Log(QStringLiteral("graphic ZoomIn"));
    TSkarvelGraphic::ZoomIn();
}

void TFakeGraphic::ZoomOut()
{
    Log(QStringLiteral("graphic ZoomOut"));
    TSkarvelGraphic::ZoomOut();
}

void TFakeGraphic::ZoomAll()
{
    Log(QStringLiteral("graphic ZoomAll"));
    TSkarvelGraphic::ZoomAll();
}

void TFakeGraphic::ClearHighlight(bool aIncludingChoosed)
{
    Log(aIncludingChoosed ? QStringLiteral("graphic ClearHighlight, chosen marks too")
                          : QStringLiteral("graphic ClearHighlight"));
    TSkarvelGraphic::ClearHighlight(aIncludingChoosed);
}

// The orthogonal camera shows the beam in the 2D views without perspective.
void TFakeGraphic::SetupView()
{
    View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal);
}

void TFakeGraphic::BuildScene()
{
    // A beam 400 long, 60 wide and 120 high, seen from its front, top and end faces.
    GetOrCreateGroup(QStringLiteral("Beam"), 0, false);
    // The construction is named Beam so that the click test can find it with SearchObjectByName.
    AddConstruction(QStringLiteral("Beam"), 101, false);
    const cad::TPoint3D a{0, 0, 0}, b{400, 0, 0}, c{400, 0, 120}, d{0, 0, 120};
    // w is the 60 width along y, and adding it to a front-face corner gives the back corner: c + w
    // = {400, 60, 120}.
    const cad::TPoint3D w{0, 60, 0};
    // Each face gets its outward normal: the front at y = 0 faces -y, the top at z = 120 faces +z,
    // and the end at x = 400 faces +x.
    AddQuadSolid({0, -1, 0}, a, b, c, d, QStringLiteral("HolzHorizontal"));
    AddQuadSolid({0, 0, 1}, d, c, c + w, d + w, QStringLiteral("HolzHorizontal"));
    AddQuadSolid({1, 0, 0}, b, b + w, c + w, c, QStringLiteral("HolzHorizontal"));
    // These edges outline the front face, the rectangle a-b-c-d.
    AddEdgeLine(a, b, 2);
    AddEdgeLine(b, c, 2);
    AddEdgeLine(c, d, 2);
    AddEdgeLine(d, a, 2);
}

// The object name becomes frm_ plus the page name, e.g. frm_screws. The same name prefixes every
// log entry, which is how tests tell the three pages apart.
TFakePage::TFakePage(const QString& aName) : FName(aName)
{
    setObjectName(QStringLiteral("frm_") + aName);
    auto* label = new QLabel(QStringLiteral("Fake %1 page").arg(aName), this);
    lgMain()->addWidget(label);
    lgMain()->addStretch(1);
    Log(FName + QStringLiteral(" created"));
}

TFakePage::~TFakePage()
{
    Log(FName + QStringLiteral(" freed"));
}

void TFakePage::Init()
{
    // The base page's Init runs first, and the entry is logged only after it returns.
    TfrmModulePage::Init();
    Log(FName + QStringLiteral(" Init"));
}

void TFakePage::LoadResStrings()
{
    Log(FName + QStringLiteral(" LoadResStrings"));
}

void TFakePage::InitEditors()
{
    Log(FName + QStringLiteral(" InitEditors"));
}

void TFakePage::NotifyChange(int aLastChangedItem)
{
    Log(FName + QStringLiteral(" NotifyChange %1").arg(aLastChangedItem));
    // Only the screws page calls the hook. The frame notifies this page last, so whatever the hook
    // makes current is what the grid and the panel show after the code.
    if (FName == QLatin1String(kPageNames[ipSchrauben]) && FakeModule().OnScrewsNotify)
        FakeModule().OnScrewsNotify(aLastChangedItem);
}

void TFakePage::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // This dereferences aConstruction. The click test shows that a null selection reaches no page.
    Log(FName + QStringLiteral(" CadSelected %1").arg(aConstruction->Name()));
}

void TFakePage::InitAbstaende()
{
    Log(FName + QStringLiteral(" InitAbstaende"));
}

TFakeCalculation::TFakeCalculation()
{
    Log(QStringLiteral("calc created"));
}

TFakeCalculation::~TFakeCalculation()
{
    Log(QStringLiteral("calc freed"));
}

void TFakeCalculation::InitResults()
{
    Log(QStringLiteral("calc InitResults"));
}

void TFakeCalculation::Calc()
{
    Log(QStringLiteral("calc Calc"));
    // Calc makes the last result current. With no results, Current becomes -1, which CurrentResult
    // treats as none.
    FakeModule().Current = int(FakeModule().Results.size()) - 1;
}

void TFakeCalculation::SelectResult()
{
    Log(QStringLiteral("calc SelectResult"));
    // FChosen remembers the choice for CurrentIsFallback. With Selected = -1, no result is
    // current.
    FakeModule().Current = FakeModule().Selected;
    FChosen = FakeModule().Selected;
}

std::optional<TResultView> TFakeCalculation::CurrentResult() const
{
    const TFakeModuleData& data = FakeModule();
    // Any index outside Results, including the -1 left when nothing is current, gives no result.
    if (data.Current < 0 || data.Current >= int(data.Results.size()))
        return std::nullopt;
    // This returns a copy of the stored view, with Messages pointed at the result's own list. The
    // pointer stays valid as long as the result lives in FakeModule().
    TResultView view = data.Results[data.Current]->View;
    view.Messages = &data.Results[data.Current]->Messages;
    return view;
}

const model::TMessageList* TFakeCalculation::ChoiceMessages() const
{
    // Every calculation instance shares this one list, which the test fills.
    return &FakeModule().ChoiceMessages;
}

bool TFakeCalculation::CurrentIsFallback() const
{
    // This is true only while the choice's messages report no plausible result and Current still
    // equals the chosen index. Making result 1 current after choosing 0 turns it false.
    return FakeModule().ChoiceMessages.HasMessage(calculation::msgKeinPlausiblesErgebnis) &&
           FakeModule().Current == FChosen;
}

TFakeReport::TFakeReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
    : TModuleReport(aDrawParent1, aDrawParent2)
{
    Log(QStringLiteral("report created"));
}

TFakeReport::~TFakeReport()
{
    Log(QStringLiteral("report freed"));
}

void TFakeReport::ReportFillContent()
{
    Log(QStringLiteral("report ReportFillContent"));
}

// Each preset sets an app name text and the flags that distinguish the modules. Everything else
// keeps TModuleValues' defaults.
TModuleValues TFakeModuleForm::AKValues()
{
    TModuleValues values;
    values.AppNameTextId = 20000012;
    values.ResultPanel.MembersColumn = true;
    return values;
}

TModuleValues TFakeModuleForm::HNValues()
{
    TModuleValues values;
    values.AppNameTextId = 20000009;
    // TopViewFirst makes CreateGraphic offer the top view in place of the front view.
    values.TopViewFirst = true;
    return values;
}

TModuleValues TFakeModuleForm::ALNailValues()
{
    TModuleValues values;
    values.AppNameTextId = 20000730;
    values.ResultPanel.BoldResults = true;
    values.ResultPanel.SchraubenHeaderTextId = 20001047;
    return values;
}

TFakeModuleForm::TFakeModuleForm(const TModuleValues& aValues) : TfrmModuleApp(aValues) {}

std::unique_ptr<TModuleGraphic> TFakeModuleForm::CreateGraphic(QWidget* aParent)
{
    auto graphic = std::make_unique<TFakeGraphic>(aParent);
    // The raw pointer is kept before the move so that FakeGraphic() can reach the drawing.
    // Ownership passes to MakeGraphic and stays with the form.
    FFakeGraphic = graphic.get();
    // Without TopViewFirst the third view is gv2DVorn; with it, gv2DOben. Code 20 then switches to
    // that view, as the view test checks.
    return MakeGraphic(std::move(graphic), std::array{giBauteile, giBelastung, giSchrauben},
                       std::array{gv3D, gv2DSeite, Values().TopViewFirst ? gv2DOben : gv2DVorn});
}

std::unique_ptr<TfrmModulePage> TFakeModuleForm::CreatePage(TInputPage aPage)
{
    return TfrmCustom::Create<TFakePage>(QLatin1String(kPageNames[aPage]));
}

std::unique_ptr<TModuleCalculation> TFakeModuleForm::CreateCalculation(engineering::TTCD aDesign)
{
    // A test's factory takes precedence and receives the design code. The fake calculation ignores
    // the code.
    if (FakeModule().CreateCalculation)
        return FakeModule().CreateCalculation(aDesign);
    return std::make_unique<TFakeCalculation>();
}

std::unique_ptr<TModuleReport> TFakeModuleForm::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TFakeReport>(aDrawParent1, aDrawParent2);
}

} // namespace modules::frame::testing
