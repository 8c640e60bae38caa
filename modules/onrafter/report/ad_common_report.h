// What the two on-rafter report writers share: the input blocks of the building, the members, the
// battens, the loads and the spacings, the pictures, the verification blocks, the overall result
// and the hints, each written from the values the module's writer hands over.
#pragma once

#include "engineering/timber/design_types.h"
#include "modules/frame/module_report.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace model {
class TADCommonPosition;
class TMessageList;
} // namespace model

namespace modules::onrafter {

class TADCommonAbstaendeGraphic;
class TADCommonGraphic;

// What a fastener kind's result gives the shared blocks.
struct TADReportFastenerResult
{
    const engineering::TSection6Double* e = nullptr; // chosen spacings per roof area, m
    double Abstand_min_a_E0 = 0;                     // end distance, mm
    bool IsPlausible = false;
    bool MaxAuslastungOK = false;
    const model::TMessageList* Messages = nullptr;
};

// The same of a screw or nail result.
template <class R> TADReportFastenerResult ADReportFastenerResult(const R& aResult)
{
    return {&aResult.e, aResult.Abstand_min_a_E0, aResult.IsPlausible, aResult.MaxAuslastungOK,
            &aResult.FMessageList};
}

class TADCommonReport : public frame::TModuleReport
{
public:
    ~TADCommonReport() override;

    // The whole report content of the project's current position. Throws when there is no
    // position of the module or no chosen result of either fastener kind (no calculation yet); the
    // frame's print path shows that as a failed step.
    void ReportFillContent() override = 0;

protected:
    // The graphics are drawn on the two hidden drawing parents of the module's main form.
    TADCommonReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL,
                    std::unique_ptr<TADCommonGraphic> aGrafik,
                    std::unique_ptr<TADCommonAbstaendeGraphic> aGrafikAbstaende);

    // ---- input blocks
    void AddGebaeude(const model::TADCommonPosition& aPosition);
    void AddBauteile(const model::TADCommonPosition& aPosition);
    void AddLattung(const model::TADCommonPosition& aPosition);
    // aNailWindDecimals: the Austrian wind velocity of the nail report has two decimals.
    void AddBelastung(const model::TADCommonPosition& aPosition, engineering::TTCD aDesign,
                      bool aNailWindDecimals);
    // The fastener block: heading, one row with the shear fasteners' angle, a blank row.
    void AddFastenerAngle(std::int32_t aHeading, std::int32_t aLeft, std::int32_t aAngleText, int aAngle);
    // aEndDistanceText: the caption of the suction fasteners' end distance.
    void AddAbstaende(const model::TADCommonPosition& aPosition, std::int32_t aEndDistanceText,
                      const TADReportFastenerResult& aSchub, std::int32_t aSchubHeading,
                      const TADReportFastenerResult& aSog, std::int32_t aSogHeading);

    // The texts by which the screw and the nail reports' input sequences differ.
    struct TADEingabenTexts
    {
        std::int32_t angleHeading, angleLeft, angleText;    // AddFastenerAngle
        std::int32_t endDistance, schubHeading, sogHeading; // AddAbstaende
    };
    // The whole input sequence with its pictures: building, members, battens, loads, the fasteners'
    // angle and the spacings.
    void AddEingaben(const model::TADCommonPosition& aPosition, engineering::TTCD aDesign,
                     bool aNailWindDecimals, const TADEingabenTexts& aTexts, int aAngle,
                     const TADReportFastenerResult& aSchub, const TADReportFastenerResult& aSog);

    // ---- pictures
    void AddGraphicGebaeude();
    void AddGraphicSystem();
    void AddGraphicsAbstaende();
    void AddGraphicAbstaende();

    // ---- verification blocks
    // Withdrawal and head pull-through: aLabel is the design value's caption; aWithH1 writes the
    // section heading first.
    void AddNachweisHerausziehen(std::int32_t aHeading, std::int32_t aLabel,
                                 const engineering::TLCCDouble& aF_axalphaRd, bool aExceptionalSnow,
                                 bool aWithH1);
    void AddNachweisZugfestigkeit(std::int32_t aHeading, const engineering::TLCCDouble& aF_tRd,
                                  bool aExceptionalSnow);
    void AddAuslastung(std::int32_t aHeading, double aUtilisation);
    void AddNachweisPressungDaemmung(const engineering::TSection6Double& aAuslastung,
                                     engineering::TGebaeude aRoof);
    void AddNachweisSpannungKl(const engineering::TSection6Double& aAuslastung, engineering::TGebaeude aRoof);

    // ---- the end
    // All proofs are met only when the common result and both fastener results are plausible and
    // within their utilisation.
    static bool AllProofsMet(const model::TADCommonPosition& aPosition, const TADReportFastenerResult& aSchub,
                             const TADReportFastenerResult& aSog);
    void AddGesamtergebnis(bool aAllProofsMet);
    // The later hint rows: aFirst, then the texts 20000713 to 20000717.
    static QStringList LaterHinweise(std::int32_t aFirst);
    // The hints: rows 1 to 6 (the standards) inside the container, then aLaterRows, then, when the
    // proofs are not all met, the error messages of the common and both fastener results, and the
    // closing row.
    void AddHinweise(const QString& aAssessment, engineering::TTCD aDesign, const QStringList& aLaterRows,
                     bool aAllProofsMet, const model::TADCommonPosition& aPosition,
                     const TADReportFastenerResult& aSchub, const TADReportFastenerResult& aSog);

    // The spacing plan's annotation: the area labels or the dimensions.
    virtual void SetAbstaendeAnnotation(bool aDimensions) = 0;

    TADCommonGraphic& Grafik() const { return *FGrafik; }
    TADCommonAbstaendeGraphic& GrafikAbstaende() const { return *FGrafikAbstaende; }

private:
    void addBuildUpPicture(int aInput);
    void addAreaRows(const engineering::TSection6Double& aAuslastung, engineering::TGebaeude aRoof);

    std::unique_ptr<TADCommonGraphic> FGrafik;
    std::unique_ptr<TADCommonAbstaendeGraphic> FGrafikAbstaende;
};

} // namespace modules::onrafter
