// The build step: the pictures of every screw and nail type and the two catalogue documents, written
// into the shared folder.
#pragma once

#include <QString>
#include <QStringList>

namespace docgen {

// The file names in the shared PDF folder.
inline constexpr char cCatalogueGerman[] = "Katalog.pdf";
inline constexpr char cCatalogueEnglish[] = "Katalog_en.pdf";

// Reads the catalogue sources under dataDir and the language table textsFile, paints one picture
// per type into shareDir/images/ (named by the type's ImagePng) and writes "Katalog.pdf" and
// "Katalog_en.pdf" into shareDir/pdf/. Every file is replaced only when it is whole. Nothing is
// written when the sources have a fault. False with one message per fault. The same sources give the
// same bytes in every process that has set QHashSeed::setDeterministicGlobalSeed() before it made
// its first hash (the PDF writer orders its fonts by a hash).
bool WriteCatalogueDocuments(const QString& dataDir, const QString& textsFile, const QString& shareDir,
                             QStringList& errors);

} // namespace docgen
