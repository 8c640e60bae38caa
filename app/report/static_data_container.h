// The static data of a report: texts and pictures of named template components (the header
// "Master").
#pragma once

#include "app/report/report_data_container.h"

namespace app {

// Every operation adds one component value under the current module: a child object named as the
// template component (next free id of the module's child list) with one short property of id 1,
// the text or the picture. Without a current module nothing is added.
class TStaticDataContainer : public TReportDataContainer
{
public:
    using TReportDataContainer::TReportDataContainer;

    void AddText(const QString& strComponentName, const QString& strValue);
    void AddPicture(const QString& strComponentName, const QImage& aPicture);
    // The formula rendered as the picture of the component (see FormulaPicture).
    void AddFormula(const QString& strComponentName, const QString& strFormula, const TReportFont* aFont);
    void AddFormulaNew(const QString& strComponentName, const QString& strFormula, const TReportFont* aFont);

private:
    void addPictureValue(const QString& strComponentName, const objectstore::TPicture& aPicture);
};

} // namespace app
