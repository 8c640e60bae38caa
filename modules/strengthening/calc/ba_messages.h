// The message numbers of the beam strengthening calculation (texts by number in model::TMessageList);
// every one is an error but the hint marked.
#pragma once

#include <cstdint>

namespace modules::strengthening {

enum BAMessage : std::int32_t
{
    msgVorbohren = 1, // hint: the screws' approval asks for a pilot hole
    msgZuLang = 10,   // the screws reach too close to the far face of the existing beam
    msgUeberhoehung = 11,
    msgHoeheBestand = 12,
    msgHoeheVerstaerkung = 13,
    msgEinbindetiefeBestand = 14,
    msgEinbindetiefeVerstaerkung = 15,
    msgBestandZuSchmal = 16,
    msgVerstaerkungZuSchmal = 17,
    msgSchraubenabstand = 18, // the middle region has no screw or too small a spacing
    // The first screw lies beyond the support region: the span is too short for the screw length and
    // the reinforcing beam.
    msgStuetzweiteZuKurz = 180,
};

} // namespace modules::strengthening
