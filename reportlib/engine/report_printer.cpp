// The page flow of a printing report: pages with header and footer, bands placed, grown and split,
// sub-reports printed in their bands.
#include "reportlib/engine/report_printer.h"

#include "reportlib/engine/component_layout.h"
#include "reportlib/engine/data_pipeline.h"
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/engine/text_layout.h"

#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <limits>

namespace reportlib {

namespace detail {

namespace {

constexpr double cReportPrinterEpsilon = 1e-6;

bool hasSubReports(const TBand& band)
{
    return std::any_of(band.Components().begin(), band.Components().end(), [](const TReportComponent* c) {
        return c->Visible && c->Kind() == TComponentKind::SubReport;
    });
}

// A component of a band that is being split over pages: what is left of it.
struct TPiece
{
    TMeasured M;
    double Top = 0; // relative to the start of the current part of the band
    size_t NextLine = 0;
    bool Done = false;
};

// Where a text with room for its lines [from, fit) on this page breaks: not so that a single line
// of a paragraph stands on either side of the break. A paragraph that begins on this page moves
// on whole rather than leave one line behind; one that would carry one line over gives up one
// more.
size_t keepParagraphLines(const TTextBlock& text, size_t from, size_t fit)
{
    constexpr std::ptrdiff_t cMinLines = 2;
    const std::vector<TTextLine>& lines = text.Lines;
    if (fit <= from || fit >= lines.size() || lines[fit - 1].Paragraph != lines[fit].Paragraph)
        return fit;
    const int paragraph = lines[fit].Paragraph;
    size_t start = fit;
    while (start > 0 && lines[start - 1].Paragraph == paragraph)
        --start;
    size_t end = fit;
    while (end < lines.size() && lines[end].Paragraph == paragraph)
        ++end;
    std::ptrdiff_t at = std::ptrdiff_t(fit);
    if (std::ptrdiff_t(end) - at < cMinLines)
        at = std::ptrdiff_t(end) - cMinLines;
    if (start >= from && at - std::ptrdiff_t(start) < cMinLines)
        at = std::ptrdiff_t(start);
    return size_t(std::max(at, std::ptrdiff_t(from)));
}

} // namespace

class TLayout
{
public:
    TLayout(TReport& report, TReportArchive& archive, TPrintState& state)
        : FReport(report), FArchive(archive), FState(state)
    {}

    void run()
    {
        FReport.FireEvent(cBeforePrint);
        startPage();
        printBody(FReport, FReport.Margins.left());
        finishPage();
        FReport.FireEvent(cAfterPrint);
    }

private:
    // ---- pages
    TArchivePage& page() { return FArchive.Pages.back(); }

    void startPage()
    {
        if (int(FArchive.Pages.size()) >= TReportPrinter::cMaxPages)
            throw EReportError(
                QStringLiteral("the report runs past %1 pages").arg(TReportPrinter::cMaxPages));
        FArchive.Pages.emplace_back();
        page().Size = FReport.PaperSize;
        FState.PageNumber = int(FArchive.Pages.size());
        FReport.FireEvent(cOnStartPage);
        FY = FReport.Margins.top();
        if (TBand* header = FReport.Band(TBandKind::Header); header && header->Visible)
            FY += printFixedBand(*header, FReport.Margins.left(), FY);
        FContentTop = FY;
        FBottom = FReport.PaperSize.height() - FReport.Margins.bottom() - footerHeight();
        FY += FOverflowOffset;
        FPageHasContent = false;
    }

    // The right margin of the page in the coordinates of a band whose origin is at x.
    double rightLimit(double x) const { return FReport.PaperSize.width() - FReport.Margins.right() - x; }

    double footerHeight() const
    {
        const TBand* footer = FReport.Band(TBandKind::Footer);
        return footer && footer->Visible ? footer->Height + footer->BottomOffset : 0;
    }

