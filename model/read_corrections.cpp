// The notes of a read project file as the user sees them.
#include "model/read_corrections.h"

#include "core/objectstore/store_locale.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_position.h"
#include "model/project/skarvel_project.h"

namespace model {

namespace {

constexpr std::int32_t cTextOpenedWithCorrections = 20001340;
constexpr std::int32_t cTextPosition = 20001341;
constexpr std::int32_t cTextDesignCorrected = 20001342;
constexpr std::int32_t cTextMoreNotes = 20001343;
constexpr std::int32_t cTextWrongKind = 20001541;
constexpr std::int32_t cTextNotFinite = 20001542;
constexpr std::int32_t cTextOutsideLimits = 20001543;
constexpr std::int32_t cTextNotWhole = 20001544;
constexpr std::int32_t cTextOutOfTypeRange = 20001545;
constexpr std::int32_t cTextUnreadable = 20001546;
constexpr std::int32_t cTextRecordOfWrongKind = 20001620;

// A number with at most 15 significant digits and the program's decimal separator.
QString numberText(double aValue)
{
    return objectstore::FormatGeneral(aValue);
}

QString valueText(const TReadNote::TValue& aValue)
{
    return aValue.number ? numberText(*aValue.number) : aValue.text;
}

// The design code whose loads page names the loads: the program's.
engineering::TTCD programDesign()
{
    const TSkarvelProject* project = dmSkarvel != nullptr ? dmSkarvel->Project() : nullptr;
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC_DE;
}

} // namespace

QString FieldName(const TSkarvelPosition& aPosition, const QString& aRecord, const QString& aKey,
                  engineering::TTCD aDesign)
{
    const TFieldCaption caption = aPosition.CaptionOf(aRecord, aKey, aDesign);
    const QString heading = caption.heading != 0 ? GetLanguageText(caption.heading) : QString();
    const QString text = caption.caption != 0        ? GetLanguageText(caption.caption)
                         : caption.symbol != nullptr ? QString::fromUtf8(caption.symbol)
                                                     : QString();
    QString name = heading;
    if (!text.isEmpty())
        name = name.isEmpty() ? text : name + QStringLiteral(" – ") + text;
    if (name.isEmpty())
        return aKey;
    return aKey.isEmpty() ? name : QStringLiteral("%1 [%2]").arg(name, aKey);
}

QString ReadNoteText(const TSkarvelPosition& aPosition, const TReadNote& aNote, engineering::TTCD aDesign)
{
    const QString field = FieldName(aPosition, aNote.record, aNote.key, aDesign);
    const QString read = valueText(aNote.read);
    const QString taken = valueText(aNote.taken);
    using K = TReadNote::TKind;
    switch (aNote.kind) {
    case K::WrongKind:
        return GetLanguageText(cTextWrongKind, {field, read, taken});
    case K::NotFinite:
        return GetLanguageText(cTextNotFinite, {field, read, taken});
    case K::OutsideLimits:
        return GetLanguageText(cTextOutsideLimits,
                               {field, read, numberText(aNote.min), numberText(aNote.max), taken});
    case K::NotWhole:
        return GetLanguageText(cTextNotWhole, {field, read, taken});
    case K::OutOfTypeRange:
        return GetLanguageText(cTextOutOfTypeRange, {field, read, taken});
    case K::Reset:
        return GetLanguageText(aNote.reason, {field});
    case K::RecordOfWrongKind:
        return GetLanguageText(cTextRecordOfWrongKind, {field, read});
    case K::Unreadable:
        break;
    }
    return GetLanguageText(cTextUnreadable, {field});
}

QStringList CorrectedFields(const TSkarvelPosition& aPosition, engineering::TTCD aDesign)
{
    QStringList fields;
    for (const TReadNote& note : aPosition.ReadCorrections()) {
        const QString field = FieldName(aPosition, note.record, note.key, aDesign);
        if (!fields.contains(field))
            fields << field;
    }
    return fields;
}

QString CorrectionNote(const TSkarvelPosition* aPosition)
{
    if (aPosition == nullptr || aPosition->ReadCorrections().empty())
        return {};
    return GetLanguageText(cTextDesignCorrected,
                           {CorrectedFields(*aPosition, programDesign()).join(QStringLiteral(", "))});
}

QString CurrentCorrectionNote()
{
    const TSkarvelProject* project = dmSkarvel != nullptr ? dmSkarvel->Project() : nullptr;
    return CorrectionNote(project != nullptr ? project->CurrentPosition() : nullptr);
}

QString CorrectionMessage(const TSkarvelProject& aProject, int aMaxNotes)
{
    const engineering::TTCD design = aProject.ProgramOptions().Design();
    QStringList lines;
    int shown = 0;
    int left = 0;
    int number = 0;
    for (const TSkarvelPosition* position : aProject.Positions()) {
        ++number;
        const TReadNotes& notes = position->ReadCorrections();
        if (notes.empty())
            continue;
        if (shown >= aMaxNotes) {
            left += int(notes.size());
            continue;
        }
        lines << QString() << GetLanguageText(cTextPosition, {QString::number(number)});
        for (const TReadNote& note : notes) {
            if (shown < aMaxNotes) {
                lines << QStringLiteral("  ") + ReadNoteText(*position, note, design);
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
