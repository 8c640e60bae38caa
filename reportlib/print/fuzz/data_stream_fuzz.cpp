// Fuzz target for the report data stream: any bytes handed to AssignStaticValues and
// CreatePipelines give a result code, and the report they build prints.
#include "core/objectstore/picture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/print/module_registry.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

reportlib::TModuleRegistry& registry()
{
    // Static, because the application keeps argc and argv and they must outlive it.
    static int argc = 1;
    static char name[] = "kwprint_data_stream_fuzz";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // The offscreen platform is set before the application is made, so it starts without a
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives as long as the fuzzing
    }
    // One registry serves every input, so state left by one run carries into the next.
    static reportlib::TModuleRegistry instance;
    return instance;
}

void addSeed(void (*add)(const std::uint8_t*, std::size_t), const objectstore::TUniversalList& list)
{
    const QByteArray bytes =
        const_cast<objectstore::TUniversalList&>(list).SaveTo_OleVariant(false, QString(), 17);
    add(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

void field(objectstore::TUniversalObject* sub, const QString& name, const QStringList& values)
{
    objectstore::TUniversalObject* f =
        sub->PrepareChildList()->NewItem(sub->ChildList()->Count(), 0, 0, name);
    // The value for id -1 is an empty text; the given values follow at ids 0, 1 and so on.
    f->SetShortValue_Text(QString(), -1);
    for (int i = 0; i < values.size(); ++i)
        f->SetShortValue_Text(values[i], i);
}

void staticKey(objectstore::TUniversalObject* sub, const QString& key, const QString& value)
{
    // Ids -1 and -2 are those the module reads as static keys and values; key and value both sit
    // at id 0, so assignStaticKeys pairs them.
    sub->PrepareChildList()->NewItem(-1, 0, 0, QStringLiteral("StaticKeys"))->SetShortValue_Text(key, 0);
    sub->ChildList()->NewItem(-2, 0, 0, QStringLiteral("StaticValues"))->SetShortValue_Text(value, 0);
}

} // namespace

extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    objectstore::TUniversalList statics;
    objectstore::TUniversalObject* master = statics.NewItem(1, 0, 0, QStringLiteral("Master"));
    master->PrepareChildList()
        ->NewItem(2, 0, 0, QStringLiteral("Header_Title"))
        ->SetShortValue_Text("Titel", 1);
    master->ChildList()
        ->NewItem(3, 0, 0, QStringLiteral("Header_Seiten_Dummy"))
        ->SetShortValue_Text("Seite %d von %d", 1);
    addSeed(add, statics);

    objectstore::TUniversalList subs;
    objectstore::TUniversalObject* common = subs.NewItem(1, 0, 0, QStringLiteral("Common"));
    common->PrepareChildList();
    staticKey(common->ChildList()->NewItem(2, 0, 0, QStringLiteral("SubReport_H1")), "H1_Text", "Eingaben");
    objectstore::TUniversalObject* inputs =
        common->ChildList()->NewItem(3, 0, 0, QStringLiteral("SubReport_Eingaben"));
    field(inputs, QStringLiteral("sr_Eingaben_Links"), {"Sparren", "Dämmung"});
    field(inputs, QStringLiteral("sr_Eingaben_Rechts"), {"C24, 80 / 200 mm", "Holzfaser 120 mm"});
    objectstore::TUniversalObject* container =
        common->ChildList()->NewItem(4, 0, 0, QStringLiteral("SubReport_Container"));
    objectstore::TUniversalObject* inner =
        container->PrepareChildList()->NewItem(5, 0, 0, QStringLiteral("Common"));
    objectstore::TUniversalObject* summary =
        inner->PrepareChildList()->NewItem(6, 0, 0, QStringLiteral("SubReport_Zusammenfassung"));
    staticKey(summary, "sr_Zusammenfassung_Text", "Alle Nachweise erfüllt!");
    addSeed(add, subs);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The application and registry are set up on the first input only.
    reportlib::TModuleRegistry& r = registry();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // Both calls read the same bytes, so one input drives static values and sub-report
        // placement together.
        r.AssignStaticValues(&bytes);
        r.CreatePipelines(&bytes);
        QByteArray archive;
        // A successful print must yield an archive starting with "KWAR"; anything else aborts,
        // which the fuzzer records as a crash.
        if (r.GetReport(archive) == 0 && !archive.startsWith("KWAR"))
            std::abort();
    } catch (const reportlib::EReportError&) {
        // The engine's own refusal (a report past its page limit): the export's failure code.
    }
    return 0;
}
