// Window selection of entities: the list of chosen entities and the rubber-band selection, inside
// for a left-to-right drag and touching for a right-to-left one.
#pragma once

#include "cad/document/custom_zoom_rect.h"

#include <QPoint>

#include <memory>
#include <vector>

namespace cad {

class TCAD_Entity;

// An ordered list of entities that it does not own; every entity in it is marked chosen.
class TCAD_ChooseList
{
public:
    TCAD_ChooseList() = default;
    ~TCAD_ChooseList() { Clear(); }
    TCAD_ChooseList(const TCAD_ChooseList&) = delete;
    TCAD_ChooseList& operator=(const TCAD_ChooseList&) = delete;

    int Add(TCAD_Entity* Entity);
    // Out of range: ignored.
    void Delete(int Index);
    void Remove(TCAD_Entity* Entity) { Delete(IndexOf(Entity)); }
    void SetItem(int Index, TCAD_Entity* Value);
    TCAD_Entity* GetItem(int Index) const;
    int IndexOf(const TCAD_Entity* Entity) const;
    int Count() const { return int(FList.size()); }
    void Clear();
    void NotifyChangeAllEntities();
    void Move_AllEntities(const TPoint3D& Relativ);

private:
    std::vector<TCAD_Entity*> FList;
};

enum TCADChoose_Status : std::uint8_t
{
    csNothing,
    csWindow_FROM,
    csWindow_TO
};

class TCAD_Choose : public TCustomZoomRect
{
public:
    explicit TCAD_Choose(TCAD_Document* aDocument);
    ~TCAD_Choose() override;

    TCADChoose_Status ChooseStatus() const { return FChoose_Status; }
    TCAD_ChooseList& ChooseSelection() const { return *FChooseSelection; }

    void ChooseFenster_Start() { FChoose_Status = csWindow_FROM; }
    void ChooseCancel();
    void ChooseObject_Stop() { FChoose_Status = csNothing; }
    void DoNoSelection() { FChooseSelection->Clear(); }
    // The first point starts the band; the second, when it differs in x and in y, selects.
    void ChooseFenster_Point(const TPoint3D& P1);
    void ChooseFenster(const QPoint& P1, const QPoint& P2);
    void ChooseFenster_Stop();

    // True when the event was handled.
    bool HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

private:
    TCADChoose_Status FChoose_Status = csNothing;
    std::unique_ptr<TCAD_ChooseList> FChooseSelection;
    bool FChoosed_flag = false;
};

} // namespace cad
