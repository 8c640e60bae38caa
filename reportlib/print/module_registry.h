// The report library's registry: the module classes, the live modules (the master first), the
// event dispatcher and the references of the report being built; and the operations behind the
// exports, on the bytes of the caller's streams.
#pragma once

#include "reportlib/print/event_dispatcher.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace objectstore {
class TUniversalList;
}

namespace reportlib {

class TCustomPrintModule;
class TReport;
class TSubReport;

class TModuleRegistry
{
public:
    struct TModuleClass
    {
        QString Name;
        std::function<std::unique_ptr<TCustomPrintModule>(TModuleRegistry&)> Create;
    };

    // Registers "Master" and "Common" and creates the master module; a master template that cannot
    // be read leaves the registry without a master module (GetReport then answers -2).
    TModuleRegistry();
    ~TModuleRegistry();
    TModuleRegistry(const TModuleRegistry&) = delete;
    TModuleRegistry& operator=(const TModuleRegistry&) = delete;

    // The live module of that name (exact), else a new one of the first class of that name; none
    // when no class has it. Raises EReportError when its template cannot be read.
    TCustomPrintModule* FindOrCreateModule(const QString& name);
    TCustomPrintModule* MasterModule() const { return FMasterModule; }
    TReport* MasterReport() const;
    const std::vector<std::unique_ptr<TCustomPrintModule>>& LiveModules() const { return FLiveModules; }
    // "Master\r\nCommon\r\n".
    QString ModuleList() const;
    TEventDispatcher& EventDispatcher() { return FEventDispatcher; }

    // The report being built.
    TSubReport* ActiveContainer = nullptr;
    TSubReport* LastSubReport = nullptr;
    TSubReport* LastContainerSubReport = nullptr;
    TReport* ActiveContainerReport() const;

    // The exports on the bytes of the caller's stream; a null stream is an empty stream variable.
    // AssignStaticValues first clears whatever a report that did not reach GetReport left.
    int AssignStaticValues(const QByteArray* stream);
    int CreatePipelines(const QByteArray* stream);
    // Prints the report into archive (its bytes) and clears it, also when printing fails.
    int GetReport(QByteArray& archive);
    // Hands each module object of the list to its module's CreatePipelines.
    int DispatchCreatePipelines(const objectstore::TUniversalList& list, TSubReport* container);
    // Cleans every live module and forgets the report's references.
    void ClearReport();

private:
    // Hands each module object of the list to its module in list order, skipping names that are no
    // module; the last nonzero result.
    int
    dispatch(const objectstore::TUniversalList& list,
             const std::function<int(TCustomPrintModule*, const objectstore::TUniversalList*)>& operation);

    std::vector<TModuleClass> FModuleClasses;
    std::vector<std::unique_ptr<TCustomPrintModule>> FLiveModules;
    TCustomPrintModule* FMasterModule = nullptr;
    TEventDispatcher FEventDispatcher;
};

} // namespace reportlib
