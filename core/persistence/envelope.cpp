// The JSON file envelope, zlib, UTF-8, atomic saving and Base64 lines.
#include "core/persistence/envelope.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

#include <zlib.h>

namespace persistence {

namespace {

constexpr int cZlibPiece = 32768;
const char cMarkerBytes[4] = {char(0xDC), char(0x7F), char(0x41), char(0x02)};

void note(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QByteArray DeflateZlib(QByteArrayView data)
{
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out;
    char buffer[cZlibPiece];
    qsizetype offset = 0;
    int flush = Z_NO_FLUSH;
    do {
        const qsizetype piece = qMin<qsizetype>(cZlibPiece, data.size() - offset);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + offset));
        zs.avail_in = uInt(piece);
        offset += piece;
        flush = offset >= data.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buffer);
            zs.avail_out = sizeof buffer;
            deflate(&zs, flush);
            out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&zs);
    return out;
}

bool InflateZlib(QByteArrayView data, QByteArray& out, qint64 maxBytes, TInflateFailure* failure)
{
    out.clear();
    TInflateFailure why = TInflateFailure::None;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        if (failure)
            *failure = TInflateFailure::Damaged;
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = uInt(data.size());
    char buffer[cZlibPiece];
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        status = inflate(&zs, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const qsizetype produced = qsizetype(sizeof buffer - zs.avail_out);
        if (out.size() + produced > maxBytes) {
            why = TInflateFailure::TooLarge;
            status = Z_MEM_ERROR;
            break;
        }
        out.append(buffer, produced);
        // Z_OK without progress means the input ended before the stream did.
        if (status == Z_OK && produced == 0 && zs.avail_in == 0) {
            status = Z_BUF_ERROR;
            break;
        }
    }
    // inflate stops at the stream's end marker and leaves whatever follows it unread.
    if (status == Z_STREAM_END && zs.avail_in > 0)
        why = TInflateFailure::BytesAfterEnd;
    else if (status != Z_STREAM_END && why == TInflateFailure::None)
        why = TInflateFailure::Damaged;
    inflateEnd(&zs);
    if (failure)
        *failure = why;
    if (why != TInflateFailure::None) {
        out.clear();
        return false;
    }
    return true;
}

bool DecodeUtf8(QByteArrayView bytes, QString& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) {
        text.clear();
        return false;
    }
    text = std::move(decoded);
    return true;
}

bool WriteJsonEnvelope(QIODevice& device, const QString& text, std::uint8_t compression)
{
    TJsonEnvelopeWriter writer(device, compression);
    return writer.Write(text.toUtf8()) && writer.Finish();
}

// The stream of DeflateZlib, fed as the pieces come; zlib's output does not depend on how its
// input is cut.
struct TJsonEnvelopeWriter::TZlib
{
    z_stream stream{};
    char out[cZlibPiece];
};

TJsonEnvelopeWriter::TJsonEnvelopeWriter(QIODevice& device, std::uint8_t compression) : fDevice(device)
{
    if (compression == cEnvelopeUncompressed)
        return;
    fOk = compression == cEnvelopeCompressed;
    if (!fOk)
        return;
    fCompressed = true;
    fZlib = std::make_unique<TZlib>();
    fOk =
        deflateInit2(&fZlib->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK &&
        device.write(cMarkerBytes, 4) == 4;
}

TJsonEnvelopeWriter::~TJsonEnvelopeWriter()
{
    if (fZlib)
        deflateEnd(&fZlib->stream);
}

bool TJsonEnvelopeWriter::deflateInto(QByteArrayView utf8, int flush)
{
    z_stream& zs = fZlib->stream;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(utf8.data()));
    zs.avail_in = uInt(utf8.size());
    do {
        zs.next_out = reinterpret_cast<Bytef*>(fZlib->out);
        zs.avail_out = sizeof fZlib->out;
        const int status = deflate(&zs, flush);
        if (status == Z_STREAM_ERROR)
            return false;
        const qsizetype produced = qsizetype(sizeof fZlib->out - zs.avail_out);
        if (produced > 0 && fDevice.write(fZlib->out, produced) != produced)
            return false;
    } while (zs.avail_out == 0);
    return true;
}