    void finishPage()
    {
        if (TBand* footer = FReport.Band(TBandKind::Footer); footer && footer->Visible)
            printFixedBand(*footer, FReport.Margins.left(),
                           FReport.PaperSize.height() - FReport.Margins.bottom() - footerHeight());
        FReport.FireEvent(cOnEndPage);
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    // Header and footer: placed whole at y; their height.
    double printFixedBand(TBand& band, double x, double y)
    {
        band.FireEvent(cBeforePrint);
        double content = band.Height;
        std::vector<TMeasured> measured;
        for (TReportComponent* c : band.Components()) {
            if (!c->Visible || c->Kind() == TComponentKind::SubReport)
                continue;
            measured.push_back(Measure(*c, FMeasurer, rightLimit(x)));
            if (band.Grows)
                content = std::max(content, measured.back().Extent());
        }
        for (const TMeasured& m : measured)
            Emit(m, FArchive, page(), x, y);
        band.FireEvent(cAfterPrint);
        return content + band.BottomOffset;
    }

    // ---- reports and bands
    void printBody(TReport& report, double x)
    {
        TDataPipeline* pipeline = report.DataPipeline;
        const int records = pipeline ? pipeline->RecordCount() : 1;
        if (pipeline)
            pipeline->SetRecordIndex(0);
        if (TBand* title = report.Band(TBandKind::Title))
            printBand(*title, x);
        if (TBand* detail = report.Band(TBandKind::Detail))
            for (int r = 0; r < records; ++r) {
                if (pipeline)
                    pipeline->SetRecordIndex(r);
                printBand(*detail, x);
            }
        if (TBand* summary = report.Band(TBandKind::Summary))
            printBand(*summary, x);
    }

    void printBand(TBand& band, double x)
    {
        if (!band.Visible)
            return;
        if (!FMeasuring) {
            band.OutOfSpace = false;
            band.FireEvent(cBeforePrint);
            if (band.OutOfSpace && FPageHasContent)
                newPage();
        }
        if (hasSubReports(band))
            printFlowBand(band, x);
        else
            printLeafBand(band, x);
        if (!FMeasuring)
            band.FireEvent(cAfterPrint);
    }

    void advance(double height)
    {
        if (height > 0) {
            FY += height;
            FPageHasContent = true;
        }
    }

    // A band of single components: placed whole when it fits, else moved to the next page, or,
    // when it grows, split with its stretching texts broken between lines.
    void printLeafBand(TBand& band, double x)
    {
        std::vector<TPiece> pieces;
        double extent = 0;
        bool breakable = false;
        for (TReportComponent* c : band.Components()) {
            if (!c->Visible)
                continue;
            TPiece p;
            p.M = Measure(*c, FMeasurer, rightLimit(x));
            p.Top = p.M.Box.top();
            extent = std::max(extent, p.M.Extent());
            breakable = breakable || p.M.Breakable();
            pieces.push_back(std::move(p));
        }
        const double content = band.Grows ? std::max(band.Height, extent) : band.Height;
        if (FMeasuring) {
            if (!pieces.empty())
                FInkBottom = std::max(FInkBottom, FY + content);
            FY += content + band.BottomOffset;
            return;
        }
        // Blank space (a band without a visible component) that does not fit ends the page; it is not
        // carried over to the top of the next one.
        if (pieces.empty() && FY + content > FBottom + cReportPrinterEpsilon && FPageHasContent) {
            FY = std::max(FY, FBottom);
            return;
        }
        // A band that does not fit starts the next page, unless it grows and can be split between
        // text lines without cutting off one of its single components. Only a running text (a
        // component alone in its band) breaks between its lines while it would fit on a page: a
        // band of components side by side is a row of a table and moves whole.
        const bool runningText = pieces.size() == 1;
        const bool splittable = band.Grows && breakable && !cutsRigidPiece(pieces) &&
                                (runningText || content > pageRoom() + cReportPrinterEpsilon);
        if (FY + content > FBottom + cReportPrinterEpsilon && FPageHasContent && !splittable)
            newPage();
        if (FY + content > FBottom + cReportPrinterEpsilon && band.Grows && breakable) {
            splitBand(band, x, pieces);
            return;
        }
        for (TPiece& p : pieces)
            Emit(p.M, FArchive, page(), x, FY);
        advance(content + band.BottomOffset);
    }

    // The height a band has on a page of its own.
    double pageRoom() const { return FBottom - FContentTop - FOverflowOffset; }

    // A single component (not text lines) that begins on this page but does not end on it.
    bool cutsRigidPiece(const std::vector<TPiece>& pieces) const
    {
        return std::any_of(pieces.begin(), pieces.end(), [this](const TPiece& p) {
            return !p.M.Breakable() && FY + p.Top + p.M.Box.height() > FBottom + cReportPrinterEpsilon;
        });
    }

    void splitBand(TBand& band, double x, std::vector<TPiece>& pieces)
    {
        for (;;) {
            const double avail = FBottom - FY;
            bool placed = false;
            bool all = true;
            double partEnd = 0;
            std::vector<TPiece> next = pieces;
            for (size_t i = 0; i < pieces.size(); ++i) {
                TPiece& p = pieces[i];
                TPiece& n = next[i];
                if (p.Done)
                    continue;
                const TMeasured& m = p.M;
                if (!m.Breakable()) {
                    const double h = m.Box.height();
                    if (p.Top + h <= avail + cReportPrinterEpsilon) {
                        Emit(m, FArchive, page(), x, FY + p.Top - m.Box.top());
                        n.Done = true;
                        placed = true;
                        partEnd =
                            std::max(partEnd, p.Top + h + (m.Stretched ? m.Component->BottomOffset : 0));
                    } else {
                        n.Top = std::max(0.0, p.Top - avail);
                        all = false;
                    }
                    continue;
                }
                size_t line = p.NextLine;
                for (double room = 0;
                     line < m.Text.Lines.size() &&
                     p.Top + room + m.Text.Lines[line].Height <= avail + cReportPrinterEpsilon;)
                    room += m.Text.Lines[line++].Height;
                line = keepParagraphLines(m.Text, p.NextLine, line);
                double used = 0;
                for (size_t l = p.NextLine; l < line; ++l)
                    used += m.Text.Lines[l].Height;
                if (line > p.NextLine) {
                    EmitLines(m, page(), x, FY + p.Top, p.NextLine, line);
                    placed = true;
                }
                n.NextLine = line;
                if (line == m.Text.Lines.size()) {
                    n.Done = true;
                    // What is left of a grown box below its last line, and the room kept below it.
                    partEnd = std::max(partEnd, p.Top + used + m.Component->BottomOffset);
                } else {
                    n.Top = line > p.NextLine ? 0 : std::max(0.0, p.Top - avail);
                    all = false;
                }
            }
            if (!placed && FPageHasContent) {
                // Nothing fits below what is on the page: the band starts on the next page.
                newPage();
                continue;
            }
            if (!placed) {
                // Not even one line fits on an empty page: print the first line that is left anyway.
                forceOne(x, pieces, next);
                all = std::all_of(next.begin(), next.end(), [](const TPiece& p) { return p.Done; });
            }
            pieces = std::move(next);
            if (all) {
                advance(partEnd + band.BottomOffset);
                return;
            }
            newPage();
        }
    }

    void forceOne(double x, const std::vector<TPiece>& pieces, std::vector<TPiece>& next)
    {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const TPiece& p = pieces[i];
            if (p.Done)
                continue;
            if (p.M.Breakable()) {
                EmitLines(p.M, page(), x, FY, p.NextLine, p.NextLine + 1);
                next[i].NextLine = p.NextLine + 1;
                next[i].Top = 0;
                next[i].Done = next[i].NextLine == p.M.Text.Lines.size();
            } else {
                Emit(p.M, FArchive, page(), x, FY - p.M.Box.top());
                next[i].Done = true;
            }
            FPageHasContent = true;
            return;
        }
    }

