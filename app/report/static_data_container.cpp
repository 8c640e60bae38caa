// Component values of the static data.
#include "app/report/static_data_container.h"

#include "core/objectstore/picture.h"
#include "core/objectstore/universal_object.h"

#include <QImage>

namespace app {

namespace {

// The property id of a component's value.
constexpr std::int32_t cValueID = 1;

} // namespace

void TStaticDataContainer::AddText(const QString& strComponentName, const QString& strValue)
{
    if (objectstore::TUniversalObject* component = newChildOfModule(strComponentName))
        component->SetShortValue_Text(strValue, cValueID);
}

void TStaticDataContainer::addPictureValue(const QString& strComponentName,
                                           const objectstore::TPicture& aPicture)
{
    if (objectstore::TUniversalObject* component = newChildOfModule(strComponentName))
        component->SetShortValue_Image(&aPicture, cValueID);
}

void TStaticDataContainer::AddPicture(const QString& strComponentName, const QImage& aPicture)
{
    if (CurrentModule() != nullptr)
        addPictureValue(strComponentName, ReportPicture(aPicture));
}

void TStaticDataContainer::AddFormula(const QString& strComponentName, const QString& strFormula,
                                      const TReportFont* aFont)
{
    if (CurrentModule() != nullptr)
        addPictureValue(strComponentName,
                        FormulaPicture(TFieldDataType::dtFormula, strComponentName, strFormula, aFont));
}

void TStaticDataContainer::AddFormulaNew(const QString& strComponentName, const QString& strFormula,
                                         const TReportFont* aFont)
{
    if (CurrentModule() != nullptr)
        addPictureValue(strComponentName,
                        FormulaPicture(TFieldDataType::dtFormulaNew, strComponentName, strFormula, aFont));
}

} // namespace app
