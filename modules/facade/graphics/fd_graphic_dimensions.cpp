// The facade drawing's schematic screws, its dimensions (one construction per input quantity, sorted
// by the tag of its editor) and their hint texts.
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/graphics/fd_graphic.h"

#include <cmath>

namespace modules::facade {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdFlach;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;
namespace tag = model::fd;

namespace {

// The screw places along a counter batten from its lower end, mm (TSkarvelGraphic::FastenerRow):
// suction at 250 and 1500, shear at 750 and 2000.
constexpr double cSog1 = 250;
constexpr double cSog2 = 1500;
constexpr double cSchub1 = 750;
constexpr double cSchub2 = 2000;
// The vertex of the mono-pitch slope sits this many ScaleDim up the roof edge from its middle.
constexpr double cPultVertexOffset = 50;

const QString cNeigungTraufe = QStringLiteral("Neigung Traufe");
const QString cNeigungWalm = QStringLiteral("Neigung Walm");

constexpr std::int32_t cHintBreiteWalm = 20000193;

} // namespace

// ---- screws

void TFDGraphic::DrawSchrauben(const model::TFDPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Schrauben"), 0, false);
    const TPointList& K = FplKonterlatteLinks;
    // Suction screws along the wall normal into the wall, shear screws at the screw-in angle to the
    // wall plane, both along the batten upwards; the left batten's directions serve all three.
    const TPoint3D sogAxis = (PointAt(K, 0) - PointAt(K, 4)).NormalizeOrOrigin();
    const TPoint3D schubAxis = ShearFastenerAxis(aPosition.Schrauben().FEinschraubwinkelSchub);
    const TPoint3D reihe = (PointAt(K, 3) - PointAt(K, 0)).NormalizeOrOrigin();
    const auto* schub = aPosition.CurrentResultSchub();
    const auto* sog = aPosition.CurrentResultSog();
    // A kind without a result, screw or article is left out; AddScrew draws nothing for it.
    const auto DrawSchraubenReihe = [&](const TPoint3D& M) {
        const std::array<TPoint3D, 4> places = FastenerRow(M, reihe);
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (i % 2 == 0 && sog != nullptr)
                AddScrew(sog->Screw, sog->Article, places[i], sogAxis);
            else if (i % 2 == 1 && schub != nullptr)
                AddScrew(schub->Screw, schub->Article, places[i], schubAxis);
        }
    };
    for (const TPointList* batten : {&FplKonterlatteLinks, &FplKonterlatteMitte, &FplKonterlatteRechts})
        DrawSchraubenReihe(FastenerRowStart(*batten));
}

// ---- dimensions

