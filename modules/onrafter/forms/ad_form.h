// The main forms of the on-rafter modules: TfrmAD (screws) and TfrmADNail (nails). Each creates and
// owns the module's drawing, its six input pages, its result panel and its calculation, turns the
// change codes into page switches, calculation steps and view commands, fills the message grid and
// hands every code on to the six pages.
#pragma once

#include "app/frame/app_form.h"

#include <memory>
#include <vector>

class QStackedLayout;

namespace cad {
class TUniversalCADObject;
}

namespace model {
class TMessageList;
}

namespace modules::onrafter {

class TADCommonGraphic;
class TADCommonReport;
class TfrmADCommonAbstaende;
class TfrmADCommonBauteile;
class TfrmADCommonBelastung;
class TfrmADCommonFastener;
class TfrmADCommonGebaeude;
class TfrmADCommonLattung;
class TfrmADCommonResult;

// What the main form asks of a module's calculation over the project's current position.
class TADFormCalculation
{
public:
    virtual ~TADFormCalculation() = default;

    virtual void InitResults() = 0;
    // The load step and both chains under the program's current design code.
    virtual void Calc() = 0;
    virtual void SelectFinalResult() = 0;
    virtual void SelectResult() = 0;
    // The partial recalculation of the current pair after a spacing was edited.
    virtual void CalcSpacingsChanged() = 0;
    // The message lists of the current shear result, the current suction result and the common
    // result, in this order; empty while a current result is missing.
    virtual std::vector<const model::TMessageList*> CurrentMessageLists() const = 0;
};

// The parts a module creates; the main form owns them.
struct TADFormParts
{
    std::unique_ptr<TfrmADCommonGebaeude> Gebaeude;
    std::unique_ptr<TfrmADCommonBauteile> Bauteile;
    std::unique_ptr<TfrmADCommonLattung> Lattung;
    std::unique_ptr<TfrmADCommonFastener> Fastener;
    std::unique_ptr<TfrmADCommonAbstaende> Abstaende;
    std::unique_ptr<TfrmADCommonResult> Result;
};

// Creation (PrepareForm): the drawing in pnlGraphic, the building, members and battens pages with
// the drawing, the loads page of the design code, the fastener page, the spacing page, the result
// panel in pnlResult and the calculation with its results. The destructor frees them in the reverse
// order, the drawing last.
class TfrmADCommon : public app::TfrmApp
{
public:
    ~TfrmADCommon() override;

    void PrepareForm() override;
    // The frame's Init (texts), the first calculation, the loads as it left them (screw module),
    // then 10 queued.
    void Init() override;
    // The code's own action, then the code on the building, members, battens, loads, fastener and
    // spacing pages in this order.
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
    // The report writer's content of the current position; the writer is created on the first
    // report, on the form's two hidden drawing parents. Throws when the position has no chosen
    // results (the print path shows that as a failed step).
    void ReportFillContent() override;
    // "Aufdachdämmung" for both modules.
    QString GetAppName() const override;
    // Over the drawing's panel one zoom step per event (in for a delta above 0, out otherwise), and
    // the event is handled; elsewhere nothing happens.
    void DoFormMouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, const QPoint& aMousePos,
                          bool& aHandled) override;

    // Creates the loads page of the program's design code (normalising the load record to it). The
    // page it replaces takes no further code and is deleted later; when it was the page in front,
    // 3 is queued so that the new page takes its place.
    void CreateBelastungForm();
    // The messages of the current shear, suction and common result, each list by number; the grid
    // keeps what it shows while a current result is missing.
    void FillMessages();

    TADCommonGraphic* Graphic() const { return FGraphic.get(); }
    TfrmADCommonGebaeude* FormGebaeude() const { return FParts.Gebaeude.get(); }
    TfrmADCommonBauteile* FormBauteile() const { return FParts.Bauteile.get(); }
    TfrmADCommonLattung* FormLattung() const { return FParts.Lattung.get(); }
    TfrmADCommonBelastung* FormBelastung() const { return FFormBelastung.get(); }
    TfrmADCommonFastener* FormFastener() const { return FParts.Fastener.get(); }
    TfrmADCommonAbstaende* FormAbstaende() const { return FParts.Abstaende.get(); }
    TfrmADCommonResult* FormResult() const { return FParts.Result.get(); }
    // The page in front in the input panel; null before the first page is shown.
    QWidget* ShownPage() const;

protected:
    // aNail: the nail module's differences (no loads shown after the first calculation; messages
    // and result panel refreshed after every code).
    explicit TfrmADCommon(bool aNail);

    virtual std::unique_ptr<TADCommonGraphic> CreateGraphic(QWidget* aParent) const = 0;
    // The pages and the result panel, created but not initialised.
    virtual TADFormParts CreateParts() const = 0;
    // The calculation of the project's current position; null when it is not the module's.
    virtual std::unique_ptr<TADFormCalculation> CreateCalculation() const = 0;
    virtual std::unique_ptr<TADCommonReport> CreateReport(QWidget* aDrawParent1,
                                                          QWidget* aDrawParent2) const = 0;

private:
    void ShowPage(QWidget* aPage, int aGraphicInput);
    void CadSelected(cad::TUniversalCADObject* aConstruction);
    void UpdateResultPanel();
    bool HasCurrentResults() const;
    template <class F> void ForEachPage(F aAction) const;

    bool FNail;
    QStackedLayout* FPageStack;
    std::unique_ptr<TADCommonGraphic> FGraphic;
    TADFormParts FParts;
    std::unique_ptr<TfrmADCommonBelastung> FFormBelastung;
    std::unique_ptr<TADFormCalculation> FCalculation;
    std::unique_ptr<TADCommonReport> FReport;
};

class TfrmAD : public TfrmADCommon
{
public:
    TfrmAD();

protected:
    std::unique_ptr<TADCommonGraphic> CreateGraphic(QWidget* aParent) const override;
    TADFormParts CreateParts() const override;
    std::unique_ptr<TADFormCalculation> CreateCalculation() const override;
    std::unique_ptr<TADCommonReport> CreateReport(QWidget* aDrawParent1,
                                                  QWidget* aDrawParent2) const override;
};

class TfrmADNail : public TfrmADCommon
{
public:
    TfrmADNail();

protected:
    std::unique_ptr<TADCommonGraphic> CreateGraphic(QWidget* aParent) const override;
    TADFormParts CreateParts() const override;
    std::unique_ptr<TADFormCalculation> CreateCalculation() const override;
    std::unique_ptr<TADCommonReport> CreateReport(QWidget* aDrawParent1,
                                                  QWidget* aDrawParent2) const override;
};

} // namespace modules::onrafter
