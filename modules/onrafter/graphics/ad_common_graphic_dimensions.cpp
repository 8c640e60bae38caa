// The dimensions of the on-rafter build-up drawing, one construction per input quantity tagged like
// its editor, their hints, and the places of the schematic fastener rows.
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include <algorithm>
#include <cmath>

namespace modules::onrafter {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;
namespace tag = model::ad;

namespace {

// The places of the schematic fasteners along a row from its start, mm (TSkarvelGraphic::FastenerRow):
// suction at 250, shear at 750, suction at 1500, shear at 2000.
constexpr double cStep1 = 250;
// These match the places where FastenerRow puts the fasteners, so that the spacing dimensions end
// on the drawn fasteners.
constexpr double cStep3 = 750;
constexpr double cStep4 = 2000;
constexpr double cStepSuction2 = 1500;

// The slope dimensions' constructions carry names of their own.
const QString cNeigungTraufe = QStringLiteral("Neigung Traufe");
const QString cNeigungWalm = QStringLiteral("Neigung Walm");

// Gives the unit directions used for offsets and dimension sides.
TPoint3D Unit(const TPoint3D& aVector)
{
    return aVector.NormalizeOrOrigin();
}

} // namespace

void TADCommonGraphic::DrawDimensions(const model::TADCommonPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
    const TADGraphicView view = GraphicView();
    const bool in3D = view == gv3D, front = view == gv2DVorn, side = view == gv2DSeite;
    // k turns model lengths into drawing units; sd sizes offsets that should scale with the text,
    // such as the 50 * sd shift of the eaves slope's angle.
    const double k = Scale();
    const double sd = ScaleDim();
    // The inner lambda holds a reference to the list; it is used only on member lists, which live
    // as long as the graphic.
    const auto at = [](const TPointList& aList) {
        return [&aList](std::size_t i) { return PointAt(aList, i); };
    };
    // The tag becomes the construction's sort order, and GetHintText maps that order back to a
    // hint text.
    const auto dim = [this](int aTag, const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& aDirection,
                            const QString& aText, int aAttachment, double aLevel = 0, bool aArrows = true) {
        AddDimensionConstruction(aTag, P1, P2, aDirection, aText, aAttachment, aLevel, 0, 1, aArrows);
    };
    // An overhang at the eaves: above the roof's edge where the sky lies behind it there; below it
    // where the roof does (in 3D, and the mono-pitch roof's gable overhang seen from the front), so
    // that its text stands on the wall: the dark roof leaves black letters at some 3:1. (The overhangs
    // at the ridge stand above it, on the sky.)
    const auto overhang = [&dim](int aTag, const TPoint3D& P1, const TPoint3D& P2, const QString& aText,
                                 bool aBelow) {
        if (aBelow)
            dim(aTag, P1, P2, cMinusZ, aText, 2, std::min(P1.z, P2.z));
        else
            dim(aTag, P1, P2, cPlusZ, aText, 8);
    };
    const auto angle = [this](const QString& aName, int aTag, const TPoint3D& A, const TPoint3D& B,
                              const TPoint3D& aNormal, const TPoint3D& aDirection, const QString& aText) {
        // The angle is added only when its named construction was created.
        if (AddConstruction(aName, aTag, true) != nullptr)
            AddAngleDimension(A, B, aNormal, aDirection, aText, 8);
    };

    switch (GraphicInput()) {
    case giGebaeude: {
        const model::TADCommonGebaeude& g = aPosition.Gebaeude();
        const auto G = at(FplGebaeude);
        const auto DA = at(FplDachAussen);
        const auto DI = at(FplDachInnen);
        const QString laenge = MetresText(g.FLaenge), breite = MetresText(g.FBreite),
                      hoehe = MetresText(g.FHoehe);
        const QString traufe = MetresText(g.FUeberstandTraufe),
                      giebelWalm = MetresText(g.FUeberstandGiebelWalm);
        const QString neigungTraufe = DegreesText(g.FNeigungTraufe);
        // Roof forms other than mono-pitch, gable and hip get no overview dimensions.
        switch (g.FGebaeude) {
        case gdPult:
            if (in3D || front)
                dim(tag::tagLaenge, G(1), G(2), cMinusZ, laenge, 2);
            if (in3D || side)
                dim(tag::tagBreite, G(0), G(1), cMinusZ, breite, 2);
            // The height is placed in one of three ways, one for each view, each with its own
            // direction, attachment and level.
            if (in3D)
                dim(tag::tagHoehe, {DA(7).x, G(2).y, DA(7).z}, G(2), cPlusX, hoehe, 4, DA(6).x);
            else if (front)
                dim(tag::tagHoehe, DA(7), G(3), cPlusY, hoehe, 4);
            else
                dim(tag::tagHoehe, DA(4), G(0), cMinusX, hoehe, 6, G(0).x);
            if (in3D || side)
                overhang(tag::tagUeberstandTraufe, DA(5).Middle(DA(6)), DI(1).Middle(DI(2)), traufe, in3D);
            if (in3D || front) {
                const TPoint3D inner = DI(0).Middle(DI(1));
                const TPoint3D outer = DA(4).Middle(DA(5));
                // The outer point takes the inner x, so the dimension measures the gable overhang
                // along y only.
                overhang(tag::tagUeberstandGiebelWalm, {inner.x, outer.y, outer.z}, inner, giebelWalm, true);
            }
            if (in3D || side) {
                dim(tag::tagUeberstandFirst, DA(4).Middle(DA(7)), DI(0).Middle(DI(3)), cPlusZ,
                    MetresText(g.FUeberstandFirst), 8);
                // The angle's first point lies 50 * sd from the edge middle towards DA(7); for
                // example, sd 0.024 gives 1.2 units.
                angle(cNeigungTraufe, tag::tagNeigungTraufe,
                      DA(7).Middle(DA(6)) + Unit(DA(7) - DA(6)).Scale(50 * sd), DA(6), cPlusY, cPlusX,
                      neigungTraufe);
            }
            break;
        case gdSattel:
        case gdWalm: {
            const bool walm = g.FGebaeude == gdWalm;
            if (in3D || front)
                dim(tag::tagLaenge, G(1), G(2), cMinusZ, laenge, 2);
            if (in3D || side)
                dim(tag::tagBreite, G(0), G(1), cMinusZ, breite, 2);
            const TPoint3D ridgeEnd = DA(11);
            const TPoint3D aboveWall{ridgeEnd.x, G(2).y, ridgeEnd.z};
            if (in3D || side) {
                dim(tag::tagHoehe, aboveWall, G(2), cPlusX, hoehe, 4, DA(2).x);
                // The hip's ridge ends inside the hip eaves: a line joins it to the dimension.
                if (walm && in3D)
                    AddLineEntity(cColorBlack, ridgeEnd, aboveWall, 1);
            } else {
                // In the front view, the height runs from the ridge end to the middle of the wall
                // edge from G(3) to G(2); only the hip roof gets a level, DA(2).y.
                dim(tag::tagHoehe, ridgeEnd, G(3).Middle(G(2)), cPlusY, hoehe, 4, walm ? DA(2).y : 0);
            }
            if (in3D || side)
                overhang(tag::tagUeberstandTraufe, DA(7).Middle(DA(8)),
                         walm ? DI(1).Middle(DI(2)) : DI(4).Middle(DI(5)), traufe, in3D);
            if (in3D || front) {
                if (walm)
                    overhang(tag::tagUeberstandGiebelWalm, DI(0).Middle(DI(1)), DA(7).Middle(DA(6)),
                             giebelWalm, in3D);
                else
                    dim(tag::tagUeberstandGiebelWalm, DA(10), {G(8).x, G(8).y, DA(10).z}, cPlusZ, giebelWalm,
                        8);
            }
            if (in3D || side)
                angle(cNeigungTraufe, tag::tagNeigungTraufe, DA(10).Middle(DA(11)), DA(7).Middle(DA(8)),
                      cPlusY, cPlusX, neigungTraufe);
            if (walm && (in3D || front))
                angle(cNeigungWalm, tag::tagNeigungWalm, DA(10), DA(6).Middle(DA(7)), cPlusX, cMinusY,
                      DegreesText(g.FNeigungWalm));
            break;
        }
        default:
            break;
        }
        break;
    }
    case giSystem: {
        const auto SL = at(FplSparrenLinks);
        const auto SM = at(FplSparrenMitte);
        const auto SR = at(FplSparrenRechts);
        const auto KL = at(FplKonterlatteLinks);
        const auto KR = at(FplKonterlatteRechts);
        if (in3D || front) {
            dim(tag::tagSparrenBreite, SL(0), SL(1), cMinusZ, MillimetresText(aPosition.Sparren().FBreite),
                2);
            dim(tag::tagSparrenAbstand, SM(0).Middle(SM(1)), SR(0).Middle(SR(1)), cMinusZ,
                MillimetresText(aPosition.Sparren().FAbstand), 2);
            dim(tag::tagKonterlattungBreite, KL(7), KL(6), cPlusZ,
                MillimetresText(aPosition.Konterlattung().FBreite), 8);
        }
        if (in3D || side) {
            // The heights stacked at the front end of the right rafter (of the left one in the side
            // view), offset towards the front: rafter, boarding, insulation, counter batten.
            const auto S = in3D ? SR : SL;
            const auto K = in3D ? KR : KL;
            const TPoint3D towardsFront = Unit(S(0) - S(3));
            const TPoint3D Q = S(4).Middle(S(5));
            const TPoint3D n = Unit(S(4) - S(0));
            // For example, 24 mm of boarding at Scale 0.5 gives 12 units, and the insulation then
            // starts 12 units above Q.
            const double tS = aPosition.Schalung().GetDicke() * k;
            const double tD = aPosition.Daemmstoff().FDicke * k;
            dim(tag::tagSparrenHoehe, S(0).Middle(S(1)), Q, towardsFront,
                MillimetresText(aPosition.Sparren().FHoehe), 4);
            if (aPosition.Schalung().FVorhanden)
                dim(tag::tagSchalungDicke, Q, Q + n.Scale(tS), towardsFront,
                    MillimetresText(aPosition.Schalung().FDicke), 4);
            // The insulation stacks on Q + tS even when no boarding dimension is drawn.
            dim(tag::tagDaemmstoffDicke, Q + n.Scale(tS), Q + n.Scale(tS + tD), towardsFront,
                MillimetresText(aPosition.Daemmstoff().FDicke), 4);
            dim(tag::tagKonterlattungHoehe, K(0).Middle(K(1)), K(4).Middle(K(5)), towardsFront,
                MillimetresText(aPosition.Konterlattung().FHoehe), 4);
        }
        break;
    }
    case giAbstaende: {
        const auto KL = at(FplKonterlatteLinks);
        const auto KM = at(FplKonterlatteMitte);
        const auto SL = at(FplSparrenLinks);
        // U runs from the batten's top corner 7 to its top corner 4; v is the opposite direction.
        const TPoint3D u = Unit(KL(4) - KL(7));
        const TPoint3D v = u.Negate();
        // The edge distance of the last calculation; none before the first one, and then no
        // dimension rather than one of a made-up length.
        const double edge = aPosition.Result().Abstand_a_E90_Kl;
        // A non-finite or non-positive edge distance draws nothing.
        if ((in3D || front) && std::isfinite(edge) && edge > 0) {
            const double aE = edge * k;
            const QString text = MillimetresText(edge);
            // The two edge distances go inward from the batten's two top edges, +x from KL(7) and
            // -x from KL(6), 250 mm along the row, without arrows. For example, 60 mm at Scale 0.5
            // spans 30 units.
            dim(dimRandabstand, KL(7) + u.Scale(cStep1 * k), KL(7) + cPlusX.Scale(aE) + u.Scale(cStep1 * k),
                cPlusZ, text, 9, 0, false);
            dim(dimRandabstand, KL(6) + u.Scale(cStep1 * k), KL(6) + cMinusX.Scale(aE) + u.Scale(cStep1 * k),
                cPlusZ, text, 7, 0, false);
        }
        if (in3D || side) {
            const TPoint3D M = KL(7).Middle(KL(6));
            // The shear spacing spans the fasteners at 750 and 2000 mm and carries the label "e1",
            // not a length.
            dim(dimAbstandSchub, M + u.Scale(cStep3 * k), M + u.Scale(cStep4 * k), Unit(KL(4) - KL(0)),
                QStringLiteral("e1"), 8);
        }
        if (in3D) {
            const TPoint3D N = KM(4).Middle(KM(5));
            // In 3D the suction spacing spans 250 to 1500 mm on the middle batten.
            dim(dimAbstandSog, N + v.Scale(cStep1 * k), N + v.Scale(cStepSuction2 * k), Unit(KM(4) - KM(0)),
                QStringLiteral("e2"), 8);
        } else if (side) {
            // Below the rafter in the side view.
            const TPoint3D N = SL(0).Middle(SL(1));
            dim(dimAbstandSog, N + v.Scale(cStep1 * k), N + v.Scale(cStepSuction2 * k), Unit(SL(0) - SL(4)),
                QStringLiteral("e2"), 2);
        }
        break;
    }
    // The loads and fastener pages never reach this method, since BuildScene skips it for them.
    case giBelastung:
    case giSchrauben:
        break;
    }
}

QString TADCommonGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr)
        return QString();
    // The roof form as it is now, through the checked accessor: no position reads as no hip roof.
    const model::TADCommonPosition* position = Position();
    // The position is read again through Position(), so the width and overhang hints follow the
    // roof form at hover time.
    const bool walm = position != nullptr && position->Gebaeude().FGebaeude == gdWalm;
    std::int32_t id = 0;
    // The sort order holds the editor tag or result id that DrawDimensions gave the construction,
    // and each case maps it to a language text id.
    switch (aConstruction->SortOrder()) {
    case tag::tagLaenge:
        id = 20000191;
        break;
    case tag::tagBreite:
        id = walm ? 20000193 : 20000192;
        break;
    case tag::tagHoehe:
        id = 20000194;
        break;
    case tag::tagUeberstandTraufe:
        id = 20000199;
        break;
    case tag::tagUeberstandGiebelWalm:
        id = walm ? 20000200 : 20000201;
        break;
    case tag::tagUeberstandFirst:
        id = 20000202;
        break;
    case tag::tagNeigungTraufe:
        id = 20000203;
        break;
    case tag::tagNeigungWalm:
        id = 20000204;
        break;
    case tag::tagSparrenHoehe:
        id = 20000699;
        break;
    case tag::tagSparrenBreite:
        id = 20000700;
        break;
    case tag::tagSparrenAbstand:
        id = 20000701;
        break;
    case tag::tagSchalungDicke:
        id = 20000702;
        break;
    case tag::tagDaemmstoffDicke:
        id = 20000703;
        break;
    case tag::tagKonterlattungHoehe:
        id = 20000704;
        break;
    case tag::tagKonterlattungBreite:
        id = 20000705;
        break;
    case dimRandabstand:
        id = 20000066;
        break;
    case dimAbstandSchub:
        id = FastenerSpacingTextId(true);
        break;
    case dimAbstandSog:
        id = FastenerSpacingTextId(false);
        break;
    // Constructions without a known tag get no hint.
    default:
        return QString();
    }
    return model::GetLanguageText(id);
}

// ---- fastener rows

TADCommonGraphic::TADFastenerDirections TADCommonGraphic::FastenerDirections(int aShearAngle) const
{
    // The detail is tilted in 3D and in the side view; the shear direction turns with it.
    const double tilt = GraphicView() == gv2DVorn ? 0 : TADRoofGeometry::cDetailNeigung;
    const TPointList& K = FplKonterlatteLinks;
    // Sog runs from corner 4 down to corner 0, and Reihe from corner 0 to corner 3, both on the
    // left batten; all three rows share these directions.
    return {Unit(PointAt(K, 0) - PointAt(K, 4)), ShearFastenerAxis(aShearAngle - tilt),
            Unit(PointAt(K, 3) - PointAt(K, 0))};
}

std::array<TPoint3D, 3> TADCommonGraphic::FastenerRowStarts() const
{
    // One start for each counter batten, in the order left, middle, right.
    return {FastenerRowStart(FplKonterlatteLinks), FastenerRowStart(FplKonterlatteMitte),
            FastenerRowStart(FplKonterlatteRechts)};
}

} // namespace modules::onrafter