void TFDGraphic::DrawDimensions(const model::TFDPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
    const TFDGraphicView view = GraphicView();
    const bool in3D = view == gv3D, front = view == gv2DVorn, side = view == gv2DSeite;
    const auto at = [](const TPointList& aList) {
        return [&aList](std::size_t i) { return PointAt(aList, i); };
    };
    const auto dim = [this](int aTag, const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& aDirection,
                            const QString& aText, int aAttachment, double aBase = 0, bool aArrows = true) {
        AddDimensionConstruction(aTag, P1, P2, aDirection, aText, aAttachment, aBase, 0, 1, aArrows);
    };
    // Vertex, a point on the second leg, the first leg's direction and the plane's normal.
    const auto slope = [this](const QString& aName, int aTag, const TPoint3D& aVertex, const TPoint3D& aPoint,
                              const TPoint3D& aFirstLeg, const TPoint3D& aNormal, const QString& aText) {
        if (AddConstruction(aName, aTag, true) != nullptr)
            AddAngleDimension(aVertex, aPoint, aNormal, aFirstLeg, aText, 8);
    };

    switch (GraphicInput()) {
    case giGebaeude: {
        const model::TFDGebaeude& g = aPosition.Gebaeude();
        const auto G = at(FplGebaeude);
        switch (g.FGebaeude) {
        case gdFlach:
        case gdPult:
        case gdSattel:
        case gdWalm:
            break;
        default:
            return;
        }
        if (in3D || front)
            dim(tag::tagLaenge, G(1), G(2), cMinusZ, MetresText(g.FLaenge), 2);
        if (in3D || side)
            dim(tag::tagBreite, G(0), G(1), cMinusZ, MetresText(g.FBreite), 2);
        const QString hoehe = MetresText(g.FHoehe);
        const QString neigungTraufe = DegreesText(g.FNeigungTraufe);
        if (g.FGebaeude == gdFlach || g.FGebaeude == gdPult) {
            if (front)
                dim(tag::tagHoehe, G(3), G(7), cPlusY, hoehe, 4);
            else
                dim(tag::tagHoehe, G(0), G(4), cMinusX, hoehe, 6, G(0).x);
            if (g.FGebaeude == gdPult && (in3D || side))
                slope(cNeigungTraufe, tag::tagNeigungTraufe,
                      G(7).Middle(G(6)) +
                          (G(7) - G(6)).NormalizeOrOrigin().Scale(cPultVertexOffset * ScaleDim()),
                      G(6), cPlusX, cPlusY, neigungTraufe);
            break;
        }
        // Gable and hip: the height from the ridge end, carried to the gable line in 3D and the
        // side view.
        const bool walm = g.FGebaeude == gdWalm;
        const TPoint3D Q{G(9).x, G(2).y, G(9).z};
        if (front) {
            dim(tag::tagHoehe, G(9), G(3).Middle(G(2)), cPlusY, hoehe, 4, walm ? G(6).y : 0);
        } else {
            dim(tag::tagHoehe, Q, G(2), cPlusX, hoehe, 4, G(6).x);
            // The hip's ridge ends inside the building: a line extends it to the gable line.
            if (walm && in3D)
                AddLineEntity(cColorBlack, G(9), Q, 1);
        }
        if (in3D || side)
            slope(cNeigungTraufe, tag::tagNeigungTraufe, G(8).Middle(G(9)), G(5).Middle(G(6)), cPlusX, cPlusY,
                  neigungTraufe);
        if (walm && (in3D || front))
            slope(cNeigungWalm, tag::tagNeigungWalm, G(8), G(4).Middle(G(5)), cMinusY, cPlusX,
                  DegreesText(g.FNeigungWalm));
        break;
    }
    case giSystem: {
        const auto PL = at(FplPfostenLinks);
        const auto PM = at(FplPfostenMitte);
        const auto PR = at(FplPfostenRechts);
        const auto S = at(FplSchalung);
        const auto D = at(FplDaemmstoff);
        const auto KL = at(FplKonterlatteLinks);
        const auto KR = at(FplKonterlatteRechts);
        const QString schalung = MillimetresText(aPosition.Schalung().FDicke);
        const QString daemmstoff = MillimetresText(aPosition.Daemmstoff().FDicke);
        const QString konterlatteHoehe = MillimetresText(aPosition.Konterlattung().FHoehe);
        if (in3D || front) {
            dim(tag::tagPfostenBreite, PL(2), PL(3), cPlusY, MillimetresText(aPosition.Pfosten().FBreite), 8);
            dim(tag::tagPfostenAbstand, PM(2).Middle(PM(3)), PR(2).Middle(PR(3)), cPlusY,
                MillimetresText(aPosition.Pfosten().FAbstand), 8);
            dim(tag::tagKonterlattungBreite, KL(4), KL(5), cMinusY,
                MillimetresText(aPosition.Konterlattung().FBreite), 2);
        }
        if (in3D || side)
            dim(tag::tagPfostenHoehe, PR(7).Middle(PR(6)), PR(3).Middle(PR(2)), cPlusY,
                MillimetresText(aPosition.Pfosten().FHoehe), 8);
        if (in3D) {
            dim(tag::tagSchalungDicke, S(2), S(6), cPlusY, schalung, 9);
            dim(tag::tagDaemmstoffDicke, D(2), D(6), cPlusY, daemmstoff, 7);
            dim(tag::tagKonterlattungHoehe, KR(0).Middle(KR(1)), KR(4).Middle(KR(5)), cMinusY,
                konterlatteHoehe, 2);
        } else if (side) {
            dim(tag::tagSchalungDicke, S(1), S(5), cMinusY, schalung, 2);
            dim(tag::tagDaemmstoffDicke, D(2), D(6), cPlusY, daemmstoff, 8);
            dim(tag::tagKonterlattungHoehe, KR(4), KR(0), cMinusY, konterlatteHoehe, 2);
        }
        break;
    }
    case giAbstaende: {
        const double k = Scale();
        const auto KL = at(FplKonterlatteLinks);
        const auto PL = at(FplPfostenLinks);
        // The edge distance of the last calculation; none before the first one, and then no
        // dimension rather than one of a made-up length.
        const double edge = aPosition.Result().Abstand_a_E90_Kl;
        if ((in3D || front) && std::isfinite(edge) && edge > 0) {
            const double a = edge * k;
            dim(dimRandabstand, KL(4), KL(4) + cPlusX.Scale(a), cMinusY, MillimetresText(edge), 3, 0, false);
            // The second edge distance is the first one's companion ("1001_"), so that highlighting
            // 1001 marks both; it has the same sort order and hint.
            if (AddConstruction(QString::number(dimRandabstand) + QLatin1Char('_'), dimRandabstand, true) !=
                nullptr)
                AddDimension(KL(5), KL(5) + cMinusX.Scale(a), cMinusY, MillimetresText(edge), 1, 0, 0, 1,
                             false);
        }
        // e1 spans the shear screws of the left batten, e2 the suction screws.
        if (in3D || side) {
            const TPoint3D top = KL(7).Middle(KL(6));
            dim(dimAbstandSchub, top - cPlusY.Scale(cSchub1 * k), top - cPlusY.Scale(cSchub2 * k), cPlusZ,
                QStringLiteral("e1"), 4);
        }
        if (in3D) {
            const TPoint3D M = KL(4).Middle(KL(5));
            dim(dimAbstandSog, M + cPlusY.Scale(cSog1 * k), M + cPlusY.Scale(cSog2 * k), cMinusX,
                QStringLiteral("e2"), 6, PointAt(FplSchalung, 0).x);
        } else if (side) {
            const TPoint3D M = PL(0).Middle(PL(1));
            dim(dimAbstandSog, M + cPlusY.Scale(cSog1 * k), M + cPlusY.Scale(cSog2 * k), cMinusZ,
                QStringLiteral("e2"), 6);
        }
        break;
    }
    case giBelastung:
    case giSchrauben:
        break;
    }
}

