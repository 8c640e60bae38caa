// The report writer of the main and secondary beam joint module.
#include "modules/reinforcement/report/hn_report.h"

#include "modules/reinforcement/graphics/hn_graphic.h"

namespace modules::reinforcement {

THNReport::THNReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : frame::TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<THNGraphic>(aDrawParent1))
{}

THNReport::~THNReport() = default;

void THNReport::ReportFillContent() {}

} // namespace modules::reinforcement
