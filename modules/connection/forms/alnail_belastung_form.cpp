// The loads page of the general connection with nails.
#include "modules/connection/forms/alnail_belastung_form.h"

namespace modules::connection {

TfrmALNailBelastung::TfrmALNailBelastung() : TfrmALBelastung("frmALNailBelastung", 3) {}

} // namespace modules::connection
