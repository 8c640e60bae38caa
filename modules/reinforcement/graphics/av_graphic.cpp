// The support reinforcement drawing: scale, corners, break lines, edges, screws, faces, the plate and
// the support, in the order of the scene build, and the hints.
#include "modules/reinforcement/graphics/av_graphic.h"

#include "cad/document/universal_cad_list.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/av_position.h"

#include <QString>

#include <algorithm>

namespace modules::reinforcement {

namespace av = model::av;

using cad::TPoint3D;
using cad::TPointList;

namespace {

// The drawn beam runs this far (mm) beyond an intermediate support's edges and beyond the far edge
// of an end support.
constexpr double cAVBeamBeyondSupport = 250;
// The support is drawn this high (mm) in every view.
constexpr double cAVSupportHeight = 50;
// The amplitude (mm) of the break lines.
constexpr double cAVBreakAmplitude = 10;

// Names of the wood fills: DrawTraeger uses the horizontal one on the side, end and break faces
// and the vertical one on the top and bottom faces.
const QString cAVHolzHorizontal = QStringLiteral("HolzHorizontal");
const QString cAVHolzVertikal = QStringLiteral("HolzVertikal");

// The beam's straight edges in the 3D and the front view, intermediate and end support.
constexpr int cAVBeamEdgesZwischen[4][2] = {{1, 2}, {3, 0}, {5, 6}, {7, 4}};
// Index pairs into FplTraeger. Besides the four long edges, the end support draws the edges of its
// straight end at yPlus: T0–T1, T4–T5, T0–T4 and T1–T5. The far end at yMinus is a break line in
// both kinds.
constexpr int cAVBeamEdgesEnd[8][2] = {{0, 1}, {1, 2}, {3, 0}, {4, 5}, {5, 6}, {7, 4}, {0, 4}, {1, 5}};

// Returns a copy of aFirst with aSecond appended. It joins break lines and corner points into the
// outline of a closed face.
TPointList AVConcat(const TPointList& aFirst, const TPointList& aSecond)
{
    TPointList result = aFirst;
    result.insert(result.end(), aSecond.begin(), aSecond.end());
    return result;
}

} // namespace

TAVGraphic::TAVGraphic(QWidget* aParent) : TReinforcementGraphic(aParent) {}

TAVGraphic::~TAVGraphic() = default;

// Fits the scale to the largest drawn extent in mm over 850. Example: an intermediate support with
// h 200, t 10, b 120, bA 100 and lA 300 gives a height of 260 and a length of 800, so the scale is
// 800/850 in the side and 3D views and 260/850 in the front view.
void TAVGraphic::CalcScale(const model::TAVPosition& aPosition)
{
    const double h = aPosition.Traeger().FHoehe;
    const double b = aPosition.Traeger().FBreite;
    const double bA = aPosition.Auflager().FBreite;
    const double t = aPosition.Druckverteilungsplatte().FDicke;
    const double lA = aPosition.Auflager().FLaenge;
    // End support: with lA 300 and an overhang of 100, the length is 300 + 100 + 250 = 650. An
    // intermediate support gives 300 + 2·250 = 800.
    const double length = aPosition.Auflager().FAuflager == engineering::aufEnd
                              ? lA + aPosition.Auflager().FUeberstand + cAVBeamBeyondSupport
                              : lA + 2 * cAVBeamBeyondSupport;
    // Scale() returns this factor to every Calc and Draw method that runs after it, so it must be
    // set before CalcTraeger.
    SetScale(0.5);
    // The front view looks along the beam: its length does not count there.
    if (FGraphicView == gv2DVorn)
        SetScaleDim(std::max({t + h + cAVSupportHeight, b, bA}) / 850);
    else
        SetScaleDim(std::max({t + h + cAVSupportHeight, b, bA, length}) / 850);
    SetCameraDistance(1000);
}

void TAVGraphic::CalcTraeger(const model::TAVPosition& aPosition)
{
    const double u = Scale();
    const double h = aPosition.Traeger().FHoehe * u;
    const double x = aPosition.Traeger().FBreite * u / 2;
    const double lA = aPosition.Auflager().FLaenge;
    // The far end always lies 250 mm beyond the support edge at -lA/2. With lA 300 and u 0.5 this
    // gives yMinus = -(150 + 250)·0.5 = -200.
    const double yMinus = -(lA / 2 + cAVBeamBeyondSupport) * u;
    // With lA 300, an overhang of 100 and u 0.5, an end support gives yPlus = (150 + 100)·0.5 =
    // 125, and an intermediate support gives 200.
    const double yPlus = aPosition.Auflager().FAuflager == engineering::aufEnd
                             ? (lA / 2 + aPosition.Auflager().FUeberstand) * u
                             : (lA / 2 + cAVBeamBeyondSupport) * u;
    FplTraeger.Clear();
    // The top comes first, so T0–T3 lie at z = h and T4–T7 at the underside z = 0, each in the
    // order (-x,+y), (x,+y), (x,-y), (-x,-y). The edge tables and DrawTraeger index by this order.
    for (const double z : {h, 0.0}) {
        FplTraeger.Add(-x, yPlus, z);  // T0, T4
        FplTraeger.Add(x, yPlus, z);   // T1, T5
        FplTraeger.Add(x, yMinus, z);  // T2, T6
        FplTraeger.Add(-x, yMinus, z); // T3, T7
    }

    // Both support kinds compute every break line of the view; the end support draws the far ones.
    const auto& T = FplTraeger;
    if (FGraphicView == gv2DSeite) {
        // Takes the outputs this view does not draw: the second list of the first call and the
        // first list of the second call.
        TPointList dropped;
        GetBreakLinePoints(MakeQuad(T[7], T[4], T[0], T[3]), cMinusY, cAVBreakAmplitude, FplTraeger_R,
                           dropped);
        // The same face again: the line moved to the near end, with a jag of its own.
        GetBreakLinePoints(MakeQuad(T[7], T[4], T[0], T[3]), cPlusY, cAVBreakAmplitude, dropped,
                           FplTraeger_L);
    } else {
        // The L lists come from the end face at yPlus and the R lists from the face at yMinus.
        // DrawRaender and DrawTraeger always pair the O and U lists of the same end.
        GetBreakLinePoints(MakeQuad(T[0], T[4], T[5], T[1]), cPlusY, cAVBreakAmplitude, FplTraeger_LO,
                           FplTraeger_LU);
        GetBreakLinePoints(MakeQuad(T[3], T[7], T[6], T[2]), cMinusY, cAVBreakAmplitude, FplTraeger_RO,
                           FplTraeger_RU);
    }
}

void TAVGraphic::CalcPlatteUndAuflager(const model::TAVPosition& aPosition)
{
    const double u = Scale();
    const double b = aPosition.Traeger().FBreite;
    const double bA = aPosition.Auflager().FBreite;
    // The plate is as wide as the narrower of beam and support.
    const double w = std::min(b, bA) * u / 2;
    const double xA = bA * u / 2;
    const double y = aPosition.Auflager().FLaenge * u / 2;
    const double t = aPosition.Druckverteilungsplatte().FDicke * u;
    FplDruckverteilungsplatte.Clear();
    FplAuflager.Clear();
    // P0–P3 form the plate top at the beam's underside and P4–P7 its underside at -t, in the same
    // corner order as the beam.
    for (const double z : {0.0, -t}) {
        FplDruckverteilungsplatte.Add(-w, y, z);
        FplDruckverteilungsplatte.Add(w, y, z);
        FplDruckverteilungsplatte.Add(w, -y, z);
        FplDruckverteilungsplatte.Add(-w, -y, z);
    }
    // The support's top meets the plate's underside, and the support reaches 50 mm lower.
    for (const double z : {-t, -t - cAVSupportHeight * u}) {
        FplAuflager.Add(-xA, y, z);
        FplAuflager.Add(xA, y, z);
        FplAuflager.Add(xA, -y, z);
        FplAuflager.Add(-xA, -y, z);
    }
}

void TAVGraphic::BuildScene()
{
    // Everything is cleared first, so a failed cast below leaves no stale points from an earlier
    // build.
    FplTraeger.Clear();
    FplDruckverteilungsplatte.Clear();
    FplAuflager.Clear();
    for (TPointList* list :
         {&FplTraeger_LO, &FplTraeger_LU, &FplTraeger_RO, &FplTraeger_RU, &FplTraeger_L, &FplTraeger_R})
        list->clear();
    // This is null when the current position belongs to another module or there is none.
    const auto* position = dynamic_cast<const model::TAVPosition*>(CurrentPosition());
    if (position == nullptr)
        return;
    const bool end = position->Auflager().FAuflager == engineering::aufEnd;
    // The Calc steps must run before the Draw steps, because every Draw method indexes the point
    // lists they fill.
    CalcScale(*position);
    CalcTraeger(*position);
    CalcPlatteUndAuflager(*position);
    AddLights(0, 0, 5000);
    DrawRaender(end);
    DrawSchrauben(*position);
    DrawDimensions(*position);
    DrawLoads(*position);
    DrawTraeger(end);
    DrawPlatteUndAuflager(*position);
}

void TAVGraphic::DrawRaender(bool aEnd)
{
    BeginGroup(QStringLiteral("Raender"), false);
    const auto& T = FplTraeger;
    for (const cad::TPoint3DList* box : {&FplAuflager, &FplDruckverteilungsplatte})
        AddBoxEdges(*box);
    // In the side view an end support closes its far break line with the straight end T4–T0. An
    // intermediate support is bounded by its two break lines.
    if (FGraphicView == gv2DSeite) {
        if (aEnd)
            AddOutlineLines(FplTraeger_R, {T[4], T[0]});
        else
            AddOutlineLines(FplTraeger_L, FplTraeger_R);
        return;
    }
    // The end support draws all eight table edges and only the far break outline. The intermediate
    // support draws the four long edges and both break outlines.
    if (aEnd) {
        for (const auto& edge : cAVBeamEdgesEnd)
            AddEdgeLine(T[edge[0]], T[edge[1]], 1);
    } else {
        for (const auto& edge : cAVBeamEdgesZwischen)
            AddEdgeLine(T[edge[0]], T[edge[1]], 1);
        AddOutlineLines(FplTraeger_LO, FplTraeger_LU);
    }
    AddOutlineLines(FplTraeger_RO, FplTraeger_RU);
}

void TAVGraphic::DrawSchrauben(const model::TAVPosition& aPosition)
{
    BeginGroup(QStringLiteral("Schrauben"), false);
    // Without a current result there are no screws to draw.
    const model::av::TAVResult* r = aPosition.CurrentResult();
    if (r == nullptr)
        return;
    const double u = Scale();
    // End support: the first row starts at the middle of the bottom end edge T4–T5 and steps back
    // by a_E0. Intermediate support: it starts at the middle of the plate edge P0–P1 (y = lA/2)
    // and steps back by a_A.
    const TPoint3D start = aPosition.Auflager().FAuflager == engineering::aufEnd
                               ? FplTraeger[4].Middle(FplTraeger[5]) + TPoint3D{0, -r->Abstand_a_E0 * u, 0}
                               : FplDruckverteilungsplatte[0].Middle(FplDruckverteilungsplatte[1]) +
                                     TPoint3D{0, -r->Abstand_a_A * u, 0};
    // In the 3D view the heads stand half a millimetre below the underside.
    const double z = FGraphicView == gv3D ? -0.5 * u : 0;
    const double aS90 = r->Abstand_a_S90 * u;
    // The screws form a grid of AnzahlSchrauben_0 rows stepping toward -y by a_S0 and
    // AnzahlSchrauben_90 columns centred on x = 0. Example: 3 columns at a_S90 40 and u 0.5 give x
    // = -20, 0, 20. A count of zero draws nothing.
    for (int i = 0; i < r->AnzahlSchrauben_0; ++i)
        for (int j = 0; j < r->AnzahlSchrauben_90; ++j)
            AddScrew(
                r->Screw, r->Article,
                {-(r->AnzahlSchrauben_90 - 1) * aS90 / 2 + j * aS90, start.y - i * r->Abstand_a_S0 * u, z},
                cPlusZ);
}

void TAVGraphic::DrawTraeger(bool aEnd)
{
    BeginGroup(QStringLiteral("Traeger"), false);
    const auto& T = FplTraeger;
    if (FGraphicView == gv2DSeite) {
        if (aEnd)
            AddClosedPolyline(cMinusX, AVConcat({T[0], T[4]}, FplTraeger_R), 0, cAVHolzHorizontal);
        else
            AddClosedPolyline(cMinusX, AVConcat(FplTraeger_L, cad::PointListReversed(FplTraeger_R)), 0,
                              cAVHolzHorizontal);
        return;
    }
    // For an end support the top and bottom faces are closed by the straight end corners. For an
    // intermediate support they are closed by the reversed far break line.
    if (aEnd) {
        AddStripSolids(cColorEdge, FplTraeger_RO, FplTraeger_RU, cMinusY, cAVHolzHorizontal);
        AddClosedPolyline(cPlusZ, AVConcat(FplTraeger_RO, {T[1], T[0]}), 0, cAVHolzVertikal);
        AddClosedPolyline(cMinusZ, AVConcat(FplTraeger_RU, {T[5], T[4]}), 0, cAVHolzVertikal);
    } else {
        AddStripSolids(cColorEdge, FplTraeger_LO, FplTraeger_LU, cPlusY, cAVHolzHorizontal);
        AddStripSolids(cColorEdge, FplTraeger_RO, FplTraeger_RU, cMinusY, cAVHolzHorizontal);
        AddClosedPolyline(cPlusZ, AVConcat(FplTraeger_LO, cad::PointListReversed(FplTraeger_RO)), 0,
                          cAVHolzVertikal);
        AddClosedPolyline(cMinusZ, AVConcat(FplTraeger_LU, cad::PointListReversed(FplTraeger_RU)), 0,
                          cAVHolzVertikal);
    }
    // The side faces at -x and +x are plain rectangles for both support kinds.
    AddClosedPolyline(cMinusX, {T[0], T[4], T[7], T[3]}, 0, cAVHolzHorizontal);
    AddClosedPolyline(cPlusX, {T[1], T[5], T[6], T[2]}, 0, cAVHolzHorizontal);
    if (aEnd)
        AddClosedPolyline(cPlusY, {T[0], T[1], T[5], T[4]}, 0, cAVHolzHorizontal);
}

void TAVGraphic::DrawPlatteUndAuflager(const model::TAVPosition& aPosition)
{
    const double u = Scale();
    const auto& P = FplDruckverteilungsplatte;
    const auto& A = FplAuflager;
    BeginGroup(QStringLiteral("Druckverteilungsplatte"), false);
    // Plate and support are each given by their top rectangle facing down, with their height as
    // the third argument; the beam faces pass 0.
    AddClosedPolyline(cMinusZ, {P[0], P[1], P[2], P[3]}, aPosition.Druckverteilungsplatte().FDicke * u,
                      QStringLiteral("Stahl"));
    BeginGroup(QStringLiteral("Auflager"), false);
    AddClosedPolyline(cMinusZ, {A[0], A[1], A[2], A[3]}, cAVSupportHeight * u, QStringLiteral("Auflager"));
}

QString TAVGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    // Maps each construction's tag or result id to a text number. The edge distance and the first
    // end distance share a number, and so do the two screw spacings.
    static constexpr THint cAVHints[] = {
        {av::tagTraegerHoehe, 20000045},
        {av::tagTraegerBreite, 20000046},
        {av::tagPlatteDicke, 20000047},
        {av::tagAuflagerBreite, 20000049},
        {av::tagAuflagerLaenge, 20000050},
        {av::tagAuflagerUeberstand, 20000051},
        {av::tagAbstandEinwirkung, 20000026},
        {av::tagStaendigeLast, 20000027},
        {av::tagVeraenderlicheLast, 20000029},
        {idAbstandAuflager, 20000048},
        {idAbstandE0, 20000066},
        {idRandabstand90, 20000066},
        {idSchraubenabstand0, 20000067},
        {idSchraubenabstand90, 20000067},
    };
    return HintText(aConstruction, cAVHints);
}

} // namespace modules::reinforcement