bool TJsonEnvelopeWriter::Write(QByteArrayView utf8)
{
    if (!fOk || utf8.isEmpty())
        return fOk;
    fOk =
        fCompressed ? deflateInto(utf8, Z_NO_FLUSH) : fDevice.write(utf8.data(), utf8.size()) == utf8.size();
    return fOk;
}

bool TJsonEnvelopeWriter::Finish()
{
    if (fOk && fCompressed)
        fOk = deflateInto(QByteArrayView(), Z_FINISH);
    return fOk;
}

bool ReadRest(QIODevice& device, QByteArray& out, qint64 maxBytes)
{
    out.clear();
    if (!device.isSequential()) {
        const qint64 left = device.size() - device.pos();
        if (left > maxBytes)
            return false;
        out = device.read(qMax<qint64>(left, 0));
        return true;
    }
    char buffer[cZlibPiece];
    for (;;) {
        const qint64 n = device.read(buffer, sizeof buffer);
        if (n <= 0)
            return true;
        if (out.size() + n > maxBytes) {
            out.clear();
            return false;
        }
        out.append(buffer, qsizetype(n));
    }
}

bool ReadMarker(QIODevice& device)
{
    char bytes[4];
    return device.read(bytes, 4) == 4 && std::equal(bytes, bytes + 4, cMarkerBytes);
}

QString InflateRestToText(QIODevice& device, QString* error)
{
    QByteArray packed;
    QByteArray utf8;
    QString text;
    TInflateFailure failure = TInflateFailure::None;
    if (!ReadRest(device, packed)) {
        note(error, QStringLiteral("the file is larger than %1 bytes").arg(cMaxJsonTextBytes));
    } else if (!InflateZlib(packed, utf8, cMaxJsonTextBytes, &failure)) {
        note(error,
             failure == TInflateFailure::TooLarge
                 ? QStringLiteral("the compressed text unpacks to more than %1 bytes").arg(cMaxJsonTextBytes)
             : failure == TInflateFailure::BytesAfterEnd
                 ? QStringLiteral("bytes follow the end of the compressed text")
                 : QStringLiteral("the compressed text is damaged or cut off"));
    } else if (!DecodeUtf8(utf8, text)) {
        note(error, QStringLiteral("the text is no valid UTF-8"));
    }
    return text;
}

QString ReadAllAsText(QIODevice& device, QString* error)
{
    QString text;
    QByteArray bytes;
    if (!device.seek(0) || !ReadRest(device, bytes))
        note(error, QStringLiteral("the file is larger than %1 bytes").arg(cMaxJsonTextBytes));
    else if (!DecodeUtf8(bytes, text))
        note(error, QStringLiteral("the text is no valid UTF-8"));
    return text;
}

bool ValidSaveOptionBytes(std::uint8_t compression, std::uint8_t text)
{
    return compression <= 1 && text <= 1;
}

bool SaveJsonObjectFile(const QString& fileName, bool haveObject, bool validOptions,
                        const std::function<bool(QIODevice&)>& write, QString* error)
{
    if (!haveObject || !validOptions) {
        if (error)
            *error = haveObject ? QStringLiteral("invalid save options") : QStringLiteral("no JSON object");
        return false;
    }
    return SaveFileAtomically(fileName, write, error);
}

QString Base64Lines(QByteArrayView bytes)
{
    const QByteArray plain = bytes.toByteArray().toBase64();
    QString text;
    text.reserve(plain.size() + plain.size() / 38 + 2);
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        if (i > 0)
            text += QLatin1String("\r\n");
        text += QLatin1String(plain.constData() + i, qMin<qsizetype>(76, plain.size() - i));
    }
    return text;
}

bool DecodeBase64Lines(QStringView text, QByteArray& bytes)
{
    QByteArray compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c.unicode() > 127)
            return false;
        compact.append(char(c.unicode()));
    }
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    bytes = std::move(*result);
    return true;
}

} // namespace persistence
