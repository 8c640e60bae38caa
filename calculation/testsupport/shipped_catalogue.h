// Test and benchmark helper: the catalogue that the build generated, loaded through the data module
// as the program loads it.
#pragma once

#include "calculation/catalogue.h"

#include <QString>

#include <memory>

namespace model {
class TdmSkarvel;
}

namespace calculation::testing {

// Loads the catalogue files from a shared data folder, by default the build tree's ($VYX_DATA_DIR
// points there while the object lives). The user's own configuration stays untouched: the program options go
// to a temporary folder. A missing or empty catalogue file, a list without entries, and every message the
// object store showed while loading make the load fail with a text that names the file, so that no
// calculation runs on an empty catalogue by accident.
class ShippedCatalogue
{
public:
    // aShareFolder: the shared folder whose data/ holds the files; the build tree's by default.
    explicit ShippedCatalogue(const QString& aShareFolder = buildShareFolder());
    ~ShippedCatalogue();
    ShippedCatalogue(const ShippedCatalogue&) = delete;
    ShippedCatalogue& operator=(const ShippedCatalogue&) = delete;

    bool ok() const { return FError.isEmpty(); }
    // Empty after a good load; otherwise one line per fault.
    const QString& error() const { return FError; }

    // Null when a catalogue file was missing or empty.
    model::TdmSkarvel* data() const { return FData.get(); }
    Catalogue catalogue() const;

    // The build tree's shared folder, which the data generator fills.
    static QString buildShareFolder();

private:
    struct Environment;
    std::unique_ptr<Environment> FEnvironment;
    std::unique_ptr<model::TdmSkarvel> FData;
    QString FError;
};

} // namespace calculation::testing
