// Pictures and catalogues from the catalogue sources.
#include "tools/docgen/catalogue_documents.h"

#include "tools/docgen/catalogue_document.h"
#include "tools/docgen/catalogue_source.h"
#include "tools/docgen/catalogue_texts.h"
#include "tools/docgen/fastener_painter.h"
#include "tools/docgen/reproducible_pdf.h"

#include "core/fileio/atomic_file.h"

namespace docgen {

namespace {

// Writes one file through SaveFileAtomically and, on failure, adds a "file: reason" message to
// errors and returns false, so the caller can go on with the other files.
bool save(const QString& fileName, const QByteArray& bytes, QStringList& errors)
{
    QString error;
    if (fileio::SaveFileAtomically(fileName, bytes, &error))
        return true;
    errors.append(QStringLiteral("%1: %2").arg(fileName, error));
    return false;
}

} // namespace

bool WriteCatalogueDocuments(const QString& dataDir, const QString& textsFile, const QString& shareDir,
                             QStringList& errors)
{
    TCatalogueSource source;
    TCatalogueTexts texts;
    // The sources are read before the texts are checked, so a fault in each is reported. Only
    // after both reads does the function return.
    const bool read = ReadCatalogueSource(dataDir, source, errors);
    if (!texts.Load(textsFile, errors) || !read)
        return false;

    TPictures pictures;
    // The pictures are keyed by type key. The same bytes are embedded in both catalogues and saved
    // into the images folder.
    for (const TScrewSource& screw : source.Screws)
        pictures.insert(screw.Key, PngBytes(PaintScrew(screw)));
    for (const TNailSource& nail : source.Nails)
        pictures.insert(nail.Key, PngBytes(PaintNail(nail)));

    QByteArray german;
    QByteArray english;
    QString error;
    // Both PDFs are rendered before anything is written, so a render failure leaves the shared
    // folder as it was. The second render runs only if the first succeeded, so error holds the
    // message of the one that failed.
    if (!RenderReproduciblePdf(BuildCatalogue(source, pictures, texts, TCatalogueLanguage::German),
                               texts.Text(20000171, TCatalogueLanguage::German), german, error) ||
        !RenderReproduciblePdf(BuildCatalogue(source, pictures, texts, TCatalogueLanguage::English),
                               texts.Text(20000171, TCatalogueLanguage::English), english, error)) {
        errors.append(error);
        return false;
    }

    // Each save is called before "&& ok", so every file is still attempted after an earlier one
    // failed. The result is false if any save failed.
    bool ok = true;
    const QString images = shareDir + QStringLiteral("/images/");
    for (const TScrewSource& screw : source.Screws)
        ok = save(images + screw.ImagePng, pictures.value(screw.Key), errors) && ok;
    for (const TNailSource& nail : source.Nails)
        ok = save(images + nail.ImagePng, pictures.value(nail.Key), errors) && ok;
    const QString pdf = shareDir + QStringLiteral("/pdf/");
    ok = save(pdf + QLatin1String(cCatalogueGerman), german, errors) && ok;
    ok = save(pdf + QLatin1String(cCatalogueEnglish), english, errors) && ok;
    return ok;
}

} // namespace docgen
