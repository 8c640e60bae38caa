// Test helpers of the report writers: a writer whose proof formulas stay text, and the pipe data read
// back by the object store and written out as text, one line per sub-report, static value and row.
#pragma once

#include "app/report/pipe_data_container.h"
#include "app/report/tests/report_tree.h"

#include <QImage>
#include <QStringList>

#include <algorithm>

namespace app::testing {

// A proof row as two text cells: the caption and the formula's markup. TWriter writes its proof
// rows through a virtual Nachweis(label, formula).
template <class TWriter> class TTextFormulaWriter : public TWriter
{
public:
    using TWriter::TWriter;

protected:
    void Nachweis(const QString& aLabel, const QString& aFormula) override
    {
        app::TPipeDataContainer* pipe = this->PipeData();
        pipe->AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Nachweise"));
        pipe->AddField(QStringLiteral("sr_Nachweise_Bezeichnung"), app::TFieldDataType::dtText);
        pipe->AddField(QStringLiteral("sr_Nachweise_Formel"), app::TFieldDataType::dtText);
        pipe->AddValues({aLabel, aFormula});
    }
};

inline QString CellText(const objectstore::TUniversalObject* aObject, std::int32_t aId)
{
    if (const auto text = app::testing::TextOf(aObject, aId))
        return *text;
    if (const auto picture = app::testing::PictureOf(aObject, aId)) {
        const QImage image = app::testing::Decoded(*picture);
        return QStringLiteral("[picture %1x%2]").arg(image.width()).arg(image.height());
    }
    return QString();
}

// Sub-report lines start with the name; "  key = value" for static values; "  | a ¦ b" for rows
// (cells of the fields in order, trailing empty cells left out); a container's modules are indented.
inline void DumpModules(const objectstore::TUniversalList* aModules, const QString& aIndent,
                        QStringList& aLines)
{
    for (int m = 0; aModules != nullptr && m < aModules->Count(); ++m) {
        const objectstore::TUniversalList* subReports = aModules->Get(m)->ChildList();
        for (int s = 0; subReports != nullptr && s < subReports->Count(); ++s) {
            const objectstore::TUniversalObject* subReport = subReports->Get(s);
            aLines << aIndent + subReport->Name();
            if (subReport->Name() == QLatin1String("SubReport_Container")) {
                DumpModules(subReport->ChildList(), aIndent + QStringLiteral("    "), aLines);
                continue;
            }
            const objectstore::TUniversalObject* keys = app::testing::ChildNamed(subReport, "StaticKeys");
            const objectstore::TUniversalObject* values = app::testing::ChildNamed(subReport, "StaticValues");
            for (const std::int32_t id : app::testing::PropertyIds(keys))
                aLines << aIndent + QStringLiteral("  ") + CellText(keys, id) + QStringLiteral(" = ") +
                              CellText(values, id);
            QList<const objectstore::TUniversalObject*> fields;
            int rows = 0;
            for (int f = 0; subReport->ChildList() != nullptr && f < subReport->ChildList()->Count(); ++f) {
                const objectstore::TUniversalObject* field = subReport->ChildList()->Get(f);
                if (field->ID() < 0)
                    continue;
                fields << field;
                for (const std::int32_t id : app::testing::PropertyIds(field))
                    rows = std::max(rows, id + 1);
            }
            for (int r = 0; r < rows; ++r) {
                QStringList cells;
                for (const objectstore::TUniversalObject* field : fields)
                    cells << CellText(field, r);
                while (!cells.isEmpty() && cells.last().isEmpty())
                    cells.removeLast();
                aLines << aIndent + QStringLiteral("  | ") + cells.join(QStringLiteral(" ¦ "));
            }
        }
    }
}

inline QStringList Dump(const model::TReportDataList& aData)
{
    const auto tree = app::testing::ReadBack(aData);
    QStringList lines;
    DumpModules(tree.get(), QString(), lines);
    return lines;
}

// The rows of the input or spacing table that follows the heading aH2Text in a dump, each without
// its indentation and leading "| " (trailing blanks kept).
inline QStringList RowsAfter(const QStringList& aLines, const QString& aH2Text)
{
    const QString heading = QStringLiteral("H2_Text = ") + aH2Text;
    QStringList rows;
    qsizetype i = 0;
    while (i < aLines.size() && aLines[i].trimmed() != heading)
        ++i;
    if (i == aLines.size())
        return rows;
    while (++i < aLines.size() && !aLines[i].trimmed().startsWith(QLatin1String("SubReport_Eingaben")) &&
           !aLines[i].trimmed().startsWith(QLatin1String("SubReport_Abstaende")))
        ;
    while (++i < aLines.size()) {
        const QString line = aLines[i].mid(aLines[i].indexOf(QLatin1Char('|')));
        if (!aLines[i].trimmed().startsWith(QLatin1Char('|')))
            break;
        rows << line.mid(2);
    }
    return rows;
}

} // namespace app::testing
