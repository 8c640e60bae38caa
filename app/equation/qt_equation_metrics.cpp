// Font measures of the equation layout from the platform's fonts.
#include "app/equation/equation_metrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <utility>

namespace app::equation {

QFont toQFont(const EquationFont& font, int pixelSize)
{
    QFont result(font.family);
    result.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    result.setItalic(font.italic);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QFont toQFont(const EquationFont& font)
{
    return toQFont(font, pixelSizeOf(font.size));
}

namespace {

qint16 int16At(const QByteArray& table, int offset)
{
    if (offset + 2 > table.size())
        return 0;
    return qFromBigEndian<qint16>(table.constData() + offset);
}

quint16 uint16At(const QByteArray& table, int offset)
{
    if (offset + 2 > table.size())
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// The ink box of a path in whole pixels around it, with the origin of the box (y upwards).
EquationGlyphMetrics metricsOfPath(const QPainterPath& path)
{
    EquationGlyphMetrics m;
    const QRectF box = path.boundingRect();
    if (path.isEmpty() || box.isEmpty()) {
        // A glyph without ink (a space) has a box of one pixel, as the system gives it.
        m.gmBlackBoxX = 1;
        m.gmBlackBoxY = 1;
        return m;
    }
    const int left = static_cast<int>(std::floor(box.left()));
    const int right = static_cast<int>(std::ceil(box.right()));
    const int top = static_cast<int>(std::floor(box.top()));
    const int bottom = static_cast<int>(std::ceil(box.bottom()));
    m.gmBlackBoxX = std::max(1, right - left);
    m.gmBlackBoxY = std::max(1, bottom - top);
    m.gmptGlyphOrigin = QPoint(left, -top);
    return m;
}

// A font at a pixel size, as far as its measures depend on it (an underline is part of an outline
// made from text).
struct TMetricsFontKey
{
    QString Family;
    int Pixels = 0;
    bool Italic = false;
    bool Bold = false;
    bool Underline = false;

    TMetricsFontKey(const EquationFont& aFont, int aPixels)
        : Family(aFont.family), Pixels(aPixels), Italic(aFont.italic), Bold(aFont.bold),
          Underline(aFont.underline)
    {}
    bool operator==(const TMetricsFontKey&) const = default;
};

size_t qHash(const TMetricsFontKey& aKey, size_t aSeed = 0)
{
    return qHashMulti(aSeed, aKey.Family, aKey.Pixels, aKey.Italic, aKey.Bold, aKey.Underline);
}

// What a font and its glyphs measure never changes while the program runs, and a renderer makes a
// metrics object of its own for every formula: the measures are kept once for the whole process.
// A glyph's outline comes from the font engine's hinting interpreter, which costs far more than the
// layout that asks for it. The lock serves renderers on other threads. The fonts and glyphs stay
// (the reports use a few fonts and characters); the widths of texts, whose number has no bound, are
// kept up to cMaxTextWidths and then begun anew.
class TEquationMetricsCache
{
public:
    static TEquationMetricsCache& Instance()
    {
        static TEquationMetricsCache cache;
        return cache;
    }

    struct TOutline
    {
        QPainterPath Path;
        EquationGlyphMetrics Metrics;
    };

    // The value kept under aKey in aStore, made by aMake (outside the lock) when there is none.
    template <class TKey, class TValue, class TMake>
    TValue get(QHash<TKey, TValue>& aStore, const TKey& aKey, const TMake& aMake, qsizetype aLimit = -1)
    {
        {
            const QMutexLocker lock(&FMutex);
            const auto it = aStore.constFind(aKey);
            if (it != aStore.constEnd())
                return *it;
        }
        const TValue made = aMake();
        const QMutexLocker lock(&FMutex);
        if (aLimit >= 0 && aStore.size() >= aLimit)
            aStore.clear();
        aStore.insert(aKey, made);
        return made;
    }

    QHash<TMetricsFontKey, EquationFontMetrics> Fonts;
    QHash<std::pair<TMetricsFontKey, QChar>, TOutline> Outlines;
    QHash<std::pair<TMetricsFontKey, QString>, int> TextWidths;

private:
    QMutex FMutex;
};

constexpr qsizetype cMaxTextWidths = 8192;

class QtEquationMetrics final : public EquationMetrics
{
public:
    EquationFontMetrics fontMetrics(const EquationFont& font) override
    {
        TEquationMetricsCache& cache = TEquationMetricsCache::Instance();
        return cache.get(cache.Fonts, TMetricsFontKey(font, pixelSizeOf(font.size)),
                         [&] { return readFontMetrics(font); });
    }

    EquationGlyphMetrics glyphMetrics(const EquationFont& font, QChar c) override
    {
        return outlineAt(font, pixelSizeOf(font.size), c).Metrics;
    }

    int textWidth(const EquationFont& font, const QString& text) override
    {
        TEquationMetricsCache& cache = TEquationMetricsCache::Instance();
        return cache.get(
            cache.TextWidths, std::pair(TMetricsFontKey(font, pixelSizeOf(font.size)), text),
            [&] { return qRound(QFontMetricsF(toQFont(font)).horizontalAdvance(text)); }, cMaxTextWidths);
    }

    int textHeight(const EquationFont& font, const QString&) override
    {
        const EquationFontMetrics m = fontMetrics(font);
        return m.tmAscent + m.tmDescent;
    }

    QPainterPath glyphOutline(const EquationFont& font, QChar c, EquationGlyphMetrics& emMetrics) override
    {
        const int em = fontMetrics(font).otmEMSquare;
        const TEquationMetricsCache::TOutline outline = outlineAt(font, em > 0 ? em : 2048, c);
        emMetrics = outline.Metrics;
        return outline.Path;
    }

private:
    static TEquationMetricsCache::TOutline outlineAt(const EquationFont& font, int pixels, QChar c)
    {
        TEquationMetricsCache& cache = TEquationMetricsCache::Instance();
        return cache.get(cache.Outlines, std::pair(TMetricsFontKey(font, pixels), c), [&] {
            TEquationMetricsCache::TOutline made;
            made.Path.addText(0, 0, toQFont(font, pixels), QString(c));
            made.Metrics = metricsOfPath(made.Path);
            return made;
        });
    }

    static EquationFontMetrics readFontMetrics(const EquationFont& font)
    {
        const QFont qfont = toQFont(font);
        const QRawFont raw = QRawFont::fromFont(qfont);
        const QByteArray os2 = raw.fontTable("OS/2");
        const QByteArray head = raw.fontTable("head");
        const QByteArray hhea = raw.fontTable("hhea");
        const double pixels = qfont.pixelSize();
        int unitsPerEm = uint16At(head, 18);
        EquationFontMetrics m;
        if (unitsPerEm <= 0 || os2.size() < 78) {
            // Without the tables, the measures of the rasteriser stand in.
            const QFontMetricsF fm(qfont);
            m.tmAscent = m.otmAscent = qRound(fm.ascent());
            m.tmDescent = qRound(fm.descent());
            m.otmDescent = -m.tmDescent;
            m.otmLineGap = qRound(fm.leading());
            m.tmAveCharWidth = qRound(fm.averageCharWidth());
            m.otmsXHeight = qRound(fm.xHeight());
            m.otmsCapEmHeight = qRound(fm.capHeight());
            m.otmEMSquare = unitsPerEm > 0 ? unitsPerEm : 2048;
            m.otmptSubscriptOffset = QPoint(0, qRound(pixels * 0.14));
            m.otmptSuperscriptOffset = QPoint(0, qRound(pixels * 0.48));
            return m;
        }
        const double scale = pixels / unitsPerEm;
        auto px = [scale](int units) { return qRound(units * scale); };
        m.otmEMSquare = unitsPerEm;
        m.tmAveCharWidth = px(int16At(os2, 2));
        m.otmptSubscriptOffset = QPoint(px(int16At(os2, 14)), px(int16At(os2, 16)));
        m.otmptSuperscriptOffset = QPoint(px(int16At(os2, 22)), px(int16At(os2, 24)));
        m.otmAscent = px(int16At(os2, 68));
        m.otmDescent = px(int16At(os2, 70));
        m.otmLineGap = px(int16At(os2, 72));
        m.tmAscent = px(uint16At(os2, 74));
        m.tmDescent = px(uint16At(os2, 76));
        if (m.tmAscent == 0 && hhea.size() >= 10) {
            m.tmAscent = px(int16At(hhea, 4));
            m.tmDescent = px(-int16At(hhea, 6));
        }
        const quint16 version = uint16At(os2, 0);
        if (version >= 2 && os2.size() >= 90) {
            m.otmsXHeight = px(int16At(os2, 86));
            m.otmsCapEmHeight = px(int16At(os2, 88));
        } else {
            // Older tables have no x and cap heights: the heights of the glyphs stand in.
            m.otmsXHeight = qRound(raw.xHeight());
            m.otmsCapEmHeight = qRound(QFontMetricsF(qfont).capHeight());
        }
        return m;
    }
};

} // namespace

std::unique_ptr<EquationMetrics> createQtEquationMetrics()
{
    return std::make_unique<QtEquationMetrics>();
}

} // namespace app::equation
