// Window selection of entities.
#include "cad/document/cad_choose.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <algorithm>
#include <cmath>

namespace cad {

// Appends even when the entity is already listed and marks it chosen. Returns the new entry's
// index, so the first Add on an empty list returns 0.
int TCAD_ChooseList::Add(TCAD_Entity* Entity)
{
    FList.push_back(Entity);
    Entity->SetChoosed(true);
    return Count() - 1;
}

void TCAD_ChooseList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    // The chosen mark is cleared before the pointer leaves the list, so an entity's mark follows
    // its membership.
    FList[std::size_t(Index)]->SetChoosed(false);
    FList.erase(FList.begin() + Index);
}

void TCAD_ChooseList::SetItem(int Index, TCAD_Entity* Value)
{
    if (Index < 0 || Index >= Count())
        return;
    // The old entry is unmarked before Value is marked. SetItem(i, GetItem(i)) therefore leaves
    // that entity still marked.
    FList[std::size_t(Index)]->SetChoosed(false);
    FList[std::size_t(Index)] = Value;
    Value->SetChoosed(true);
}

TCAD_Entity* TCAD_ChooseList::GetItem(int Index) const
{
    // An out-of-range index gives nullptr rather than failing.
    return Index >= 0 && Index < Count() ? FList[std::size_t(Index)] : nullptr;
}

int TCAD_ChooseList::IndexOf(const TCAD_Entity* Entity) const
{
    // Linear search by pointer identity. The -1 for an absent entity is what lets Remove pass it
    // straight to Delete, which ignores it.
    const auto it = std::find(FList.begin(), FList.end(), Entity);
    return it != FList.end() ? int(it - FList.begin()) : -1;
}

void TCAD_ChooseList::Clear()
{
    // Runs through Delete from the last index down, so every entity is unmarked and each erase
    // removes the tail without shifting elements. The destructor relies on this.
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
}

void TCAD_ChooseList::NotifyChangeAllEntities()
{
    for (TCAD_Entity* e : FList)
        e->NotifyChange(e);
}

void TCAD_ChooseList::Move_AllEntities(const TPoint3D& Relativ)
{
    for (TCAD_Entity* e : FList)
        e->Move_(Relativ);
}

TCAD_Choose::TCAD_Choose(TCAD_Document* aDocument)
    : TCustomZoomRect(aDocument), FChooseSelection(std::make_unique<TCAD_ChooseList>())
{}

TCAD_Choose::~TCAD_Choose() = default;

void TCAD_Choose::ChooseCancel()
{
    // Only a window in progress has a band to end.
    if (FChoose_Status == csWindow_FROM || FChoose_Status == csWindow_TO)
        ChooseFenster_Stop();
    // Also covers csNothing and any other status, so a cancel always ends idle.
    FChoose_Status = csNothing;
}

void TCAD_Choose::ChooseFenster_Point(const TPoint3D& P1)
{
    // A two-click state machine. In csWindow_FROM it stores the first point, starts the rubber
    // band and moves to csWindow_TO. In csWindow_TO it selects and stops. In csNothing a point
    // does nothing.
    if (FChoose_Status == csWindow_FROM) {
        FP1 = P1;
        // Coordinates are rounded to the nearest pixel, e.g. 10.6 becomes 11.
        StartZoomrect(QPoint(int(std::lround(P1.x)), int(std::lround(P1.y))));
        FChoose_Status = csWindow_TO;
    } else if (FChoose_Status == csWindow_TO) {
        // A band of zero width or height selects nothing. With first (10,20) and second (10,50)
        // the x values match, so the band is only ended.
        if (P1.x != FP1.x && P1.y != FP1.y)
            ChooseFenster(QPoint(int(std::lround(FP1.x)), int(std::lround(FP1.y))),
                          QPoint(int(std::lround(P1.x)), int(std::lround(P1.y))));
        // Runs in both cases and returns to csNothing, so the next window needs
        // ChooseFenster_Start.
        ChooseFenster_Stop();
    }
}

void TCAD_Choose::ChooseFenster(const QPoint& P1, const QPoint& P2)
{
    TCAD_Document& doc = *FDocument;
    const TFangContextInfo context = doc.FangContext(FFangRectWidth);
    // The drag direction picks the mode. From (100,0) to (40,50) is leftward, so entities touching
    // the rectangle are taken; otherwise only those wholly inside.
    const bool rightToLeft = P2.x() < P1.x();
    const objectstore::TIntegerList& selected = doc.Fang()->SelectedConstr();
    // With no selected constructions, the whole floor hierarchy is searched and the previous
    // selection is replaced.
    if (selected.Count() == 0) {
        FChooseSelection->Clear();
        if (rightToLeft)
            doc.Floors()->FindEntities_TouchedRect(context, P1, P2, *FChooseSelection);
        else
            doc.Floors()->FindEntities_InsideRect(context, P1, P2, *FChooseSelection);
        return;
    }
    // Applies aStep to each selected id that resolves to an object, skipping ids that are not
    // found. Results are added to the existing selection without clearing it.
    const auto eachSelected = [&](auto aStep) {
        for (int i = 0; i < selected.Count(); ++i)
            if (TUniversalCADObject* o = doc.Floors()->SearchObjectByID(selected.Get(i), false))
                aStep(*o);
    };
    if (rightToLeft)
        eachSelected(
            [&](TUniversalCADObject& o) { o.FindEntities_TouchedRect(context, P1, P2, *FChooseSelection); });
    eachSelected(
        [&](TUniversalCADObject& o) { o.FindEntities_InsideRect(context, P1, P2, *FChooseSelection); });
}

void TCAD_Choose::ChooseFenster_Stop()
{
    FChoose_Status = csNothing;
    EndZoomrect();
    // Without a view only the status and the band change; with one, the view is reset and
    // repainted so the band disappears.
    if (TCAD_View* view = FDocument->CurrentView()) {
        view->SetViewStatus(vsNothing);
        view->Invalidate();
    }
}

bool TCAD_Choose::HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    // Only left clicks during a window are consumed; false lets the caller handle every other
    // click.
    if (Button != Qt::LeftButton || (FChoose_Status != csWindow_FROM && FChoose_Status != csWindow_TO))
        return false;
    ChooseFenster_Point(TPoint3D{double(X), double(Y), 0});
    return true;
}

bool TCAD_Choose::HandleMouseMove(Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    // Only between the first and second point does movement drag the band to the cursor.
    if (FChoose_Status != csWindow_TO)
        return false;
    PrepareZoomrect(QPoint(X, Y));
    return true;
}

bool TCAD_Choose::HandleMouseUp(Qt::MouseButton /*Button*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                                int /*Y*/)
{
    // Releasing a button never ends a window, because the second point comes from a mouse-down.
    return false;
}

} // namespace cad
