// Wind loads for every design code: the peak velocity pressure and the wind loads of the roof
// sections (EN 1991-1-4 and its national annexes).
#pragma once

namespace engineering {

class TWindlast;

class TCommonWindlasten
{
public:
    TCommonWindlasten() = delete;

    // Unless q_p is entered directly, computes it by the record's design code; then the
    // pressure coefficients and wind loads of the roof sections (also with direct input).
    // A value that cannot be determined is NaN and the record's messages say why.
    static void CalcWindlastenRoof(TWindlast& aWindlast);

    // Unless q_p is entered directly, computes it by the record's design code; nothing else.
    // An entered q_p that is negative or not a number becomes NaN, with a message.
    static void CalcWindlastenFacade(TWindlast& aWindlast);
};

} // namespace engineering
