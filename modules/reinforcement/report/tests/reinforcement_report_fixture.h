// What the reinforcement report tests share: the frame's fixture in English with the real report
// library bound and a hidden parent for the writer's drawing, a module's writer over a new position
// (with a result over a made-up screw), and the sub-reports of one fill read back from the report data
// with every text they hold.
#pragma once

#include "app/report/report_binding.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/module_report.h"
#include "modules/reinforcement/report/tests/report_rows.h"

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

// The report writer of a module over a new position of the module at its defaults, current in the
// project; Prepare readies the position before the writer is made.
template <class TPosition, class TReport, TPosition* (model::TSkarvelPositionList::*NewModulePosition)()>
class ModuleReportTest : public ReinforcementReportTest
{
protected:
    virtual void Prepare() {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReinforcementReportTest::SetUp());
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = (project.Positions().*NewModulePosition)();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        Prepare();
        report = std::make_unique<TReport>(parent.get(), parent.get(), binding());
    }
    void TearDown() override
    {
        report.reset();
        position->ClearResults();
        ReinforcementReportTest::TearDown();
    }

    TPosition* position = nullptr;
    std::unique_ptr<TReport> report;
};

// The module's report writer over one current result of an 8 mm screw and an article of
// ArticleLength() mm, both made up for the test.
template <class TPosition, class TResult, class TReport,
          TPosition* (model::TSkarvelPositionList::*NewModulePosition)()>
class ScrewResultReportTest : public ModuleReportTest<TPosition, TReport, NewModulePosition>
{
protected:
    virtual double ArticleLength() const = 0;

    void Prepare() override
    {
        screw.Init(&screwObject);
        article.Init(&articleObject);
        screw.SetDiameterOuterThread(8);
        article.SetLength(ArticleLength());
        result = this->position->ResultList().NewResult(&screw, &article);
        this->position->SetCurrentResult(result);
    }

    // The sub-reports of one fill, by name, with the texts of the rows of their first three fields.
    ReportSubReports fill()
    {
        const auto tree = ReinforcementReportTest::FillTree(*this->report);
        ReportSubReports subReports;
        for (int i = 0; i < tree->Count(); ++i)
            VisitSubReports(tree->Get(i), [&](const objectstore::TUniversalObject& s) {
                subReports.emplace_back(s.Name(),
                                        SubReportRows(s, 0) + SubReportRows(s, 1) + SubReportRows(s, 2));
            });
        return subReports;
    }

    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
    TResult* result = nullptr;
};

} // namespace modules::reinforcement::testing
