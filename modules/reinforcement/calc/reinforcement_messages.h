// The message numbers of the notch, support and beam joint calculations (texts by number in
// model::TMessageList); every one is an error but the hints marked.
#pragma once

#include <cstdint>

namespace modules::reinforcement {

enum ReinforcementMessage : std::int32_t
{
    msgVorbohren = 1, // hint: the screws' approval asks for a pilot hole
    // The beam joint.
    msgHoeheHaupttraeger = 2,
    msgHoeheNebentraeger = 3,
    msgEinbindetiefeKopf = 4,
    msgEinbindetiefeSpitze = 5,
    msgBreiteNebentraeger = 6,
    msgBreiteHaupttraeger = 7,
    msgAbstandHirnholzNT = 8,
    msgAbstandSeitenholzHT = 9,
    msgZuLang = 10, // the screws are too long for the members
    // The notch.
    msgHoeheTraeger = 19,
    msgVerankerungslaenge = 20,
    msgResthoehe = 21,
    msgAbstandAuflager = 22,
    msgEinbindetiefeOben = 23,
    msgEinbindetiefeUnten = 24,
    msgBreiteTraeger = 25,
    // The support.
    msgKeineVerstaerkung = 26, // hint: the support holds without screws
    msgEinbindetiefe = 27,
    msgMindestabstand0 = 28,
    msgMindestabstand90 = 29,
    msgAuflagerLaenge = 30,
    msgAuflagerBreite = 31,
    // The beam joint: the secondary beam is higher than the main beam (message 3 keeps the case of a
    // secondary beam too low for the screw).
    msgNebentraegerHoeher = 155,
};

} // namespace modules::reinforcement
