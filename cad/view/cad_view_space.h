// What the view needs of a drawing space of the document: a model space draws under the view's
// current transformation (null), a paper space under its own matrix.
#pragma once

#include "cad/geometry/matrix.h"

namespace cad {

class TCADViewSpace
{
public:
    virtual ~TCADViewSpace() = default;
    virtual const Matrix* SpaceMatrix() const = 0;
};

} // namespace cad
