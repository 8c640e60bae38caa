// What the drawing tests share: the module drawing fixture with a beam strengthening position as the
// project's current one, a screw of known size and a result laid out as a test chooses, and readers of
// the extents of its faces in world coordinates.
#pragma once

#include "app/tests/module_graphic_fixture.h"
#include "cad/entities/lw_polyline.h"
#include "cad/geometry/vertex_list.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace cad {
// Points in failure messages.
inline std::ostream& operator<<(std::ostream& aStream, const TPoint3D& aPoint)
{
    return aStream << "(" << aPoint.x << ", " << aPoint.y << ", " << aPoint.z << ")";
}
} // namespace cad

namespace modules::strengthening::testing {

// The readers of the scene and the point comparison of the test support.
using namespace app::testing;
using cad::TPoint3D;
using cad::TUniversalCADObject;

using Dimension = app::testing::TDrawnDimension;

// The constructions of a group in their order, its standard construction included.
inline std::vector<TUniversalCADObject*> Constructions(const TUniversalCADObject* aGroup)
{
    std::vector<TUniversalCADObject*> result;
    if (aGroup != nullptr && aGroup->ChildList() != nullptr)
        for (int i = 0; i < aGroup->ChildList()->Count(); ++i)
            result.push_back(aGroup->ChildList()->Items(i));
    return result;
}

// The box a closed polyline and its extrusion fill, in world coordinates.
struct Extent
{
    TPoint3D min, max;
};

inline Extent ExtentOf(const cad::TLWPolyline_& aPolyline)
{
    const TPoint3D extrusion = aPolyline.Extrusion();
    Extent extent{{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
    for (const TPoint3D& p : aPolyline.VertexList().ToPointList()) {
        const TPoint3D base = TPoint3D{p.x, p.y, aPolyline.Flag38()}.FromOcsToWcs(extrusion);
        for (const TPoint3D& w : {base, base + extrusion.Scale(aPolyline.Thickness())}) {
            extent.min = {std::min(extent.min.x, w.x), std::min(extent.min.y, w.y),
                          std::min(extent.min.z, w.z)};
            extent.max = {std::max(extent.max.x, w.x), std::max(extent.max.y, w.y),
                          std::max(extent.max.z, w.z)};
        }
    }
    return extent;
}

// A new beam strengthening position (its defaults) as the current one, and a drawing of it on the
// fixture's 800 x 600 panel. The screw is countersunk, 8 mm, 400 mm long.
class BAGraphicTest : public app::testing::ModuleGraphicTest<TBAGraphic>
{
protected:
    void MakePosition(model::TSkarvelProject& aProject) override
    {
        position = aProject.Positions().NewBAPosition();
        aProject.SetCurrentPosition(position);
        app::testing::MakeCountersunk(screw.record, 8, 15);
        article.record.SetLength(400);
    }

    const char* GoldenFolder() const override { return "modules/strengthening/graphics/tests/golden/"; }

    // The current result: nA screws per row in the support region at spacing sA, nM in the middle
    // region at sM, r rows at spacing s90 with the edge distance e, the first screw aMD from the end.
    model::ba::TBAResult& SetResult(int nA, int nM, int r, double e = 60, double s90 = 0, double sA = 100,
                                    double sM = 200, double aMD = 50)
    {
        position->ClearResults();
        model::ba::TBAResult& result = *position->ResultList().NewResult(&screw.record, &article.record);
        result.AnzahlSchraubenBereich = {nA, nM};
        result.AnzahlSchraubenreihen = r;
        result.Abstand_a_E90_VT = e;
        result.Abstand_a_S90_VT = s90;
        result.Abstand_a_S0 = {sA, sM};
        result.Montagemass_a_MD = aMD;
        result.AnzahlSchrauben = 2 * r * (nA + nM);
        position->SetCurrentResult(&result);
        return result;
    }

    // Beams of the heights and widths (mm), support length (mm) and span (m), the arrangement.
    void SetMembers(double hB, double bB, double hV, double bV, double lA, double span,
                    engineering::TAnordnung aArrangement = engineering::antOben)
    {
        position->Bestandstraeger().FHoehe = hB;
        position->Bestandstraeger().FBreite = bB;
        position->Verstaerkungstraeger().FHoehe = hV;
        position->Verstaerkungstraeger().FBreite = bV;
        position->Verstaerkungstraeger().FAnordnung = aArrangement;
        position->Auflager().FLaenge = lA;
        position->Auflager().FStuetzweite = span;
    }

    model::TBAPosition* position = nullptr;
    app::testing::TTestRecord<model::TScrew> screw{1};
    app::testing::TTestRecord<model::TScrewArticle> article{2};
};

} // namespace modules::strengthening::testing
