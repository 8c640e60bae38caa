// Fixed document information in the PDF of a report archive.
#include "tools/docgen/reproducible_pdf.h"

#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"

#include <QBuffer>
#include <QRegularExpression>

namespace docgen {

namespace {

// A PDF text string: UTF-16BE with byte order mark, written in hex so that no character needs an
// escape.
QByteArray pdfText(const QString& text)
{
    // Writes each UTF-16 code unit high byte first; characters beyond 16 bits arrive as two
    // surrogate units and are written as such.
    QByteArray bytes("\xfe\xff", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The new body written between "N 0 obj" and "endobj"; the date goes in as a literal string in
// parentheses.
QByteArray informationDictionary(const QString& title)
{
    return "<<\n/Title " + pdfText(title) + "\n/Creator " + pdfText(QStringLiteral("VyxSkarvel")) +
           "\n/Producer " + pdfText(QString::fromLatin1(cCatalogueProducer)) + "\n/CreationDate (" +
           QByteArray(cCatalogueDate) + ")\n>>\n";
}

// Always false, so each check can end with return fail(...).
bool fail(QString& error, const QString& what)
{
    error = QStringLiteral("the PDF writer's output has an unexpected form: %1").arg(what);
    return false;
}

} // namespace

// The steps: find the only cross-reference table, then the information object named by the
// trailer, replace its body, and move every offset behind it by the change in length.
bool ReplaceDocumentInformation(QByteArray& pdf, const QString& title, QString& error)
{
    // The last cross-reference table, which must be the only one.
    static const QRegularExpression startXref(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    // Only the last 64 bytes are searched, and the pattern is anchored at the end.
    const QRegularExpressionMatch start = startXref.match(QString::fromLatin1(pdf.right(64)));
    if (!start.hasMatch())
        return fail(error, QStringLiteral("no startxref"));
    const qsizetype xref = start.captured(1).toLongLong();
    // The offset must lie inside the file and point at the keyword "xref".
    if (xref <= 0 || xref >= pdf.size() || !pdf.mid(xref).startsWith("xref"))
        return fail(error, QStringLiteral("startxref does not point to a cross-reference table"));
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    // The "xref" found after the trailer must be the one inside the final "startxref" (its
    // position + 5), so no second table follows; a /Prev would name an earlier one.
    if (trailer < 0 || pdf.indexOf("/Prev", trailer) >= 0 ||
        pdf.indexOf("xref", trailer) != pdf.lastIndexOf("startxref") + 5)
        return fail(error, QStringLiteral("more than one cross-reference section"));
    static const QRegularExpression info(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    const QRegularExpressionMatch infoRef = info.match(QString::fromLatin1(pdf.mid(trailer)));
    if (!infoRef.hasMatch())
        return fail(error, QStringLiteral("no /Info in the trailer"));
    // The leading line break keeps, for example, "2 0 obj" from matching inside "12 0 obj". The
    // object must lie before the table.
    const QByteArray objectStart = '\n' + infoRef.captured(1).toLatin1() + " 0 obj\n";
    const qsizetype object = pdf.indexOf(objectStart);
    if (object < 0 || object > xref)
        return fail(error, QStringLiteral("no information object"));
    const qsizetype bodyStart = object + objectStart.size();
    const qsizetype bodyEnd = pdf.indexOf("endobj", bodyStart);
    if (bodyEnd < 0 || bodyEnd > xref)
        return fail(error, QStringLiteral("the information object does not end"));

    // The table: "xref", then sections "<first> <count>" of 20-byte entries "oooooooooo ggggg n \n".
    const QByteArray table = pdf.mid(xref, trailer - xref);
    QList<QByteArray> lines = table.split('\n');
    const QByteArray replacement = informationDictionary(title);
    // Negative when the new dictionary is shorter than the old one.
    const qsizetype shift = replacement.size() - (bodyEnd - bodyStart);
    QByteArray newTable;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // An entry is recognised by its spaces at 10 and 16 and its type letter at 17; the "xref"
        // line and the "first count" headers fail this test and pass through unchanged. Only
        // in-use objects at or behind the old end of the body move. Example: new body 120 bytes,
        // old 90, shift 30: "0000004000" becomes "0000004030".
        if (line.size() >= 18 && line[10] == ' ' && line[16] == ' ' && (line[17] == 'n' || line[17] == 'f')) {
            bool ok = false;
            const qlonglong offset = line.left(10).toLongLong(&ok);
            if (!ok)
                return fail(error, QStringLiteral("a cross-reference entry is no number"));
            if (line[17] == 'n' && offset >= bodyEnd)
                line.replace(0, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
        }
        newTable.append(line);
        if (i + 1 < lines.size())
            newTable.append('\n');
    }
    // The trailer dictionary is kept; only the startxref value moves with the table.
    QByteArray tail = pdf.mid(trailer);
    const qsizetype startxrefAt = tail.lastIndexOf("startxref");
    tail = tail.left(startxrefAt) + "startxref\n" + QByteArray::number(xref + shift) + "\n%%EOF\n";

    // Put together: everything up to the old body, the new body, the objects from the old "endobj"
    // to the table, the new table, the trailer.
    pdf = pdf.left(bodyStart) + replacement + pdf.mid(bodyEnd, xref - bodyEnd) + newTable + tail;
    return true;
}

// The buffer writes straight into pdf, and it is closed before the bytes are edited.
bool RenderReproduciblePdf(const reportlib::TReportArchive& archive, const QString& title, QByteArray& pdf,
                           QString& error)
{
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!reportlib::WriteArchivePdf(archive, buffer, &error))
        return false;
    buffer.close();
    return ReplaceDocumentInformation(pdf, title, error);
}

} // namespace docgen
