// The Italian load-zone table ("eurocode_ita.db").
#include "engineering/loads/db_object_list_ita.h"

namespace engineering {

namespace {

using RIta = TDBObject_ITA;
using E = TEditType;
using K = TDBValueKind;

const TDBColumn kItaColumns[] = {
    {"Stadt", E::edtText, "", 150, K::vkName, 0, 0.0},
    {"Kürzel", E::edtText, "", 50, K::vkText, RIta::idKuerzel, 0.0},
    {"PLZ", E::edtText, "", 80, K::vkText, RIta::idPLZ, 0.0},
    {"Region", E::edtText, "", 100, K::vkText, RIta::idRegion, 0.0},
    {"Provinz", E::edtText, "", 100, K::vkText, RIta::idProvinz, 0.0},
    {"Schneelastzone", E::edtText, "", 100, K::vkText, RIta::idSLZ, 0.0},
    {"Windlastzone", E::edtText, "", 100, K::vkText, RIta::idWLZ, 0.0},
};

} // namespace

TDBObjectList_ITA::TDBObjectList_ITA() : TDBObjectListOf(TDatenbankTyp::dtItalien, kItaColumns, 2) {}

QString TDBObjectList_ITA::GetBezeichnung() const
{
    return QStringLiteral("Italien");
}

} // namespace engineering
