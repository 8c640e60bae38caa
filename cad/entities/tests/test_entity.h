// A small entity kind of the tests: a segment between two world points, with snaps at its ends,
// its own XML values and a count of live instances to catch leaks.
#pragma once

#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_kinds.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/xml_values.h"

#include <algorithm>
#include <memory>

namespace cad::test {

// Kind codes no real kind uses: one that NewItem makes and one left to its factory.
constexpr std::uint8_t cTestKind = 200;
// RegisterTestKinds registers this kind with false as the second value, cTestKind with true.
constexpr std::uint8_t cFactoryOnlyTestKind = 201;

class TTestSegment_ : public TCAD_Entity
{
public:
    // Counts constructions minus destructions over every instance, so a test can check that it
    // returns to its earlier value.
    static inline int Alive = 0;

    // Both points default to the origin; the base receives fixed values except the list and the
    // kind.
    TTestSegment_(TCAD_EntityList* aList, std::uint8_t aKind, const TPoint3D& aP1 = {},
                  const TPoint3D& aP2 = {})
        : TCAD_Entity(1, 1, true, cZAxis, 0, 0, 0, 0, aList, aKind, QString()), FP1(aP1), FP2(aP2)
    {
        ++Alive;
    }
    ~TTestSegment_() override { --Alive; }

    const TPoint3D& P1() const { return FP1; }
    const TPoint3D& P2() const { return FP2; }
    void SetPoints(const TPoint3D& aP1, const TPoint3D& aP2)
    {
        FP1 = aP1;
        FP2 = aP2;
        // NotifyChange runs once, after both points are set.
        NotifyChange(this);
    }

    void RebuildExtents() override
    {
        // Both ends are mapped through GetOCS_WCS before widening, so the extents are in world
        // coordinates; the dirty flag is cleared afterwards.
        WidenExtents(FP1.Transform(GetOCS_WCS()));
        WidenExtents(FP2.Transform(GetOCS_WCS()));
        SetEntityOption(eoExtentsDirty, false);
    }
    void Assign(const TGLKRVSceneObject& Source) override
    {
        TCAD_Entity::Assign(Source);
        // When the source is another kind, only the base part is copied and the points stay as
        // they were.
        if (const auto* s = dynamic_cast<const TTestSegment_*>(&Source)) {
            FP1 = s->FP1;
            FP2 = s->FP2;
        }
    }
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override
    {
        QPoint r1, r2;
        FangSquare(P_, FCI, r1, r2);
        // Nothing is recorded unless the snap square around the mouse touches the segment.
        if (!IsTouchRect3D(FCI, r1, r2))
            return;
        AddAsCandidate(FCI, Fangresult);
        // The entity becomes a candidate even when end point snapping is off.
        if (!IsSnapModeOn(osEndPoint))
            return;
        for (const TPoint3D& p : {FP1, FP2})
            if (Check_closest_vertex(FCI.map_fn(p, FCI.OCS), P_, Fangresult, osEndPoint, p))
                Fangresult.Entity = this;
    }
    bool IsInsideRect3D(const TFangContextInfo& FCI, const QPoint& R1, const QPoint& R2) override
    {
        // Inside needs both ends in the window; touching, below, needs only one, so a window that
        // crosses only the middle of the segment neither holds nor touches it.
        return inRect(FCI.map_fn(FP1, FCI.OCS), R1, R2) && inRect(FCI.map_fn(FP2, FCI.OCS), R1, R2);
    }
    bool IsTouchRect3D(const TFangContextInfo& FCI, const QPoint& R1, const QPoint& R2) override
    {
        return inRect(FCI.map_fn(FP1, FCI.OCS), R1, R2) || inRect(FCI.map_fn(FP2, FCI.OCS), R1, R2);
    }
    int SortOrder() const override { return FSortOrder; }
    void SetSortOrder(int v) { FSortOrder = v; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override
    {
        XMLWritePoint3D(FP1, aNode, QStringLiteral("FP1"));
        XMLWritePoint3D(FP2, aNode, QStringLiteral("FP2"));
    }
    // A missing FP1 or FP2 child keeps the current point; loading always reports success.
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override
    {
        if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP1")))
            FP1 = XMLReadPoint3D(c);
        if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP2")))
            FP2 = XMLReadPoint3D(c);
        return true;
    }

private:
    // The corners may come in any order; points on the border count as in.
    static bool inRect(const QPoint& p, const QPoint& a, const QPoint& b)
    {
        return std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x()) &&
               std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
    }

    TPoint3D FP1;
    TPoint3D FP2;
    int FSortOrder = 20;
};

inline std::unique_ptr<TCAD_Entity> NewTestSegment(TCAD_EntityList* aList)
{
    return std::make_unique<TTestSegment_>(aList, cTestKind);
}
inline std::unique_ptr<TCAD_Entity> NewFactoryOnlyTestSegment(TCAD_EntityList* aList)
{
    return std::make_unique<TTestSegment_>(aList, cFactoryOnlyTestKind);
}

// Registers both test kinds (idempotent).
inline void RegisterTestKinds()
{
    RegisterEntityKind(cTestKind, {&NewTestSegment, true});
    RegisterEntityKind(cFactoryOnlyTestKind, {&NewFactoryOnlyTestSegment, false});
}

// Appends a test segment the way a factory does and returns it.
inline TTestSegment_* AddTestSegment(TCAD_EntityList& aList, const TPoint3D& aP1, const TPoint3D& aP2,
                                     std::uint8_t aKind = cTestKind)
{
    auto e = std::make_unique<TTestSegment_>(&aList, aKind, aP1, aP2);
    // The pointer is taken before the move, because e is empty afterwards and the list owns the
    // segment.
    TTestSegment_* raw = e.get();
    aList.AddEntity(std::move(e));
    return raw;
}

// A drawing-to-screen mapping for the tests: one unit is one pixel, y turned downwards.
inline QPoint UnitScreen(const TPoint3D& P, pMatrix OCS)
{
    // Without an OCS the point is used as it stands; (3.6, 2.4) rounds to the screen point (4,
    // -2).
    const TPoint3D w = OCS != nullptr ? P.Transform(*OCS) : P;
    return QPoint(int(std::lround(w.x)), int(std::lround(-w.y)));
}

} // namespace cad::test
