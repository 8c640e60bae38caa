// The scene of the build-up drawing, read from the document without rendering: the layer groups in
// their order, the edges and faces per roof form and view, the cut outlines, repeatable builds and
// cut lines, the texture alignment, and a library that lacks the materials.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/entities/face.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/gl/material.h"
#include "cad/tests/recorded_calls.h"
#include "modules/onrafter/graphics/tests/ad_graphic_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace modules::onrafter::testing {
namespace {

using app::testing::EntitiesOf;
using app::testing::GroupNames;
using cad::TPoint3D;
using namespace engineering;

const double cCos15 = std::cos(15 * std::numbers::pi / 180);
const double cSin15 = std::sin(15 * std::numbers::pi / 180);

std::vector<std::pair<TPoint3D, TPoint3D>> LinesOf(const cad::TUniversalCADObject* aGroup)
{
    std::vector<std::pair<TPoint3D, TPoint3D>> lines;
    for (const cad::TLine_* line : EntitiesOf<cad::TLine_>(aGroup))
        lines.emplace_back(line->P1(), line->P2());
    return lines;
}

// The corners of every solid of the group, in world coordinates.
std::vector<TPoint3D> SolidCorners(const cad::TUniversalCADObject* aGroup)
{
    std::vector<TPoint3D> corners;
    for (const cad::TSolid_* solid : EntitiesOf<cad::TSolid_>(aGroup))
        for (const TPoint3D& p : {solid->GetP1(), solid->GetP2(), solid->GetP3(), solid->GetP4()})
            corners.push_back(p.FromOcsToWcs(solid->Extrusion()));
    return corners;
}

TEST_F(ADGraphicTest, LayerGroupsComeInTheOrderOfTheSteps)
{
    const QStringList overview = {"Lights", "Raender", "Dimensions", "Gebaeude", "Dach"};
    const QStringList detail = {"Lights",  "Raender",    "Schrauben",    "Dimensions",
                                "Sparren", "Daemmstoff", "Konterlattung"};
    const QStringList detailBoarded = {"Lights",  "Raender",  "Schrauben",  "Dimensions",
                                       "Sparren", "Schalung", "Daemmstoff", "Konterlattung"};
    const QStringList withoutDimensions = {"Lights",   "Raender",    "Schrauben",    "Sparren",
                                           "Schalung", "Daemmstoff", "Konterlattung"};
    struct Row
    {
        TADGraphicInput input;
        bool boarding;
        QStringList groups;
    };
    const Row rows[] = {
        {giGebaeude, false, overview},          {giSystem, false, detail},
        {giSystem, true, detailBoarded},        {giAbstaende, true, detailBoarded},
        {giSchrauben, true, withoutDimensions}, {giBelastung, true, withoutDimensions},
    };
    for (const Row& row : rows) {
        setBoarding(row.boarding);
        for (const TADGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
            show(row.input, view);
            EXPECT_EQ(GroupNames(*graphic->Document()), row.groups) << int(row.input) << "/" << int(view);
        }
    }
}

TEST_F(ADGraphicTest, OverviewEdgesAndFacesPerRoofForm)
{
    struct Row
    {
        TGebaeude roof;
        std::size_t edges, walls, roofFaces;
    };
    // Edges: building 12 (gable 14 over its gable tops) and roof 12 (gable and hip 17).
    const Row rows[] = {
        {gdSattel, 14 + 17, 7, 10},
        {gdPult, 12 + 12, 5, 6},
        {gdWalm, 12 + 17, 5, 9},
        {gdFlach, 0, 0, 0},
    };
    for (const Row& row : rows) {
        setRoof(row.roof);
        show(giGebaeude, gv3D);
        const std::string what = std::to_string(row.roof);
        const auto edges = EntitiesOf<cad::TLine_>(group("Raender"));
        ASSERT_EQ(edges.size(), row.edges) << what;
        for (const cad::TLine_* line : edges) {
            EXPECT_EQ(line->ColIndex(), 253) << what;
            EXPECT_EQ(line->LineWidth(), 1) << what;
        }
        ASSERT_NE(group("Gebaeude"), nullptr) << what;
        ASSERT_NE(group("Dach"), nullptr) << what;
        EXPECT_EQ(EntitiesOf(group("Gebaeude")).size(), row.walls) << what;
        EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Gebaeude")).size(), row.walls) << what;
        EXPECT_EQ(EntitiesOf(group("Dach")).size(), row.roofFaces) << what;
        EXPECT_EQ(EntitiesOf<cad::TSolid_>(group("Dach")).size(), row.roofFaces) << what;
    }

    // The gable's last edge is the ridge on the roof's top side: at the height H = 9 m, the gable
    // overhang 0.1 m beyond the building's ends (7.5 m from the middle).
    setRoof(gdSattel);
    show(giGebaeude, gv3D);
    const auto [from, to] = LinesOf(group("Raender")).back();
    EXPECT_TRUE(from.Equals({0, -7.6, 9}, 1e-9f)) << from.x << " " << from.y << " " << from.z;
    EXPECT_TRUE(to.Equals({0, 7.6, 9}, 1e-9f)) << to.x << " " << to.y << " " << to.z;
}

TEST_F(ADGraphicTest, SideViewHoldsFourClosedCutOutlinesAndOneSectionPerLayer)
{
    setBoarding(true);
    show(giSystem, gv2DSeite);
    // Four outlines, in the order left rafter, boarding, insulation, left batten: the jagged line
    // along the part's front cut edge (from its lower to its upper corner, 0 to 4 of its box), the
    // one along its back edge (3 to 7), and the lines closing them at the bottom and the top. Each
    // lies in its part's -x face (half size): the rafter at -(650 + 100 / 2) / 2, boarding and
    // insulation at -(1.5 x 650 + 100 / 2) / 2, the batten at -(650 + 60 / 2) / 2.
    struct Outline
    {
        const char* part;
        const cad::TPointList& box;
        const TADCutLines& cut;
        double x;
    };
    const Outline outlines[] = {
        {"rafter", graphic->FplSparrenLinks, graphic->FSparrenLinksCut, -350},
        {"boarding", graphic->FplSchalung, graphic->FSchalungCut, -512.5},
        {"insulation", graphic->FplDaemmstoff, graphic->FDaemmstoffCut, -512.5},
        {"batten", graphic->FplKonterlatteLinks, graphic->FKonterlatteLinksCut, -340}};
    const auto lines = LinesOf(group("Raender"));
    std::size_t next = 0;
    const auto expectLine = [&](const TPoint3D& a, const TPoint3D& b, const char* aPart) {
        ASSERT_LT(next, lines.size()) << aPart;
        EXPECT_TRUE(lines[next].first.Equals(a, 1e-9f) && lines[next].second.Equals(b, 1e-9f))
            << aPart << ", line " << next;
        ++next;
    };
    for (const Outline& o : outlines) {
        ASSERT_GE(o.cut.R.size(), 2u) << o.part;
        ASSERT_EQ(o.cut.L.size(), o.cut.R.size()) << o.part;
        EXPECT_TRUE(o.cut.R.front().Equals(o.box[0], 1e-9f) && o.cut.R.back().Equals(o.box[4], 1e-9f))
            << o.part;
        EXPECT_TRUE(o.cut.L.front().Equals(o.box[3], 1e-9f) && o.cut.L.back().Equals(o.box[7], 1e-9f))
            << o.part;
        for (const cad::TPointList* line : {&o.cut.R, &o.cut.L})
            for (std::size_t i = 1; i < line->size(); ++i)
                expectLine((*line)[i - 1], (*line)[i], o.part);
        expectLine(o.cut.R.front(), o.cut.L.front(), o.part);
        expectLine(o.cut.R.back(), o.cut.L.back(), o.part);
        for (const TPoint3D& p : o.cut.R)
            EXPECT_NEAR(p.x, o.x, 1e-9) << o.part;
    }
    EXPECT_EQ(next, lines.size());

    // One section per layer, in the same faces.
    const std::pair<const char*, double> sections[] = {
        {"Sparren", -350}, {"Schalung", -512.5}, {"Daemmstoff", -512.5}, {"Konterlattung", -340}};
    for (const auto& [name, x] : sections) {
        const auto corners = SolidCorners(group(name));
        ASSERT_FALSE(corners.empty()) << name;
        EXPECT_EQ(EntitiesOf(group(name)).size(), EntitiesOf<cad::TSolid_>(group(name)).size()) << name;
        for (const TPoint3D& p : corners)
            EXPECT_NEAR(p.x, x, 1e-9) << name;
    }
    // A section of the front view per layer as well; the rafters and battens there are whole boxes.
    show(giSystem, gv2DVorn);
    EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Sparren")).size(), 3u * 4);
    EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Konterlattung")).size(), 3u * 2);
    EXPECT_EQ(EntitiesOf<cad::TSolid_>(group("Konterlattung")).size(), 3u * 3);
    for (const char* name : {"Schalung", "Daemmstoff"})
        for (const TPoint3D& p : SolidCorners(group(name)))
            EXPECT_NEAR(p.y, -1375 * 0.5, 1e-9) << name;
}

TEST_F(ADGraphicTest, WithoutBoardingTheBoardingOutlinesCloseWithZeroLengthLines)
{
    // In 3D the boarding's four outlines each close with two lines across its thickness; the
    // insulation's, rafters' and battens' closing lines have their parts' thicknesses.
    for (const auto& [boarding, zeroLength] : {std::pair{false, 8}, std::pair{true, 0}}) {
        setBoarding(boarding);
        show(giSystem, gv3D);
        const auto lines = LinesOf(group("Raender"));
        const auto zero = std::count_if(lines.begin(), lines.end(),
                                        [](const auto& l) { return l.first.Distance(l.second) < 1e-9; });
        EXPECT_EQ(zero, zeroLength) << boarding;
        EXPECT_EQ(group("Schalung") != nullptr, boarding);
        EXPECT_NE(group("Daemmstoff"), nullptr);
    }
}

TEST_F(ADGraphicTest, RebuildsReplaceTheLayersAndTheSeedRepeatsTheCutLines)
{
    setBoarding(true);
    for (const TADGraphicInput input : {giGebaeude, giSystem}) {
        show(input, gv3D);
        std::map<QString, std::size_t> counts;
        for (const QString& name : GroupNames(*graphic->Document()))
            counts[name] = EntitiesOf(group(name)).size();
        graphic->Rebuild();
        for (const auto& [name, count] : counts)
            EXPECT_EQ(EntitiesOf(group(name)).size(), count) << name.toStdString();
    }

    const auto edgesWithSeed = [this](quint32 aSeed) {
        graphic->SetJitterSeed(aSeed);
        graphic->Rebuild();
        return LinesOf(group("Raender"));
    };
    const auto first = edgesWithSeed(5);
    const auto again = edgesWithSeed(5);
    const auto other = edgesWithSeed(6);
    ASSERT_EQ(first.size(), again.size());
    bool same = true;
    for (std::size_t i = 0; i < first.size(); ++i)
        same = same && first[i].first.Equals(again[i].first) && first[i].second.Equals(again[i].second);
    EXPECT_TRUE(same);
    ASSERT_EQ(first.size(), other.size());
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i)
        differs = differs || !first[i].first.Equals(other[i].first);
    EXPECT_TRUE(differs);
}

