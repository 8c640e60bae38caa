// Writer and bounded reader of the report archive's binary form.
#include "reportlib/archive/report_archive.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace reportlib {

namespace {

// Bytes after the last page are ignored: the archive is written over the start of the caller's
// stream, which is not shortened.
// Layout (little-endian): "KWAR", u16 version, u16 flags (none defined: 0), u32 picture count, pictures
// (u32 length, PNG bytes), u32 page count, pages (f64 width, f64 height, u32 item count, items).
// An item is a u8 kind: 1 text (rect, font, u32 colour, u8 alignment, string), 2 line (4 f64,
// f64 weight, u32 colour), 3 image (rect, clip rect, u32 picture index). A rect is four f64 (x, y,
// width, height); a font is a string, f64 point size, u8 style bits and (from version 2) u8 stretch
// in percent; a string is u32 byte length and UTF-8.
constexpr char cMagic[4] = {'K', 'W', 'A', 'R'};
enum : std::uint8_t
{
    itemText = 1,
    itemLine = 2,
    itemImage = 3,
};
// The smallest encoded size of each record, for bounding counts by the bytes left.
constexpr qsizetype cMinPicture = 4;
constexpr qsizetype cMinPage = 8 + 8 + 4;
constexpr qsizetype cMinItem = 1 + 4 * 8 + 8; // an image or a line, the smallest kinds
// Lengths beyond a metre and sizes beyond the page's scale are not report data.
constexpr double cMaxCoordinate = 100000;
constexpr double cMaxPointSize = 1000;
// Version 1 has no stretch: its texts are set at their natural width.
constexpr std::uint16_t cFirstVersionWithStretch = 2;
constexpr int cMinStretch = 50;
constexpr int cMaxStretch = 200;

class TWriter
{
public:
    QByteArray bytes;

