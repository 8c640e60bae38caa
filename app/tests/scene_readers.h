// Test support of the module drawings: readers of the constructions, texts, dimensions and fasteners a
// graphic built into its document, a point comparison, the language of a scope, and catalogue records made up
// for a test.
#pragma once

#include "app/graphics/coordinate_axes.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/tests/drawing_fixture.h"
#include "cad/document/cad_document.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/line.h"
#include "cad/entities/text.h"
#include "core/objectstore/universal_object.h"
#include "model/get_resources.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace app::testing {

// The colour an entity is drawn in: its entry of the document's colour table, else the fixed colour of
// its index.
inline QColor DrawnColor(const cad::TCAD_Entity& aEntity)
{
    const cad::TColor c = aEntity.EntityGLColor() != nullptr
                              ? aEntity.EntityGLColor()->AsWinColor()
                              : cad::TKRVCADColors::StandardColor(aEntity.ColIndex());
    // A platform colour value: red in the low byte.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The constructions of the group, without its standard construction.
inline std::vector<cad::TUniversalCADObject*> Constructions(const cad::TUniversalCADObject* aGroup)
{
    std::vector<cad::TUniversalCADObject*> result;
    if (aGroup == nullptr || aGroup->ChildList() == nullptr)
        return result;
    for (const auto& c : *aGroup->ChildList())
        if (!c->Status_StandardObject())
            result.push_back(c.get());
    return result;
}

inline QStringList Names(const cad::TUniversalCADObject* aGroup)
{
    QStringList names;
    for (const cad::TUniversalCADObject* c : Constructions(aGroup))
        names << c->Name();
    return names;
}

// The first construction of that name; null when there is none.
inline cad::TUniversalCADObject* Named(const cad::TUniversalCADObject* aGroup, const QString& aName)
{
    for (cad::TUniversalCADObject* c : Constructions(aGroup))
        if (c->Name() == aName)
            return c;
    return nullptr;
}

// The entities of one construction of that kind, in order.
template <class TEntity> std::vector<const TEntity*> EntitiesIn(const cad::TUniversalCADObject* aConstruction)
{
    std::vector<const TEntity*> result;
    if (aConstruction != nullptr && aConstruction->Entities() != nullptr)
        for (const auto& e : *aConstruction->Entities())
            if (const auto* entity = dynamic_cast<const TEntity*>(e.get()))
                result.push_back(entity);
    return result;
}

// The texts of a construction without their font prefix.
inline QStringList TextsIn(const cad::TUniversalCADObject* aConstruction)
{
    QStringList texts;
    for (const cad::TMText_* text : EntitiesIn<cad::TMText_>(aConstruction))
        texts << text->TextStr().section(QLatin1Char(';'), 1);
    return texts;
}

// A dimension draws its extension lines first: from P1 and from P2.
inline std::pair<cad::TPoint3D, cad::TPoint3D> Measured(const cad::TUniversalCADObject* aConstruction)
{
    const auto lines = EntitiesIn<cad::TLine_>(aConstruction);
    if (lines.size() < 2)
        return {};
    return {lines[0]->P1(), lines[1]->P1()};
}

// One dimension construction of a group: its id (sort order), the measured points, the dimension
// line and the text.
struct TDrawnDimension
{
    int id;
    cad::TPoint3D from, to;
    cad::TPoint3D lineA, lineB;
    QString text;
};

// The dimensions of the group in order: constructions with two extension lines, the dimension line
// and a text.
inline std::vector<TDrawnDimension> DimensionsOf(const cad::TUniversalCADObject* aGroup)
{
    std::vector<TDrawnDimension> result;
    for (cad::TUniversalCADObject* construction : Constructions(aGroup)) {
        const auto lines = EntitiesIn<cad::TLine_>(construction);
        const QStringList texts = TextsIn(construction);
        if (lines.size() < 3 || texts.isEmpty())
            continue;
        result.push_back({construction->SortOrder(), lines[0]->P1(), lines[1]->P1(), lines[2]->P1(),
                          lines[2]->P2(), texts.first()});
    }
    return result;
}

inline ::testing::AssertionResult Near(const cad::TPoint3D& a, const cad::TPoint3D& b,
                                       double aTolerance = 1e-9)
{
    if (a.Distance(b) <= aTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// A drawn fastener: where its head meets the member, its direction and the radius of its head.
struct TDrawnFastener
{
    cad::TPoint3D at, direction;
    double headRadius;
};

// Every fastener is three bodies, the head first (a cone or a short cylinder at the surface).
inline std::vector<TDrawnFastener> FastenersIn(const std::vector<const cad::TCAD_Entity*>& entities)
{
    std::vector<TDrawnFastener> result;
    for (std::size_t i = 0; i < entities.size(); i += 3) {
        const auto* head = dynamic_cast<const cad::TQuadricPoint_*>(entities[i]);
        if (head == nullptr) {
            ADD_FAILURE() << "entity " << i << " is no head";
            break;
        }
        const cad::TPoint3D axis = head->Extrusion();
        double radius = 0;
        if (const auto* cone = dynamic_cast<const cad::TArrow_*>(head))
            radius = cone->RadiusSpitze();
        else if (const auto* cylinder = dynamic_cast<const cad::TCircle_*>(head))
            radius = cylinder->Radius();
        result.push_back({head->P1().FromOcsToWcs(axis), axis, radius});
    }
    return result;
}

inline std::vector<TDrawnFastener> FastenersOf(const cad::TUniversalCADObject* aGroup)
{
    return FastenersIn(EntitiesOf(aGroup));
}

// The language of the texts for a scope.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(std::int32_t aLanguage)
    {
        model::GetLanguageText(0);
        saved = model::GlobalResources->LanguageID();
        model::GlobalResources->SetLanguageID(aLanguage);
    }
    ~ScopedLanguage() { model::GlobalResources->SetLanguageID(saved); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::int32_t saved = 0;
};

// A catalogue record on an object of its own.
template <class TRecord> struct TTestRecord
{
    TTestRecord(std::int32_t aId) : object(aId, 0, 0, 0, 0, QString(), nullptr) { record.Init(&object); }
    objectstore::TUniversalObject object;
    TRecord record;
};

// The colours of the coordinate axes' arrows as the axes drew them, x, y, z; none without axes.
inline std::vector<int> AxisArrowColours(const TSkarvelGraphic& aGraphic)
{
    std::vector<int> colours;
    if (const TCoordinateAxes* axes = aGraphic.CoordinateAxes())
        axes->CadDocument().Floors()->ForEachObject([&colours](cad::TUniversalCADObject& o) {
            if (o.Entities() != nullptr)
                for (const auto& e : *o.Entities())
                    if (const auto* arrow = dynamic_cast<const cad::TArrow_*>(e.get()))
                        colours.push_back(arrow->ColIndex());
            return true;
        });
    return colours;
}

} // namespace app::testing
