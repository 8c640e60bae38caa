// Containers created on demand inside the binding.
#include "app/report/report_binding.h"

#include "app/report/pipe_data_container.h"
#include "app/report/static_data_container.h"
#include "model/dm_skarvel.h"

namespace app {

namespace {

// The font of formulas that name none; each new container copies it, so the temporary here may end
// with the call.
TReportFont DefaultFormulaFont()
{
    TReportFont font;
    font.family = QStringLiteral("Arial");
    font.size = 10;
    return font;
}

} // namespace

model::TPrintDLL* ProgramPrintDLL()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->PrintDLL() : nullptr;
}

TStaticDataContainer* StaticData(model::TPrintDLL* aPrintDLL)
{
    if (aPrintDLL == nullptr)
        return nullptr;
    // When the binding holds no list, or a list of another kind, the cast gives null and a new
    // static container takes its place; the binding then owns it through SetStaticDataList.
    auto* container = dynamic_cast<TStaticDataContainer*>(aPrintDLL->StaticDataList());
    if (container == nullptr) {
        const TReportFont font = DefaultFormulaFont();
        auto created = std::make_unique<TStaticDataContainer>(aPrintDLL, &font);
        // The pointer is taken before the move, because created is empty after it.
        container = created.get();
        aPrintDLL->SetStaticDataList(std::move(created));
    }
    return container;
}

TPipeDataContainer* PipeData(model::TPrintDLL* aPrintDLL)
{
    if (aPrintDLL == nullptr)
        return nullptr;
    // Same rule as StaticData: a missing or differently typed pipe list is replaced by a new pipe
    // container owned by the binding.
    auto* container = dynamic_cast<TPipeDataContainer*>(aPrintDLL->PipeDataList());
    if (container == nullptr) {
        const TReportFont font = DefaultFormulaFont();
        auto created = std::make_unique<TPipeDataContainer>(aPrintDLL, &font);
        container = created.get();
        aPrintDLL->SetPipeDataList(std::move(created));
    }
    return container;
}

} // namespace app
