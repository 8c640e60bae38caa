// Font entries from QRawFont: metrics per character and outline display lists per context.
#include "cad/gl/font_manager.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/tessellator.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// Pixel size at which outlines are read and flattened: Qt flattens curves to half a pixel, so
// the outline stays within about 1/500 of the cell.
constexpr int cOutlinePixels = 256;

// QRawFont needs the font database of a GUI application.
bool FontsAvailable()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString TFontManager::FamilyFor(const QString& aFontName)
{
    const QString name = aFontName.trimmed();
    if (name.isEmpty() || name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (name.startsWith(QLatin1String("Segoe"), Qt::CaseInsensitive) ||
        name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return name;
}

// ---- entry

TFontEntry::TFontEntry(const QString& aName, TFontStyles aStyles, double aExtrusion)
    : FName(aName), FStyles(aStyles), FExtrusion(aExtrusion)
{
    if (!FontsAvailable())
        return;
    QFont font(TFontManager::FamilyFor(aName));
    font.setPixelSize(cOutlinePixels);
    font.setBold(aStyles.Contains(fsBold));
    font.setItalic(aStyles.Contains(fsItalic));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::ForceOutline));
    auto raw = std::make_unique<QRawFont>(QRawFont::fromFont(font));
    const double cell = raw->isValid() ? raw->ascent() + raw->descent() : 0;
    if (!(cell > 0))
        return;
    FRawFont = std::move(raw);
    FUnit = 1 / cell;
    FFontAscent = FRawFont->ascent() * FUnit;
    FFontDescent = FRawFont->descent() * FUnit;
}

TFontEntry::~TFontEntry()
{
    for (ContextLists& c : FContexts)
        if (auto context = c.context.lock())
            for (const auto& [ch, name] : c.lists)
                context->queueListDeletion(name);
}

QString TFontEntry::Family() const
{
    return FRawFont != nullptr ? FRawFont->familyName() : QString();
}

TFontEntry::Glyph& TFontEntry::GlyphOf(char16_t c)
{
    auto [it, inserted] = FGlyphs.try_emplace(c);
    Glyph& g = it->second;
    if (!inserted || FRawFont == nullptr)
        return g;
    const QChar ch(c);
    if (ch.isSurrogate() || !FRawFont->supportsCharacter(ch))
        return g;
    const QList<quint32> indexes = FRawFont->glyphIndexesForString(QString(ch));
    if (indexes.size() != 1)
        return g;
    quint32 index = indexes.front();
    QPointF advance;
    FRawFont->advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
    // The outline's exact bounds: the raw font's own box is rounded to whole pixels.
    const QRectF box = FRawFont->pathForGlyph(index).boundingRect();
    g.present = true;
    g.metrics.OriginX = box.left() * FUnit;
    g.metrics.OriginY = -box.top() * FUnit;
    g.metrics.BlackBoxX = box.width() * FUnit;
    g.metrics.BlackBoxY = box.height() * FUnit;
    g.metrics.CellIncX = advance.x() * FUnit;
    return g;
}

const TGlyphMetrics* TFontEntry::Metrics(char16_t c)
{
    const Glyph& g = GlyphOf(c);
    return g.present ? &g.metrics : nullptr;
}

void TFontEntry::AddCharacters(const QString& aCharacters)
{
    for (QChar c : aCharacters)
        GlyphOf(c.unicode());
}

const std::vector<std::array<double, 3>>& TFontEntry::GlyphTriangles(char16_t c)
{
    Glyph& g = GlyphOf(c);
    if (g.present && !g.outlined)
        Outline(c, g);
    return g.triangles;
}

