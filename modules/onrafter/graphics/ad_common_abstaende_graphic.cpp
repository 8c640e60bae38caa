// The spacing plan of the on-rafter modules: view, scale, geometry and the three drawing steps.
#include "modules/onrafter/graphics/ad_common_abstaende_graphic.h"

#include "cad/document/cad_document.h"
#include "cad/document/mouse_interaction.h"
#include "cad/entities/line.h"
#include "cad/gl/camera.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/store_locale.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/ad_roof_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

namespace modules::onrafter {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;
using G = TADRoofGeometry;

namespace {

constexpr double cLightHeight = 5000;
constexpr int cColor = 7;
constexpr int cLineTypeDashed = 1;
// Texts and offsets in multiples of ScaleDim.
constexpr double cCaptionHeight = 10;
constexpr double cCaptionOffset = 7.5;
constexpr double cNumberHeight = 15;
// The gap a line leaves for an area number standing on it: the digit (about 0.6 of its height) and a
// clearance of most of its height at each side.
constexpr double cLabelGap = 2 * cNumberHeight;
constexpr int cCaptionTextGiebel = 20000386;
constexpr int cCaptionTextHoch = 20000387;
constexpr int cCaptionTextNiedrig = 20000388;

// A point of the roof outline (FplDachAussen) or of the roof areas (FplDachbereiche).
enum TList : std::uint8_t
{
    O,
    A
};
struct Ref
{
    TList list;
    std::size_t index;
};

struct EdgeRow
{
    Ref from, to;
    bool dashed;
};

// clang-format off
const EdgeRow cEdgesPult[] = {
    {{O, 4}, {O, 5}, false},   {{O, 5}, {O, 6}, false},   {{O, 6}, {O, 7}, false},   {{O, 7}, {O, 4}, false},
    {{A, 11}, {A, 15}, false}, {{A, 15}, {A, 23}, false}, {{A, 23}, {A, 19}, false}, {{A, 19}, {A, 11}, false},
    {{A, 9}, {A, 10}, false},  {{A, 13}, {A, 14}, false}, {{A, 4}, {A, 7}, false},   {{A, 5}, {A, 6}, false},
    {{A, 21}, {A, 22}, false}, {{A, 17}, {A, 18}, false}, {{A, 1}, {A, 2}, false},   {{A, 0}, {A, 3}, false},
};
const EdgeRow cEdgesSattel[] = {
    {{O, 6}, {O, 7}, false},   {{O, 7}, {O, 8}, false},   {{O, 8}, {O, 9}, false},   {{O, 9}, {O, 6}, false},
    {{A, 11}, {A, 24}, false}, {{A, 24}, {A, 15}, false}, {{A, 15}, {A, 23}, false}, {{A, 23}, {A, 25}, false},
    {{A, 25}, {A, 19}, false}, {{A, 19}, {A, 11}, false}, {{A, 9}, {A, 10}, false},  {{A, 13}, {A, 14}, false},
    {{A, 4}, {A, 7}, false},   {{A, 5}, {A, 6}, false},   {{A, 21}, {A, 22}, false}, {{A, 17}, {A, 18}, false},
    {{A, 1}, {A, 2}, false},   {{A, 0}, {A, 3}, false},   {{O, 10}, {O, 11}, true},
};
const EdgeRow cEdgesWalm[] = {
    // roof edge; hips and ridge, dashed
    {{O, 7}, {O, 8}, false},   {{O, 8}, {O, 9}, false},   {{O, 9}, {O, 6}, false},   {{O, 6}, {O, 7}, false},
    {{O, 8}, {O, 11}, true},   {{O, 11}, {O, 9}, true},   {{O, 6}, {O, 10}, true},   {{O, 10}, {O, 7}, true},
    {{O, 10}, {O, 11}, true},
    // eaves strips: corner ends and inner lines
    {{A, 0}, {A, 3}, false},   {{A, 1}, {A, 2}, false},   {{A, 5}, {A, 6}, false},   {{A, 4}, {A, 7}, false},
    {{A, 6}, {A, 7}, false},   {{A, 2}, {A, 3}, false},
    // ridge strip at the hip ends, the faces' cross lines
    {{A, 14}, {A, 16}, false}, {{A, 15}, {A, 17}, false}, {{A, 20}, {A, 22}, false}, {{A, 21}, {A, 23}, false},
    {{A, 6}, {A, 24}, false},  {{A, 7}, {A, 25}, false},  {{A, 2}, {A, 26}, false},  {{A, 3}, {A, 27}, false},
    // hip strips
    {{A, 28}, {A, 31}, false}, {{A, 29}, {A, 30}, false}, {{A, 30}, {A, 31}, false},
    {{A, 32}, {A, 35}, false}, {{A, 33}, {A, 34}, false}, {{A, 34}, {A, 35}, false},
    // ridge strip between the hips
    {{A, 14}, {A, 20}, false}, {{A, 15}, {A, 21}, false},
    // the corner areas' inner boundaries
    {{A, 3}, {A, 36}, false},  {{A, 36}, {A, 37}, false}, {{A, 37}, {A, 31}, false},
    {{A, 7}, {A, 38}, false},  {{A, 38}, {A, 39}, false}, {{A, 39}, {A, 30}, false},
    {{A, 6}, {A, 40}, false},  {{A, 40}, {A, 41}, false}, {{A, 41}, {A, 35}, false},
    {{A, 2}, {A, 42}, false},  {{A, 42}, {A, 43}, false}, {{A, 43}, {A, 34}, false},
};
// clang-format on

// An area number at the midpoint of two points.
struct LabelRow
{
    char text;
    Ref first, second;
};

// clang-format off
const LabelRow cLabelsPult[] = {
    {'1', {A, 11}, {A, 23}}, {'2', {A, 0}, {A, 2}},  {'3', {O, 5}, {A, 3}},  {'3', {O, 6}, {A, 2}},
    {'4', {A, 9}, {A, 14}},  {'4', {A, 18}, {A, 21}}, {'5', {O, 4}, {A, 7}},  {'5', {O, 7}, {A, 6}},
    {'6', {A, 7}, {A, 5}},
};
const LabelRow cLabelsSattel[] = {
    {'1', {A, 24}, {A, 25}}, {'2', {A, 0}, {A, 2}},  {'2', {A, 5}, {A, 7}},  {'3', {O, 7}, {A, 3}},
    {'3', {O, 6}, {A, 7}},   {'3', {O, 9}, {A, 6}},  {'3', {O, 8}, {A, 2}},  {'4', {A, 9}, {A, 14}},
    {'4', {A, 18}, {A, 21}},
};
const LabelRow cLabelsWalm[] = {
    {'1', {A, 25}, {A, 6}},  {'1', {A, 3}, {A, 26}},  {'2', {A, 0}, {A, 2}},   {'2', {A, 7}, {A, 5}},
    {'3', {O, 6}, {A, 7}},   {'3', {O, 9}, {A, 6}},   {'3', {O, 8}, {A, 2}},   {'3', {O, 7}, {A, 3}},
    {'4', {A, 28}, {A, 30}}, {'4', {A, 34}, {A, 32}}, {'5', {A, 7}, {A, 14}},  {'5', {A, 6}, {A, 20}},
    {'5', {A, 2}, {A, 21}},  {'5', {A, 3}, {A, 15}},  {'6', {O, 10}, {O, 11}},
};
// clang-format on

// The area numbers of a roof form; none for another form.
std::span<const LabelRow> LabelRowsOf(engineering::TGebaeude aForm)
{
    switch (aForm) {
    case gdPult:
        return cLabelsPult;
    case gdSattel:
        return cLabelsSattel;
    case gdWalm:
        return cLabelsWalm;
    default:
        return {};
    }
}

// The dimension lines' sides: beyond the -y, -x, +y or +x edge, with the text's attachment.
struct Side
{
    TPoint3D direction;
    int attachment;
};
constexpr Side cSideMinusY{{0, -1, 0}, 6};
constexpr Side cSideMinusX{{-1, 0, 0}, 8};
constexpr Side cSidePlusY{{0, 1, 0}, 4};
constexpr Side cSidePlusX{{1, 0, 0}, 2};

} // namespace

TADCommonAbstaendeGraphic::TADCommonAbstaendeGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent) {}

