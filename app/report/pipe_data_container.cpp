// Sub-reports, fields, rows, static values and containers of the pipe data.
#include "app/report/pipe_data_container.h"

#include "core/objectstore/picture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <QImage>

namespace app {

namespace {

// The id of the marker property that makes an object a field; its kind is the field's kind.
constexpr std::int32_t cFieldMarkerID = -1;
// The static objects take negative ids, while field objects are numbered 0, 1, 2 by their index,
// so the two never collide among the sub-report's children.
constexpr std::int32_t cStaticKeysID = -1;
constexpr std::int32_t cStaticValuesID = -2;
const QString cStaticKeys = QStringLiteral("StaticKeys");
const QString cStaticValues = QStringLiteral("StaticValues");
// These are the names of the holder object at the root and of its one child that takes the
// containers' modules.
const QString cContainerHolder = QStringLiteral("Common");
const QString cContainer = QStringLiteral("SubReport_Container");

// Both formula kinds are rendered to pictures by AddValues; no other kind is.
bool IsFormula(TFieldDataType aType)
{
    return aType == TFieldDataType::dtFormula || aType == TFieldDataType::dtFormulaNew;
}

} // namespace

// The sub-report is then made inside the module that was just added.
objectstore::TUniversalObject* TPipeDataContainer::AddSubReport(const QString& aModuleName,
                                                                const QString& aSubReportName)
{
    AddModule(aModuleName);
    return AddSubReport(aSubReportName);
}

objectstore::TUniversalObject* TPipeDataContainer::AddSubReport(const QString& aSubReportName)
{
    // On failure nothing is reset, so the previous sub-report, with its fields and its row index,
    // stays current.
    objectstore::TUniversalObject* subReport = newChildOfModule(aSubReportName);
    if (subReport == nullptr)
        return nullptr;
    subReport->PrepareChildList();
    FCurrentSubReport = subReport;
    FCurrentSubReportName = aSubReportName;
    // A new sub-report starts with row 0, no fields and no static values. Its static objects are
    // made again on first use, under the new sub-report.
    FRecordIndex = 0;
    FFields.clear();
    FStaticKeys = nullptr;
    FStaticValues = nullptr;
    FStaticCount = 0;
    // While a container is open, the module is moved into the container's child list once. A
    // second sub-report of the same module finds the module already there and is only counted.
    if (FCurrentContainer != nullptr) {
        objectstore::TUniversalList* inside = FCurrentContainer->ChildList();
        if (CurrentModule()->ParentList() != inside)
            UniList().MoveObjectIntoOtherChildList(CurrentModule(), inside);
        ++FContainerSubReports;
    }
    return subReport;
}

void TPipeDataContainer::OpenContainer()
{
    objectstore::TUniversalList& root = UniList();
    // Each call makes a new holder with a new container. A previous container stays in the tree
    // but takes no more modules, and both counts start again at 0.
    objectstore::TUniversalObject* holder = root.NewItem(&root, 0, cContainerHolder);
    objectstore::TUniversalList* holderChildren = holder->PrepareChildList();
    objectstore::TUniversalObject* container = holderChildren->NewItem(holderChildren, 0, cContainer);
    container->PrepareChildList();
    FCurrentContainer = container;
    FContainerSubReports = 0;
    FContainerHeadings = 0;
}

void TPipeDataContainer::CloseContainer()
{
    // The tree is left as it is; only the moving of modules into the container stops.
    FCurrentContainer = nullptr;
    FContainerSubReports = 0;
    FContainerHeadings = 0;
}

void TPipeDataContainer::NoteContainerHeading()
{
    if (FCurrentContainer != nullptr)
        ++FContainerHeadings;
}

void TPipeDataContainer::AddField(const QString& strName, TFieldDataType aDataType,
                                  const TReportFont* aFormulaFont)
{
    if (FCurrentSubReport == nullptr)
        return;
    objectstore::TUniversalList* fields = FCurrentSubReport->PrepareChildList();
    // The object's id is the field's index in FFields, taken before push_back, so value i of a row
    // in AddValues lands in the field with id i.
    objectstore::TUniversalObject* field = fields->NewItem(std::int32_t(FFields.size()), 0, 0, strName);
    if (field == nullptr)
        return;
    // Text fields are marked with a text property; every other kind, pictures and formulas alike,
    // is marked with a picture property.
    if (aDataType == TFieldDataType::dtText) {
        field->SetShortValue_Text(QString(), cFieldMarkerID);
    } else {
        const objectstore::TPicture none;
        field->SetShortValue_Image(&none, cFieldMarkerID);
    }
    TFieldDefinition definition;
    definition.FieldName = strName;
    definition.DataType = aDataType;
    definition.UniObject = field;
    // Without a font the field keeps none, and its formulas are rendered with a null font passed.
    if (aFormulaFont != nullptr)
        definition.FormulaFont = *aFormulaFont;
    FFields.push_back(definition);
}

void TPipeDataContainer::AddValues(const QStringList& Values)
{
    if (FCurrentSubReport == nullptr)
        return;
    // Only as many values as there are fields are stored: with 3 fields, 4 values write 3, and 2
    // values leave the third field without this row.
    const qsizetype count = std::min<qsizetype>(Values.size(), qsizetype(FFields.size()));
    for (qsizetype i = 0; i < count; ++i) {
        const TFieldDefinition& field = FFields[size_t(i)];
        // Picture fields get nothing here; their rows come from AddPictures.
        if (field.DataType == TFieldDataType::dtText) {
            field.UniObject->SetShortValue_Text(Values[i], FRecordIndex);
        } else if (IsFormula(field.DataType)) {
            const objectstore::TPicture picture =
                FormulaPicture(field.DataType, field.FieldName, Values[i],
                               field.FormulaFont ? &*field.FormulaFont : nullptr);
            field.UniObject->SetShortValue_Image(&picture, FRecordIndex);
        }
    }
    // The row index goes up even for an empty list, so every call adds a row.
    ++FRecordIndex;
}

void TPipeDataContainer::AddPictures(const QString& strFieldName, const QList<QImage>& Pictures)
{
    // The first field whose name matches, ignoring case, is taken; a field of any kind other than
    // picture is ignored.
    const auto field = std::find_if(FFields.begin(), FFields.end(), [&](const TFieldDefinition& f) {
        return f.FieldName.compare(strFieldName, Qt::CaseInsensitive) == 0;
    });
    if (field == FFields.end() || field->DataType != TFieldDataType::dtPicture)
        return;
    // Row ids count from 0 in the list, whatever FRecordIndex is.
    for (qsizetype j = 0; j < Pictures.size(); ++j) {
        const objectstore::TPicture picture = ReportPicture(Pictures[j]);
        field->UniObject->SetShortValue_Image(&picture, std::int32_t(j));
    }
}

bool TPipeDataContainer::prepareStatic()
{
    if (FCurrentSubReport == nullptr)
        return false;
    objectstore::TUniversalList* children = FCurrentSubReport->PrepareChildList();
    // The two objects are made once per sub-report and kept in members, so later static values are
    // added to the same objects.
    if (FStaticKeys == nullptr)
        FStaticKeys = children->NewItem(cStaticKeysID, 0, 0, cStaticKeys);
    if (FStaticValues == nullptr)
        FStaticValues = children->NewItem(cStaticValuesID, 0, 0, cStaticValues);
    return FStaticKeys != nullptr && FStaticValues != nullptr;
}

void TPipeDataContainer::setStaticValue(const QString& strComponentName,
                                        const objectstore::TPicture* aPicture, const QString* aText)
{
    if (!prepareStatic())
        return;
    // A key and its value share the index FStaticCount, so key i of StaticKeys names value i of
    // StaticValues. A repeated name adds a second pair instead of replacing the first.
    FStaticKeys->SetShortValue_Text(strComponentName, FStaticCount);
    // A text is stored when one is given; otherwise the picture is stored.
    if (aText != nullptr)
        FStaticValues->SetShortValue_Text(*aText, FStaticCount);
    else
        FStaticValues->SetShortValue_Image(aPicture, FStaticCount);
    ++FStaticCount;
}

void TPipeDataContainer::SetStaticText(const QString& strComponentName, const QString& strValue)
{
    setStaticValue(strComponentName, nullptr, &strValue);
}

void TPipeDataContainer::SetStaticPicture(const QString& strComponentName, const QImage& aPicture)
{
    // Checking first means that no picture is rendered when there is no sub-report to store it in.
    if (FCurrentSubReport == nullptr)
        return;
    const objectstore::TPicture picture = ReportPicture(aPicture);
    setStaticValue(strComponentName, &picture, nullptr);
}

void TPipeDataContainer::SetStaticFormula(const QString& strComponentName, const QString& strFormula,
                                          const TReportFont* aFont)
{
    if (FCurrentSubReport == nullptr)
        return;
    const objectstore::TPicture picture =
        FormulaPicture(TFieldDataType::dtFormula, strComponentName, strFormula, aFont);
    setStaticValue(strComponentName, &picture, nullptr);
}

void TPipeDataContainer::SetStaticFormulaNew(const QString& strComponentName, const QString& strFormula,
                                             const TReportFont* aFont)
{
    if (FCurrentSubReport == nullptr)
        return;
    const objectstore::TPicture picture =
        FormulaPicture(TFieldDataType::dtFormulaNew, strComponentName, strFormula, aFont);
    setStaticValue(strComponentName, &picture, nullptr);
}

} // namespace app
