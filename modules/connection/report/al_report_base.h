// What the report writers of the general connection with screws and with nails share: the members
// and loads inputs, the driving angle, the spacing table, the pictures of the writer's own drawing,
// the design loads, the axial proof blocks, the utilisation line and the summary.
#pragma once

#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/design_types.h"
#include "modules/frame/module_report.h"

#include <QList>

#include <cstdint>
#include <memory>

namespace model {
class TALCommonPosition;
namespace al {
struct TALAbstaende;
struct TBemessungslasten;
} // namespace al
} // namespace model

namespace modules::connection {

class TALGraphicBase;
enum TALGraphicInput : std::uint8_t;

class TALReportBase : public frame::TModuleReport
{
public:
    // aGrafik is the writer's own drawing on the first draw parent; it renders the pictures only.
    TALReportBase(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL,
                  std::unique_ptr<TALGraphicBase> aGrafik);
    ~TALReportBase() override;

protected:
    // A pattern of the report (UTF-8, typeset markup or plain) filled with numbers in the program's
    // number format.
    static QString Line(const char* aPattern, const QList<double>& aValues);

    // The headings "Entries" and "Members" and the beam's and plates' rows; aSplitProne adds the
    // note on timber prone to splitting to the strength classes of the members that are.
    void AddBauteile(const model::TALCommonPosition& aPosition, bool aSplitProne);
    // "Loads": service class and the two load components the plates' direction carries.
    void AddBelastung(const model::TALCommonPosition& aPosition);
    // The input row of the fasteners' driving angle and an empty row.
    void AddWinkel(std::int32_t aLabel, std::int32_t aAngleText, std::int32_t aAngle);

    // The timber plates' labels of the spacings along and across the grain (steel plates have
    // their own horizontal and vertical labels).
    struct TSpacingTexts
    {
        std::int32_t Along = 0;
        std::int32_t Across = 0;
    };
    // The spacing table: along the plates (end distance, spacing, other end) and across them (edge,
    // spacing, other edge); a spacing only with more than one fastener that way, the other end or
    // edge only where it differs. Inclined fasteners start and end at their installation
    // dimensions. Without aListed the table has no rows.
    void AddAbstaende(const model::TALCommonPosition& aPosition, const model::al::TALAbstaende& aSpacings,
                      std::int32_t aN0, std::int32_t aN90, TSpacingTexts aTexts, bool aListed);
    // The picture of one input page in the 3D view, drawn by the writer's own drawing.
    void AddGraphic(TALGraphicInput aInput);

    // "Design" and "Design loads": the axial force, then for straight fasteners the shear forces
    // along x and z and their resultant, for the others the shear force and the fastener force of
    // the driving angle. Without aListed the headings alone.
    void AddDesignLoads(const model::TALCommonPosition& aPosition, const model::al::TBemessungslasten& aLoads,
                        bool aListed);

    // The axial utilisation's formula against aResistance: the axial force of straight fasteners,
    // the fastener force of inclined ones; crossed fasteners have none (an empty text).
    static QString EtaAxial(engineering::TFastenerAlignment aAlignment, const char* aResistance);
    // The axial action of that formula: N_d, F_d, or none for crossed fasteners.
    static QString AxialAction(engineering::TFastenerAlignment aAlignment);

    // The fasteners behind a resistance of the group: their number n and, for screws, the effective
    // number n_ef = n^0.9 (EN 1995-1-1, 8.7.2 (8)) that the resistance holds; nails count each one
    // (Effective 0: none printed).
    struct TGroupCount
    {
        double N = 0;
        double Effective = 0;
    };
    // The row "Number of fasteners" with n, and n_ef where it is given.
    void AddGroupCount(const TGroupCount& aCount);
    // A resistance of the group against an axial force: heading and rule kept together, the count of
    // the group, F_ax,α,Rd per load case, the utilisation's formula (none when aEta is empty) and the
    // utilisations.
    void AddAxialBlock(const QString& aHeading, std::int32_t aLabel,
                       const engineering::TLC2Double& aResistance,
                       const engineering::TLC2Double& aUtilisation, const QString& aEta,
                       const TGroupCount& aCount);
    // The lateral resistance of the group: heading and rule kept together, F_v,Rd of one fastener
    // per load case and the effective number n_ef that share the lateral force (EN 1995-1-1, 8.1.2
    // and 8.3.1.1 (8)), the utilisation's formula V_d / (n_ef F_v,Rd) and the utilisations, so that
    // each utilisation is checked by hand from the printed numbers.
    void AddShearBlock(std::int32_t aHeading, const engineering::TNachweisAbscherenV2& aProof);
    // The interaction of tension and lateral load (EN 1995-1-1, 8.3.3 (8.28), for screws by 8.7.3;
    // (8.27) with Linear, for smooth nails): heading and formula kept together, the axial terms
    // N_d/F_ax,Rd beside the text aAxialLabel that says where they come from (one value with
    // OneAxialTerm: the calculation takes the same in both load cases), then each load case's
    // utilisation written out from its two terms, so that it follows from the printed numbers. The
    // terms are the axial and the lateral utilisations (percent) the calculation combined; a load case
    // whose interaction is 0 (no axial or no lateral load) prints its 0 alone.
    struct TInteractionTerms
    {
        engineering::TLC2Double Axial{};
        engineering::TLC2Double Lateral{};
        engineering::TLC2Double Utilisation{};
        bool Linear = false;
        bool OneAxialTerm = false;
    };
    void AddInteractionBlock(std::int32_t aAxialLabel, const TInteractionTerms& aTerms);
    // The utilisations of both load cases, in percent.
    void AddUtilisation(double aLoadCase1, double aLoadCase2);
    // The summary and its spacer: met only for a plausible result whose utilisation is met.
    void AddGesamtergebnis(bool aPlausible, bool aUtilisationOK);

    TALGraphicBase& GraphicBase() const { return *FGrafik; }

private:
    std::unique_ptr<TALGraphicBase> FGrafik;
};

} // namespace modules::connection
