// The members page of the general connection with nails: the members page with screws with the
// strength classes of a density of at least 350 kg/m³ and the split-prone boxes of the beam (106)
// and the plates (210).
#pragma once

#include "modules/connection/forms/al_bauteile_form.h"

namespace modules::connection {

class TfrmALNailBauteile : public TfrmALBauteile
{
public:
    TfrmALNailBauteile();
};

} // namespace modules::connection
