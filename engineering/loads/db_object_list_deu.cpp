// The German load-zone table ("eurocode_deu.db").
#include "engineering/loads/db_object_list_deu.h"

namespace engineering {

namespace {

using RDeu = TDBObject_DEU;
using E = TEditType;
using K = TDBValueKind;

const TDBColumn kDeuColumns[] = {
    {"Stadt", E::edtText, "", 150, K::vkText, RDeu::idBezeichnung, 0.0},
    {"Kreis", E::edtText, "", 150, K::vkText, RDeu::idKreis, 0.0},
    {"Bundesland", E::edtComboBox, "", 50, K::vkText, RDeu::idBundesland, 0.0},
    {"PLZ", E::edtText, "", 50, K::vkText, RDeu::idPLZ, 0.0},
    {"Norddeutsche Tieflandzone", E::edtChecker, "", 80, K::vkBoolean, RDeu::idNorddeutscheTieflandZone, 0.0},
    {"Windlastzone", E::edtText, "", 100, K::vkText, RDeu::idWindlastZone, 0.0},
    {"Schneelastzone", E::edtText, "", 80, K::vkText, RDeu::idSchneelastZone, 0.0},
    {"Breitengrad", E::edtText, "°", 100, K::vkDouble, RDeu::idBreitengrad, -1.0},
    {"Längengrad", E::edtText, "°", 100, K::vkDouble, RDeu::idLaengengrad, -1.0},
    {"Geländehöhe", E::edtText, "m", 100, K::vkDouble, RDeu::idGelaendeHoehe, -1.0},
    {"Sonderschneelast", E::edtText, "kN/m²", 100, K::vkDouble, RDeu::idSonderSchneelast, 0.0},
};

} // namespace

TDBObjectList_Deu::TDBObjectList_Deu() : TDBObjectListOf(TDatenbankTyp::dtDeutschland, kDeuColumns, 3) {}

QString TDBObjectList_Deu::GetBezeichnung() const
{
    return QStringLiteral("Deutschland");
}

void TDBObjectList_Deu::GetStates(QStringList& aList) const
{
    aList = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
}

} // namespace engineering
