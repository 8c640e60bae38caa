// What the reinforcement report tests share: the sub-reports of the report data read back from the
// report library, each with the texts of its fields' rows.
#pragma once

#include "app/report/tests/report_tree.h"
#include "core/objectstore/universal_object.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace modules::reinforcement::testing {

// Every sub-report object of the tree with its name, depth first.
inline void VisitSubReports(const objectstore::TUniversalObject* aObject,
                            const std::function<void(const objectstore::TUniversalObject&)>& aVisit)
{
    if (aObject == nullptr)
        return;
    if (aObject->Name().startsWith(QLatin1String("SubReport_")))
        aVisit(*aObject);
    for (int i = 0; aObject->ChildList() != nullptr && i < aObject->ChildList()->Count(); ++i)
        VisitSubReports(aObject->ChildList()->Get(i), aVisit);
}

// The rows of a sub-report's field as texts.
inline QStringList SubReportRows(const objectstore::TUniversalObject& aSubReport, int aField = 0)
{
    QStringList rows;
    const objectstore::TUniversalObject* field = app::testing::Child(&aSubReport, aField);
    for (const std::int32_t id : app::testing::PropertyIds(field))
        if (id >= 0)
            rows << app::testing::TextOf(field, id).value_or(QString());
    return rows;
}

} // namespace modules::reinforcement::testing
