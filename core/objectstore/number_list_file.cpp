// Single-list files of the number lists.
#include "core/objectstore/number_list_file.h"

#include "core/fileio/atomic_file.h"
#include "core/objectstore/list_packer.h"
#include "core/objectstore/store_file.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"

#include <QFileInfo>

namespace objectstore::detail {

void ReportSectionFailure(TStoreReader& reader, const TNumberListTexts& texts)
{
    if (reader.reported())
        return;
    reader.setReported();
    ReportUniListError<EUniListReadError>(
        QStringLiteral("Beim Laden des Memory-Streams der %1 ist ein Fehler aufgetreten.")
            .arg(QLatin1String(texts.sectionName)));
}

bool SaveNumberListFile(const QString& FileName, const TNumberListTexts& texts,
                        const std::function<void(TStoreWriter&)>& writeSection)
{
    if (FileName.isEmpty()) {
        ReportUniListError<EUniListWriteError>(
            QStringLiteral("Ein Dateiname muß mindestens aus einem Buchstaben bestehen!"));
        return false;
    }
    if (IsReadOnlyFile(FileName)) {
        ReportUniListError<EUniListWriteError>(
            QStringLiteral(
                "Die Datei >%1< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.")
                .arg(FileName));
        return false;
    }
    QByteArray image;
    TStoreWriter writer(image);
    writer.writeU16(1);
    writeSection(writer);
    QString error;
    if (!fileio::SaveFileAtomically(FileName, image, &error)) {
        ReportUniListError<EUniListWriteError>(
            JoinLines(QStringLiteral("Die Daten der %1 wurden nicht ordnungsgemäß gespeichert.")
                          .arg(QLatin1String(texts.saveName)),
                      error));
        return false;
    }
    return true;
}

bool LoadNumberListFile(const QString& FileName, const TNumberListTexts& texts, std::uint8_t tag,
                        const std::function<bool(TStoreReader&)>& loadSection)
{
    if (!QFileInfo(FileName).isFile()) {
        ReportUniListError<EUniListReadError>(
            QStringLiteral("Die Datei >%1< wurde nicht gefunden!").arg(FileName));
        return false;
    }
    QByteArray image;
    QString error;
    if (!ReadWholeFile(FileName, image, error, cMaxUnpackedImage)) {
        ReportUniListError<EUniListReadError>(JoinLines(
            QStringLiteral("Die Daten der Datei >%1< wurden nicht ordnungsgemäß geladen.").arg(FileName),
            error));
        return false;
    }
    TStoreReader reader(image);
    reader.readU16();
    const std::uint8_t fileTag = reader.readU8();
    if (reader.failed() || fileTag != tag) {
        ReportUniListError<EUniListReadError>(
            QStringLiteral("Diese Datei ist keine gültige %1!").arg(QLatin1String(texts.fileName)));
        return false;
    }
    return loadSection(reader);
}

} // namespace objectstore::detail
