// The plain screw choice.
#include "model/positions/screw_choice.h"

namespace model {

VYX_PERSIST_DESCRIBE(TScrewChoice)
{
    VYX_FIELDS(FIsUserTyp, FTyp, FIsUserLaenge, FLaenge);
}

void TScrewChoice::InitDefaultValues()
{
    FIsUserTyp = false;
    FTyp.clear();
    FIsUserLaenge = false;
    FLaenge.clear();
}

// ---- captions of the fields on their input pages

// The screws pages of the beam joint and the strengthening.
const TFieldCaptions& TScrewChoice::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FIsUserTyp", 20000057, 20000058},
        {"FTyp", 20000057, 20000058},
        {"FIsUserLaenge", 20000057, 20000059},
        {"FLaenge", 20000057, 20000059},
    };
    return captions;
}

} // namespace model
