// The base of the report modules: a module's template (its "form"), the component list that data
// addresses, static values, sub-report copies bound to pipelines, printing, and the tools' answers
// (picture sizes, the constants file).
#pragma once

#include "reportlib/print/style_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace objectstore {
class TUniversalList;
class TUniversalObject;
} // namespace objectstore

namespace reportlib {

class TModuleRegistry;
class TReport;
class TReportArchive;
class TReportComponent;
class TReportObject;
class TSubReport;

class TCustomPrintModule
{
public:
    virtual ~TCustomPrintModule();
    TCustomPrintModule(const TCustomPrintModule&) = delete;
    TCustomPrintModule& operator=(const TCustomPrintModule&) = delete;

    virtual QString GetModuleName() const = 0;
    // The module's template: its report and every component in it.
    TReport* TemplateReport() const { return FReport.get(); }
    TModuleRegistry& Registry() const { return FRegistry; }

    // Static entries: texts and pictures into components named by the objects (-1 without a list).
    int AssignStaticValues(const objectstore::TUniversalList* aUniList);
    // Sub-report objects: a pipeline for each, a copy of the named sub-report bound to it and placed
    // below the one before, in the master report or in aContainer (-2 without a list).
    int CreatePipelines(const objectstore::TUniversalList* aUniList, TSubReport* aContainer);
    // Prints the master report into archive; raises EReportError when the engine fails.
    virtual int GetReport(TReportArchive& archive);
    // Frees every pipeline, takes the copies out of the report and releases them, clears the
    // values of the template's components.
    void CleanUp();
    int GetPictureDimensions(const QString& strPictureName, int& intHeight, int& intWidth) const;
    // Writes the constants unit; 0, or raises EReportError when the file cannot be written.
    int CreateConstFile(const QString& strFilePath) const;
    // 0 when the bytes hold a list with an object, -1 for an empty list, -2 for no list.
    static int SetOptions(const QByteArray& aStream);

    // A copy of a template sub-report, owned by the module until CleanUp.
    TSubReport* CloneSubReport(const TSubReport* aTemplate);
    // The component of the sub-report's report with that user name (the last band's match).
    static TReportComponent* FindComponentByUserName(const TSubReport* aSubReport, const QString& aName);
    // Looks the name up in the component list, without regard to case.
    TReportComponent* FindComponent(const QString& aName) const;
    // The names of the component list, sorted.
    QStringList ComponentNames() const;
    const std::vector<std::unique_ptr<TSubReport>>& SubReportCache() const { return FSubReportCache; }

    static QString PadConstName(const QString& aName);
    static QString FileBaseName(const QString& aPath);

    // Handlers that templates and the event dispatcher bind by name.
    void DispatchEvent(TReportObject* Sender, const QString& aEventName);
    void SubReportTitleBandBeforePrint(TReportObject* Sender);

protected:
    explicit TCustomPrintModule(TModuleRegistry& registry);
    // Run by the derived constructor, so that its handlers bind. Loads the template
    // ":/kw.print/templates/<name>.json", or <name>.json of the folder KW_PRINT_TEMPLATE_DIR
    // names when it has one; raises EReportError when it cannot be read.
    void LoadTemplate(const QString& moduleName);
    // BuildComponentList, DoInitModule, ClearComponentValues, ApplyStyles; run by the registry
    // once the module is constructed.
    friend class TModuleRegistry;
    void InitModule();
    virtual void DoInitModule() = 0;
    // Binds a handler named in the template; derived modules add their own.
    virtual bool BindHandler(const QString& handlerName, TReportObject& object, const QString& eventName);

    std::vector<TReportComponent*> FIgnoreList;
    TStyleList FStyleList;

private:
    void BuildComponentList();
    void ClearComponentValues();
    void ApplyStyles();
    void bindFields(TSubReport* clone, const objectstore::TUniversalObject* object,
                    class TUniPipeline* pipeline);
    void assignStaticKeys(TSubReport* clone, const objectstore::TUniversalObject* object);

    TModuleRegistry& FRegistry;
    std::unique_ptr<TReport> FReport;
    // Lower-case name -> component, and the names sorted.
    QHash<QString, TReportComponent*> FComponentList;
    QStringList FComponentNames;
    std::vector<std::unique_ptr<TSubReport>> FSubReportCache;
};

} // namespace reportlib
