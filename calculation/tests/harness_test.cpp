// The test harness itself: the shipped catalogue loads whole or names what is missing.
#include "calculation/testsupport/fixture_catalogue.h"
#include "calculation/testsupport/shipped_catalogue.h"

#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/timber_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace calculation::testing {
namespace {

TEST(ShippedCatalogue, TheBuildTreeHoldsEveryListWithEntries)
{
    const ShippedCatalogue shipped;
    // ok() is asserted before catalogue() is used, because a failed load leaves the lists null
    // (see the next test); the error text is streamed so a failure names the file that broke.
    ASSERT_TRUE(shipped.ok()) << shipped.error().toStdString();
    const Catalogue c = shipped.catalogue();
    EXPECT_GT(c.timber->Count(), 0);
    EXPECT_GT(c.screws->Count(), 0);
    EXPECT_GT(c.screwArticles->Count(), 0);
    EXPECT_GT(c.nails->Count(), 0);
    EXPECT_GT(c.nailArticles->Count(), 0);
}

TEST(ShippedCatalogue, AMissingOrEmptyFileFailsWithItsName)
{
    QTemporaryDir share;
    ASSERT_TRUE(share.isValid());
    // The loader looks for its files under data/ in the directory it is given, so that folder must
    // exist before the empty file is placed in it.
    ASSERT_TRUE(QDir(share.path()).mkpath(QStringLiteral("data")));
    // An empty screw file; the other four are missing.
    QFile empty(share.path() + QStringLiteral("/data/Screws.db"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // Opening for writing and closing at once leaves a zero-byte file, which the error must report
    // as empty rather than missing.
    empty.close();

    const ShippedCatalogue shipped(share.path());
    EXPECT_FALSE(shipped.ok());
    EXPECT_EQ(shipped.data(), nullptr);
    EXPECT_TRUE(shipped.error().contains(QStringLiteral("empty catalogue file ") + share.path() +
                                         QStringLiteral("/data/Screws.db")))
        << shipped.error().toStdString();
    // Each of the four missing files must appear in the one error text, so the load goes on past
    // the first problem instead of stopping there.
    for (const char* name : {"Timber.db", "Article.db", "Nails.db", "NailArticle.db"})
        EXPECT_TRUE(shipped.error().contains(
            QStringLiteral("missing catalogue file %1/data/%2").arg(share.path(), QLatin1String(name))))
            << name;
    // A calculation handed this catalogue sees empty lists, not dangling ones.
    EXPECT_EQ(shipped.catalogue().screws, nullptr);
}

TEST(FixtureCatalogue, ArticlesPointToTheirFastenersInTheOrderAdded)
{
    FixtureCatalogue fixture;
    const Catalogue c = fixture.catalogue();
    // The fixture adds four screw articles and two nail articles, and GetItem indexes follow the
    // order of adding: 0 belongs to partThread, 3 to fullThread.
    ASSERT_EQ(c.screwArticles->Count(), 4);
    EXPECT_EQ(c.screwArticles->GetItem(0)->GUIDScrew(), fixture.partThread->GUID());
    EXPECT_EQ(c.screwArticles->GetItem(0)->Length(), 160.0);
    EXPECT_EQ(c.screwArticles->GetItem(3)->GUIDScrew(), fixture.fullThread->GUID());
    EXPECT_EQ(c.screwArticles->GetItem(3)->LengthThreadTip(), 234.0);
    ASSERT_EQ(c.nailArticles->Count(), 2);
    EXPECT_EQ(c.nailArticles->GetItem(1)->GUIDNail(), fixture.ringNail->GUID());
    // The lookup by GUID hands back the fixture's own screw, so pointers compare equal.
    EXPECT_EQ(c.screws->GetScrew(fixture.fullThread->GUID()), fixture.fullThread);
}

} // namespace
} // namespace calculation::testing