QString TFDGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr)
        return QString();
    const std::int32_t sortOrder = aConstruction->SortOrder();
    if (sortOrder == tag::tagBreite) {
        const model::TFDPosition* position = GetPosition();
        if (position != nullptr && position->Gebaeude().FGebaeude == gdWalm)
            return model::GetLanguageText(cHintBreiteWalm);
    }
    // The hint of each dimension's sort order; 103 reads "Width hip" on a hip roof (above).
    static constexpr THint cHints[] = {
        {tag::tagLaenge, 20000191},
        {tag::tagBreite, 20000192},
        {tag::tagHoehe, 20000194},
        {tag::tagNeigungTraufe, 20000203},
        {tag::tagNeigungWalm, 20000204},
        {tag::tagPfostenHoehe, 20001017},
        {tag::tagPfostenBreite, 20001018},
        {tag::tagPfostenAbstand, 20001019},
        {tag::tagSchalungDicke, 20000702},
        {tag::tagDaemmstoffDicke, 20000703},
        {tag::tagKonterlattungHoehe, 20000704},
        {tag::tagKonterlattungBreite, 20000705},
        {dimRandabstand, 20000066},
        {dimAbstandSchub, 20000697},
        {dimAbstandSog, 20000698},
    };
    return HintText(aConstruction, cHints);
}

} // namespace modules::facade
