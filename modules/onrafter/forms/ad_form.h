// The main forms of the on-rafter modules: TfrmAD (screws) and TfrmADNail (nails). Each creates and
// owns the module's drawing, its six input pages, its result panel and its calculation, turns the
// change codes into page switches, calculation steps and view commands, fills the message grid and
// hands every code on to the six pages.
#pragma once

#include "modules/frame/schub_sog_app_form.h"

#include <memory>

namespace modules::onrafter {

class TADCommonGraphic;
class TADCommonReport;
class TfrmADCommonAbstaende;
class TfrmADCommonBauteile;
class TfrmADCommonBelastung;
using TfrmADCommonFastener = frame::TfrmSchubSogFastener;
class TfrmADCommonGebaeude;
class TfrmADCommonLattung;
using TfrmADCommonResult = frame::TfrmSchubSogResult;

using TADFormCalculation = frame::TSchubSogCalculation;

// The on-rafter main form on the frame's form of a shear and suction pair: the pages, drawing,
// calculation and report writer of the screw or the nail module, each reached by its own type.
class TfrmADCommon : public frame::TfrmSchubSogApp
{
public:
    ~TfrmADCommon() override;

    TADCommonGraphic* Graphic() const;
    TfrmADCommonGebaeude* FormGebaeude() const;
    TfrmADCommonBauteile* FormBauteile() const;
    TfrmADCommonLattung* FormLattung() const;
    TfrmADCommonBelastung* FormBelastung() const;

protected:
    // aNail: the nail module's difference (messages and result panel refreshed after every code).
    explicit TfrmADCommon(bool aNail);

    std::unique_ptr<app::TfrmCustom> CreateBelastungPage() const override;
    void ReleaseBelastungPage(app::TfrmCustom& aPage) const override;
    void SetGraphicInput(int aInput) override;
    void ChangeGraphicView(int aView) override;
    void CadSelected(cad::TUniversalCADObject* aConstruction) override;
};

class TfrmAD : public TfrmADCommon
{
public:
    TfrmAD();

protected:
    std::unique_ptr<app::TCustomGraphic> CreateGraphic(QWidget* aParent) const override;
    frame::TSchubSogParts CreateParts(app::TCustomGraphic& aGraphic) const override;
    std::unique_ptr<TADFormCalculation> CreateCalculation() const override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1,
                                                       QWidget* aDrawParent2) const override;
};

class TfrmADNail : public TfrmADCommon
{
public:
    TfrmADNail();

protected:
    std::unique_ptr<app::TCustomGraphic> CreateGraphic(QWidget* aParent) const override;
    frame::TSchubSogParts CreateParts(app::TCustomGraphic& aGraphic) const override;
    std::unique_ptr<TADFormCalculation> CreateCalculation() const override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1,
                                                       QWidget* aDrawParent2) const override;
};

} // namespace modules::onrafter
