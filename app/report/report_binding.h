// The report containers of the report-library binding, created on first use.
#pragma once

namespace model {
class TPrintDLL;
}

namespace app {

class TPipeDataContainer;
class TStaticDataContainer;

// The binding of the program: the data module's; null while there is no data module.
model::TPrintDLL* ProgramPrintDLL();

// The binding's static and pipe container. The first read after a send creates an empty one that
// asks this binding for template sizes and renders formulas that name no font in "Arial" 10; the
// next send frees it. Null without a binding.
TStaticDataContainer* StaticData(model::TPrintDLL* aPrintDLL);
TPipeDataContainer* PipeData(model::TPrintDLL* aPrintDLL);

} // namespace app
