// A sample report of an on-rafter design as the program sends it: the master's header and footer
// and every sub-report of "Common" (headings, inputs, spacings, proofs with formula pictures,
// notes, drawings, product information, the summary in a container), over several pages.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace reportlib::testing {

struct TReportStreams
{
    QByteArray Statics;
    QByteArray Pipelines;
};

struct TSampleOptions
{
    // Repeats the design's content (headings to notes) this often, for longer reports.
    int Copies = 1;
    // The page text pattern; none sends no entry for it.
    QString PagePattern = QStringLiteral("Page %d of %d");
};

TReportStreams SampleReport(const TSampleOptions& options = TSampleOptions());

// A typeset formula as the program draws it: at four times the screen's 96 dpi, sized in mm.
QImage FormulaPicture(const QString& text, double widthMm, double heightMm);

} // namespace reportlib::testing
