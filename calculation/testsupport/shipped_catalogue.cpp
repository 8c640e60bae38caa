// Loading the shipped catalogue for tests and benchmarks.
#include "calculation/testsupport/shipped_catalogue.h"

#include "core/objectstore/registry_helper.h"
#include "core/objectstore/tests/message_capture.h"
#include "model/catalogue/catalogue_fields.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/timber_list.h"
#include "model/dm_skarvel.h"
#include "model/tests/scoped_variable.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <string_view>

namespace calculation::testing {

namespace {

// Builds the QString with the view's explicit length, because a string_view need not end in a null
// character.
QString fileName(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// The catalogue files a module calculation reads, and whether each list came back with entries.
struct CatalogueFile
{
    QString name;
    // The entry count of the loaded list; 0 makes the list a fault.
    int count;
};

} // namespace

struct ShippedCatalogue::Environment
{
    // Members are built in declaration order, so VYX_DATA_DIR points at the share folder and the
    // message capture is running before the constructor loads anything.
    explicit Environment(const QString& aShareFolder) : dataDir("VYX_DATA_DIR", aShareFolder) {}

    model::testing::ScopedVariable dataDir;
    QTemporaryDir config;
    objectstore::testing::MessageCapture messages;
};

QString ShippedCatalogue::buildShareFolder()
{
    return QStringLiteral(VYX_SHIPPED_SHARE_DIR);
}

ShippedCatalogue::ShippedCatalogue(const QString& aShareFolder)
    : FEnvironment(std::make_unique<Environment>(aShareFolder))
{
    // Ends in a slash, so that each file name can be appended directly.
    const QString dataFolder = aShareFolder + QStringLiteral("/data/");
    QStringList faults;
    const QString names[] = {
        fileName(model::TTimberFields::FileName), fileName(model::TScrewFields::FileName),
        fileName(model::TScrewArticleFields::FileName), fileName(model::TNailFields::FileName),
        fileName(model::TNailArticleFields::FileName)};
    // Checks the files before the data module is created, so a missing or empty file stops the
    // load with FData still null.
    for (const QString& name : names) {
        const QFileInfo file(dataFolder + name);
        if (!file.exists())
            faults << QStringLiteral("missing catalogue file %1").arg(file.filePath());
        else if (file.size() == 0)
            faults << QStringLiteral("empty catalogue file %1").arg(file.filePath());
    }
    if (!FEnvironment->config.isValid())
        faults << QStringLiteral("no temporary folder for the program options");
    // Returning here leaves FData null, and catalogue() then gives an empty Catalogue.
    if (!faults.isEmpty()) {
        FError = faults.join(QLatin1Char('\n'));
        return;
    }

    // Has to come before the data module is created, so that the program options it reads and
    // writes stay in the temporary folder and never reach the user's own.
    objectstore::TRegistryHelper::SetConfigFolders(FEnvironment->config.path() + QStringLiteral("/user"),
                                                   FEnvironment->config.path() + QStringLiteral("/machine"));
    FData = std::make_unique<model::TdmSkarvel>();

    // Indexes names in the order the array was filled: timber, screw, screw article, nail and nail
    // article.
    const CatalogueFile lists[] = {{names[0], FData->TimberList()->Count()},
                                   {names[1], FData->ScrewList()->Count()},
                                   {names[2], FData->ScrewArticleList()->Count()},
                                   {names[3], FData->NailList()->Count()},
                                   {names[4], FData->NailArticleList()->Count()}};
    for (const CatalogueFile& list : lists)
        if (list.count == 0)
            faults << QStringLiteral("catalogue file %1 holds no entries").arg(dataFolder + list.name);
    // The load-zone tables may be empty by design; a message about a catalogue file is a fault.
    for (const QString& text : FEnvironment->messages.texts())
        for (const QString& name : names)
            if (text.contains(name))
                faults << text;
    // Empty when nothing was found, which makes ok() true.
    FError = faults.join(QLatin1Char('\n'));
}

ShippedCatalogue::~ShippedCatalogue()
{
    // The project writes the program options when it is freed: still into the temporary folder.
    FData.reset();
    // Clearing the folders only after FData.reset() keeps that final write inside the temporary
    // folder, which is deleted afterwards with FEnvironment.
    objectstore::TRegistryHelper::SetConfigFolders(QString(), QString());
}

Catalogue ShippedCatalogue::catalogue() const
{
    // Without data, an empty Catalogue is returned instead of dereferencing null.
    return FData ? Catalogue::of(*FData) : Catalogue{};
}

} // namespace calculation::testing