TEST_F(ADGraphicTest, AlignTextureTurnsTheObjectLinearPlanesOfTheNamedMaterial)
{
    // The grain along the rafters, (0, cos 15°, sin 15°) in 3D, (0, 1, 0) in the untilted front view.
    // In the object coordinates of +X (x' = y, y' = z, z' = x) s = (dy, dz, dx); of -X
    // (x' = -y, y' = z, z' = -x) s = (-dy, dz, -dx); t = (s.y, -s.x, s.z).
    struct Row
    {
        TADGraphicView view;
        const char* material;
        cad::TVector4f s, t;
    };
    const float c = float(cCos15);
    const float sn = float(cSin15);
    const Row rows[] = {
        {gv3D, "HolzHorizontal2", {c, sn, 0, 0}, {sn, -c, 0, 0}},
        {gv3D, "HolzHorizontal3", {-c, sn, 0, 0}, {sn, c, 0, 0}},
        {gv3D, "LattungVertikal2", {c, sn, 0, 0}, {sn, -c, 0, 0}},
        {gv3D, "LattungVertikal3", {-c, sn, 0, 0}, {sn, c, 0, 0}},
        {gv2DVorn, "HolzHorizontal2", {1, 0, 0, 0}, {0, -1, 0, 0}},
        // The side view's sections face -X.
        {gv2DSeite, "HolzHorizontal2", {-c, sn, 0, 0}, {sn, c, 0, 0}},
        {gv2DSeite, "LattungVertikal2", {-c, sn, 0, 0}, {sn, c, 0, 0}},
    };
    for (const Row& row : rows) {
        show(giSystem, row.view);
        cad::TGLLibMaterial* material =
            graphic->Document()->MaterialLibrary()->LibMaterialByName(QLatin1String(row.material));
        ASSERT_NE(material, nullptr) << row.material;
        cad::test::RecordingContext rc;
        material->Material().Apply(rc.rci);
        EXPECT_TRUE(cad::test::CallsMatch(
            cad::test::Only(rc.gl.calls(), {"glTexGenfv"}),
            {{"glTexGenfv", {GL_S, GL_OBJECT_PLANE, row.s.x, row.s.y, row.s.z, row.s.w}},
             {"glTexGenfv", {GL_T, GL_OBJECT_PLANE, row.t.x, row.t.y, row.t.z, row.t.w}}}))
            << row.material << " in view " << int(row.view);
    }

    // A name the library lacks changes nothing and comes back as the brush.
    const cad::TGLMaterialLibrary& library = *graphic->Document()->MaterialLibrary();
    const auto planes = [&library] {
        std::vector<std::pair<cad::TVector4f, cad::TVector4f>> result;
        for (int i = 0; i < library.Count(); ++i) {
            const cad::TGLTexture& texture = library.Item(i)->Material().Texture();
            result.emplace_back(texture.MappingSCoordinates(), texture.MappingTCoordinates());
        }
        return result;
    };
    const auto before = planes();
    const int count = library.Count();
    EXPECT_EQ(graphic->AlignTexture({0, 1, 0}, {1, 0, 0}, QStringLiteral("Unbekannt")), "Unbekannt");
    EXPECT_EQ(library.Count(), count);
    EXPECT_TRUE(planes() == before);
}

TEST_F(ADGraphicTest, MaterialsMissingFromTheLibraryDrawPlainFaces)
{
    setBoarding(true);
    graphic->Document()->MaterialLibrary()->Clear();
    for (const TADGraphicInput input : {giGebaeude, giSystem}) {
        show(input, gv3D);
        EXPECT_FALSE(EntitiesOf(group(input == giGebaeude ? "Dach" : "Sparren")).empty());
        EXPECT_GT(app::testing::PaintedPixels(*graphic, 300, 200), 300 * 200 / 50) << int(input);
    }
}

} // namespace
} // namespace modules::onrafter::testing
