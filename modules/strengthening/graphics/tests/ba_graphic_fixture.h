// What the drawing tests share: the frame's drawing fixture with a beam strengthening position as the
// project's current one, a screw of known size and a result laid out as a test chooses, the drawing on
// the fixture's panel, and readers of its dimensions and extents in world coordinates.
#pragma once

#include "app/tests/drawing_fixture.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "cad/geometry/vertex_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

using cad::TPoint3D;
using cad::TUniversalCADObject;
// The entities of a group by kind, from the frame's drawing support.
using app::testing::EntitiesOf;

// Opens the hint to the tests.
class TTestBAGraphic : public TBAGraphic
{
public:
    using TBAGraphic::GetHintText;
    using TBAGraphic::TBAGraphic;
};

inline bool Near(const TPoint3D& a, const TPoint3D& b, double aTolerance = 1e-9)
{
    return a.Distance(b) < aTolerance;
}

// The constructions of a group in their order.
inline std::vector<TUniversalCADObject*> Constructions(const TUniversalCADObject* aGroup)
{
    std::vector<TUniversalCADObject*> result;
    if (aGroup != nullptr && aGroup->ChildList() != nullptr)
        for (int i = 0; i < aGroup->ChildList()->Count(); ++i)
            result.push_back(aGroup->ChildList()->Items(i));
    return result;
}

// The entities of kind E of one construction, in their order.
template <class E> std::vector<const E*> ConstructionEntities(const TUniversalCADObject* aConstruction)
{
    std::vector<const E*> result;
    if (aConstruction != nullptr && aConstruction->Entities() != nullptr)
        for (const auto& e : *aConstruction->Entities())
            if (const auto* entity = dynamic_cast<const E*>(e.get()))
                result.push_back(entity);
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

// The texts of multi-line text entities without their font prefix.
inline QString PlainText(const cad::TMText_& aText)
{
    return aText.TextStr().section(QLatin1Char(';'), 1);
}

// One dimension construction: the measured points (the starts of its extension lines), the
// dimension line and the text.
struct Dimension
{
    int id;
    TPoint3D from, to;
    TPoint3D lineA, lineB;
    QString text;
};

inline std::vector<Dimension> Dimensions(const TBAGraphic& aGraphic)
{
    std::vector<Dimension> result;
    for (const TUniversalCADObject* construction :
         Constructions(app::testing::FindGroup(*aGraphic.Document(), QStringLiteral("Dimensions")))) {
        const auto lines = ConstructionEntities<cad::TLine_>(construction);
        const auto texts = ConstructionEntities<cad::TMText_>(construction);
        if (lines.size() < 3 || texts.empty())
            continue;
        result.push_back({construction->SortOrder(), lines[0]->P1(), lines[1]->P1(), lines[2]->P1(),
                          lines[2]->P2(), PlainText(*texts[0])});
    }
    return result;
}

inline std::vector<int> DimensionIds(const TBAGraphic& aGraphic)
{
    std::vector<int> ids;
    for (const Dimension& d : Dimensions(aGraphic))
        ids.push_back(d.id);
    return ids;
}

// A new beam strengthening position (its defaults) as the current one, and a drawing of it on the
// fixture's 800 x 600 panel. The screw is countersunk, 8 mm, 400 mm long.
class BAGraphicTest : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = project.Positions().NewBAPosition();
        project.SetCurrentPosition(position);
        screw.Init(&screwObject);
        article.Init(&articleObject);
        screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
        screw.SetDiameterOuterThread(8);
        screw.SetDiameterHead(15);
        article.SetLength(400);
        graphic = std::make_unique<TTestBAGraphic>(Panel());
    }

    void TearDown() override
    {
        graphic.reset();
        DrawingTest::TearDown();
    }

    // The current result: nA screws per row in the support region at spacing sA, nM in the middle
    // region at sM, r rows at spacing s90 with the edge distance e, the first screw aMD from the end.
    model::ba::TBAResult& SetResult(int nA, int nM, int r, double e = 60, double s90 = 0, double sA = 100,
                                    double sM = 200, double aMD = 50)
    {
        position->ClearResults();
        model::ba::TBAResult& result = *position->ResultList().NewResult(&screw, &article);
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

    void Show(TBAGraphicInput aInput, TBAGraphicView aView)
    {
        graphic->SetGraphicInput(aInput);
        graphic->ChangeView(aView);
    }

    const TUniversalCADObject* group(const char* aName) const
    {
        return app::testing::FindGroup(*graphic->Document(), QString::fromLatin1(aName));
    }

    model::TBAPosition* position = nullptr;
    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
    std::unique_ptr<TTestBAGraphic> graphic;
};

} // namespace modules::strengthening::testing
