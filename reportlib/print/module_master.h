// The module "Master": the master report, the page frame of every report (page set-up, header
// with titles, logos and the page text, footer), whose detail band receives the sub-reports.
#pragma once

#include "reportlib/print/custom_print_module.h"

namespace reportlib {

class TTextComponent;

// The page text: the first two "%d" of the pattern become the page number and the page count; every
// other character, "%" included, prints as it stands.
QString FormatPageText(const QString& pattern, int page, int count);

class TModule_Master : public TCustomPrintModule
{
public:
    explicit TModule_Master(TModuleRegistry& registry);

    static QString ModuleName() { return QStringLiteral("Master"); }
    QString GetModuleName() const override { return ModuleName(); }

    // The text handler of Header_Seiten: the pattern of Header_Seiten_Dummy filled with the page
    // number and count; Text stays as it is while either is not a number.
    void Header_SeitenGetText(TTextComponent* Sender, QString& Text);

protected:
    void DoInitModule() override {}
    bool BindHandler(const QString& handlerName, TReportObject& object, const QString& eventName) override;

private:
    TReportComponent* templateComponent(const QString& name) const;
};

} // namespace reportlib
