// The numbers of the messages that the module calculations add to their results and positions: texts
// come by number from the message table of the model.
#pragma once

#include <cstdint>

namespace calculation {

// All are errors except where marked.
enum TCalcMessage : std::int32_t
{
    // Shear screws.
    msgPilotHoleSchub = 62, // hint
    msgKonterlatteHoeheSchub = 63,
    msgKonterlatteBreiteSchub = 64,
    msgSparrenHoeheSchub = 65,
    msgSparrenBreiteSchub = 66,
    msgEinbindetiefeKonterlatteSchub = 67,
    msgEinbindetiefeSparrenSchub = 68,
    msgZuLangSchub = 69,
    // Shear nails.
    msgKonterlatteHoeheSchubNail = 70,
    msgKonterlatteRandSchubNail = 71,
    msgSparrenHoeheSchubNail = 72,
    msgSparrenRandSchubNail = 73,
    msgEinbindetiefeSparrenSchubNail = 75,
    msgZuLangSchubNail = 76,
    // Suction screws.
    msgPilotHoleSog = 78, // hint
    msgKonterlatteHoeheSog = 79,
    msgKonterlatteBreiteSog = 80,
    msgSparrenHoeheSog = 81,
    msgSparrenBreiteSog = 82,
    msgEinbindetiefeKonterlatteSog = 83,
    msgEinbindetiefeSparrenSog = 84,
    msgZuLangSog = 85,
    // Suction nails.
    msgKonterlatteHoeheSogNail = 86,
    msgKonterlatteRandSogNail = 87,
    msgSparrenHoeheSogNail = 88,
    msgSparrenRandSogNail = 89,
    msgEinbindetiefeSparrenSogNail = 91,
    msgZuLangSogNail = 92,
    // The position as a whole.
    msgKeinePostleitzahl = 93,
    msgKeinOrt = 94,
    msgNordseeinseln = 95,
    msgSchneelastzone3 = 96, // hint
    msgSeehoeheNull = 97,    // hint
    msgSparrenabstand = 98,
    msgAbstandSchubSogSchrauben = 99,
    msgAbstandSchubSogNails = 100,
    msgSeehoeheNullCH =
        109, // hint
             // Hint: the site of the postcode or place mode is not in the design code's load-zone table (a
             // file saved under another design code), so the zones were not taken from it.
    msgOrtNichtInTabelle = 170,
    // Facade screws in the posts, and the facade position.
    msgPfostenHoeheSchub = 101,
    msgPfostenBreiteSchub = 102,
    msgEinbindetiefePfostenSchub = 103,
    msgPfostenHoeheSog = 104,
    msgPfostenBreiteSog = 105,
    msgEinbindetiefePfostenSog = 106,
    msgKeineGebaeudeseite = 107,
    msgPfostenabstand = 108,
    // Hint: both nails too short in the rafter.
    msgDaemmstoffZuDick = 114,
    // A roof area that counts has no admissible spacing of at least 5 cm: no count can be given.
    msgAbstandNichtBerechenbar = 134,
    // A strength class of the members is not in the timber catalogue.
    msgFestigkeitsklasseFehlt = 135,
    // A fixed fastener type or length is no longer in the catalogue: the choice was made without it (hint).
    msgFestlegungEntfallen = 136,
    // No fastener of the catalogue is a candidate: there is no result.
    msgKeinKandidat = 137,
    // (138 to 140 are the general connection's, modules/connection/calc/al_messages.h.)
    // A wind area of the walls has no admissible spacing of at least 5 cm: no count can be given.
    msgAbstandNichtBerechenbarWindbereich = 141,
    // The facade design has loads and factors of the German design code only.
    msgNurDeutscheNorm = 142,
    // Shear screws at 90° to the wall carry no dead load: the screw-in angle must be below 90°.
    msgEinschraubwinkelSchub = 143,
    // (144 to 153 are the design library's.)
    // The building cannot stand (facade and on-rafter): its eaves lie below the ground. A building
    // whose hip faces overlap has msgWalmflaechenUeberlappen; one that fails both rules has both.
    msgTraufeUnterGelaende = 154,
    // (155 is the beam joint's.)
    // No result of the list is plausible: the result chosen is the first, and the choice names the
    // reasons the results were refused (AddRefusalMessages).
    msgKeinPlausiblesErgebnis = 156,
    // The building cannot stand (facade and on-rafter): its hip faces overlap.
    msgWalmflaechenUeberlappen = 195,
};

} // namespace calculation
