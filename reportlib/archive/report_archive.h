// The report archive: the printed pages of a report as text runs, lines and pictures in millimetres,
// and its versioned binary form.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtGui/qrgb.h>

#include <cstdint>
#include <variant>
#include <vector>

namespace reportlib {

// A font as the template names it ("Arial", "Segoe UI"); MakeReportFont substitutes the family.
struct TArchiveFont
{
    QString Family = QStringLiteral("Arial");
    double PointSize = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Width of the glyphs in percent of their own: below 100 a text is set narrower to fit.
    int Stretch = 100;

    bool operator==(const TArchiveFont&) const = default;
};

// Horizontal alignment of a text run inside its rectangle.
enum class TArchiveAlign : std::uint8_t
{
    Left = 0,
    Center = 1,
    Right = 2,
};

// One line of text, already broken and cut by the engine; drawn as one line from the top of Rect.
struct TArchiveText
{
    QRectF Rect;
    TArchiveFont Font;
    QRgb Color = 0xff000000;
    TArchiveAlign Align = TArchiveAlign::Left;
    QString Text;
};

// A straight line; its weight in points.
struct TArchiveLine
{
    QPointF From;
    QPointF To;
    double WeightPt = 0.75;
    QRgb Color = 0xff000000;
};

// A picture of the archive's picture table drawn stretched into Rect; an empty Clip draws it whole.
struct TArchiveImage
{
    QRectF Rect;
    QRectF Clip;
    int Picture = 0;
};

using TArchiveItem = std::variant<TArchiveText, TArchiveLine, TArchiveImage>;

struct TArchivePage
{
    QSizeF Size{210, 297};
    // In drawing order.
    std::vector<TArchiveItem> Items;
};

enum class TArchiveStatus
{
    Ok,
    NotAnArchive, // no archive signature
    NewerVersion, // written by a newer program
    Truncated,    // a count, length or value reaches past the end
    BadValue,     // a kind, number or picture index out of its range
};

class TReportArchive;
// Replaces archive by what bytes hold; on failure archive is left empty and error (when given) says
// what was wrong and where.
TArchiveStatus ReadArchive(const QByteArray& bytes, TReportArchive& archive, QString* error = nullptr);

class TReportArchive
{
public:
    std::vector<TArchivePage> Pages;

    // The pictures as PNG files, each stored once however often it is drawn.
    const std::vector<QByteArray>& Pictures() const { return FPictures; }
    // The index of the picture, added when it is new.
    int AddPicture(const QByteArray& png);

private:
    friend TArchiveStatus ReadArchive(const QByteArray&, TReportArchive&, QString*);

    std::vector<QByteArray> FPictures;
    QMultiHash<size_t, int> FPictureIndex;
};

// The current format version; readers accept this one and older ones.
inline constexpr std::uint16_t cArchiveVersion = 2;

QByteArray WriteArchive(const TReportArchive& archive);

} // namespace reportlib
