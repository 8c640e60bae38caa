// The master module and its page text.
#include "reportlib/print/module_master.h"

#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"

namespace reportlib {

QString FormatPageText(const QString& pattern, int page, int count)
{
    QString text;
    int filled = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (filled < 2 && pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() &&
            pattern[i + 1] == QLatin1Char('d')) {
            text += QString::number(filled == 0 ? page : count);
            ++filled;
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

TModule_Master::TModule_Master(TModuleRegistry& registry) : TCustomPrintModule(registry)
{
    LoadTemplate(ModuleName());
    // The product logo and the page-number machinery keep their template state: data cannot
    // address them.
    for (const char* name : {"Header_Logo", "Header_Seiten", "Header_Seiten_Number", "Header_Seiten_Count"})
        if (TReportComponent* c = templateComponent(QString::fromLatin1(name)))
            FIgnoreList.push_back(c);
}

TReportComponent* TModule_Master::templateComponent(const QString& name) const
{
    for (TReportComponent* c : TemplateReport()->AllComponents())
        if (c->Name() == name)
            return c;
    return nullptr;
}

bool TModule_Master::BindHandler(const QString& handlerName, TReportObject& object, const QString& eventName)
{
    if (handlerName == QLatin1String("Header_SeitenGetText") && eventName == QLatin1String("OnGetText")) {
        auto* text = dynamic_cast<TTextComponent*>(&object);
        if (!text)
            return false;
        text->OnGetText = [this](TTextComponent* sender, QString& value) {
            Header_SeitenGetText(sender, value);
        };
        return true;
    }
    return TCustomPrintModule::BindHandler(handlerName, object, eventName);
}

void TModule_Master::Header_SeitenGetText(TTextComponent*, QString& Text)
{
    auto* number = dynamic_cast<TTextComponent*>(templateComponent(QStringLiteral("Header_Seiten_Number")));
    auto* count = dynamic_cast<TTextComponent*>(templateComponent(QStringLiteral("Header_Seiten_Count")));
    auto* pattern = dynamic_cast<TTextComponent*>(templateComponent(QStringLiteral("Header_Seiten_Dummy")));
    if (!number || !count || !pattern)
        return;
    bool ok = false;
    const int page = number->PrintText().toInt(&ok);
    if (!ok)
        return;
    const int pages = count->PrintText().toInt(&ok);
    if (!ok)
        return;
    Text = FormatPageText(pattern->Text, page, pages);
}

} // namespace reportlib