    // A band that holds sub-reports: its single components are placed at its top, then each
    // sub-report prints where it begins, one below the other when it is shifted.
    void printFlowBand(TBand& band, double x)
    {
        const int startPage = FState.PageNumber;
        const double startY = FY;
        double rigidEnd = 0;
        for (TReportComponent* c : band.Components()) {
            if (!c->Visible || c->Kind() == TComponentKind::SubReport)
                continue;
            TMeasured m = Measure(*c, FMeasurer, rightLimit(x));
            rigidEnd = std::max(rigidEnd, m.Extent());
            if (!FMeasuring)
                Emit(m, FArchive, page(), x, startY);
            else
                FInkBottom = std::max(FInkBottom, startY + m.Extent());
        }
        std::vector<TSubReport*> subs;
        for (TReportComponent* c : band.Components())
            if (c->Visible && c->Kind() == TComponentKind::SubReport)
                subs.push_back(static_cast<TSubReport*>(c));
        QHash<const TReportComponent*, double> ends;
        for (size_t i = 0; i < subs.size(); ++i) {
            TSubReport& sub = *subs[i];
            const TReportComponent* anchor = sub.ShiftRelativeTo;
            if (anchor && ends.contains(anchor)) {
                // Below the component it follows, with the gap the layout keeps between them.
                const double gap = sub.Box.top() - anchor->Box.bottom();
                FY = std::max(FY, ends.value(anchor) + std::max(0.0, gap));
            } else if (FState.PageNumber == startPage || FMeasuring) {
                FY = std::max(FY, startY + sub.Box.top());
            }
            const double following =
                sub.KeepWithNext && !FMeasuring && FPageHasContent ? leadAfter(subs, i, x) : 0;
            printSubReport(sub, x, following);
            ends.insert(&sub, FY);
        }
        double end = FY;
        if (FState.PageNumber == startPage || FMeasuring)
            end = std::max(end, startY + std::max(rigidEnd, band.Height));
        FY = end;
        advance(band.BottomOffset);
        if (end > startY)
            FPageHasContent = true;
    }

