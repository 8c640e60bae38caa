// What a project file left on its positions when it was read: the fields that were corrected, the
// note shown with every design of such a position and the message shown once when it opens.
#pragma once

#include <QString>
#include <QStringList>

namespace model {

class TSkarvelPosition;
class TSkarvelProject;

// The fields the position's read notes name ("TAKBelastung.FStaendigeLast"), each once, in the
// order of the notes.
QStringList CorrectedFields(const TSkarvelPosition& aPosition);
// The note shown with a design of the position in the current language; empty for none or for a
// position read cleanly.
QString CorrectionNote(const TSkarvelPosition* aPosition);
// The same for the current position of the data module's project; empty without one.
QString CurrentCorrectionNote();
// The message shown once when the project opens: what happened, then each position with notes by
// its number and its notes (at most aMaxNotes of them, the rest counted); empty when no position
// has notes.
QString CorrectionMessage(const TSkarvelProject& aProject, int aMaxNotes = 40);

} // namespace model
