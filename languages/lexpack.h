// The binary interface of the language libraries: the two exported lookups and the range of text ids.
#pragma once

#include <cstdint>

namespace languages {

// Text ids run from 20000001 to 20001640; slot index = id - 20000001. The slots after 20001208 hold
// the texts of the design library's and the modules' messages (loads that could not be determined,
// unusable inputs) and of the frame (20001232: a design module the program does not contain,
// 20001233: a project that could not be saved), then of the general connection
// (20001234 to 20001236), then of the print preview (20001237: a report that could not be prepared),
// then of the facade calculation (20001238 to 20001240), then further messages of the design library
// (20001241 to 20001250: load rules applied beyond their range, unusable load entries, hints of the
// verifications), then of saving and opening files (20001251 to 20001265: why a file could not be
// saved or read, 20001266 to 20001269: a project that could not be loaded and why, 20001270: a
// settings file that is not read), then of the loads pages (20001271: a site the load-zone table
// does not fully give, 20001272: a load-map document that is not available), then of the facade
// calculation (20001273: a building that cannot stand), then of the reports (20001274: a count of
// fasteners that could not be computed), then of the beam joint (20001275: a secondary beam higher
// than the main beam), then of the facade report (20001276: the dead loads it takes), then of the
// number fields (20001300, 20001301: typed text that is no number, an emptied field), then of
// project files whose values were corrected when they were read (20001340 to 20001343: the
// message on opening, the note beside a design); 20001360 and 20001361 describe the screw product
// lines D and E in the reports' product block and the catalogues; then of the proof blocks of the
// reports (20001460: the resistance on a screw's head side, 20001461: a beam compared with its
// resistance without reinforcement), then of the price inquiry (20001490: no mail program took
// the mail), then of the number fields (20001500: a number that may be read two ways) and of the
// choice of a result (20001501: no fastener is plausible), then of the loads pages and their sites
// (20001520 to 20001522: a site the design code's load-zone table does not hold, in the message list,
// on the page and in the report), then of opening project files (20001540: a key that an object of
// the file holds twice, 20001541 to 20001547: the notes of values corrected when the file was read),
// then of the general connection's reports (20001560, 20001561: the axial term of the combined
// stress), then of the beam strengthening calculation (20001580: a span too short for the first
// screw), then of opening project files (20001620: a record of the wrong kind, 20001621, 20001622:
// entries of the position list that are no positions), then of the facade and on-rafter
// calculations (20001273 above: a building whose eaves lie below the ground; 20001640: one whose hip
// faces overlap). The slots between are free.
inline constexpr std::int32_t kFirstTextId = 20000001;
inline constexpr std::int32_t kLastTextId = 20001640;
inline constexpr std::int32_t kSlotCount = kLastTextId - kFirstTextId + 1;

// Signature of both exports, "GetRes" and "GetAlias". The result is a NUL-terminated UTF-16 text in
// the library's static storage: valid until the library is unloaded, never freed by the caller, never
// null. "?" for an id outside the range or an unassigned slot; an empty text for an assigned slot whose
// text the library lacks.
using TGetResFunction = const char16_t* (*)(std::int32_t id);

inline constexpr const char* kGetResExport = "GetRes";
inline constexpr const char* kGetAliasExport = "GetAlias";

} // namespace languages
