// The main form of the modules that design a pair of shear and suction fasteners (on-rafter screws
// and nails, facade): it creates and owns the module's drawing, its six input pages, its result
// panel, its calculation and its report writer, turns the change codes into page switches,
// calculation steps and view commands, fills the message grid and hands every code on to the pages.
#pragma once

#include "app/frame/app_form.h"

#include <cstdint>
#include <memory>
#include <vector>

class QStackedLayout;

namespace app {
class TCustomGraphic;
}

namespace cad {
class TUniversalCADObject;
}

namespace model {
class TMessageList;
}

namespace modules::frame {

class TModuleReport;
class TfrmSchubSogAbstaende;
class TfrmSchubSogFastener;
class TfrmSchubSogResult;

// What the main form asks of a module's calculation over the project's current position.
class TSchubSogCalculation
{
public:
    virtual ~TSchubSogCalculation() = default;

    virtual void InitResults() = 0;
    // The load step and both chains under the program's current design code.
    virtual void Calc() = 0;
    virtual void SelectFinalResult() = 0;
    virtual void SelectResult() = 0;
    // The partial recalculation of the current pair after a spacing was edited.
    virtual void CalcSpacingsChanged() = 0;
    // Whether the position has a current shear and a current suction result.
    virtual bool HasCurrentPair() const = 0;
    // The message lists the grid shows, in this order: the current shear result's, the current
    // suction result's and the common result's. Empty when the grid keeps what it shows.
    virtual std::vector<const model::TMessageList*> CurrentMessageLists() const = 0;
};

// The parts a module creates, its pages already handed the module's drawing; the main form owns them
// and initialises them.
struct TSchubSogParts
{
    std::unique_ptr<app::TfrmCustom> Gebaeude;
    std::unique_ptr<app::TfrmCustom> Bauteile;
    std::unique_ptr<app::TfrmCustom> Lattung;
    std::unique_ptr<TfrmSchubSogFastener> Fastener;
    std::unique_ptr<TfrmSchubSogAbstaende> Abstaende;
    std::unique_ptr<TfrmSchubSogResult> Result;
};

// The drawing's inputs and views as the pages and the view codes select them; the modules' drawings
// number theirs alike.
enum TSchubSogGraphicInput : int
{
    sgGebaeude = 0,
    sgSystem = 1,
    sgSchrauben = 3,
    sgAbstaende = 4
};
enum TSchubSogGraphicView : int
{
    sgView3D = 0,
    sgView2DVorn = 1,
    sgView2DSeite = 2
};

// Creation (PrepareForm): the drawing in pnlGraphic, the building, members and battens pages, the
// loads page of the design code, the fastener page, the spacing page (each initialised), the result
// panel in pnlResult and the calculation with its results. The destructor frees them in the reverse
// order, the report writer first and the drawing last.
class TfrmSchubSogApp : public app::TfrmApp
{
public:
    ~TfrmSchubSogApp() override;

    void PrepareForm() override;
    // The frame's Init (texts), the first calculation, the loads page bound again so that it shows
    // the loads that calculation wrote back (those of the design code in effect, which may differ
    // from the stored ones of a file saved under another code), then 10 queued.
    void Init() override;
    // The code's own action, then the code on the building, members, battens, loads, fastener and
    // spacing pages in this order.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // The report writer's content of the current position; the writer is created on the first
    // report, on the form's two hidden drawing parents. Throws when the position has no chosen
    // results (the print path shows that as a failed step).
    void ReportFillContent() override;
    QString GetAppName() const override;
    // Over the drawing's panel one zoom step per event (in for a delta above 0, out otherwise), and
    // the event is handled; elsewhere nothing happens.
    void DoFormMouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, const QPoint& aMousePos,
                          bool& aHandled) override;

    // Creates the loads page of the program's design code. Where the code has none, the page shown
    // so far stays. The page it replaces takes no further code and is deleted later; when it was the
    // page in front, 3 is queued so that the new page takes its place.
    void CreateBelastungForm();
    // The calculation's message lists, each by number.
    void FillMessages();

    app::TCustomGraphic* GraphicBase() const { return FGraphic.get(); }
    app::TfrmCustom* FormBelastungBase() const { return FFormBelastung.get(); }
    TfrmSchubSogFastener* FormFastener() const { return FParts.Fastener.get(); }
    TfrmSchubSogAbstaende* FormAbstaende() const { return FParts.Abstaende.get(); }
    TfrmSchubSogResult* FormResult() const { return FParts.Result.get(); }
    // The page in front in the input panel; null before the first page is shown.
    QWidget* ShownPage() const;

protected:
    // What the modules differ in.
    struct TValues
    {
        std::int32_t AppNameTextId = 0;
        // Messages and result panel are refreshed after every code (the nail module), not only after
        // 11 and 13.
        bool RefreshAfterEveryCode = false;
    };
    explicit TfrmSchubSogApp(const TValues& aValues);

    virtual std::unique_ptr<app::TCustomGraphic> CreateGraphic(QWidget* aParent) const = 0;
    // The pages and the result panel, created but not initialised; the pages that draw have the
    // drawing.
    virtual TSchubSogParts CreateParts(app::TCustomGraphic& aGraphic) const = 0;
    // The loads page of the program's design code, not initialised by the form; null without one.
    virtual std::unique_ptr<app::TfrmCustom> CreateBelastungPage() const = 0;
    // A loads page being replaced; it may still have events pending. Nothing here.
    virtual void ReleaseBelastungPage(app::TfrmCustom& aPage) const;
    // The calculation of the project's current position; null when it is not the module's.
    virtual std::unique_ptr<TSchubSogCalculation> CreateCalculation() const = 0;
    virtual std::unique_ptr<TModuleReport> CreateReport(QWidget* aDrawParent1,
                                                        QWidget* aDrawParent2) const = 0;
    // The drawing's input and view (TSchubSogGraphicInput, TSchubSogGraphicView) in the module's terms.
    virtual void SetGraphicInput(int aInput) = 0;
    virtual void ChangeGraphicView(int aView) = 0;
    // A construction of the drawing was clicked (never null): the module's building, members,
    // battens and spacing pages in this order.
    virtual void CadSelected(cad::TUniversalCADObject* aConstruction) = 0;

    const TSchubSogParts& Parts() const { return FParts; }
    TSchubSogCalculation* Calculation() const { return FCalculation.get(); }
    TModuleReport* Report() const { return FReport.get(); }

private:
    void ShowPage(QWidget* aPage, int aGraphicInput);
    void UpdateResultPanel();
    template <class F> void ForEachPage(F aAction) const;

    TValues FValues;
    QStackedLayout* FPageStack;
    std::unique_ptr<app::TCustomGraphic> FGraphic;
    TSchubSogParts FParts;
    std::unique_ptr<app::TfrmCustom> FFormBelastung;
    std::unique_ptr<TSchubSogCalculation> FCalculation;
    std::unique_ptr<TModuleReport> FReport;
};

} // namespace modules::frame