    // following: what must print on the same page below the sub-report (what a heading keeps with).
    void printSubReport(TSubReport& sub, double x, double following = 0)
    {
        TReport* child = sub.ChildReport();
        if (!sub.Visible || !child)
            return;
        const double left = x + sub.Box.left();
        if ((sub.KeepTogether || sub.KeepWithNext) && !FMeasuring && FPageHasContent) {
            // What must fit: the sub-report up to its last printed line (blank space below it may
            // fall past the page's end), or all of it and what it keeps with.
            double ink = 0;
            const double whole = measure(sub, left, &ink);
            const double height = following > 0 ? whole + following : ink;
            if (FY + height > FBottom + cReportPrinterEpsilon &&
                height <= FBottom - FContentTop + cReportPrinterEpsilon)
                newPage();
        }
        sub.PrintTop = FY;
        if (!FMeasuring)
            sub.FireEvent(cBeforePrint);
        const double savedOffset = FOverflowOffset;
        FOverflowOffset = sub.OverflowOffset;
        printBody(*child, left);
        FOverflowOffset = savedOffset;
        if (!FMeasuring)
            sub.FireEvent(cAfterPrint);
    }

    // What a heading (subs[i], kept with what follows it) needs below it: the sub-reports printed
    // below it in turn, up to the start of the first one that is no heading (of a block kept
    // together: up to its last printed line).
    double leadAfter(const std::vector<TSubReport*>& subs, size_t i, double x)
    {
        double lead = 0;
        for (size_t j = i + 1; j < subs.size() && subs[j]->ShiftRelativeTo == subs[j - 1]; ++j) {
            TSubReport& next = *subs[j];
            const double left = x + next.Box.left();
            lead += std::max(0.0, next.Box.top() - subs[j - 1]->Box.bottom());
            if (next.KeepWithNext) {
                lead += measure(next, left);
                continue;
            }
            double ink = 0;
            if (next.KeepTogether) {
                measure(next, left, &ink);
                lead += ink;
            } else {
                lead += measureLead(next, left);
            }
            break;
        }
        return lead;
    }

