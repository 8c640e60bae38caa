// What the reinforcement drawing tests share: a reader of the dimension constructions a drawing built
// into its document, and a screw of known size to lay out results with.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "app/tests/drawing_fixture.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/line.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"

#include <QString>

#include <vector>

namespace modules::reinforcement::testing {

using cad::TPoint3D;
using cad::TUniversalCADObject;

// One dimension construction: its id, the measured points, the dimension line and the text.
struct TDrawnDimension
{
    int id;
    TPoint3D from, to;
    TPoint3D lineA, lineB;
    QString text;
};

// The straight dimensions of the group "Dimensions" in the order drawn (an angle dimension has no
// three lines and is left out).
inline std::vector<TDrawnDimension> DimensionsOf(const app::TSkarvelGraphic& aGraphic)
{
    std::vector<TDrawnDimension> result;
    for (TUniversalCADObject* construction : app::testing::Constructions(
             app::testing::FindGroup(*aGraphic.Document(), QStringLiteral("Dimensions")))) {
        const auto lines = app::testing::EntitiesIn<cad::TLine_>(construction);
        const QStringList texts = app::testing::TextsIn(construction);
        if (lines.size() < 3 || texts.isEmpty())
            continue;
        result.push_back({construction->SortOrder(), lines[0]->P1(), lines[1]->P1(), lines[2]->P1(),
                          lines[2]->P2(), texts.first()});
    }
    return result;
}

inline std::vector<int> DimensionIdsOf(const app::TSkarvelGraphic& aGraphic)
{
    std::vector<int> ids;
    for (const TDrawnDimension& d : DimensionsOf(aGraphic))
        ids.push_back(d.id);
    return ids;
}

// A countersunk screw of 8 mm (head 15) and an article of aLength, catalogue records of the test.
struct TTestScrew
{
    explicit TTestScrew(double aLength)
    {
        screw.Init(&screwObject);
        article.Init(&articleObject);
        screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
        screw.SetDiameterOuterThread(8);
        screw.SetDiameterHead(15);
        article.SetLength(aLength);
    }
    TTestScrew(const TTestScrew&) = delete;
    TTestScrew& operator=(const TTestScrew&) = delete;

    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
};

} // namespace modules::reinforcement::testing
