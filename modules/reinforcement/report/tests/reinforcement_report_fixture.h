// What the reinforcement report tests share: the frame's fixture in English with the real report
// library bound and a hidden parent for the writer's drawing, and the sub-reports of one fill read
// back from the report data with every text they hold.
#pragma once

#include "app/report/report_binding.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "core/objectstore/universal_object.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "modules/frame/module_report.h"

#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace modules::reinforcement::testing {

// A sub-report by name with the texts of its fields and static components, in order.
using ReportSubReports = std::vector<std::pair<QString, QStringList>>;

// Every text of the object and of the objects below it, depth first.
inline void ReportTexts(const objectstore::TUniversalObject* aObject, QStringList& aTexts)
{
    if (aObject == nullptr)
        return;
    for (const std::int32_t id : app::testing::PropertyIds(aObject))
        if (const auto text = app::testing::TextOf(aObject, id))
            aTexts << *text;
    for (int i = 0; aObject->ChildList() != nullptr && i < aObject->ChildList()->Count(); ++i)
        ReportTexts(aObject->ChildList()->Get(i), aTexts);
}

// Every sub-report object of the tree, depth first.
inline void ReportSubReportsOf(const objectstore::TUniversalObject* aObject, ReportSubReports& aResult)
{
    if (aObject == nullptr)
        return;
    if (aObject->Name().startsWith(QLatin1String("SubReport_"))) {
        QStringList texts;
        ReportTexts(aObject, texts);
        aResult.emplace_back(aObject->Name(), texts);
        return;
    }
    for (int i = 0; aObject->ChildList() != nullptr && i < aObject->ChildList()->Count(); ++i)
        ReportSubReportsOf(aObject->ChildList()->Get(i), aResult);
}

inline int Count(const ReportSubReports& aSubReports, const QString& aName)
{
    return int(std::count_if(aSubReports.begin(), aSubReports.end(),
                             [&](const auto& s) { return s.first == aName; }));
}

// Whether a text of a sub-report holds aText.
inline bool Contains(const ReportSubReports& aSubReports, const QString& aText)
{
    return std::any_of(aSubReports.begin(), aSubReports.end(), [&](const auto& s) {
        return std::any_of(s.second.begin(), s.second.end(),
                           [&](const QString& t) { return t.contains(aText); });
    });
}

class ReinforcementReportTest : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        ASSERT_TRUE(binding()->IsReady()) << binding()->DLLPath().toStdString();
        parent = std::make_unique<QWidget>();
        parent->resize(400, 300);
    }
    void TearDown() override
    {
        binding()->DiscardData();
        parent.reset();
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }
    static model::TPrintDLL* binding() { return model::dmSkarvel->PrintDLL(); }

    // The report data of one fill of the writer, read back.
    static std::unique_ptr<objectstore::TUniversalList> FillTree(frame::TModuleReport& aReport)
    {
        binding()->DiscardData();
        aReport.ReportFillContent();
        return app::testing::ReadBack(*binding()->PipeDataList());
    }
    // The sub-reports of one fill of the writer.
    static ReportSubReports Fill(frame::TModuleReport& aReport)
    {
        const auto tree = FillTree(aReport);
        ReportSubReports result;
        for (int i = 0; i < tree->Count(); ++i)
            ReportSubReportsOf(tree->Get(i), result);
        return result;
    }
    // Every text of one fill of the writer, statics included.
    static QString FillText(frame::TModuleReport& aReport)
    {
        const auto tree = FillTree(aReport);
        QStringList texts;
        for (int i = 0; i < tree->Count(); ++i)
            ReportTexts(tree->Get(i), texts);
        return texts.join(QLatin1Char('\n'));
    }

    std::unique_ptr<QWidget> parent;
};

} // namespace modules::reinforcement::testing
