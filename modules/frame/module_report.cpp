// The report writer base of the module frame: the rows of the input tables.
#include "modules/frame/module_report.h"

#include "app/report/pipe_data_container.h"

namespace modules::frame {

void TModuleReport::OpenEingaben()
{
    app::TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddModule(QStringLiteral("Common"));
    pipe->AddSubReport(QStringLiteral("SubReport_Eingaben"));
    pipe->AddField(QStringLiteral("sr_Eingaben_Links"), app::TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_Eingaben_Rechts"), app::TFieldDataType::dtText);
}

void TModuleReport::EingabenRow(const QString& aLeft, const QString& aRight)
{
    if (app::TPipeDataContainer* pipe = PipeData())
        pipe->AddValues({aLeft, aRight});
}

void TModuleReport::BlankRow()
{
    if (app::TPipeDataContainer* pipe = PipeData())
        pipe->AddValues({QString()});
}

} // namespace modules::frame
