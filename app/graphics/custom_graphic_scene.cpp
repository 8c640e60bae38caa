// The graphic base: highlights, construction queries, layer groups and the entity operations.
#include "app/graphics/custom_graphic.h"

#include "app/graphics/text_placer.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/line.h"
#include "cad/entities/text.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <algorithm>

namespace app {

using cad::TPoint3D;
using cad::TUniversalCADObject;

namespace {
constexpr TPoint3D cZAxis{0, 0, 1};
} // namespace

// ---- highlight

void TCustomGraphic::Select(const std::vector<std::int32_t>& aIds)
{
    // Select replaces the document's selected-construction list as a whole: an empty aIds leaves
    // nothing selected, and each id is added as given, duplicates included.
    objectstore::TIntegerList& selection = FCadDocument->Fang()->SelectedConstr();
    selection.Clear();
    for (std::int32_t id : aIds)
        selection.NewItem(id);
    Invalidate();
}

void TCustomGraphic::ClearHighlight(bool aIncludingChoosed)
{
    FCadDocument->Fang()->SelectedConstr().Clear();
    if (aIncludingChoosed) {
        // With aIncludingChoosed, every object on every floor is visited, not only the current
        // floor, and all of its entities are unchosen.
        FCadDocument->Floors()->ForEachObject([](TUniversalCADObject& o) {
            // Objects without an entity list, or with an empty one, are skipped so that ChooseAll
            // is never called through a null list.
            if (o.Entities() != nullptr && o.Entities()->Count() > 0)
                o.Entities()->ChooseAll(false);
            return true;
        });
    }
    Invalidate();
}

void TCustomGraphic::HighlightConstruction(TUniversalCADObject* aConstruction)
{
    // A null construction clears the selection rather than leaving the old one on screen.
    Select(aConstruction != nullptr ? std::vector<std::int32_t>{aConstruction->ID()}
                                    : std::vector<std::int32_t>{});
}

// Searches two levels only: the groups of the current floor and their direct children. It returns
// the first child, in list order, that aMatch accepts. It returns null when there is no current
// floor or child list. A match that always returns false makes it visit every child, so it also
// serves as a visitor.
template <class Match> TUniversalCADObject* TCustomGraphic::FindInGroups(Match aMatch) const
{
    const TUniversalCADObject* floor = FCadDocument->CurrentFloor();
    if (floor == nullptr || floor->ChildList() == nullptr)
        return nullptr;
    for (const auto& group : *floor->ChildList()) {
        if (group->ChildList() == nullptr)
            continue;
        for (const auto& child : *group->ChildList())
            if (aMatch(*child))
                return child.get();
    }
    return nullptr;
}

void TCustomGraphic::HighlightConstruction(const QString& aName)
{
    // A name that no group holds leaves the selection on screen as it is.
    if (TUniversalCADObject* found =
            FindInGroups([&](const TUniversalCADObject& o) { return o.Name() == aName; }))
        HighlightConstruction(found);
}

void TCustomGraphic::HighlightConstruction(int aSortOrder)
{
    // If several constructions share the sort order, only the first one found in the current
    // floor's groups is highlighted.
    if (TUniversalCADObject* found =
            FindInGroups([&](const TUniversalCADObject& o) { return o.SortOrder() == aSortOrder; }))
        HighlightConstruction(found);
}

// Unlike the single-name overload, this searches all floors through SearchObjectByName. Names that
// are not found are skipped, so if neither name is found the selection is cleared.
void TCustomGraphic::HighlightConstruction(const QString& aName1, const QString& aName2)
{
    std::vector<std::int32_t> ids;
    for (const QString& name : {aName1, aName2})
        if (const TUniversalCADObject* o = FCadDocument->Floors()->SearchObjectByName(name, false, false))
            ids.push_back(o->ID());
    Select(ids);
}

void TCustomGraphic::HighlightConstruction(int aSortOrder1, int aSortOrder2)
{
    std::vector<std::int32_t> ids;
    // The lambda returns false so that FindInGroups runs through every child. This collects every
    // construction on the current floor that has either sort order, which may be more than two.
    FindInGroups([&](const TUniversalCADObject& o) {
        if (o.SortOrder() == aSortOrder1 || o.SortOrder() == aSortOrder2)
            ids.push_back(o.ID());
        return false;
    });
    Select(ids);
}

void TCustomGraphic::HighlightGroup(const QString& aName)
{
    const TUniversalCADObject* floor = FCadDocument->CurrentFloor();
    // Without a current floor the selection stays as it is. A name that no group holds reaches
    // HighlightGroup(nullptr) and so clears the selection.
    if (floor != nullptr && floor->ChildList() != nullptr)
        HighlightGroup(floor->ChildList()->SearchObjectByName(aName, true, false));
}

void TCustomGraphic::HighlightGroup(int aSortOrder)
{
    const TUniversalCADObject* floor = FCadDocument->CurrentFloor();
    if (floor != nullptr && floor->ChildList() != nullptr)
        HighlightGroup(floor->ChildList()->SearchObjectBySortOrder(aSortOrder, true));
}

// Selects the group's direct children, not the group object itself. A null group or a group
// without children clears the selection.
void TCustomGraphic::HighlightGroup(TUniversalCADObject* aGroup)
{
    std::vector<std::int32_t> ids;
    if (aGroup != nullptr && aGroup->ChildList() != nullptr)
        for (const auto& child : *aGroup->ChildList())
            ids.push_back(child->ID());
    Select(ids);
}

// ---- queries and layer groups

TUniversalCADObject* TCustomGraphic::GetConstruction(int aConstructionSortOrder, const void* aData,
                                                     TUniversalCADObject* aGroup) const
{
    const auto matches = [&](const TUniversalCADObject& o) {
        // Data is compared by address, so a match needs the very same object pointer, not equal
        // contents.
        return o.SortOrder() == aConstructionSortOrder && o.Data() == aData;
    };
    // Without a group, all groups of the current floor are searched. With a group, only that
    // group's direct children are searched.
    if (aGroup == nullptr)
        return FindInGroups(matches);
    if (aGroup->ChildList() != nullptr)
        for (const auto& child : *aGroup->ChildList())
            if (matches(*child))
                return child.get();
    return nullptr;
}

// Returns null without a current floor. Sort order and shell flag are overwritten on both paths,
// so a reused group takes the new values.
TUniversalCADObject* TCustomGraphic::GetOrCreateGroup(const QString& aName, int aSortOrder, bool aShellFang)
{
    TUniversalCADObject* floor = FCadDocument->CurrentFloor();
    if (floor == nullptr)
        return nullptr;
    cad::TUniversalCADList& groups = *floor->PrepareChildList();
    TUniversalCADObject* group = nullptr;
    if (const int index = groups.IndexOfName(aName); index >= 0) {
        group = groups.Items(index);
        // A reused group loses all its earlier constructions. Only this path sets the current
        // group and resets the current construction.
        group->PrepareChildList()->Clear();
        FCadDocument->SetCurrentGroup(group);
        // The caller adds a construction before drawing into the group.
        FCadDocument->SetCurrentConstruction(nullptr);
    } else {
        group = groups.NewGroup(aName);
    }
    group->SetSortOrder(aSortOrder);
    group->SetShellFang(aShellFang);
    return group;
}

// ---- entities

namespace {
// Returns null without a current construction, leaving the colour index untouched. Otherwise the
// const_cast lets it set the document's current colour index, narrowed to 16 bits, before
// returning the list the caller adds to.
cad::TCAD_EntityList* CurrentEntities(const cad::TCAD_Document& aDocument, int aColorIndex)
{
    TUniversalCADObject* construction = aDocument.CurrentConstruction();
    if (construction == nullptr)
        return nullptr;
    const_cast<cad::TCAD_Document&>(aDocument).SetCurrentColIndex(std::int16_t(aColorIndex));
    return construction->PrepareEntityList();
}
} // namespace

// Every coordinate is multiplied by GetScaleFactor, and f itself is passed to AddLine as well. For
// example, f = 2 turns a start of (1, 0, 0) into (2, 0, 0). The same scaled ends are registered
// with the text placer under the current construction. The line weight is narrowed to 8 bits.
cad::TLine_* TCustomGraphic::AddLineEntity(int aColorIndex, const TPoint3D& aStart, const TPoint3D& aEnd,
                                           int aLineWeight)
{
    cad::TCAD_EntityList* entities = CurrentEntities(*FCadDocument, aColorIndex);
    if (entities == nullptr)
        return nullptr;
    const double f = GetScaleFactor();
    cad::TLine_* line =
        entities->AddLine(std::uint8_t(aLineWeight), f, 0, cZAxis, 0, aStart.Scale(f), aEnd.Scale(f));
    line->EnableLightning(false);
    FTextPlacer->AddLine(aStart.Scale(f), aEnd.Scale(f), FCadDocument->CurrentConstruction());
    return line;
}

cad::TCircle_* TCustomGraphic::AddCircleEntity(const TPoint3D& aExtrusion, int aColorIndex,
                                               const TPoint3D& aCenter, double aRadius, double aThickness,
                                               int aSegments)
{
    cad::TCAD_EntityList* entities = CurrentEntities(*FCadDocument, aColorIndex);
    if (entities == nullptr)
        return nullptr;
    const double f = GetScaleFactor();
    // Radius and thickness are scaled along with the centre. Unlike lines and texts, circles are
    // not registered with the text placer.
    cad::TCircle_* circle =
        entities->AddCircle(1, f, 0, aExtrusion, aThickness * f, 0, aCenter.Scale(f), aRadius * f);
    // Clamping keeps the 8-bit cast from wrapping. For example, 300 becomes 255 and -4 becomes 0.
    circle->SetSegments(std::uint8_t(std::clamp(aSegments, 0, 255)));
    return circle;
}

cad::TArrow_* TCustomGraphic::AddArrowEntity(const TPoint3D& aExtrusion, int aColorIndex,
                                             const TPoint3D& aPosition, double aRadiusShaft,
                                             double aRadiusTip, double aLengthShaft, double aLengthTip,
                                             int aSegments, const QString& aBrush)
{
    cad::TCAD_EntityList* entities = CurrentEntities(*FCadDocument, aColorIndex);
    if (entities == nullptr)
        return nullptr;
    const double f = GetScaleFactor();
    // AddArrow takes the tip length before the shaft length, the reverse of this method's
    // parameter order. Both radii and both lengths are scaled.
    cad::TArrow_* arrow = entities->AddArrow(1, f, 0, aExtrusion, aSegments, aRadiusShaft * f, aRadiusTip * f,
                                             aLengthTip * f, aLengthShaft * f, aPosition.Scale(f));
    // An empty brush name leaves the arrow's default brush in place.
    if (!aBrush.isEmpty())
        arrow->SetPrivateBrush(aBrush);
    return arrow;
}

cad::TMText_* TCustomGraphic::AddTextEntity(const TPoint3D& aExtrusion, int aColorIndex,
                                            const TPoint3D& aPosition, const QString& aText, double aHeight,
                                            int aAttachment, double aRotation)
{
    cad::TCAD_EntityList* entities = CurrentEntities(*FCadDocument, aColorIndex);
    if (entities == nullptr)
        return nullptr;
    const double f = GetScaleFactor();
    // The anchor is scaled once and passed twice. Rotation is not scaled, while height is.
    const TPoint3D p = aPosition.Scale(f);
    cad::TMText_* text =
        entities->AddMText(1, f, 0, aExtrusion, 0, aRotation, p, p, TextFontPrefix() + aText, QString(),
                           aHeight * f, 1000, 1.0, 1.0, 1.0, 0, std::uint8_t(aAttachment), 0, 0);
    text->EnableLightning(false);
    // Dimension and load texts stay whole in front of the solids they stand on.
    text->SetInFront(true);
    // Registers the text with the placer so that its position can later be adjusted against the
    // lines and obstacles added under the same construction.
    FTextPlacer->AddText(text, FCadDocument->CurrentConstruction());
    return text;
}

void TCustomGraphic::SetTextLine(const cad::TMText_* aText, const TPoint3D& A, const TPoint3D& B)
{
    const double f = GetScaleFactor();
    // Same scaling as SetDimensionLine; the only difference is the final flag, which that method
    // passes as true.
    FTextPlacer->SetTextLine(aText, A.Scale(f), B.Scale(f));
}

void TCustomGraphic::SetDimensionLine(const cad::TMText_* aText, const TPoint3D& A, const TPoint3D& B)
{
    const double f = GetScaleFactor();
    FTextPlacer->SetTextLine(aText, A.Scale(f), B.Scale(f), true);
}

// Registers a line as a text obstacle without drawing anything.
void TCustomGraphic::AddTextLineObstacle(const TPoint3D& aFrom, const TPoint3D& aTo)
{
    const double f = GetScaleFactor();
    FTextPlacer->AddLine(aFrom.Scale(f), aTo.Scale(f), FCadDocument->CurrentConstruction());
}

void TCustomGraphic::AddTextObstacle(const TPoint3D& aFrom, const TPoint3D& aTo, double aRadius)
{
    const double f = GetScaleFactor();
    // The radius is scaled too, so the obstacle keeps its size relative to the scaled ends.
    FTextPlacer->AddObstacle(aFrom.Scale(f), aTo.Scale(f), aRadius * f, FCadDocument->CurrentConstruction());
}

} // namespace app
