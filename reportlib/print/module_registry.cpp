// The registry of modules and the export operations.
#include "reportlib/print/module_registry.h"

#include "core/objectstore/store_messages.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "reportlib/archive/report_archive.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/print/module_common.h"
#include "reportlib/print/module_master.h"

namespace reportlib {

namespace {

// The list of a data stream, read by the object store's bounded reader; false when the bytes hold
// none.
bool readList(const QByteArray& bytes, objectstore::TUniversalList& list)
{
    try {
        return list.LoadFrom_OleVariant(bytes, QString()) == objectstore::ulsOk;
    } catch (const objectstore::EUniListError&) {
        list.Clear();
        return false;
    }
}

} // namespace

TModuleRegistry::TModuleRegistry()
{
    // This library's own object store reports through return values, never to the user.
    objectstore::UniListErrorsAsMessage = true;
    objectstore::UniListMessageCallback = [](const QString&, objectstore::TMsgDlgType,
                                             objectstore::TMsgDlgButtons,
                                             int) { return int(objectstore::mrNone); };
    FModuleClasses.push_back(TModuleClass{TModule_Master::ModuleName(), [](TModuleRegistry& r) {
                                              return std::unique_ptr<TCustomPrintModule>(
                                                  new TModule_Master(r));
                                          }});
    FModuleClasses.push_back(TModuleClass{TModule_Common::ModuleName(), [](TModuleRegistry& r) {
                                              return std::unique_ptr<TCustomPrintModule>(
                                                  new TModule_Common(r));
                                          }});
    try {
        FMasterModule = FindOrCreateModule(TModule_Master::ModuleName());
    } catch (const EReportError&) {
        FMasterModule = nullptr;
    }
}

TModuleRegistry::~TModuleRegistry()
{
    ClearReport();
    FLiveModules.clear();
}

TCustomPrintModule* TModuleRegistry::FindOrCreateModule(const QString& name)
{
    for (const auto& module : FLiveModules)
        if (module->GetModuleName() == name)
            return module.get();
    for (const TModuleClass& moduleClass : FModuleClasses) {
        if (moduleClass.Name != name)
            continue;
        std::unique_ptr<TCustomPrintModule> module = moduleClass.Create(*this);
        module->InitModule();
        FLiveModules.push_back(std::move(module));
        if (!FMasterModule && name == TModule_Master::ModuleName())
            FMasterModule = FLiveModules.back().get();
        return FLiveModules.back().get();
    }
    return nullptr;
}

TReport* TModuleRegistry::MasterReport() const
{
    return FMasterModule ? FMasterModule->TemplateReport() : nullptr;
}

TReport* TModuleRegistry::ActiveContainerReport() const
{
    return ActiveContainer ? ActiveContainer->ChildReport() : nullptr;
}

QString TModuleRegistry::ModuleList() const
{
    QString text;
    for (const TModuleClass& moduleClass : FModuleClasses)
        text += moduleClass.Name + QStringLiteral("\r\n");
    return text;
}

void TModuleRegistry::ClearReport()
{
    LastContainerSubReport = nullptr;
    LastSubReport = nullptr;
    ActiveContainer = nullptr;
    for (const auto& module : FLiveModules)
        module->CleanUp();
}

int TModuleRegistry::AssignStaticValues(const QByteArray* stream)
{
    ClearReport();
    if (!stream)
        return -5;
    objectstore::TUniversalList list;
    if (!readList(*stream, list))
        return -2;
    return dispatch(list, [](TCustomPrintModule* module, const objectstore::TUniversalList* children) {
        return module->AssignStaticValues(children);
    });
}

int TModuleRegistry::CreatePipelines(const QByteArray* stream)
{
    if (!stream)
        return -4;
    objectstore::TUniversalList list;
    if (!readList(*stream, list))
        return -3;
    return DispatchCreatePipelines(list, nullptr);
}

int TModuleRegistry::DispatchCreatePipelines(const objectstore::TUniversalList& list, TSubReport* container)
{
    return dispatch(list,
                    [container](TCustomPrintModule* module, const objectstore::TUniversalList* children) {
                        return module->CreatePipelines(children, container);
                    });
}

int TModuleRegistry::dispatch(
    const objectstore::TUniversalList& list,
    const std::function<int(TCustomPrintModule*, const objectstore::TUniversalList*)>& operation)
{
    int result = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const objectstore::TUniversalObject* object = list.Get(i);
        TCustomPrintModule* module = FindOrCreateModule(object->Name());
        if (!module)
            continue;
        if (const int r = operation(module, object->ChildList()); r != 0)
            result = r;
    }
    return result;
}

int TModuleRegistry::GetReport(QByteArray& archive)
{
    if (!FMasterModule) {
        ClearReport();
        return -2;
    }
    try {
        TReportArchive pages;
        const int result = FMasterModule->GetReport(pages);
        archive = WriteArchive(pages);
        ClearReport();
        return result;
    } catch (...) {
        ClearReport();
        throw;
    }
}

} // namespace reportlib
