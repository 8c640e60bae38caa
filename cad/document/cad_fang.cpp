// The document's snap and construction-selection object.
#include "cad/document/cad_fang.h"

#include "core/objectstore/number_list.h"

namespace cad {

TCAD_Fang::TCAD_Fang(TCAD_Document* aDocument)
    : TCustomZoomRect(aDocument), FSelectedConstr(std::make_unique<objectstore::TIntegerList>()),
      FHighlightedConstr(std::make_unique<objectstore::TIntegerList>())
{}

TCAD_Fang::~TCAD_Fang() = default;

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

bool TCAD_Fang::HandleMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    return false;
}

bool TCAD_Fang::HandleMouseMove(Qt::KeyboardModifiers, int, int)
{
    return false;
}

bool TCAD_Fang::HandleMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    return false;
}

void TCAD_Fang::RenderFangPoint(TRenderContextInfo&) {}

} // namespace cad
