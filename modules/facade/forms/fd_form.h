// The main form of the facade module: the frame's form of a shear and suction pair with the facade's
// drawing, its six input pages, its result panel, its calculation and its report writer.
#pragma once

#include "modules/frame/schub_sog_app_form.h"

#include <memory>

namespace modules::facade {

class TFDGraphic;
class TfrmFDBauteile;
class TfrmFDBelastung;
class TfrmFDGebaeude;
class TfrmFDLattung;

// Titled "Facade calculation" (20001009). The facade module runs under the German design code,
// which the main window sets before it creates the form; under another code there is no loads page
// (the one shown so far stays) and the calculation says why it cannot design.
class TfrmFD : public frame::TfrmSchubSogApp
{
public:
    TfrmFD();
    ~TfrmFD() override;

    // The loads page of the program's design code (8 runs it).
    void CreateBelastungFormFD() { CreateBelastungForm(); }

    TFDGraphic* Graphic() const;
    TfrmFDGebaeude* FormGebaeude() const;
    TfrmFDBauteile* FormBauteile() const;
    TfrmFDLattung* FormLattung() const;
    TfrmFDBelastung* FormBelastung() const;

protected:
    std::unique_ptr<app::TCustomGraphic> CreateGraphic(QWidget* aParent) const override;
    frame::TSchubSogParts CreateParts(app::TCustomGraphic& aGraphic) const override;
    std::unique_ptr<app::TfrmCustom> CreateBelastungPage() const override;
    std::unique_ptr<frame::TSchubSogCalculation> CreateCalculation() const override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1,
                                                       QWidget* aDrawParent2) const override;
    void SetGraphicInput(int aInput) override;
    void ChangeGraphicView(int aView) override;
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
};

} // namespace modules::facade