TADCommonAbstaendeGraphic::~TADCommonAbstaendeGraphic() = default;

void TADCommonAbstaendeGraphic::ChangeView()
{
    Rebuild_ResetView_ZoomAll();
}

void TADCommonAbstaendeGraphic::SetupView()
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    const TViewUpdate update(*view);
    MouseInteraction().DisablePan();
    MouseInteraction().DisableRotate();
    SetCameraStyle(cad::csOrthogonal);
    view->RotateAxis(cad::rotZ, 90);
}

void TADCommonAbstaendeGraphic::BuildScene()
{
    const model::TADCommonPosition* position = Position();
    if (position == nullptr)
        return;
    const model::TADCommonPosition& p = *position;
    CalcScale(p);
    CalcHoeheDach(p);
    CalcGebaeude(p);
    CalcDachAussen(p);
    CalcDachbereiche(p);
    AddLights(0, 0, cLightHeight);
    AddEdgeLines(p);
    if (FAnnotation == cLabels)
        AddAreaLabels(p);
    else if (FAnnotation == cDimensions)
        BuildDimensions(p);
}

// ---- scale and geometry

void TADCommonAbstaendeGraphic::CalcScale(const model::TADCommonPosition& aPosition)
{
    const model::TADCommonGebaeude& g = aPosition.Gebaeude();
    double width = 0;
    switch (g.FGebaeude) {
    case gdPult:
        width = g.FUeberstandFirst + g.FBreite + g.FUeberstandTraufe;
        break;
    case gdSattel:
    case gdWalm:
        width = g.FBreite + 2 * g.FUeberstandTraufe;
        break;
    default:
        break;
    }
    const double length = g.FLaenge + 2 * g.FUeberstandGiebelWalm;
    SetScale(cScale);
    SetScaleDim(std::max(width, length) / 10);
}

