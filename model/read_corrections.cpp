// The notes of a read project file as the user sees them.
#include "model/read_corrections.h"

#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

namespace model {

namespace {

constexpr std::int32_t cTextOpenedWithCorrections = 20001340;
constexpr std::int32_t cTextPosition = 20001341;
constexpr std::int32_t cTextDesignCorrected = 20001342;
constexpr std::int32_t cTextMoreNotes = 20001343;

// A note without the unit of its class: "TAKBelastung.FStaendigeLast: ...".
QString shortNote(const QString& aNote)
{
    const qsizetype colon = aNote.indexOf(QStringLiteral(": "));
    const QString subject = colon < 0 ? aNote : aNote.left(colon);
    const qsizetype dot = subject.indexOf(QLatin1Char('.'));
    return dot >= 0 && subject.indexOf(QLatin1Char('.'), dot + 1) > dot ? aNote.mid(dot + 1) : aNote;
}

} // namespace

QStringList CorrectedFields(const TSkarvelPosition& aPosition)
{
    QStringList fields;
    for (const QString& note : aPosition.ReadNotes()) {
        const QString field = shortNote(note).section(QStringLiteral(": "), 0, 0);
        if (!fields.contains(field))
            fields << field;
    }
    return fields;
}

QString CorrectionNote(const TSkarvelPosition* aPosition)
{
    if (aPosition == nullptr || aPosition->ReadNotes().isEmpty())
        return {};
    return GetLanguageText(cTextDesignCorrected, {CorrectedFields(*aPosition).join(QStringLiteral(", "))});
}

QString CurrentCorrectionNote()
{
    const TSkarvelProject* project = dmSkarvel != nullptr ? dmSkarvel->Project() : nullptr;
    return CorrectionNote(project != nullptr ? project->CurrentPosition() : nullptr);
}

QString CorrectionMessage(const TSkarvelProject& aProject, int aMaxNotes)
{
    QStringList lines;
    int shown = 0;
    int left = 0;
    int number = 0;
    for (const TSkarvelPosition* position : aProject.Positions()) {
        ++number;
        if (position->ReadNotes().isEmpty())
            continue;
        if (shown >= aMaxNotes) {
            left += int(position->ReadNotes().size());
            continue;
        }
        lines << QString() << GetLanguageText(cTextPosition, {QString::number(number)});
        for (const QString& note : position->ReadNotes()) {
            if (shown < aMaxNotes) {
                lines << QStringLiteral("  ") + shortNote(note);
                ++shown;
            } else {
                ++left;
            }
        }
    }
    if (lines.isEmpty())
        return {};
    if (left > 0)
        lines << GetLanguageText(cTextMoreNotes, {QString::number(left)});
    return GetLanguageText(cTextOpenedWithCorrections) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

} // namespace model
