// A module on the module frame for tests: its drawing, pages, calculation and report writer record
// what the frame does to them in one log, and the calculation serves results a test sets up.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "model/message_list.h"
#include "modules/frame/module_app_form.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/module_report.h"
#include "modules/frame/result_view.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace modules::frame::testing {

// The fake drawing's own enumerations, with a top view for the modules that have one.
enum TFakeGraphicInput
{
    giBauteile,
    giBelastung,
    giSchrauben
};
enum TFakeGraphicView
{
    gv3D,
    gv2DVorn,
    gv2DSeite,
    gv2DOben
};

struct TFakeResult
{
    TResultView View; // its Messages is set to the list below when the frame asks
    model::TMessageList Messages;
};

// What the fake module did and what its calculation serves; reset by FakeModuleTest.
struct TFakeModuleData
{
    // "graphic created", "members Init", "loads NotifyChange 9", "calc SelectResult", "graphic
    // ChangeView 3", "report freed", ...
    QStringList Log;
    std::vector<std::unique_ptr<TFakeResult>> Results;
    // The current result: an index into Results, -1 for none. Calc makes the last result current,
    // SelectResult makes Selected current.
    int Current = -1;
    int Selected = 0;
    model::TMessageList ChoiceMessages;
    // Called by the screws page, the last one the frame notifies, with each code.
    std::function<void(int)> OnScrewsNotify;
    // When set, the form's calculation under the design code given instead of the fake one.
    std::function<std::unique_ptr<TModuleCalculation>(engineering::TTCD)> CreateCalculation;

    TFakeResult& AddResult(const TResultView& aView);
};
TFakeModuleData& FakeModule();

// A drawing on the frame's graphic base: a beam, drawn for real, and every operation the frame calls
// written to the log.
class TFakeGraphic : public app::TSkarvelGraphic
{
public:
    explicit TFakeGraphic(QWidget* aParent);
    ~TFakeGraphic() override;

    void SetGraphicInput(TFakeGraphicInput aInput);
    void ChangeView(TFakeGraphicView aView);
    void Rebuild();
    void Rebuild_ZoomAll();
    void Rebuild_ResetView_ZoomAll();
    void ResetView();
    void ZoomIn();
    void ZoomOut();
    void ZoomAll();
    void ClearHighlight(bool aIncludingChoosed);

protected:
    void SetupView() override;
    void BuildScene() override;
};

class TFakePage : public TfrmModulePage
{
public:
    explicit TFakePage(const QString& aName);
    ~TFakePage() override;

    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    void NotifyChange(int aLastChangedItem) override;
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
    void InitAbstaende() override;

private:
    QString FName;
};

class TFakeCalculation : public TModuleCalculation
{
public:
    TFakeCalculation();
    ~TFakeCalculation() override;

    void InitResults() override;
    void Calc() override;
    void SelectResult() override;
    std::optional<TResultView> CurrentResult() const override;
    const model::TMessageList* ChoiceMessages() const override;
    // As the frame's adapter: the choice found none plausible and its result is still current.
    bool CurrentIsFallback() const override;

private:
    int FChosen = -1;
};

class TFakeReport : public TModuleReport
{
public:
    TFakeReport(QWidget* aDrawParent1, QWidget* aDrawParent2);
    ~TFakeReport() override;
    void ReportFillContent() override;
};

// The notch reinforcement's values (members column, front view first) unless told otherwise.
class TFakeModuleForm : public TfrmModuleApp
{
public:
    static TModuleValues AKValues();
    static TModuleValues HNValues();
    static TModuleValues ALNailValues();

    explicit TFakeModuleForm(const TModuleValues& aValues = AKValues());

    TFakeGraphic& FakeGraphic() const { return *FFakeGraphic; }

protected:
    std::unique_ptr<TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<TfrmModulePage> CreatePage(TInputPage aPage) override;
    std::unique_ptr<TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;

private:
    TFakeGraphic* FFakeGraphic = nullptr;
};

} // namespace modules::frame::testing
