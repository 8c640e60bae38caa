// Catalogue lists: loading the files, finders, sort orders, creating and removing entries, and what
// a failed load leaves behind.
#include "model/catalogue/insulation_list.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/tests/catalogue_fixture.h"
#include "model/catalogue/timber_list.h"

#include <cmath>
#include <limits>

namespace model {
namespace {

using namespace engineering;
using testing::ArticleGUID;
using testing::CatalogueFolder;
using testing::kNailGUID;
using testing::kScrew6GUID;
using testing::kScrew8GUID;

template <class TList> QStringList Names(const TList& list)
{
    QStringList names;
    for (auto* record : list)
        names << record->Name();
    return names;
}

template <class TList> QList<double> Lengths(const TList& list)
{
    QList<double> lengths;
    for (auto* record : list)
        lengths << record->Length();
    return lengths;
}

using CatalogueLists = CatalogueFolder;

TEST_F(CatalogueLists, LoadsTimberAndFindsItByExactName)
{
    writeTimber();
    TTimberList list;
    ASSERT_TRUE(list.Load(dataFile(TTimberFields::FileName)));
    EXPECT_EQ(list.FileName(), dataFile(TTimberFields::FileName));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetItem(0)->Festigkeitsklasse(), "C24");
    const TTimber* gl24h = list.GetTimber("GL24h");
    ASSERT_NE(gl24h, nullptr);
    EXPECT_EQ(gl24h->TCM(), tcmBSH);
    EXPECT_EQ(gl24h->ZugParallel(), 19.2);
    EXPECT_EQ(gl24h->Rohdichte(), 385.0);
    EXPECT_EQ(list.GetTimber("D30")->TCM(), tcmLH);
    EXPECT_EQ(list.GetTimber("BauBuche GL75")->TCM(), tcmPollmeierBaubuche);
    EXPECT_EQ(list.GetTimber("gl24h"), nullptr);
    EXPECT_EQ(list.GetTimber("C30"), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CatalogueLists, ScrewsSortByNameAndFindByGUIDIgnoringCase)
{
    writeScrews();
    TScrewList screws;
    ASSERT_TRUE(screws.Load(dataFile(TScrewFields::FileName)));
    EXPECT_EQ(Names(screws), (QStringList{"VX Screw 8", "vx screw 6"}));
    screws.Sort();
    EXPECT_EQ(Names(screws), (QStringList{"vx screw 6", "VX Screw 8"}));

    const TScrew* screw8 = screws.GetScrew(kScrew8GUID.toLower());
    ASSERT_NE(screw8, nullptr);
    EXPECT_EQ(screw8->Name(), "VX Screw 8");
    EXPECT_EQ(screw8->ScrewType(), TScrewType::ScrewLine_F);
    EXPECT_EQ(screw8->DriveType(), TScrewDriveType::AW40);
    EXPECT_EQ(screw8->HeadType(), TFastenerHeadType::Hexalobular);
    EXPECT_EQ(screw8->ThreadType(), TScrewThreadType::Double);
    EXPECT_EQ(screw8->MaterialSurfaceType(), TFastenerMaterialSurfaceType::EFP);
    EXPECT_EQ(screw8->Withdrawal(), 11.0);
    EXPECT_TRUE(screw8->SuitableIS());
    const TScrew* screw6 = screws.GetScrew(kScrew6GUID);
    ASSERT_NE(screw6, nullptr);
    EXPECT_EQ(screw6->ScrewType(), TScrewType::ScrewLine_G);
    EXPECT_EQ(screw6->DriveType(), TScrewDriveType::SIT);
    EXPECT_TRUE(screw6->AllowWithdrawalHead());
    EXPECT_EQ(screws.GetScrew("{00000000-0000-0000-0000-000000000000}"), nullptr);
}

TEST_F(CatalogueLists, ScrewArticlesKeepFileOrderAndFindByExactGUID)
{
    writeScrews();
    TScrewArticleList articles;
    ASSERT_TRUE(articles.Load(dataFile(TScrewArticleFields::FileName)));
    EXPECT_EQ(Lengths(articles), (QList<double>{300, 160, 200, 120}));
    QList<double> ofScrew8;
    for (const TScrewArticle* article : articles)
        if (article->GUIDScrew() == kScrew8GUID)
            ofScrew8 << article->Length();
    EXPECT_EQ(ofScrew8, (QList<double>{300, 200}));
    ASSERT_NE(articles.GetArticle(ArticleGUID(3)), nullptr);
    EXPECT_EQ(articles.GetArticle(ArticleGUID(3))->Length(), 200.0);
    EXPECT_EQ(articles.GetArticle(ArticleGUID(3).toLower()), nullptr);
    articles.Sort();
    EXPECT_EQ(Lengths(articles), (QList<double>{120, 160, 200, 300}));
}

TEST_F(CatalogueLists, NailAndNailArticles)
{
    writeNails();
    TNailList nails;
    ASSERT_TRUE(nails.Load(dataFile(TNailFields::FileName)));
    const TNail* nail = nails.GetNail(TNailType::NailModel_D);
    ASSERT_NE(nail, nullptr);
    EXPECT_EQ(nail->GUID(), kNailGUID);
    EXPECT_EQ(nail->ThreadType(), TNailThreadType::Ring);
    EXPECT_EQ(nail->HeadType(), TFastenerHeadType::Hexalobular);
    EXPECT_EQ(nail->MaterialSurfaceType(), TFastenerMaterialSurfaceType::EFP);
    EXPECT_EQ(nail->ServiceClassType(), nkl3);
    EXPECT_EQ(nails.GetNail(TNailType::NailModel_A), nullptr);

    TNailArticleList articles;
    ASSERT_TRUE(articles.Load(dataFile(TNailArticleFields::FileName)));
    articles.Sort();
    EXPECT_EQ(Lengths(articles), (QList<double>{50, 60, 75}));
    ASSERT_NE(articles.GetArticle(ArticleGUID(13)), nullptr);
    EXPECT_EQ(articles.GetArticle(ArticleGUID(13))->GUIDNail(), kNailGUID);
}

TEST_F(CatalogueLists, ScrewLookUpFollowsNewRemovedSortedAndRenamedScrews)
{
    TScrewList screws;
    TScrew* a = screws.NewScrew();
    a->SetName(QStringLiteral("b"));
    const QString guidA = a->GUID();
    EXPECT_EQ(screws.GetScrew(guidA.toLower()), a);

    // A screw made after the first look-up is found, and of two equal GUIDs the later one.
    TScrew* b = screws.NewScrew();
    b->SetName(QStringLiteral("a"));
    EXPECT_EQ(screws.GetScrew(b->GUID()), b);
    b->SetGUID(guidA);
    EXPECT_EQ(screws.GetScrew(guidA), b);
    // Sorted, b stands first: a is now the later one.
    screws.Sort();
    EXPECT_EQ(screws.GetItem(0), b);
    EXPECT_EQ(screws.GetScrew(guidA), a);
    // A GUID changed after the look-up no longer finds the screw; its new one does.
    a->SetGUID(QStringLiteral("{00000000-0000-0000-0000-00000000000A}"));
    EXPECT_EQ(screws.GetScrew(guidA), b);
    EXPECT_EQ(screws.GetScrew(QStringLiteral("{00000000-0000-0000-0000-00000000000a}")), a);
    screws.RemoveScrew(b);
    EXPECT_EQ(screws.GetScrew(guidA), nullptr);
}

TEST_F(CatalogueLists, LaterOfTwoEqualGUIDsForScrewsEarlierForArticles)
{
    TScrewList screws;
    for (const char* name : {"first", "second"}) {
        TScrew* screw = screws.NewScrew();
        screw->SetGUID(kScrew8GUID);
        screw->SetName(QString::fromLatin1(name));
    }
    EXPECT_EQ(screws.GetScrew(kScrew8GUID)->Name(), "second");

    TScrewArticleList articles;
    for (double length : {100.0, 200.0}) {
        TScrewArticle* article = articles.NewArticle();
        article->SetGUID(ArticleGUID(1));
        article->SetLength(length);
    }
    EXPECT_EQ(articles.GetArticle(ArticleGUID(1))->Length(), 100.0);
}

// Screws that differ only in the listed value, given in both input orders.
TEST_F(CatalogueLists, ScrewOrderEndsOnTheGUIDWhateverTheInputOrder)
{
    struct Keys
    {
        QString guid;
        QString name;
        TFastenerHeadType head;
        TScrewDriveType drive;
        double diameter;
    };
    const QString a = "{00000000-0000-4000-8000-00000000000A}";
    const QString b = "{00000000-0000-4000-8000-00000000000B}";
    const QString c = "{00000000-0000-4000-8000-00000000000C}";
    const QString d = "{00000000-0000-4000-8000-00000000000D}";
    const QString e = "{00000000-0000-4000-8000-00000000000E}";
    const QString f = "{00000000-0000-4000-8000-00000000000F}";
    // Expected: name (ignoring case), then head, then drive, then diameter, then GUID; a diameter
    // that is not a number comes after every number.
    const std::vector<Keys> sorted = {
        {c, "Alpha", TFastenerHeadType::Countersunk, TScrewDriveType::IStern, 6.0},
        {a, "alpha", TFastenerHeadType::Countersunk, TScrewDriveType::IStern, 8.0},
        {b, "ALPHA", TFastenerHeadType::Countersunk, TScrewDriveType::IStern, 8.0},
        {f, "alpha", TFastenerHeadType::Countersunk, TScrewDriveType::IStern,
         std::numeric_limits<double>::quiet_NaN()},
        {e, "alpha", TFastenerHeadType::Countersunk, TScrewDriveType::TX30, 4.0},
        {d, "alpha", TFastenerHeadType::Wafer, TScrewDriveType::IStern, 4.0},
    };
    for (bool reversed : {false, true}) {
        TScrewList screws;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const Keys& s = sorted[reversed ? i : sorted.size() - 1 - i];
            TScrew* screw = screws.NewScrew();
            screw->SetGUID(s.guid);
            screw->SetName(s.name);
            screw->SetHeadType(s.head);
            screw->SetDriveType(s.drive);
            screw->SetDiameterOuterThread(s.diameter);
        }
        screws.Sort();
        QStringList guids;
        for (const TScrew* screw : screws)
            guids << screw->GUID();
        EXPECT_EQ(guids, (QStringList{c, a, b, f, e, d})) << "reversed " << reversed;
    }
}

TEST_F(CatalogueLists, NailOrderNameDiameterThreadSurfaceThenGUID)
{
    TNailList nails;
    auto add = [&nails](const char* guid, const char* name, double d, TNailThreadType thread) {
        TNail* nail = nails.NewNail();
        nail->SetGUID(QString::fromLatin1(guid));
        nail->SetName(QString::fromLatin1(name));
        nail->SetDiameterThread(d);
        nail->SetThreadType(thread);
    };
    add("{2}", "ring", 4.0, TNailThreadType::Smooth);
    add("{1}", "Ring", 4.0, TNailThreadType::Smooth);
    add("{3}", "RING", 4.0, TNailThreadType::Screw);
    add("{4}", "ring", 3.1, TNailThreadType::Smooth);
    add("{5}", "Anchor", 6.0, TNailThreadType::Ring);
    nails.Sort();
    QStringList guids;
    for (const TNail* nail : nails)
        guids << nail->GUID();
    EXPECT_EQ(guids, (QStringList{"{5}", "{4}", "{3}", "{1}", "{2}"}));
}

TEST_F(CatalogueLists, NewAndRemoveKeepRecordsAndObjectsTogether)
{
    TNailList nails;
    TNail* first = nails.NewNail();
    TNail* second = nails.NewNail();
    EXPECT_EQ(first->GUID().size(), 38);
    EXPECT_NE(first->GUID(), second->GUID());
    EXPECT_EQ(nails.UL()->Count(), 2);
    EXPECT_NE(first->UO()->ID(), second->UO()->ID());
    nails.RemoveNail(first);
    EXPECT_EQ(nails.Count(), 1);
    EXPECT_EQ(nails.UL()->Count(), 1);
    EXPECT_EQ(nails.GetItem(0), second);
    nails.Clear();
    EXPECT_EQ(nails.Count(), 0);
    EXPECT_EQ(nails.UL()->Count(), 1);
    EXPECT_EQ(nails.GetItem(-1), nullptr);
    EXPECT_EQ(nails.GetItem(0), nullptr);
}

TEST_F(CatalogueLists, EmptyFileLoadsAnEmptyList)
{
    writeFile(TNailFields::FileName, {});
    TNailList nails;
    EXPECT_TRUE(nails.Load(dataFile(TNailFields::FileName)));
    EXPECT_EQ(nails.Count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CatalogueLists, MissingFileIsReportedOnceAndChangesNothing)
{
    writeScrews();
    TScrewList screws;
    ASSERT_TRUE(screws.Load(dataFile(TScrewFields::FileName)));
    screws.Sort();
    const TScrew* kept = screws.GetItem(0);
    const QString missing = dataFile(TNailFields::FileName);
    EXPECT_FALSE(screws.Load(missing));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().text.contains(missing)) << messages.shown.front().text.toStdString();
    EXPECT_EQ(screws.Count(), 2);
    EXPECT_EQ(screws.GetItem(0), kept);
    EXPECT_EQ(kept->Name(), "vx screw 6");
    EXPECT_EQ(screws.FileName(), dataFile(TScrewFields::FileName));
}

// A reload from a file that is not a list, or a list file cut short, whether the store reports by
// messages or by exceptions.
TEST_F(CatalogueLists, FailedReloadKeepsValidRecords)
{
    writeTimber();
    writeNails();
    writeGarbage(TScrewFields::FileName);
    QFile cut(dataFile(TNailFields::FileName));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    for (bool asMessage : {true, false}) {
        for (std::string_view bad : {TScrewFields::FileName, TNailFields::FileName}) {
            SCOPED_TRACE(std::string(bad) + (asMessage ? " as message" : " as exception"));
            messages.shown.clear();
            objectstore::UniListErrorsAsMessage = asMessage;
            TTimberList timber;
            ASSERT_TRUE(timber.Load(dataFile(TTimberFields::FileName)));
            const TTimber* c24 = timber.GetTimber("C24");
            EXPECT_FALSE(timber.Load(dataFile(bad)));
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_TRUE(messages.shown.front().text.contains(dataFile(bad)))
                << messages.shown.front().text.toStdString();
            ASSERT_EQ(timber.Count(), 4);
            EXPECT_EQ(timber.GetTimber("C24"), c24);
            EXPECT_EQ(c24->Biegung(), 24.0);
            EXPECT_EQ(timber.UL()->Count(), 4);
            EXPECT_EQ(timber.FileName(), dataFile(TTimberFields::FileName));
        }
    }
}

TEST_F(CatalogueLists, ReloadReplacesTheRecords)
{
    writeTimber();
    TTimberList timber;
    ASSERT_TRUE(timber.Load(dataFile(TTimberFields::FileName)));
    timber.NewTimber()->SetFestigkeitsklasse("C30");
    ASSERT_TRUE(timber.Load(dataFile(TTimberFields::FileName)));
    EXPECT_EQ(timber.Count(), 4);
    EXPECT_EQ(timber.UL()->Count(), 4);
    EXPECT_EQ(timber.GetTimber("C30"), nullptr);
}

} // namespace
} // namespace model
