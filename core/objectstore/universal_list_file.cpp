// The entry points of the list image: the header with its checks, packing,
// and the file, memory-stream and byte-array forms with their status codes.
#include "core/objectstore/universal_list.h"

#include "core/fileio/atomic_file.h"
#include "core/objectstore/list_packer.h"
#include "core/objectstore/store_file.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"
#include "core/objectstore/universal_object.h"

#include <QBuffer>
#include <QFileInfo>

#include <new>

namespace objectstore {

namespace {

constexpr std::int32_t cUniListMagic = 0x4EF4AD45;
constexpr int cMaxStreamVersion = 17;
constexpr std::uint8_t cFormatByte = 1;
constexpr std::uint8_t cListStartTag = 1;

QString busyText()
{
    return QStringLiteral("Diese Aktion ist zur Zeit nicht möglich, da die Liste beschäftigt ist!");
}

QString unpackText()
{
    return QStringLiteral("Beim Entschlüsseln bzw. Entpacken des Streams ist ein Fehler aufgetreten.");
}

// No image the system writes or reads carries a password: the key derivation
// of such images is not known, and no key is built in.
QString passwordText()
{
    return QStringLiteral("Mit einem Passwort geschützte Listen werden nicht unterstützt.");
}

QString outOfMemoryText()
{
    return QStringLiteral("Für die Daten ist nicht genug Arbeitsspeicher frei.");
}

// Not a status of the store: the reader ran out of memory, which is reported as a read error.
constexpr int ulsOutOfMemory = 1;

// A list too large for the memory left is a read error of the list, reported as any other.
int reportOutOfMemory()
{
    ReportUniListError<EUniListReadError>(detail::JoinLines(
        QStringLiteral("Die Daten wurden nicht ordnungsgemäß geladen."), outOfMemoryText()));
    return ulsReadError;
}

class StatusScope
{
public:
    StatusScope(TUniListStatus& status, TUniListStatus during) : s(status) { s = during; }
    ~StatusScope() { s = lsReady; }
    StatusScope(const StatusScope&) = delete;
    StatusScope& operator=(const StatusScope&) = delete;

private:
    TUniListStatus& s;
};

} // namespace

// ---------------------------------------------------------------- writing

bool TUniversalList::checkNotBusy() const
{
    if (FListStatus != lsSaving && FListStatus != lsLoading)
        return true;
    ReportUniListError<EUniListWriteError>(busyText());
    return false;
}

bool TUniversalList::checkSaveVersion(int& SaveToVersion) const
{
    // 0 means the current version. Versions before 15 lack fields the writer
    // always writes, and no reader takes a version after 17.
    if (SaveToVersion == 0)
        SaveToVersion = cMaxStreamVersion;
    if (SaveToVersion >= 15 && SaveToVersion <= cMaxStreamVersion)
        return true;
    ReportUniListError<EUniListWriteError>(
        QStringLiteral(
            "Die angegebene Version %1, unter der die Liste gespeichert werden soll, wird nicht unterstützt.")
            .arg(SaveToVersion));
    return false;
}

bool TUniversalList::buildImage(QByteArray& image, bool UsePacker, const QString& Passwort, int SaveToVersion)
{
    if (!Passwort.isEmpty()) {
        ReportUniListError<EUniListWriteError>(passwordText());
        return false;
    }
    if (UsePacker && UniListPackerMode != 1) {
        ReportUniListError<EUniListWriteError>(
            detail::JoinLines(unpackText(), QStringLiteral("Packer - Unbekanntes Packverfahren.")));
        return false;
    }
    TStoreWriter w(SaveToVersion);
    // The estimate can fall short by a little (it was 0.03 % under a list of 100,000 objects): room
    // for that, so that the array is not copied into a larger one near the end.
    const qsizetype estimate = qsizetype(GetSaveSize()) + 10;
    w.reserve(estimate + estimate / 64);
    w.writeU8(cFormatByte);
    w.writeI32(cUniListMagic);
    w.writeU8(0);  // no password
    w.writeI32(0); // and so no password check
    w.writeI16(std::int16_t(SaveToVersion));
    w.writeU8(cListStartTag);
    WriteToStream(w);
    image = w.take();
    if (UsePacker)
        image = detail::PackImage(image);
    return true;
}

bool TUniversalList::SaveTo_File(const QString& FileName, bool UsePacker, const QString& Passwort,
                                 bool SaveFileName, int SaveToVersion)
{
    if (!checkNotBusy())
        return false;
    if (FileName.isEmpty()) {
        ReportUniListError<EUniListWriteError>(
            QStringLiteral("Ein Dateiname muß mindestens aus einem Buchstaben bestehen!"));
        return false;
    }
    if (!checkSaveVersion(SaveToVersion))
        return false;
    if (detail::IsReadOnlyFile(FileName)) {
        ReportUniListError<EUniListWriteError>(
            QStringLiteral(
                "Die Datei >%1< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.")
                .arg(FileName));
        return false;
    }
    if (SaveFileName)
        FFileName = FileName;
    const QString failure =
        QStringLiteral("Die Daten der Universalliste wurden nicht ordnungsgemäß in die Datei %1 gespeichert.")
            .arg(FileName);
    // The list counts as saving until the file is written.
    StatusScope saving(FListStatus, lsSaving);
    QByteArray image;
    try {
        if (!buildImage(image, UsePacker, Passwort, SaveToVersion))
            return false;
    } catch (const EUniListError& e) {
        throw EUniListWriteError(detail::JoinLines(failure, e.Message()));
    }
    if (BeforeDirectSaveToFile)
        BeforeDirectSaveToFile(this);
    QString error;
    if (!fileio::SaveFileAtomically(FileName, image, &error)) {
        ReportUniListError<EUniListWriteError>(detail::JoinLines(failure, error));
        return false;
    }
    return true;
}

bool TUniversalList::SaveTo_DefaultFile(bool UsePacker, const QString& Passwort)
{
    TUniversalList* top = TopList();
    if (top->FileName().isEmpty())
        return false;
    try {
        return top->SaveTo_File(top->FileName(), UsePacker, Passwort, false, cMaxStreamVersion);
    } catch (const EUniListError&) {
        return false;
    }
}

bool TUniversalList::SaveTo_ExternMemoryStream(QBuffer& ExternStream, bool UsePacker, const QString& Passwort,
                                               int SaveToVersion)
{
    const QString failure = QStringLiteral(
        "Die Daten der Universalliste wurden nicht ordnungsgemäß in den externen MemoryStream gespeichert.");
    if (!checkNotBusy() || !checkSaveVersion(SaveToVersion))
        return false;
    QByteArray image;
    try {
        StatusScope saving(FListStatus, lsSaving);
        if (!buildImage(image, UsePacker, Passwort, SaveToVersion))
            return false;
    } catch (const EUniListError& e) {
        throw EUniListWriteError(detail::JoinLines(failure, e.Message()));
    }
    if (!ExternStream.isOpen())
        ExternStream.open(QIODevice::ReadWrite);
    ExternStream.buffer() = image;
    if (!ExternStream.seek(image.size())) {
        ReportUniListError<EUniListWriteError>(failure);
        return false;
    }
    return true;
}

QByteArray TUniversalList::SaveTo_OleVariant(bool UsePacker, const QString& Passwort, int SaveToVersion)
{
    QByteArray image;
    if (!SaveTo_OleVariantEx(image, UsePacker, Passwort, SaveToVersion))
        image.clear();
    return image;
}

bool TUniversalList::SaveTo_OleVariantEx(QByteArray& OleVarList, bool UsePacker, const QString& Passwort,
                                         int SaveToVersion)
{
    if (!checkNotBusy() || !checkSaveVersion(SaveToVersion))
        return false;
    StatusScope saving(FListStatus, lsSaving);
    return buildImage(OleVarList, UsePacker, Passwort, SaveToVersion);
}

// ---------------------------------------------------------------- reading

int TUniversalList::prepareImage(QByteArray& image, const QString& Passwort) const
{
    if (!Passwort.isEmpty()) {
        ReportUniListError<EUniListReadError>(passwordText());
        return ulsPasswordProtected;
    }
    if (!detail::IsPackedImage(image))
        return ulsOk;
    QByteArray unpacked;
    QString error;
    if (!detail::UnpackImage(image, unpacked, error)) {
        ReportUniListError<EUniListReadError>(detail::JoinLines(unpackText(), error));
        return ulsUnpackError;
    }
    image = unpacked;
    return ulsOk;
}

int TUniversalList::readImage(const QByteArray& image, int* StreamVersion)
{
    TStoreReader r(image);
    r.readU8(); // the format byte
    if (r.readI32() != cUniListMagic || r.failed()) {
        ReportUniListError<EUniListReadError>(
            QStringLiteral("Diese Datei ist keine gültige UniversalListe !"));
        return ulsNoUniList;
    }
    // Passwords were refused before, so any flag or check value is wrong.
    const bool passwordFlag = r.readBool();
    const std::int32_t passwordCheck = r.readI32();
    if (passwordFlag || passwordCheck != 0 || r.failed()) {
        ReportUniListError<EUniListReadError>(QStringLiteral("Das angegebene Passwort ist falsch!"));
        return ulsWrongPassword;
    }
    const int version = r.readI16();
    if (r.failed()) {
        ReportUniListError<EUniListReadError>(
            QStringLiteral("Diese Datei ist keine gültige UniversalListe !"));
        return ulsNoUniList;
    }
    if (StreamVersion)
        *StreamVersion = version;
    const QString notRead = QStringLiteral("Die Datei wird nicht eingelesen.");
    if (version < 2) {
        ReportUniListError<EUniListReadError>(detail::JoinLines(
            QStringLiteral(
                "Die zu öffnende UniList-Datei (Version: %1) hat ein älteres Format als benötigt wird "
                "(Version: %2).")
                .arg(version)
                .arg(cMaxStreamVersion),
            notRead));
        return ulsOlderVersion;
    }
    if (version > cMaxStreamVersion) {
        ReportUniListError<EUniListVersionError>(detail::JoinLines(
            QStringLiteral("Die zu öffnende UniList-Datei (Version: %1) hat ein nicht bekanntes Format "
                           "(MaxVersion: %2).")
                .arg(version)
                .arg(cMaxStreamVersion),
            notRead));
        return ulsNewerVersion;
    }
    if (r.readU8() != cListStartTag || r.failed()) {
        ReportUniListError<EUniListReadError>(
            QStringLiteral("Die zu öffnende Datei ist keine gültige Uniliste!"));
        return ulsNoListStart;
    }
    r.setVersion(version);
    // Bytes after the list's end tag are ignored.
    return ReadFromStream(r) ? ulsOk : ulsReadError;
}

bool TUniversalList::LoadFrom_File(const QString& FileName, const QString& Passwort, bool SaveFileName)
{
    int version = 0;
    return LoadFrom_FileEx(FileName, Passwort, version, SaveFileName);
}

bool TUniversalList::LoadFrom_FileEx(const QString& FileName, const QString& Passwort, int& StreamVersion,
                                     bool SaveFileName)
{
    if (!QFileInfo(FileName).isFile()) {
        ReportUniListError<EUniListReadError>(
            QStringLiteral("Die Datei >%1< wurde nicht gefunden!").arg(FileName));
        return false;
    }
    if (FListStatus == lsSaving || FListStatus == lsLoading) {
        ReportUniListError<EUniListReadError>(busyText());
        return false;
    }
    if (SaveFileName)
        FFileName = FileName;
    const QString failure =
        QStringLiteral("Die Daten der Datei >%1< wurden nicht ordnungsgemäß geladen.").arg(FileName);
    StatusScope loading(FListStatus, lsLoading);
    Clear();
    try {
        QByteArray image;
        QString error;
        if (!detail::ReadListFile(FileName, image, error)) {
            ReportUniListError<EUniListReadError>(detail::JoinLines(failure, error));
            return false;
        }
        int status = prepareImage(image, Passwort);
        if (status == ulsOk)
            status = readImage(image, &StreamVersion);
        if (status != ulsOk)
            Clear();
        return status == ulsOk;
    } catch (const EUniListError& e) {
        Clear();
        ReportUniListError<EUniListReadError>(detail::JoinLines(failure, e.Message()));
        return false;
    } catch (const std::bad_alloc&) {
        Clear();
        ReportUniListError<EUniListReadError>(detail::JoinLines(failure, outOfMemoryText()));
        return false;
    }
}

bool TUniversalList::LoadFrom_ExternMemoryStream(QBuffer& ExternStream, const QString& Passwort,
                                                 bool ModifyStreamAllowed)
{
    if (FListStatus == lsSaving || FListStatus == lsLoading) {
        ReportUniListError<EUniListReadError>(busyText());
        return false;
    }
    StatusScope loading(FListStatus, lsLoading);
    Clear();
    int status = ulsOk;
    try {
        QByteArray image = ExternStream.data();
        status = prepareImage(image, Passwort);
        if (status == ulsOk && ModifyStreamAllowed)
            ExternStream.buffer() = image;
        if (status == ulsOk)
            status = readImage(image, nullptr);
    } catch (const std::bad_alloc&) {
        status = ulsOutOfMemory;
    }
    if (status != ulsOk)
        Clear();
    if (status == ulsOutOfMemory)
        status = reportOutOfMemory();
    return status == ulsOk;
}

int TUniversalList::LoadFrom_OleVariant(const QByteArray& OleVarArray, const QString& Passwort)
{
    if (FListStatus == lsSaving || FListStatus == lsLoading) {
        ReportUniListError<EUniListReadError>(busyText());
        return ulsBusy;
    }
    StatusScope loading(FListStatus, lsLoading);
    Clear();
    int status = ulsOk;
    try {
        QByteArray image = OleVarArray;
        status = prepareImage(image, Passwort);
        if (status == ulsOk)
            status = readImage(image, nullptr);
    } catch (const std::bad_alloc&) {
        status = ulsOutOfMemory;
    }
    if (status != ulsOk)
        Clear();
    if (status == ulsOutOfMemory)
        status = reportOutOfMemory();
    return status;
}

QByteArray TUniversalList::CopyUniListFile_ToOleVariant(const QString& FileName, int& ErrorCode) const
{
    ErrorCode = -1;
    if (!QFileInfo(FileName).isFile() || FListStatus == lsSaving || FListStatus == lsLoading)
        return {};
    QByteArray data;
    QString error;
    if (!detail::ReadWholeFile(FileName, data, error, detail::cMaxPackedImage)) {
        ErrorCode = -2;
        return {};
    }
    ErrorCode = 0;
    return data;
}

} // namespace objectstore
