// Result lists: creation order, the search by GUID texts and index access.
#include "model/positions/result_list.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// Catalogue objects as far as the list reads them.
struct TFakeCatalogueEntry
{
    QString FGUID;
    QString GUID() const { return FGUID; }
};

struct TFakeResult
{
    const TFakeCatalogueEntry* Fastener = nullptr;
    const TFakeCatalogueEntry* Article = nullptr;
};

using TFakeResultList = TResultList<TFakeResult, &TFakeResult::Fastener, &TFakeResult::Article>;

TEST(ResultList, FindsTheFirstResultWithExactlyTheseGUIDs)
{
    const TFakeCatalogueEntry screw{QStringLiteral("{0A1B2C3D-0000-0000-0000-00000000000A}")};
    const TFakeCatalogueEntry other{QStringLiteral("{0A1B2C3D-0000-0000-0000-00000000000B}")};
    const TFakeCatalogueEntry shortArticle{QStringLiteral("{1A000000-0000-0000-0000-000000000001}")};
    const TFakeCatalogueEntry longArticle{QStringLiteral("{1A000000-0000-0000-0000-000000000002}")};
    TFakeResultList list;
    TFakeResult* a = list.NewResult(&screw, &shortArticle);
    TFakeResult* b = list.NewResult(&screw, &longArticle);
    TFakeResult* c = list.NewResult(&other, &shortArticle);
    list.NewResult(&screw, &longArticle);
    EXPECT_EQ(a->Fastener, &screw);
    EXPECT_EQ(a->Article, &shortArticle);
    EXPECT_EQ(list.Count(), 4);

    EXPECT_EQ(list.GetResult(screw.FGUID, shortArticle.FGUID), a);
    EXPECT_EQ(list.GetResult(screw.FGUID, longArticle.FGUID), b); // the first of two
    EXPECT_EQ(list.GetResult(other.FGUID, shortArticle.FGUID), c);
    EXPECT_EQ(list.GetResult(other.FGUID, longArticle.FGUID), nullptr);
    EXPECT_EQ(list.GetResult(screw.FGUID.toLower(), shortArticle.FGUID), nullptr);
    EXPECT_EQ(list.GetResult(QString(), QString()), nullptr);

    std::vector<TFakeResult*> inOrder;
    for (TFakeResult* result : list)
        inOrder.push_back(result);
    EXPECT_EQ(inOrder.front(), a);
    EXPECT_EQ(inOrder.size(), 4u);
    EXPECT_EQ(list.GetErgebnis(2), c);
    EXPECT_EQ(list.GetErgebnis(-1), nullptr);
    EXPECT_EQ(list.GetErgebnis(4), nullptr);
    EXPECT_EQ(list.IndexOf(c), 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.IndexOf(c), -1);
}

// The index by address grows its table as results come; a list refilled after Clear answers for its new
// results only, and nothing that is not in the list is found.
TEST(ResultList, IndexOfKnowsEveryResultOfALongListAndNothingElse)
{
    const TFakeCatalogueEntry entry{QStringLiteral("{E}")};
    const TFakeResult outside;
    TFakeResultList list;
    for (int round = 0; round < 2; ++round) {
        const int count = round == 0 ? 1000 : 3;
        std::vector<TFakeResult*> results;
        for (int i = 0; i < count; ++i)
            results.push_back(list.NewResult(&entry, &entry));
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(list.IndexOf(results[std::size_t(i)]), i) << "round " << round;
        EXPECT_EQ(list.IndexOf(&outside), -1);
        EXPECT_EQ(list.IndexOf(nullptr), -1);
        list.Clear();
        for (TFakeResult* result : results)
            ASSERT_EQ(list.IndexOf(result), -1) << "round " << round;
    }
}

} // namespace
} // namespace model

namespace model {
namespace {

struct TFakeRankedResult
{
    const TFakeCatalogueEntry* Fastener = nullptr;
    const TFakeCatalogueEntry* Article = nullptr;
    bool IsPlausible = false;
    double MaxAuslastung = 0;
    bool Allowed = true;
};

using TFakeRankedList = TRankedResultList<TFakeRankedResult, &TFakeRankedResult::Fastener,
                                          &TFakeRankedResult::Article, &TFakeRankedResult::IsPlausible,
                                          &TFakeRankedResult::MaxAuslastung, &TFakeRankedResult::Allowed>;

struct TRanked
{
    int fastener; // 0 or 1
    bool plausible;
    double utilisation;
    bool allowed;
};

TEST(RankedResultList, BestResultIsTheFirstPlausibleOneWithTheSmallestUtilisation)
{
    const TFakeCatalogueEntry fasteners[] = {{QStringLiteral("{A}")}, {QStringLiteral("{B}")}};
    const TFakeCatalogueEntry article{QStringLiteral("{L}")};
    const struct
    {
        const char* what;
        std::vector<TRanked> results;
        int best;        // without a GUID; -1: none
        int bestOfFirst; // with the first fastener's GUID; -1: none
    } cases[] = {
        {"ties: the first", {{0, true, 90, true}, {0, true, 70, true}, {0, true, 70, true}}, 1, 1},
        {"none plausible: the first result", {{1, false, 20, true}, {0, false, 10, true}}, 0, 1},
        {"by fastener: only its results count",
         {{1, true, 10, true}, {0, true, 80, true}, {0, true, 60, true}},
         0,
         2},
        {"by fastener: results not allowed fall back to its first",
         {{0, true, 50, false}, {1, true, 40, true}, {0, true, 30, false}},
         2,
         0},
        {"by fastener: none of it", {{1, true, 50, true}}, 0, -1},
        {"empty", {}, -1, -1},
    };
    for (const auto& c : cases) {
        TFakeRankedList list;
        for (const TRanked& r : c.results) {
            TFakeRankedResult* result = list.NewResult(&fasteners[r.fastener], &article);
            result->IsPlausible = r.plausible;
            result->MaxAuslastung = r.utilisation;
            result->Allowed = r.allowed;
        }
        EXPECT_EQ(list.GetBestResult(), list.GetErgebnis(c.best)) << c.what;
        EXPECT_EQ(list.GetBestResult(fasteners[0].FGUID), list.GetErgebnis(c.bestOfFirst)) << c.what;
    }
}

} // namespace
} // namespace model
