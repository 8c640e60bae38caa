// The document's snap and construction-selection object.
#include "cad/document/cad_fang.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cad {

namespace {
QPoint Rounded(const TPoint3D& p)
{
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

bool IsFloor(std::uint8_t t)
{
    return t == cTypFloor || t == cTypOldFloor;
}
bool IsGroup(std::uint8_t t)
{
    return t == cTypGroup || t == cTypOldGroup;
}
bool IsConstruction(std::uint8_t t)
{
    return t == cTypConstruction || t == cTypOldConstruction;
}

TUniversalCADObject* FirstChild(const TUniversalCADObject* o)
{
    return o != nullptr && o->ChildList() != nullptr && o->ChildList()->Count() > 0 ? o->ChildList()->Items(0)
                                                                                    : nullptr;
}
} // namespace

TCAD_Fang::TCAD_Fang(TCAD_Document* aDocument)
    : TCustomZoomRect(aDocument), FSelectedConstr(std::make_unique<objectstore::TIntegerList>()),
      FHighlightedConstr(std::make_unique<objectstore::TIntegerList>()),
      FSelectionPrioryList(std::make_unique<objectstore::TIntegerList>()),
      FFangTimer(std::make_unique<QTimer>())
{
    FFangTimer->setSingleShot(true);
    FFangTimer->setInterval(200);
    QObject::connect(FFangTimer.get(), &QTimer::timeout, [this] { FangTimerTick(); });
    WatchIdList(*FSelectedConstr);
    WatchIdList(*FHighlightedConstr);
}

TCAD_Fang::~TCAD_Fang()
{
    FFangTimer->stop();
    FSelectedConstr->OnChange = nullptr;
    FHighlightedConstr->OnChange = nullptr;
}

void TCAD_Fang::WatchIdList(objectstore::TIntegerList& aList)
{
    // An id that comes or goes makes its object's entities rebuild their look; any change repaints.
    const auto notify = [this](std::int32_t id) {
        if (FDocument != nullptr && FDocument->Floors() != nullptr)
            if (TUniversalCADObject* o = FDocument->Floors()->SearchObjectByID(id, false))
                o->NotifyEntityLists();
    };
    aList.OnChange = [this](objectstore::TIntegerList*) {
        if (FDocument != nullptr)
            FDocument->Draw();
    };
    aList.OnNewItem = [notify](objectstore::TIntegerList* list, int index) { notify(list->Get(index)); };
    aList.OnDeleting = [notify](objectstore::TIntegerList* list, int index, bool&) {
        notify(list->Get(index));
    };
}

void TCAD_Fang::SetSearchType(TCADSearch_Type Value)
{
    if (FSearchType == Value)
        return;
    FSearchType = Value;
    if (Value == ftEntities)
        DoSelectionConstrCancel();
}

void TCAD_Fang::DoSelectionConstrCancel()
{
    FSelectedConstr->Clear();
}

// ---- point input and snapping

void TCAD_Fang::DrawStart()
{
    FFangState = fsExpectPoint;
    FPunktGefangen = false;
    FCurrentDrawEntity = nullptr;
    FFangTimer->start();
}

void TCAD_Fang::DrawStop()
{
    FCurrentDrawEntity = nullptr;
    FPunktGefangen = false;
    FFangTimer->stop();
    FFangState = fsNothing;
}

void TCAD_Fang::FangCancel()
{
    if (FDocument != nullptr && FDocument->OnAbortFang)
        FDocument->OnAbortFang();
    ResetFang();
}

void TCAD_Fang::FangMouseMove(int Maus_X, int Maus_Y)
{
    FMausX = Maus_X;
    FMausY = Maus_Y;
    if (FDocument != nullptr && FDocument->Globals()->OSMode() > 0) {
        FFangTimer->stop();
        FFangTimer->start();
    }
}

void TCAD_Fang::FangTimerTick()
{
    FFangTimer->stop();
    if (FPunktGefangen) {
        FDocument->Draw();
        FPunktGefangen = false;
    }
    TFangResult result;
    TFangContextInfo context = FDocument->FangContext(FFangRectWidth);
    context.ExcludeEntity = FCurrentDrawEntity;
    const QPoint mouse(FMausX, FMausY);
    FDocument->Floors()->PunktFang(mouse, context, result, false);
    if (!result.EntityList.empty() && (FDocument->Globals()->OSMode() & osIntersection) != 0) {
        TCADEntityComparer::Sort(result.EntityList);
        // Members of blocks do not take part: their placement is their block reference's.
        std::erase_if(result.EntityList, [](const TCAD_Entity* e) {
            return e->ParentEntityList() != nullptr && e->ParentEntityList()->ListType() == eltBlock;
        });
        for (int i = 0; i < int(result.EntityList.size()); ++i)
            if (result.EntityList[std::size_t(i)]->IsIntersection(mouse, i, context, result))
                break;
    }
    result.EntityList.clear();
    if (result.Entity == nullptr)
        return;
    FPunktGefangen = true;
    FFangPunkt = result.closest_vertex;
    FFangTag = result.OsModeFlag;
    if (OnFangPoint)
        OnFangPoint(FFangPunkt, ofsMove);
    FDocument->Draw();
}

TPoint3D TCAD_Fang::PointUnderMouse() const
{
    TCAD_View* view = FDocument->CurrentView();
    if (view == nullptr || view->ClientAreaCamera() == nullptr)
        return {};
    if (view->ClientAreaCamera()->CameraStyle() == csPerspective) {
        const int height = view->ClientAreaGL()->Buffer().Height();
        return view->Screen_to_CAD3D(QPoint(FMausX, height - FMausY), TPoint3D{0, 0, 0}, TPoint3D{0, 0, 1});
    }
    const Matrix ocs = view->GetCurrentOCS();
    return view->Screen_to_CAD3D(QPoint(FMausX, FMausY), &ocs);
}

// ---- construction picks

objectstore::TIntegerList* TCAD_Fang::SearchForConstr_FromCAD(bool DeleteOldSelection, const QPoint& P_)
{
    objectstore::TIntegerList& selection = *FSelectedConstr;
    objectstore::TIntegerList before;
    before.Assign(&selection);
    selection.Clear();
    const int half = FFangRectWidth / 2;
    const TFangContextInfo context = FDocument->FangContext(FFangRectWidth);
    FDocument->Floors()->SearchConstruction_FromCAD3D(P_, context, QPoint(P_.x() - half, P_.y() - half),
                                                      QPoint(P_.x() + half, P_.y() + half), selection);
    if (!DeleteOldSelection) {
        // Ctrl toggles: what was selected and is hit now goes, what was selected and is not hit stays.
        objectstore::TIntegerList hit;
        hit.Assign(&selection);
        for (int i = 0; i < before.Count(); ++i) {
            const std::int32_t id = before.Get(i);
            if (hit.IndexOfNumber(id) >= 0)
                selection.Remove(id);
            else
                selection.NewItem(id);
        }
    }
    objectstore::TIntegerList* result = &selection;
    if (FSelectionPrioryList->Count() == 0) {
        if (DrawAfterSearchForConstruction)
            MakeGrayAndHighlight(true, true);
        else if (OnConstructionsSelected)
            OnConstructionsSelected();
    } else {
        bool matched = false;
        for (int p = 0; p < FSelectionPrioryList->Count() && !matched; ++p) {
            const std::int32_t priority = FSelectionPrioryList->Get(p);
            for (int i = selection.Count() - 1; i >= 0 && !matched; --i) {
                const std::int32_t id = selection.Get(i);
                const TUniversalCADObject* o = FDocument->Floors()->SearchObjectByID(id, false);
                if (o == nullptr || o->ParentID() != priority)
                    continue;
                matched = true;
                if (DeleteOldSelection) {
                    selection.Clear();
                    selection.NewItem(id);
                } else {
                    for (int j = i - 1; j >= 0; --j) {
                        const TUniversalCADObject* other =
                            FDocument->Floors()->SearchObjectByID(selection.Get(j), false);
                        if (other == nullptr || other->ParentID() != priority)
                            selection.Delete(j);
                    }
                }
            }
        }
        if (matched) {
            if (OnConstructionsSelected)
                OnConstructionsSelected();
        } else {
            MakeGrayAndHighlight(true, true);
            result = nullptr;
        }
    }
    if (before.Count() > 0 && selection.Count() == 0)
        FDocument->Draw();
    return result;
}

void TCAD_Fang::MakeGrayAndHighlight(bool DatabaseSearch, bool dozoom)
{
    const bool any = FSelectedConstr->Count() > 0;
    if (any && dozoom) {
        if (FDocument->Zoom()->ZoomDetailAvailable())
            FDocument->Zoom()->Zoom_Selected(*FSelectedConstr, true);
        else
            FDocument->Draw();
    }
    if (any && !DatabaseSearch)
        return;
    if (OnConstructionsSelected)
        OnConstructionsSelected();
}

bool TCAD_Fang::SearchForConstr_FromID(std::int32_t ID, bool DeleteOldSelection, bool DatabaseSearch,
                                       bool dozoom)
{
    if (DeleteOldSelection)
        FSelectedConstr->Clear();
    TCAD_Document& doc = *FDocument;
    if (ID != 0) {
        TUniversalCADObject* o = doc.Floors()->SearchObjectByID(ID, false);
        if (o == nullptr) {
            QApplication::beep();
            return false;
        }
        if (IsFloor(o->TypID())) {
            doc.SetCurrentFloor(o);
            doc.SetCurrentGroup(FirstChild(o));
            doc.SetCurrentConstruction(FirstChild(doc.CurrentGroup()));
        } else if (IsGroup(o->TypID())) {
            doc.SetCurrentGroup(o);
            doc.SetCurrentFloor(o->ParentObject());
            doc.SetCurrentConstruction(FirstChild(o));
        } else if (IsConstruction(o->TypID())) {
            doc.SetCurrentConstruction(o);
            doc.SetCurrentGroup(o->ParentObject());
            doc.SetCurrentFloor(o->ParentObject() != nullptr ? o->ParentObject()->ParentObject() : nullptr);
        }
        FSelectedConstr->NewItem(o->ID());
    } else {
        for (const auto& floor : *doc.Floors())
            if (floor->ChildList() != nullptr)
                for (const auto& group : *floor->ChildList())
                    if (group->ChildList() != nullptr)
                        for (const auto& construction : *group->ChildList())
                            FSelectedConstr->NewItem(construction->ID());
    }
    MakeGrayAndHighlight(DatabaseSearch, dozoom);
    return FSelectedConstr->Count() > 0;
}

bool TCAD_Fang::IsConstructionAtPoint(int x, int y, objectstore::TIntegerList* AList)
{
    objectstore::TIntegerList found;
    const int half = FFangRectWidth / 2;
    const TFangContextInfo context = FDocument->FangContext(FFangRectWidth);
    FDocument->Floors()->SearchConstruction_FromCAD3D(QPoint(x, y), context, QPoint(x - half, y - half),
                                                      QPoint(x + half, y + half), found);
    if (AList != nullptr)
        AList->Assign(&found);
    return found.Count() > 0;
}

void TCAD_Fang::FangFenster_Point(const TPoint3D& P1, Qt::KeyboardModifiers ShiftState)
{
    if (FFangState == fsWindow_FROM) {
        FP1 = P1;
        StartZoomrect(Rounded(P1));
        FFangState = fsWindow_TO;
    } else if (FFangState == fsWindow_TO) {
        if (P1.x != FP1.x && P1.y != FP1.y)
            FangFenster(Rounded(FP1), Rounded(P1), ShiftState);
        FangFenster_Stop();
    }
}

void TCAD_Fang::FangFenster(const QPoint& P1, const QPoint& P2, Qt::KeyboardModifiers Shiftstate)
{
    if (!(Shiftstate & Qt::ControlModifier))
        FSelectedConstr->Clear();
    const TFangContextInfo context = FDocument->FangContext(FFangRectWidth);
    FDocument->Floors()->SearchConstruction_FromCAD3D(P1, context, P1, P2, *FSelectedConstr);
    if (OnConstructionsSelected)
        OnConstructionsSelected();
}

void TCAD_Fang::FangFenster_Stop()
{
    FFangState = fsNothing;
    EndZoomrect();
    FDocument->Draw();
}

bool TCAD_Fang::HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (Button != Qt::LeftButton)
        return false;
    if (FFangState == fsWindow_FROM || FFangState == fsWindow_TO) {
        FangFenster_Point(TPoint3D{double(X), double(Y), 0}, Shift);
        return true;
    }
    if (FFangState == fsExpectPoint && OnFangPoint) {
        const TPoint3D point = FPunktGefangen ? FFangPunkt : PointUnderMouse();
        OnFangPoint(point, ofsselect);
        FLastPoint = point;
        return true;
    }
    if (FSearchType == ftObject) {
        const objectstore::TIntegerList* selection =
            SearchForConstr_FromCAD(!(Shift & Qt::ControlModifier), QPoint(X, Y));
        return selection != nullptr && selection->Count() > 0;
    }
    return false;
}

bool TCAD_Fang::HandleMouseMove(Qt::KeyboardModifiers /*Shift*/, int X, int Y)
{
    if (FFangState == fsWindow_TO) {
        PrepareZoomrect(QPoint(X, Y));
        return true;
    }
    if (FFangState == fsExpectPoint) {
        if (OnFangPoint)
            OnFangPoint(PointUnderMouse(), ofsMove);
        FangMouseMove(X, Y);
        return true;
    }
    return false;
}

bool TCAD_Fang::HandleMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    return false;
}

} // namespace cad
