// Texts in a CAD drawing: a document of 10,000 lines in 100 constructions, alone and with 1,000
// single-line texts, one offscreen frame of its view at 1024 x 768 each, beside the floor: a plain
// OpenGL loop that draws the same lines (and, for the texts, the same glyph triangles) in
// immediate mode under one projection. Each benchmark prints its figure and the goal beside it:
//   lines_ratio, text_ratio      the frame over the plain loop of the same lines (goal 3)
//   text_glyph_ratio             the text frame over the plain loop of lines and glyphs
//   text_mb                      the memory that 1,000 texts add after their first frame (goal 10)
//   first_ratio                  the first frame of a new drawing over a later one (goal 2)
//   plain_glyph_mb, triangles    the memory that the plain loop's glyph triangles add, and their
//                                number: run TextPlainLoopGlyphMemory alone to compare with text_mb
// Run under xvfb: tools/with-xvfb.sh env LIBGL_ALWAYS_SOFTWARE=1 build/bench/vyx_cad_bench
//   --benchmark_filter=Text
#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/text.h"
#include "cad/gl/font_manager.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/offscreen_target.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace cad;

constexpr int cWidth = 1024, cHeight = 768;
// The tallest character of every text.
constexpr double cTextHeight = 0.5;

struct LineSpec
{
    TPoint3D a, b;
    std::int16_t color;
};

struct TextSpec
{
    TPoint3D at;
    QString text;
    std::int16_t color;
};

// The drawing's content: 100 cells of 100 lines, with 10 texts in every cell.
struct Content
{
    std::vector<LineSpec> lines;
    std::vector<TextSpec> texts;

    Content()
    {
        for (int cell = 0; cell < 100; ++cell) {
            const double x0 = (cell % 10) * 12.0, y0 = (cell / 10) * 12.0;
            const auto color = std::int16_t(1 + cell % 7);
            for (int i = 0; i < 100; ++i)
                lines.push_back({{x0 + (i % 10), y0 + (i / 10), 0},
                                 {x0 + (i % 10) + 0.8, y0 + (i / 10) + 0.8, 0},
                                 color});
            for (int i = 0; i < 10; ++i)
                texts.push_back(
                    {{x0, y0 + i + 0.1, 0}, QStringLiteral("Pos %1").arg(cell * 10 + i + 1), color});
        }
    }
};

const Content& TheContent()
{
    static const Content content;
    return content;
}

struct Drawing
{
    QWidget host;
    TCAD_Document doc;
    std::vector<TCAD_EntityList*> cells;

    explicit Drawing(bool withTexts)
    {
        host.resize(cWidth, cHeight);
        doc.Initialize(&host);
        doc.New(true);
        TUniversalCADList& constructions = *doc.CurrentGroup()->ChildList();
        const Content& content = TheContent();
        for (int cell = 0; cell < 100; ++cell) {
            TCAD_EntityList& list =
                *constructions.NewConstruction(QStringLiteral("Teil %1").arg(cell))->Entities();
            cells.push_back(&list);
            for (int i = 0; i < 100; ++i) {
                const LineSpec& l = content.lines[std::size_t(cell * 100 + i)];
                doc.SetCurrentColIndex(l.color);
                list.AddLine(1, 1, 0, {0, 0, 1}, 0, l.a, l.b);
            }
        }
        if (withTexts)
            AddTexts();
    }

    void AddTexts()
    {
        const Content& content = TheContent();
        for (int t = 0; t < int(content.texts.size()); ++t) {
            const TextSpec& s = content.texts[std::size_t(t)];
            doc.SetCurrentColIndex(s.color);
            cells[std::size_t(t / 10)]->AddText(1, 1, 0, {0, 0, 1}, 0, 0, s.at, s.at, s.text, QString(),
                                                cTextHeight, 0, 0, 0, 0, 0);
        }
    }

    TGLSceneBuffer& Buffer() { return doc.CurrentView()->ClientAreaGL()->Buffer(); }