void TFontEntry::Outline(char16_t c, Glyph& g)
{
    g.outlined = true;
    const quint32 index = FRawFont->glyphIndexesForString(QString(QChar(c))).front();
    const QList<QPolygonF> polygons = FRawFont->pathForGlyph(index).toSubpathPolygons();
    TGLTessellator tess;
    tess.SetWindingRule(GLU_TESS_WINDING_NONZERO);
    tess.SetNormal(0, 0, 1);
    tess.BeginPolygon();
    for (QPolygonF polygon : polygons) {
        if (polygon.size() > 1 && polygon.front() == polygon.back())
            polygon.removeLast();
        if (polygon.size() < 3)
            continue;
        std::vector<std::array<double, 2>> contour;
        tess.BeginContour();
        for (const QPointF& p : polygon) {
            // Pixels with y downwards to glyph units with y upwards.
            const double x = p.x() * FUnit, y = -p.y() * FUnit;
            contour.push_back({x, y});
            tess.AddVertex(x, y, 0);
        }
        tess.EndContour();
        g.contours.push_back(std::move(contour));
    }
    if (tess.EndPolygon())
        g.triangles = tess.Triangles();
}

void TFontEntry::Draw(GLFunctions& gl, const Glyph& g) const
{
    gl.glBegin(GL_TRIANGLES);
    gl.glNormal3d(0, 0, 1);
    for (const auto& v : g.triangles)
        gl.glVertex3d(v[0], v[1], 0);
    gl.glEnd();
    if (FExtrusion > 0) {
        // The back face, turned the other way, and the walls between the two.
        const double z = -FExtrusion;
        gl.glBegin(GL_TRIANGLES);
        gl.glNormal3d(0, 0, -1);
        for (auto it = g.triangles.rbegin(); it != g.triangles.rend(); ++it)
            gl.glVertex3d((*it)[0], (*it)[1], z);
        gl.glEnd();
        gl.glBegin(GL_QUADS);
        for (const auto& contour : g.contours)
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const auto& a = contour[i];
                const auto& b = contour[(i + 1) % contour.size()];
                const double dx = b[0] - a[0], dy = b[1] - a[1];
                const double len = std::hypot(dx, dy);
                if (len > 0)
                    gl.glNormal3d(dy / len, -dx / len, 0);
                gl.glVertex3d(a[0], a[1], 0);
                gl.glVertex3d(b[0], b[1], 0);
                gl.glVertex3d(b[0], b[1], z);
                gl.glVertex3d(a[0], a[1], z);
            }
        gl.glEnd();
    }
    gl.glTranslated(g.metrics.CellIncX, 0, 0);
}

TFontEntry::ContextLists* TFontEntry::ListsFor(const GLFunctions& gl, bool aCreate)
{
    // Contexts that are gone took their lists with them.
    std::erase_if(FContexts, [](const ContextLists& c) { return c.context.expired(); });
    for (ContextLists& c : FContexts)
        if (c.context.lock() == gl.resources())
            return &c;
    if (!aCreate)
        return nullptr;
    FContexts.push_back({gl.resources(), {}});
    return &FContexts.back();
}

int TFontEntry::ListCount(const GLFunctions& gl) const
{
    for (const ContextLists& c : FContexts)
        if (c.context.lock() == gl.resources())
            return int(c.lists.size());
    return 0;
}

bool TFontEntry::CallGlyph(GLFunctions& gl, char16_t c)
{
    Glyph& g = GlyphOf(c);
    if (!g.present)
        return false;
    ContextLists* lists = ListsFor(gl, true);
    GLuint& name = lists->lists[c];
    if (name == 0) {
        if (!g.outlined)
            Outline(c, g);
        name = gl.glGenLists(1);
        if (name == 0) {
            lists->lists.erase(c);
            return false;
        }
        gl.glNewList(name, GL_COMPILE);
        Draw(gl, g);
        gl.glEndList();
    }
    gl.glCallList(name);
    return true;
}

// ---- manager

std::shared_ptr<TFontEntry> TFontManager::GetFontBase(const QString& aFontName, const QString& aCharacters,
                                                      double /*aDeviation*/, double aExtrusion,
                                                      TFontStyles aStyles)
{
    const Key key{aFontName, aStyles.Bits(), aExtrusion};
    std::shared_ptr<TFontEntry> entry = FEntries[key].lock();
    if (entry == nullptr) {
        entry = std::make_shared<TFontEntry>(aFontName, aStyles, aExtrusion);
        FEntries[key] = entry;
    }
    entry->AddCharacters(aCharacters);
    return entry;
}

int TFontManager::EntryCount() const
{
    std::erase_if(FEntries, [](const auto& e) { return e.second.expired(); });
    return int(FEntries.size());
}

} // namespace cad