void TADCommonAbstaendeGraphic::CalcHoeheDach(const model::TADCommonPosition& aPosition)
{
    FHoeheDach = G::CalcHoeheDach(aPosition);
}

void TADCommonAbstaendeGraphic::CalcGebaeude(const model::TADCommonPosition& aPosition)
{
    FplGebaeude = G::CalcGebaeude(aPosition, Scale());
}

void TADCommonAbstaendeGraphic::CalcDachAussen(const model::TADCommonPosition& aPosition)
{
    FplDachAussen = G::CalcDachAussen(aPosition, Scale());
}

void TADCommonAbstaendeGraphic::CalcDachbereiche(const model::TADCommonPosition& aPosition)
{
    FplDachbereiche = G::CalcDachbereiche(aPosition, Scale());
}

// ---- drawing steps

void TADCommonAbstaendeGraphic::AddEdgeLines(const model::TADCommonPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Raender"), 0, false);
    std::span<const EdgeRow> rows;
    switch (aPosition.Gebaeude().FGebaeude) {
    case gdPult:
        rows = cEdgesPult;
        break;
    case gdSattel:
        rows = cEdgesSattel;
        break;
    case gdWalm:
        rows = cEdgesWalm;
        break;
    default:
        return;
    }
    const auto at = [this](Ref r) { return PointAt(r.list == O ? FplDachAussen : FplDachbereiche, r.index); };
    // An area number that stands on the dashed ridge (the ridge area's, the gable's middle area's):
    // the ridge leaves a gap for it, as a drawing interrupts a line for its text, so the number keeps
    // its place on its own area instead of giving way to the line.
    std::vector<TPoint3D> labels;
    if (FAnnotation == cLabels)
        for (const LabelRow& label : LabelRowsOf(aPosition.Gebaeude().FGebaeude))
            labels.push_back(at(label.first).Middle(at(label.second)));
    const double gap = cLabelGap * ScaleDim();
    const auto add = [this](const TPoint3D& aFrom, const TPoint3D& aTo, bool aDashed) {
        cad::TLine_* line = AddLineEntity(cColor, aFrom, aTo, 1);
        if (line != nullptr && aDashed)
            line->SetLineTypeID(cLineTypeDashed);
    };
    for (const EdgeRow& row : rows) {
        const TPoint3D from = at(row.from);
        const TPoint3D to = at(row.to);
        const double length = from.Distance(to);
        const auto onLine = std::find_if(labels.begin(), labels.end(), [&](const TPoint3D& aLabel) {
            return row.dashed && length > 2 * gap &&
                   std::fabs(from.Distance(aLabel) + aLabel.Distance(to) - length) < 1e-9 * length;
        });
        if (onLine == labels.end()) {
            add(from, to, row.dashed);
            continue;
        }
        const TPoint3D along = from.NormalizedDirection(to);
        add(from, onLine->Move(along, -gap / 2), row.dashed);
        add(onLine->Move(along, gap / 2), to, row.dashed);
    }
}