    void u8(std::uint8_t v) { bytes.append(char(v)); }
    void u16(std::uint16_t v)
    {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
    void u32(std::uint32_t v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    void f64(double v)
    {
        std::uint64_t raw;
        std::memcpy(&raw, &v, 8);
        char b[8];
        qToLittleEndian(raw, b);
        bytes.append(b, 8);
    }
    void data(const QByteArray& d)
    {
        u32(std::uint32_t(d.size()));
        bytes.append(d);
    }
    void string(const QString& s) { data(s.toUtf8()); }
    void rect(const QRectF& r)
    {
        f64(r.x());
        f64(r.y());
        f64(r.width());
        f64(r.height());
    }
};

// Reads with every length checked against the bytes left; the first failure sticks.
class TReader
{
public:
    explicit TReader(const QByteArray& b) : FBytes(b) {}

    TArchiveStatus status = TArchiveStatus::Ok;
    QString error;

    qsizetype left() const { return FBytes.size() - FPos; }
    bool ok() const { return status == TArchiveStatus::Ok; }

    void fail(TArchiveStatus s, const QString& what)
    {
        if (!ok())
            return;
        status = s;
        error = QStringLiteral("%1 at byte %2").arg(what).arg(FPos);
    }
    const char* take(qsizetype n)
    {
        if (!ok())
            return nullptr;
        if (n < 0 || n > left()) {
            fail(TArchiveStatus::Truncated, QStringLiteral("the archive ends early"));
            return nullptr;
        }
        const char* p = FBytes.constData() + FPos;
        FPos += n;
        return p;
    }
    std::uint8_t u8()
    {
        const char* p = take(1);
        return p ? std::uint8_t(*p) : 0;
    }
    std::uint16_t u16()
    {
        const char* p = take(2);
        return p ? qFromLittleEndian<std::uint16_t>(p) : 0;
    }
    std::uint32_t u32()
    {
        const char* p = take(4);
        return p ? qFromLittleEndian<std::uint32_t>(p) : 0;
    }
    double f64()
    {
        const char* p = take(8);
        if (!p)
            return 0;
        const std::uint64_t raw = qFromLittleEndian<std::uint64_t>(p);
        double v;
        std::memcpy(&v, &raw, 8);
        return v;
    }
    // A number within [lo, hi]; NaN and infinities are refused.
    double number(double lo, double hi, const char* what)
    {
        const double v = f64();
        if (ok() && !(v >= lo && v <= hi))
            fail(TArchiveStatus::BadValue, QStringLiteral("%1 out of range").arg(QLatin1String(what)));
        return ok() ? v : 0;
    }
    // A count of records of at least minSize bytes each, bounded by the bytes left.
    std::uint32_t count(qsizetype minSize, const char* what)
    {
        const std::uint32_t n = u32();
        if (ok() && qsizetype(n) > left() / minSize) {
            fail(TArchiveStatus::Truncated,
                 QStringLiteral("%1 count %2 exceeds the bytes left").arg(QLatin1String(what)).arg(n));
            return 0;
        }
        return n;
    }
    QByteArray data()
    {
        const std::uint32_t n = u32();
        const char* p = take(qsizetype(n));
        return p ? QByteArray(p, qsizetype(n)) : QByteArray();
    }
    QString string() { return QString::fromUtf8(data()); }
    QRectF rect()
    {
        const double x = number(-cMaxCoordinate, cMaxCoordinate, "x");
        const double y = number(-cMaxCoordinate, cMaxCoordinate, "y");
        const double w = number(0, cMaxCoordinate, "width");
        const double h = number(0, cMaxCoordinate, "height");
        return QRectF(x, y, w, h);
    }

private:
    const QByteArray& FBytes;
    qsizetype FPos = 0;
};

void writeItem(TWriter& w, const TArchiveText& t)
{
    w.u8(itemText);
    w.rect(t.Rect);
    w.string(t.Font.Family);
    w.f64(t.Font.PointSize);
    w.u8(std::uint8_t((t.Font.Bold ? 1 : 0) | (t.Font.Italic ? 2 : 0) | (t.Font.Underline ? 4 : 0)));
    w.u8(std::uint8_t(std::clamp(t.Font.Stretch, cMinStretch, cMaxStretch)));
    w.u32(t.Color);
    w.u8(std::uint8_t(t.Align));
    w.string(t.Text);
}

void writeItem(TWriter& w, const TArchiveLine& l)
{
    w.u8(itemLine);
    w.f64(l.From.x());
    w.f64(l.From.y());
    w.f64(l.To.x());
    w.f64(l.To.y());
    w.f64(l.WeightPt);
    w.u32(l.Color);
}

void writeItem(TWriter& w, const TArchiveImage& i)
{
    w.u8(itemImage);
    w.rect(i.Rect);
    w.rect(i.Clip);
    w.u32(std::uint32_t(i.Picture));
}

bool readItem(TReader& r, TArchivePage& page, std::uint32_t pictureCount, std::uint16_t version)
{
    const std::uint8_t kind = r.u8();
    if (!r.ok())
        return false;
    switch (kind) {
    case itemText: {
        TArchiveText t;
        t.Rect = r.rect();
        t.Font.Family = r.string();
        t.Font.PointSize = r.number(0, cMaxPointSize, "point size");
        const std::uint8_t style = r.u8();
        if (r.ok() && style > 7)
            r.fail(TArchiveStatus::BadValue, QStringLiteral("unknown font style bits"));
        t.Font.Bold = style & 1;
        t.Font.Italic = style & 2;
        t.Font.Underline = style & 4;
        if (version >= cFirstVersionWithStretch) {
            t.Font.Stretch = r.u8();
            if (r.ok() && (t.Font.Stretch < cMinStretch || t.Font.Stretch > cMaxStretch))
                r.fail(TArchiveStatus::BadValue, QStringLiteral("font stretch out of range"));
        }
        t.Color = r.u32();
        const std::uint8_t align = r.u8();
        if (r.ok() && align > std::uint8_t(TArchiveAlign::Right))
            r.fail(TArchiveStatus::BadValue, QStringLiteral("unknown alignment"));
        t.Align = TArchiveAlign(align);
        t.Text = r.string();
        if (r.ok())
            page.Items.emplace_back(std::move(t));
        break;
    }
    case itemLine: {
        TArchiveLine l;
        const double x1 = r.number(-cMaxCoordinate, cMaxCoordinate, "x");
        const double y1 = r.number(-cMaxCoordinate, cMaxCoordinate, "y");
        const double x2 = r.number(-cMaxCoordinate, cMaxCoordinate, "x");
        const double y2 = r.number(-cMaxCoordinate, cMaxCoordinate, "y");
        l.From = QPointF(x1, y1);
        l.To = QPointF(x2, y2);
        l.WeightPt = r.number(0, cMaxPointSize, "line weight");
        l.Color = r.u32();
        if (r.ok())
            page.Items.emplace_back(l);
        break;
    }
    case itemImage: {
        TArchiveImage i;
        i.Rect = r.rect();
        i.Clip = r.rect();
        const std::uint32_t index = r.u32();
        if (r.ok() && index >= pictureCount)
            r.fail(TArchiveStatus::BadValue,
                   QStringLiteral("picture index %1 of %2").arg(index).arg(pictureCount));
        i.Picture = int(index);
        if (r.ok())
            page.Items.emplace_back(i);
        break;
    }
    default:
        r.fail(TArchiveStatus::BadValue, QStringLiteral("unknown item kind %1").arg(kind));
    }
    return r.ok();
}

} // namespace

int TReportArchive::AddPicture(const QByteArray& png)
{
    const size_t key = qHash(png);
    for (auto it = FPictureIndex.constFind(key); it != FPictureIndex.cend() && it.key() == key; ++it)
        if (FPictures[size_t(it.value())] == png)
            return it.value();
    FPictures.push_back(png);
    const int index = int(FPictures.size() - 1);
    FPictureIndex.insert(key, index);
    return index;
}

QByteArray WriteArchive(const TReportArchive& archive)
{
    TWriter w;
    w.bytes.append(cMagic, 4);
    w.u16(cArchiveVersion);
    w.u16(0);
    w.u32(std::uint32_t(archive.Pictures().size()));
    for (const QByteArray& p : archive.Pictures())
        w.data(p);
    w.u32(std::uint32_t(archive.Pages.size()));
    for (const TArchivePage& page : archive.Pages) {
        w.f64(page.Size.width());
        w.f64(page.Size.height());
        w.u32(std::uint32_t(page.Items.size()));
        for (const TArchiveItem& item : page.Items)
            std::visit([&w](const auto& i) { writeItem(w, i); }, item);
    }
    return w.bytes;
}

TArchiveStatus ReadArchive(const QByteArray& bytes, TReportArchive& archive, QString* error)
{
    archive = TReportArchive();
    TReader r(bytes);
    const char* magic = r.take(4);
    if (!magic || std::memcmp(magic, cMagic, 4) != 0) {
        if (error)
            *error = QStringLiteral("not a report archive");
        return TArchiveStatus::NotAnArchive;
    }
    const std::uint16_t version = r.u16();
    const std::uint16_t flags = r.u16();
    if (r.ok() && version > cArchiveVersion)
        r.fail(TArchiveStatus::NewerVersion,
               QStringLiteral("archive version %1 is newer than %2").arg(version).arg(cArchiveVersion));
    if (r.ok() && flags != 0)
        r.fail(TArchiveStatus::BadValue, QStringLiteral("unknown archive flags"));
    TReportArchive result;
    const std::uint32_t pictures = r.count(cMinPicture, "picture");
    for (std::uint32_t i = 0; i < pictures && r.ok(); ++i) {
        const QByteArray png = r.data();
        if (r.ok())
            result.FPictures.push_back(png);
    }
    const std::uint32_t pages = r.count(cMinPage, "page");
    for (std::uint32_t p = 0; p < pages && r.ok(); ++p) {
        TArchivePage page;
        const double width = r.number(0, cMaxCoordinate, "page width");
        const double height = r.number(0, cMaxCoordinate, "page height");
        page.Size = QSizeF(width, height);
        const std::uint32_t items = r.count(cMinItem, "item");
        page.Items.reserve(items);
        for (std::uint32_t i = 0; i < items && r.ok(); ++i)
            readItem(r, page, pictures, version);
        if (r.ok())
            result.Pages.push_back(std::move(page));
    }
    if (!r.ok()) {
        if (error)
            *error = r.error;
        return r.status;
    }
    for (int i = 0; i < int(result.FPictures.size()); ++i)
        result.FPictureIndex.insert(qHash(result.FPictures[size_t(i)]), i);
    archive = std::move(result);
    return TArchiveStatus::Ok;
}

} // namespace reportlib