    void Frame(TGLOffscreenTarget& target)
    {
        target.MakeCurrent();
        Buffer().Render(*target.GL());
        target.GL()->glFinish();
    }
};

bool MakeTarget(TGLOffscreenTarget& target, benchmark::State& state)
{
    QString error;
    if (!target.Create(cWidth, cHeight, &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return false;
    }
    target.MakeCurrent();
    return true;
}

void Prepare(Drawing& drawing)
{
    drawing.Buffer().SetViewport(cWidth, cHeight);
    drawing.doc.CurrentView()->Zoom_Alles(drawing.doc.CurrentSpace());
}

// The floor: one plain loop, one glBegin per line with its colour, glyphs as triangles under the
// text's matrix.
struct PlainLoop
{
    struct Glyphs
    {
        TPoint3D at;
        double scale;
        std::vector<std::array<double, 3>> triangles;
    };
    std::vector<Glyphs> texts;

    // The glyph triangles of every text, placed along its baseline, in glyph units.
    void TakeTexts(TFontManager& fm)
    {
        for (const TextSpec& s : TheContent().texts) {
            const auto entry = fm.GetFontBase(QStringLiteral("Arial"), s.text, 0, 0, {});
            Glyphs g{s.at, 1, {}};
            double x = 0, ascent = 0;
            for (QChar c : s.text)
                if (const TGlyphMetrics* m = entry->Metrics(c.unicode())) {
                    for (const auto& v : entry->GlyphTriangles(c.unicode()))
                        g.triangles.push_back({v[0] + x, v[1], v[2]});
                    x += m->Advance();
                    ascent = std::max(ascent, m->Ascent());
                }
            g.scale = cTextHeight / ascent;
            texts.push_back(std::move(g));
        }
    }

    void Frame(TGLOffscreenTarget& target) const
    {
        target.MakeCurrent();
        GLFunctions& gl = *target.GL();
        gl.glViewport(0, 0, cWidth, cHeight);
        gl.glClearColor(1, 1, 1, 1);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.glMatrixMode(GL_PROJECTION);
        gl.glLoadIdentity();
        gl.glOrtho(-2, 122, -2, 122, -1, 1);
        gl.glMatrixMode(GL_MODELVIEW);
        gl.glLoadIdentity();
        gl.glDisable(GL_LIGHTING);
        gl.glDisable(GL_DEPTH_TEST);
        static const GLubyte colors[8][3] = {{0, 0, 0},     {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                             {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {0, 0, 0}};
        for (const LineSpec& l : TheContent().lines) {
            const GLubyte* c = colors[l.color % 8];
            gl.glColor3ub(c[0], c[1], c[2]);
            gl.glBegin(GL_LINES);
            gl.glVertex3d(l.a.x, l.a.y, l.a.z);
            gl.glVertex3d(l.b.x, l.b.y, l.b.z);
            gl.glEnd();
        }
        for (const Glyphs& t : texts) {
            gl.glPushMatrix();
            gl.glTranslated(t.at.x, t.at.y, t.at.z);
            gl.glScaled(t.scale, t.scale, 1);
            gl.glBegin(GL_TRIANGLES);
            for (const auto& v : t.triangles)
                gl.glVertex3d(v[0], v[1], v[2]);
            gl.glEnd();
            gl.glPopMatrix();
        }
        gl.glFinish();
    }
};

// Median seconds of n frames.
template <class F> double FrameSeconds(F&& frame, int n = 15)
{
    std::vector<double> s;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer clock;
        clock.start();
        frame();
        s.push_back(double(clock.nsecsElapsed()) / 1e9);
    }
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
}

// The resident memory of the process in bytes.
double ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 : 0;
}

// The first frame of a drawing whose texts were just added, against a later frame; the memory the
// texts hold once drawn, in the first run (registered first, so that no other benchmark of the
// program left memory behind for them).
void TextFirstFrameAndMemory1000Texts(benchmark::State& state)
{
    TGLOffscreenTarget target;
    if (!MakeTarget(target, state))
        return;
    double first = 0, later = 0, added = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<Drawing>(false);
        Prepare(*drawing);
        drawing->Frame(target);
        drawing->Frame(target);
        const double before = ResidentBytes();
        drawing->AddTexts();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        drawing->Frame(target);
        first += double(clock.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        if (runs == 0) // later drawings reuse what the allocator kept of the earlier ones
            added = ResidentBytes() - before;
        later += FrameSeconds([&] { drawing->Frame(target); }, 5);
        ++runs;
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first / runs * 1e3;
    state.counters["later_ms"] = later / runs * 1e3;
    state.counters["first_ratio"] = first / later;
    state.counters["first_goal"] = 2;
    state.counters["text_mb"] = added / 1e6;
    state.counters["mb_goal"] = 10;
}
BENCHMARK(TextFirstFrameAndMemory1000Texts)->Unit(benchmark::kMillisecond)->Iterations(4);

// The memory that drawing the texts' glyph triangles in the plain loop adds, and their number (run
// alone, in a process of its own, to compare with text_mb).
void TextPlainLoopGlyphMemory(benchmark::State& state)
{
    TGLOffscreenTarget target;
    if (!MakeTarget(target, state))
        return;
    TFontManager fm;
    PlainLoop lines;
    PlainLoop glyphs;
    glyphs.TakeTexts(fm);
    lines.Frame(target);
    lines.Frame(target);
    const double before = ResidentBytes();
    glyphs.Frame(target);
    const double added = ResidentBytes() - before;
    for (auto _ : state)
        glyphs.Frame(target);
    double triangles = 0;
    for (const auto& t : glyphs.texts)
        triangles += double(t.triangles.size()) / 3;
    state.counters["plain_glyph_mb"] = added / 1e6;
    state.counters["triangles"] = triangles;
}
BENCHMARK(TextPlainLoopGlyphMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void TextPlainLoopLines10000(benchmark::State& state)
{
    TGLOffscreenTarget target;
    if (!MakeTarget(target, state))
        return;
    PlainLoop floor;
    for (auto _ : state)
        floor.Frame(target);
    state.SetLabel(target.Renderer().toStdString());
}
BENCHMARK(TextPlainLoopLines10000)->Unit(benchmark::kMillisecond);

void TextFrame10000Lines(benchmark::State& state)
{
    TGLOffscreenTarget target;
    if (!MakeTarget(target, state))
        return;
    Drawing drawing(false);
    Prepare(drawing);
    PlainLoop floor;
    for (auto _ : state)
        drawing.Frame(target);
    const double frame = FrameSeconds([&] { drawing.Frame(target); });
    const double plain = FrameSeconds([&] { floor.Frame(target); });
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["plain_ms"] = plain * 1e3;
    state.counters["lines_ratio"] = frame / plain;
    state.counters["goal"] = 3;
}
BENCHMARK(TextFrame10000Lines)->Unit(benchmark::kMillisecond);

void TextFrame10000Lines1000Texts(benchmark::State& state)
{
    TGLOffscreenTarget target;
    if (!MakeTarget(target, state))
        return;
    Drawing drawing(true);
    Prepare(drawing);
    PlainLoop lines;
    PlainLoop glyphs;
    glyphs.TakeTexts(*drawing.doc.FontManager());
    for (auto _ : state)
        drawing.Frame(target);
    const double frame = FrameSeconds([&] { drawing.Frame(target); });
    const double plainLines = FrameSeconds([&] { lines.Frame(target); });
    const double plainGlyphs = FrameSeconds([&] { glyphs.Frame(target); });
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["plain_ms"] = plainLines * 1e3;
    state.counters["plain_glyph_ms"] = plainGlyphs * 1e3;
    state.counters["text_ratio"] = frame / plainLines;
    state.counters["text_glyph_ratio"] = frame / plainGlyphs;
    state.counters["goal"] = 3;
}
BENCHMARK(TextFrame10000Lines1000Texts)->Unit(benchmark::kMillisecond);

} // namespace
