// The loads page of the general connection with nails: the loads page with screws with the service
// classes 1 to 3.
#pragma once

#include "modules/connection/forms/al_belastung_form.h"

namespace modules::connection {

class TfrmALNailBelastung : public TfrmALBelastung
{
public:
    TfrmALNailBelastung();
};

} // namespace modules::connection