void TADCommonAbstaendeGraphic::AddAreaLabels(const model::TADCommonPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Beschriftung"), 0, false);
    const std::span<const LabelRow> rows = LabelRowsOf(aPosition.Gebaeude().FGebaeude);
    if (rows.empty())
        return;
    const bool pult = aPosition.Gebaeude().FGebaeude == gdPult;
    const int captionMinusX = pult ? cCaptionTextHoch : cCaptionTextGiebel;
    const int captionPlusX = pult ? cCaptionTextNiedrig : cCaptionTextGiebel;
    const auto at = [this](Ref r) { return PointAt(r.list == O ? FplDachAussen : FplDachbereiche, r.index); };
    const TPoint3D up{0, 0, 1};
    const double sd = ScaleDim();
    // The captions stand on y = 0 outside the outer edges of the -x and +x strips.
    const TPoint3D minusX = PointAt(FplDachbereiche, 4).Middle(PointAt(FplDachbereiche, 5));
    const TPoint3D plusX = PointAt(FplDachbereiche, 0).Middle(PointAt(FplDachbereiche, 1));
    AddTextEntity(up, cColor, {minusX.x - cCaptionOffset * sd, minusX.y, minusX.z},
                  model::GetLanguageText(captionMinusX), cCaptionHeight * sd, 8, 0);
    AddTextEntity(up, cColor, {plusX.x + cCaptionOffset * sd, plusX.y, plusX.z},
                  model::GetLanguageText(captionPlusX), cCaptionHeight * sd, 2, 0);
    for (const LabelRow& row : rows)
        AddTextEntity(up, cColor, at(row.first).Middle(at(row.second)), QString(QLatin1Char(row.text)),
                      cNumberHeight * sd, 5, 0);
}

void TADCommonAbstaendeGraphic::BuildDimensions(const model::TADCommonPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
    const model::TADCommonGebaeude& g = aPosition.Gebaeude();
    if (g.FGebaeude != gdPult && g.FGebaeude != gdSattel && g.FGebaeude != gdWalm)
        return;
    // The texts come from the lengths the roof-area points are built from, in metres, so that a
    // text always names the extent it marks, never a negative or overlong one.
    const RoofAreaLengths m = G::CalcRoofAreaLengths(g, 1);
    const double cT = std::cos(G::NeigungTraufe(g) * std::numbers::pi / 180);
    const double cW = std::cos(G::NeigungWalm(g) * std::numbers::pi / 180);
    const double bL = 2 * m.yG;
    const double W = m.xE + m.xF;
    const auto da = [this](std::size_t i) {
        const TPoint3D p = PointAt(FplDachAussen, i);
        return TPoint3D{p.x, p.y, 0};
    };
    const auto db = [this](std::size_t i) {
        const TPoint3D p = PointAt(FplDachbereiche, i);
        return TPoint3D{p.x, p.y, 0};
    };
    const auto xy = [](const TPoint3D& aX, const TPoint3D& aY) { return TPoint3D{aX.x, aY.y, 0}; };
    const auto dim = [this](const TPoint3D& P1, const TPoint3D& P2, const Side& aSide, double aMetres) {
        AddDimension(P1, P2, aSide.direction, FormatPlanLength(aMetres), aSide.attachment, 0.0, 0.0, 1, true);
    };
    if (g.FGebaeude == gdWalm) {
        dim(da(6), db(9), cSideMinusY, m.stripL / cT);
        dim(xy(db(16), da(6)), xy(db(17), da(7)), cSideMinusY, m.stripL / cT);
        dim(da(7), db(8), cSideMinusY, m.stripL / cT);
        dim(da(6), db(4), cSideMinusX, m.endL);
        dim(db(4), db(5), cSideMinusX, bL - 2 * m.endL);
        dim(db(5), da(9), cSideMinusX, m.endL);
        dim(da(9), db(32), cSidePlusY, m.endB);
        dim(db(32), db(33), cSidePlusY, W - 2 * m.endB);
        dim(db(33), da(8), cSidePlusY, m.endB);
        dim(da(7), xy(da(7), db(31)), cSidePlusX, m.stripB / cW);
        dim(da(8), xy(da(8), db(34)), cSidePlusX, m.stripB / cW);
        return;
    }
    // Mono-pitch (outline corners 4 to 7) and gable (6 to 9): the -x corner at -y, +x at -y, +x at
    // +y and -x at +y.
    const std::size_t o = g.FGebaeude == gdPult ? 4 : 6;
    const std::size_t c0 = o, c1 = o + 1, c2 = o + 2, c3 = o + 3;
    dim(da(c0), db(12), cSideMinusY, m.stripL / cT);
    dim(da(c1), db(8), cSideMinusY, m.stripL / cT);
    dim(da(c0), db(4), cSideMinusX, m.endL);
    dim(db(4), db(5), cSideMinusX, bL - 2 * m.endL);
    dim(db(5), da(c3), cSideMinusX, m.endL);
    dim(da(c3), db(21), cSidePlusY, m.endB / cT);
    dim(db(21), db(17), cSidePlusY, (W - 2 * m.endB) / cT);
    dim(db(17), da(c2), cSidePlusY, m.endB / cT);
    dim(da(c1), xy(da(c1), db(11)), cSidePlusX, m.stripB);
    dim(xy(da(c2), db(19)), da(c2), cSidePlusX, m.stripB);
}

} // namespace modules::onrafter
