// The document's snap and construction-selection object.
#include "cad/document/cad_fang.h"

#include "core/objectstore/number_list.h"

namespace cad {

TCAD_Fang::TCAD_Fang(TCAD_Document* aDocument)
    : FDocument(aDocument), FSelectedConstr(std::make_unique<objectstore::TIntegerList>()),
      FHighlightedConstr(std::make_unique<objectstore::TIntegerList>())
{}

TCAD_Fang::~TCAD_Fang() = default;

} // namespace cad
