// The report writer of the general connection with screws: product, inputs with three drawings,
// spacings, design loads, the proofs that apply, the summary and the notes, for the current result of
// the current position.
#pragma once

#include "engineering/timber/design_types.h"
#include "modules/frame/module_report.h"

#include <cstdint>
#include <memory>

namespace engineering {
struct TNachweisHerausziehen;
}

namespace model {
class TALPosition;
namespace al {
struct TALResult;
}
} // namespace model

namespace modules::connection {

class TALGraphic;
enum TALGraphicInput : std::uint8_t;

class TALReport : public frame::TModuleReport
{
public:
    // The report's own drawing stands on the first draw parent.
    TALReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TALReport() override;

    // Throws without a current general connection position with screws that has a current result.
    void ReportFillContent() override;

    TALGraphic& Grafik() const { return *FGrafik; }

protected:
    // A proof row: its label and its formula, typeset into a picture.
    virtual void Nachweis(const QString& aLabel, const QString& aFormula);

private:
    void AddBauteile(const model::TALPosition& aPosition);
    void AddBelastung(const model::TALPosition& aPosition);
    void AddSchrauben(const model::TALPosition& aPosition, const model::al::TALResult& aResult);
    void AddBemessungslasten(const model::TALPosition& aPosition, const model::al::TALResult& aResult);
    void AddNachweise(const model::TALPosition& aPosition, const model::al::TALResult& aResult);
    void AddGesamtergebnis(const model::al::TALResult& aResult);
    void AddHinweise(const model::TALPosition& aPosition, const model::al::TALResult& aResult);
    // The picture of one input page in the 3D view.
    void AddGraphic(TALGraphicInput aInput);

    // The proof blocks; aInclined picks F_d for N_d in the axial utilisation.
    void AddNachweisHerausziehen(std::int32_t aHeading, const engineering::TNachweisHerausziehen& aProof,
                                 bool aInclined);
    void AddNachweisKopfdurchzug(const model::al::TALResult& aResult, bool aInclined);
    void AddNachweisZugfestigkeitZug(const model::al::TALResult& aResult, bool aInclined);
    void AddNachweisAbscheren(const model::al::TALResult& aResult);
    void AddNachweisZugfestigkeitQuer(const model::al::TALResult& aResult);
    void AddNachweisInteraktion(const model::al::TALResult& aResult);
    // A resistance against an axial force: F_ax,α,Rd per load case and the axial utilisation.
    void AddAxialBlock(std::int32_t aHeading, std::int32_t aLabel, const engineering::TLC2Double& aResistance,
                       const engineering::TLC2Double& aUtilisation, bool aInclined);
    // A block's heading and first row kept together in a container.
    void OpenBlock(std::int32_t aHeading, std::int32_t aLabel, const QString& aFormula);
    // The utilisations of both load cases, in percent.
    void AddUtilisation(double aLoadCase1, double aLoadCase2);

    std::unique_ptr<TALGraphic> FGrafik;
};

} // namespace modules::connection