    // The start of a sub-report: its title band and its first record, of which a running text
    // counts with its first lines only (those that keep a heading company).
    double measureLead(TSubReport& sub, double left)
    {
        constexpr size_t cLeadLines = 2;
        TReport& report = *sub.ChildReport();
        const double savedY = FY;
        const bool savedContent = FPageHasContent;
        const double savedInk = FInkBottom;
        FMeasuring = true;
        FY = 0;
        FInkBottom = 0;
        TDataPipeline* pipeline = report.DataPipeline;
        if (pipeline)
            pipeline->SetRecordIndex(0);
        if (TBand* title = report.Band(TBandKind::Title))
            printBand(*title, left);
        TBand* detail = report.Band(TBandKind::Detail);
        if (detail && detail->Visible && (!pipeline || pipeline->RecordCount() > 0)) {
            if (hasSubReports(*detail)) {
                printBand(*detail, left);
            } else {
                std::vector<TMeasured> measured;
                double extent = 0;
                for (TReportComponent* c : detail->Components()) {
                    if (!c->Visible)
                        continue;
                    measured.push_back(Measure(*c, FMeasurer, rightLimit(left)));
                    extent = std::max(extent, measured.back().Extent());
                }
                double height = detail->Grows ? std::max(detail->Height, extent) : detail->Height;
                double ink = height;
                height += detail->BottomOffset;
                if (detail->Grows && measured.size() == 1 && measured[0].Breakable()) {
                    const TMeasured& m = measured[0];
                    double first = m.Box.top();
                    for (size_t l = 0; l < m.Text.Lines.size() && l < cLeadLines; ++l)
                        first += m.Text.Lines[l].Height;
                    height = std::min(height, first);
                    ink = std::min(ink, first);
                }
                if (!measured.empty())
                    FInkBottom = std::max(FInkBottom, FY + ink);
                FY += height;
            }
        }
        FMeasuring = false;
        // The lead ends with its last printed line: blank space below it need not share the page.
        const double height = FInkBottom;
        FY = savedY;
        FPageHasContent = savedContent;
        FInkBottom = savedInk;
        return height;
    }

    // The height of the sub-report printed without page breaks; aInk (when given) takes the height
    // down to the end of its last band with a visible component, without the blank space below it.
    double measure(TSubReport& sub, double left, double* aInk = nullptr)
    {
        const double savedY = FY;
        const bool savedContent = FPageHasContent;
        const double savedInk = FInkBottom;
        FMeasuring = true;
        FInkBottom = FY;
        printBody(*sub.ChildReport(), left);
        FMeasuring = false;
        const double height = FY - savedY;
        if (aInk != nullptr)
            *aInk = FInkBottom - savedY;
        FY = savedY;
        FPageHasContent = savedContent;
        FInkBottom = savedInk;
        return height;
    }

    TReport& FReport;
    TReportArchive& FArchive;
    TPrintState& FState;
    TTextMeasurer FMeasurer;
    double FY = 0;
    double FContentTop = 0;
    double FBottom = 0;
    double FOverflowOffset = 0;
    // While measuring: the end of the last band with a visible component.
    double FInkBottom = 0;
    bool FPageHasContent = false;
    bool FMeasuring = false;
};

} // namespace detail

TReportPrinter::TReportPrinter(TReport& report) : FReport(report) {}

TReportPrinter::~TReportPrinter() = default;

TReportArchive TReportPrinter::Print()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EReportError(QStringLiteral("printing a report needs a QGuiApplication"));
    const int passes = FReport.Passes >= 2 ? 2 : 1;
    TReportArchive archive;
    int pageCount = 0;
    for (int pass = 0; pass < passes; ++pass) {
        TPrintState state;
        state.PageCount = pass == 1 ? pageCount : 0;
        archive = TReportArchive();
        FReport.SetPrintState(&state);
        try {
            detail::TLayout layout(FReport, archive, state);
            layout.run();
        } catch (...) {
            FReport.SetPrintState(nullptr);
            throw;
        }
        FReport.SetPrintState(nullptr);
        pageCount = int(archive.Pages.size());
    }
    return archive;
}

} // namespace reportlib
