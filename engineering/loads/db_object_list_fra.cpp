// The French load-zone table ("eurocode_fra.db").
#include "engineering/loads/db_object_list_fra.h"

namespace engineering {

namespace {

using RFra = TDBObject_FRA;
using E = TEditType;
using K = TDBValueKind;

const TDBColumn kFraColumns[] = {
    {"Stadt", E::edtText, "", 200, K::vkText, RFra::idBezeichnung, 0.0},
    {"Postleitzahl", E::edtText, "", 100, K::vkText, RFra::idPLZ, 0.0},
    {"Geländehöhe", E::edtDouble, "", 100, K::vkDouble, RFra::idGelaendehoehe, -1.0},
    {"Schneelastzone", E::edtText, "", 100, K::vkText, RFra::idSLZ, 0.0},
    {"Windlastzone", E::edtText, "", 100, K::vkText, RFra::idWLZ, 0.0},
};

} // namespace

TDBObjectList_FRA::TDBObjectList_FRA() : TDBObjectListOf(TDatenbankTyp::dtFrankreich, kFraColumns, 1) {}

QString TDBObjectList_FRA::GetBezeichnung() const
{
    return QStringLiteral("Frankreich");
}

TDBObject_FRA* TDBObjectList_FRA::NewItem(const QString& aBezeichnung, const QString& aPLZ,
                                          const QString& aSLZ, const QString& aWLZ, int32_t aGelaendehoehe)
{
    auto* row = static_cast<TDBObject_FRA*>(AppendFreeRow());
    if (row) {
        row->SetBezeichnung(aBezeichnung);
        row->SetPLZ(aPLZ);
        row->SetSLZ(aSLZ);
        row->SetWLZ(aWLZ);
        row->SetGelaendehoehe(aGelaendehoehe);
    }
    return row;
}

} // namespace engineering
