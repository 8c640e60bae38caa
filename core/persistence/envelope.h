// The file envelope of every JSON file and stream: plain UTF-8, or the marker
// DC 7F 41 02 followed by a zlib stream of the UTF-8 text; with the bounded
// readers, the atomic file save and the Base64 text both generations use.
#pragma once

#include "core/fileio/atomic_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;

namespace persistence {

// The marker as a little-endian 32-bit integer: bytes DC 7F 41 02.
constexpr std::uint32_t cJsonCompressedMarker = 0x02417FDC;
// Values of the one-byte compression choice of the save options.
constexpr std::uint8_t cEnvelopeCompressed = 0;
constexpr std::uint8_t cEnvelopeUncompressed = 1;
// Largest JSON text (UTF-8 bytes) a reader takes in or inflates to; more is refused so that a
// damaged or hostile file cannot exhaust the memory. The bound is on the size alone, whatever the
// compressed size: the program's own project files compress 100 to 200 times and more (a project of
// 8,700 positions was 121:1), so no ratio that refuses a crafted stream (up to 1032:1) early would
// admit every file the program writes. A position takes about 0.9 KB and 50 to 160 values, so the
// value count (cMaxJsonValues, two million) bounds a project before this does: 64 MiB hold every
// project that bound admits. A crafted stream is refused after inflating 64 MiB, in well under a
// second.
constexpr qint64 cMaxJsonTextBytes = qint64(64) * 1024 * 1024;

// zlib stream at the default level (6), 15-bit window, memory level 8, default
// strategy; the input is fed in pieces of 32768 bytes.
QByteArray DeflateZlib(QByteArrayView data);
// Why InflateZlib gave nothing.
enum class TInflateFailure : std::uint8_t
{
    None,
    Damaged,      // a damaged stream, or one that ends before its end marker
    TooLarge,     // the output passes maxBytes
    BytesAfterEnd // the data goes on after the stream's end: the envelope holds nothing after it
};
// Inflates one zlib stream that fills the data to its last byte; false (and the reason in failure,
// when given) for a damaged or truncated stream, an output above maxBytes, or bytes after the end of
// the stream, which a file the program wrote never holds.
bool InflateZlib(QByteArrayView data, QByteArray& out, qint64 maxBytes = cMaxJsonTextBytes,
                 TInflateFailure* failure = nullptr);
// Strict UTF-8: false for any invalid sequence.
bool DecodeUtf8(QByteArrayView bytes, QString& text);

// Writes the text at the device's position in the envelope chosen by the
// compression byte; writes nothing and returns false for any other value.
bool WriteJsonEnvelope(QIODevice& device, const QString& text, std::uint8_t compression);

// The same envelope written piece by piece as the UTF-8 text is made, so that neither the whole
// text nor its compressed form is held at once: the bytes are those WriteJsonEnvelope writes for
// the text of all pieces. A writer of an invalid compression byte writes nothing and fails.
class TJsonEnvelopeWriter
{
public:
    TJsonEnvelopeWriter(QIODevice& device, std::uint8_t compression);
    ~TJsonEnvelopeWriter();
    TJsonEnvelopeWriter(const TJsonEnvelopeWriter&) = delete;
    TJsonEnvelopeWriter& operator=(const TJsonEnvelopeWriter&) = delete;

    // False once anything could not be written; later pieces are then ignored.
    bool Write(QByteArrayView utf8);
    // Completes the envelope; true when all of it was written.
    bool Finish();

private:
    bool deflateInto(QByteArrayView utf8, int flush);

    QIODevice& fDevice;
    bool fCompressed = false;
    bool fOk = true;
    struct TZlib;
    std::unique_ptr<TZlib> fZlib;
};

// Reads the rest of the device from its position; false (and nothing read) when
// more than maxBytes remain.
bool ReadRest(QIODevice& device, QByteArray& out, qint64 maxBytes = cMaxJsonTextBytes);
// Reads four bytes at the position; true when they are the marker.
bool ReadMarker(QIODevice& device);
// The text inflated from the rest of the device, at most cMaxJsonTextBytes; empty when inflating or
// decoding fails, with the reason in error when given.
QString InflateRestToText(QIODevice& device, QString* error = nullptr);
// The whole device from position 0 as UTF-8 text; empty when too large or undecodable,
// with the reason in error when given.
QString ReadAllAsText(QIODevice& device, QString* error = nullptr);

// Every file is saved through the one atomic routine of core/fileio.
using fileio::SaveFileAtomically;

// The two bytes of the save options: compression and text each 0 or 1.
bool ValidSaveOptionBytes(std::uint8_t compression, std::uint8_t text);
// Saves a JSON object's file atomically; with no object or invalid options it
// writes nothing and gives the reason.
bool SaveJsonObjectFile(const QString& fileName, bool haveObject, bool validOptions,
                        const std::function<bool(QIODevice&)>& write, QString* error);

// Standard Base64 with "=" fill in lines of 76 characters joined by CR LF.
QString Base64Lines(QByteArrayView bytes);
// Decodes standard Base64, skipping line breaks; false for any other character
// or a wrong length.
bool DecodeBase64Lines(QStringView text, QByteArray& bytes);

} // namespace persistence
