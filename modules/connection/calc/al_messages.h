// The numbers of the messages that the general connection calculations add to their results; texts
// come by number from the message table of the model. Errors except where marked.
#pragma once

#include <cstdint>

namespace modules::connection {

enum TALMessage : std::int32_t
{
    msgPilotHole = 1, // hint: the approval asks for a pre-drilled hole
    msgZuLang = 10,   // the fasteners are longer than the beam allows
    msgTraegerHoehe = 19,
    msgBlockScheren = 32, // hint: block shear of the steel plates to be verified separately
    msgSeitenlaschenHoehe = 33,
    msgStahlDicke = 34, // hint: the thickness of the steel plates to be checked
    msgEinbindetiefeTraeger = 35,
    msgEinbindetiefeSeitenlaschen = 36,
    // 37 to 58: spacings and end and edge distances, see al_layout.h.
    msgEinzelschraube = 60, // hint: one screw in total
    msgEinzelnagel = 110,   // hint: one nail in total
    msgNutzungsklasse = 111,
    msgGlattschaftAxial = 112, // a smooth nail under permanent or long-term axial load
    msgZylinderkopfStahl = 113,
    // A load component along X (vertical plates) or Z (horizontal plates) acts across the plates'
    // grain, where the arrangement carries nothing (hint).
    msgLastXNichtAufgenommen = 138,
    msgLastZNichtAufgenommen = 139,
    // The members would have to be pre-drilled for the nails (EN 1995-1-1, 8.3.1.2 (2)); the spacings
    // and thicknesses of members that are not pre-drilled do not hold.
    msgVorbohrenErforderlich = 140,
};

} // namespace modules::connection
