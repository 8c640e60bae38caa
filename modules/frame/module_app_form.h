// The main form of the modules on the module frame (notch and support reinforcement, main and
// secondary beam joint, general connection with screws and with nails): it creates and owns the
// module's drawing, input pages, result panel, calculation and report writer, and turns every change
// code into actions on them.
#pragma once

#include "app/frame/app_form.h"
#include "engineering/timber/design_types.h"
#include "modules/frame/module_graphic.h"
#include "modules/frame/module_result_form.h"

#include <array>
#include <cstdint>
#include <memory>

class QStackedLayout;

namespace modules::frame {

class TModuleCalculation;
class TModuleReport;
class TfrmModulePage;

// What the main forms of the modules differ in, beside the classes their factories create.
struct TModuleValues
{
    // The module's title (GetAppName): 20000012 notch, 20000010 support reinforcement, 20000009 main
    // and secondary beam, 20000730 general connection.
    std::int32_t AppNameTextId = 0;
    // The first item of the view menu (code 20) shows the view from above instead of the front
    // (main and secondary beam joint); its picture and hint follow.
    bool TopViewFirst = false;
    TResultPanelValues ResultPanel;
};

// A module's main form supplies its values and the four factories; the frame does the rest.
//
// Creation (PrepareForm, run by TfrmCustom::Create): the drawing in pnlGraphic, whose clicked
// constructions go to the members, loads and screws pages in this order; the three pages without
// a parent, each initialised; the result panel in pnlResult; the calculation, which adds its
// results (InitResults); the report writer on the two hidden draw parents. The destructor frees
// them in the reverse order, report writer first, drawing last.
//
// Init: the frame's Init (which loads the texts), Calc, then codes 10 and 24 queued as user
// actions. Every change code then runs NotifyChange: the code's own action (the table in the
// source), the code on the three pages in order, the message grid and the result panel.
//
// Every design runs under the program's design code of that moment: when the code differs from the
// one the calculation was made with (code 8 between), the calculation is made anew for the new code
// first, so a design after a switch is the design of the position opened under the new code.
class TfrmModuleApp : public app::TfrmApp
{
public:
    explicit TfrmModuleApp(const TModuleValues& aValues);
    ~TfrmModuleApp() override;

    void PrepareForm() override;
    void Init() override;
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    void ReportFillContent() override;
    QString GetAppName() const override;
    // Over the graphic panel a wheel turn away from the user (delta above 0) zooms in, any other
    // zooms out, and the event is handled; elsewhere nothing happens and aHandled keeps its value.
    void DoFormMouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, const QPoint& aMousePos,
                          bool& aHandled) override;

    // Refills the message grid: the current result's messages and those of the last choice, by
    // number. The result's own list keeps its order.
    void FillMessages();

    const TModuleValues& Values() const { return FValues; }
    TModuleGraphic* Graphic() const { return FGraphic.get(); }
    TfrmModulePage* Page(TInputPage aPage) const { return FPages.at(aPage).get(); }
    TfrmModuleResult* FormResult() const { return FFormResult.get(); }
    TModuleCalculation* Calculation() const { return FCalculation.get(); }
    TModuleReport* Report() const { return FReport.get(); }

protected:
    // The module's drawing in aParent.
    virtual std::unique_ptr<TModuleGraphic> CreateGraphic(QWidget* aParent) = 0;
    // An input page without a parent that already knows the module's drawing.
    virtual std::unique_ptr<TfrmModulePage> CreatePage(TInputPage aPage) = 0;
    // The calculation of the project's current position under the design code aDesign.
    virtual std::unique_ptr<TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) = 0;
    virtual std::unique_ptr<TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) = 0;
    // The result panel without a parent; the frame's panel with the module's values unless the
    // module has a class of its own.
    virtual std::unique_ptr<TfrmModuleResult> CreateResultPanel();

private:
    void ShowPage(TInputPage aPage);
    // Designs every result under the program's design code of the moment.
    void Calc();
    void CadSelected(cad::TUniversalCADObject* aConstruction);
    static void QueueUserChange(int aCode);

    TModuleValues FValues;
    QStackedLayout* FPageStack;
    std::unique_ptr<TModuleGraphic> FGraphic;
    std::array<std::unique_ptr<TfrmModulePage>, kInputPageCount> FPages;
    std::unique_ptr<TfrmModuleResult> FFormResult;
    std::unique_ptr<TModuleCalculation> FCalculation;
    // The design code FCalculation was made with.
    engineering::TTCD FCalculationDesign = engineering::tcdEC_DE;
    std::unique_ptr<TModuleReport> FReport;
};

} // namespace modules::frame
