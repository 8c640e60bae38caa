// The members page of the general connection with nails.
#include "modules/connection/forms/alnail_bauteile_form.h"

namespace modules::connection {

namespace {

// Nails are designed in timber of at least this characteristic density (kg/m³).
constexpr double kALNailMinRohdichte = 350;

} // namespace

TfrmALNailBauteile::TfrmALNailBauteile()
    : TfrmALBauteile(TALBauteileValues{"frmALNailBauteile", kALNailMinRohdichte, true})
{}

} // namespace modules::connection
