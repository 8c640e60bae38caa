// What a project file left on its positions when it was read: the fields that were corrected, the
// note shown with every design of such a position and the message shown once when it opens, all in
// the user's language with the fields named as their input pages name them.
#pragma once

#include "engineering/timber/design_types.h"

#include <QString>
#include <QStringList>

namespace model {

class TSkarvelPosition;
class TSkarvelProject;
struct TReadNote;

// The field aKey of the position's record of the class aRecord as its input page under the design
// code aDesign names it, with the key in square brackets ("Ständige Last [FStaendigeLast]"); the
// key alone for a field that no page names.
QString FieldName(const TSkarvelPosition& aPosition, const QString& aRecord, const QString& aKey,
                  engineering::TTCD aDesign);
// One note of the read of the position: the field, what the file held, what was taken and why.
QString ReadNoteText(const TSkarvelPosition& aPosition, const TReadNote& aNote, engineering::TTCD aDesign);
// The fields the position's read notes name, each once, in the order of the notes.
QStringList CorrectedFields(const TSkarvelPosition& aPosition, engineering::TTCD aDesign);
// The note shown with a design of the position in the current language, the loads named as the page
// of the program's design code names them; empty for none or for a position read cleanly.
QString CorrectionNote(const TSkarvelPosition* aPosition);
// The same for the current position of the data module's project; empty without one.
QString CurrentCorrectionNote();
// The message shown once when the project opens: what happened, then each position with notes by
// its number and its notes (at most aMaxNotes of them, the rest counted); empty when no position
// has notes.
QString CorrectionMessage(const TSkarvelProject& aProject, int aMaxNotes = 40);

} // namespace model
