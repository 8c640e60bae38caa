// The national load-zone tables that the lookup of a site reads: the data module's, or a test's own.
#pragma once

namespace engineering {
class TDBObjectList_Deu;
class TDBObjectList_FRA;
class TDBObjectList_ITA;
class TDBObjectList_AUT;
} // namespace engineering

namespace model {
class TdmSkarvel;
}

namespace calculation {

// The four national tables, not owned; a missing table finds nothing.
struct TPostcodeTables
{
    const engineering::TDBObjectList_Deu* de = nullptr;
    const engineering::TDBObjectList_FRA* fr = nullptr;
    const engineering::TDBObjectList_ITA* it = nullptr;
    const engineering::TDBObjectList_AUT* at = nullptr;

    static TPostcodeTables of(const model::TdmSkarvel& aData);
};

} // namespace calculation
