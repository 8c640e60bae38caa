// The archive's PDF with fixed document information, so that the same pages give the same bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace reportlib {
class TReportArchive;
}

namespace docgen {

// The creation date every catalogue carries, in the form of PDF dates: the edition of the catalogue
// documents, not the day of the build.
inline constexpr char cCatalogueDate[] = "D:20250101000000Z";
inline constexpr char cCatalogueProducer[] = "vyx_docgen";

// Prints the archive with the report library's PDF writer and replaces the document information it
// writes (title, creator, producer and the time of writing) by the title, "VyxSkarvel", the producer
// and the date above. False with a message when the writer fails or its output is not of the form
// this replacement knows.
bool RenderReproduciblePdf(const reportlib::TReportArchive& archive, const QString& title, QByteArray& pdf,
                           QString& error);

// Replaces the document information of a PDF as the report library writes it (one cross-reference
// table, the information dictionary an object of its own named by the trailer's /Info) and moves
// the cross-reference offsets behind it. Exposed for the tests.
bool ReplaceDocumentInformation(QByteArray& pdf, const QString& title, QString& error);

} // namespace docgen
