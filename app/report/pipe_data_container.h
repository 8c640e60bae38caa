// The pipe data of a report: sub-reports with their fields and rows, per-sub-report static texts and
// pictures, and containers (the body "Common").
#pragma once

#include "app/report/report_data_container.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace app {

struct TFieldDefinition
{
    QString FieldName;
    TFieldDataType DataType = TFieldDataType::dtText;
    // The field's object in the tree.
    objectstore::TUniversalObject* UniObject = nullptr;
    // The font of its formulas; none: the container's.
    std::optional<TReportFont> FormulaFont;
};
using TFieldDefinitonArray = std::vector<TFieldDefinition>;

// Builds the tree the library reads as data pipelines: under a module object a sub-report object
// per sub-report, under it one object per field (id = field index, a short property of id -1 of
// the field's kind as marker, then one property per row, id = row index) and the objects
// "StaticKeys" (id -1) and "StaticValues" (id -2) with the sub-report's static component values.
// Operations that need a current sub-report do nothing without one.
class TPipeDataContainer : public TReportDataContainer
{
public:
    using TReportDataContainer::TReportDataContainer;

    // A new module object, then the sub-report in it; the report writers use this form.
    objectstore::TUniversalObject* AddSubReport(const QString& aModuleName, const QString& aSubReportName);
    // The sub-report in the current module (null without one); it becomes current with no fields,
    // no rows and no static values. While a container is open, the current module moves into it.
    objectstore::TUniversalObject* AddSubReport(const QString& aSubReportName);

    // A holder "Common" at the root with one child "SubReport_Container", whose child list takes
    // the modules of the sub-reports added until CloseContainer. The library keeps a container on
    // one page whenever it fits on a page. Opening a container closes the one that was open.
    void OpenContainer();
    void CloseContainer();
    // The sub-reports added to the open container, and how many of them were counted as headings
    // (NoteContainerHeading after adding one); both 0 without an open container.
    int ContainerSubReportCount() const { return FContainerSubReports; }
    int ContainerHeadingCount() const { return FContainerHeadings; }
    void NoteContainerHeading();

    void AddField(const QString& strName, TFieldDataType aDataType,
                  const TReportFont* aFormulaFont = nullptr);
    // One row: value i to field i (extra values ignored, missing ones leave the field without the
    // row); formula fields get the rendered picture, picture fields nothing.
    void AddValues(const QStringList& Values);
    // A whole picture column (row j = picture j) of the picture field named strFieldName (ignoring
    // case); a null image keeps its row with an empty picture. The row count is not changed.
    void AddPictures(const QString& strFieldName, const QList<QImage>& Pictures);

    void SetStaticText(const QString& strComponentName, const QString& strValue);
    void SetStaticPicture(const QString& strComponentName, const QImage& aPicture);
    void SetStaticFormula(const QString& strComponentName, const QString& strFormula,
                          const TReportFont* aFont);
    void SetStaticFormulaNew(const QString& strComponentName, const QString& strFormula,
                             const TReportFont* aFont);

    objectstore::TUniversalObject* CurrentSubReport() const { return FCurrentSubReport; }
    QString CurrentSubReportName() const { return FCurrentSubReportName; }
    objectstore::TUniversalObject* CurrentContainer() const { return FCurrentContainer; }
    const TFieldDefinitonArray& Fields() const { return FFields; }
    int RecordIndex() const { return FRecordIndex; }
    int StaticCount() const { return FStaticCount; }

private:
    // The key and value property objects, created on first use; false without a sub-report.
    bool prepareStatic();
    void setStaticValue(const QString& strComponentName, const objectstore::TPicture* aPicture,
                        const QString* aText);

    objectstore::TUniversalObject* FCurrentSubReport = nullptr;
    QString FCurrentSubReportName;
    objectstore::TUniversalObject* FStaticKeys = nullptr;
    objectstore::TUniversalObject* FStaticValues = nullptr;
    TFieldDefinitonArray FFields;
    int FRecordIndex = 0;
    int FStaticCount = 0;
    objectstore::TUniversalObject* FCurrentContainer = nullptr;
    int FContainerSubReports = 0;
    int FContainerHeadings = 0;
};

} // namespace app
