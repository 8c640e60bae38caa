// The in-code catalogue of the hand calculations.
#include "calculation/testsupport/fixture_catalogue.h"

#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/timber_list.h"

namespace calculation::testing {

using namespace engineering;

// Owns every list the fixture fills; the references the add methods return and the pointers in
// catalogue() point into these lists, so they stay valid only while the fixture lives.
struct FixtureCatalogue::Lists
{
    model::TTimberList timber;
    model::TScrewList screws;
    model::TScrewArticleList screwArticles;
    model::TNailList nails;
    model::TNailArticleList nailArticles;
};

namespace {

// Sets the nine strength and stiffness values in the order of the parameters; since all of them
// are doubles, swapping two arguments silently swaps two properties.
void setStrengths(model::TTimber& t, double f_mk, double f_t0k, double f_t90k, double f_c0k, double f_c90k,
                  double f_vk, double E_0mean, double E_90mean, double G_mean)
{
    t.SetBiegung(f_mk);
    t.SetZugParallel(f_t0k);
    t.SetZugRechtwinklig(f_t90k);
    t.SetDruckParallel(f_c0k);
    t.SetDruckRechtwinklig(f_c90k);
    t.SetSchubUndTorsion(f_vk);
    t.SetEModulParallel(E_0mean);
    t.SetEModulRechtwinklig(E_90mean);
    t.SetSchubmodul(G_mean);
}

// Every screw made here shares the outer diameter of 8, the inner diameter of 5, the tip, the
// capacities and all six suitability flags; only the head type, the thread type and the head
// diameter differ between callers.
void setScrewValues(model::TScrew& s, TFastenerHeadType aHead, TScrewThreadType aThread, double aDiameterHead)
{
    s.SetHeadType(aHead);
    s.SetThreadType(aThread);
    s.SetDiameterHead(aDiameterHead);
    s.SetDiameterOuterThread(8);
    s.SetDiameterInnerThread(5);
    s.SetLengthTip(8);
    s.SetTensileCapacity(20);
    s.SetHeadPullThrough(10);
    s.SetWithdrawal(12);
    s.SetYieldMoment(20);
    s.SetSuitableAL(true);
    s.SetSuitableAK(true);
    s.SetSuitableAV(true);
    s.SetSuitableBA(true);
    s.SetSuitableHN(true);
    s.SetSuitableIS(true);
}

} // namespace

// Builds solid timber C24 and glulam GL24h, a part-thread screw and a full-thread screw with two
// articles each, and a ring nail with two articles; the member pointers refer to records held in
// FLists.
FixtureCatalogue::FixtureCatalogue() : FLists(std::make_unique<Lists>())
{
    c24 = &addTimber(QStringLiteral("C24"), tcmNH, 350);
    setStrengths(*c24, 24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 370, 690);
    gl24h = &addTimber(QStringLiteral("GL24h"), tcmBSH, 385);
    setStrengths(*gl24h, 24, 19.2, 0.5, 24, 2.5, 3.5, 11500, 300, 650);

    partThread = &addScrew(QStringLiteral("FX PT"), TScrewType::ScrewLine_D);
    setScrewValues(*partThread, TFastenerHeadType::Countersunk, TScrewThreadType::Part, 15);
    partThread->SetLengthHead(5);
    addArticle(*partThread, 160, 95);
    addArticle(*partThread, 200, 100);

    fullThread = &addScrew(QStringLiteral("FX FT"), TScrewType::ScrewLine_E);
    setScrewValues(*fullThread, TFastenerHeadType::Cylinder, TScrewThreadType::Full, 10);
    fullThread->SetLengthHead(6);
    fullThread->SetAllowWithdrawalHead(true);
    // The thread-tip length of each article is its length less the head length of 6 (200 → 194,
    // 240 → 234), so the thread runs up to the head.
    addArticle(*fullThread, 200, 194);
    addArticle(*fullThread, 240, 234);

    ringNail = &addNail(QStringLiteral("FX RN"));
    ringNail->SetThreadType(model::TNailThreadType::Ring);
    ringNail->SetHeadType(TFastenerHeadType::Round);
    ringNail->SetDiameterThread(6);
    ringNail->SetDiameterHead(13);
    ringNail->SetWithdrawal(2);
    ringNail->SetHeadPullThrough(6);
    ringNail->SetYieldMoment(19);
    ringNail->SetServiceClassType(nkl2);
    ringNail->SetSuitableADNail(true);
    ringNail->SetSuitableALNail(true);
    // Each article gives a length and a thread-tip length: 120 with 80 and 160 with 105.
    addArticle(*ringNail, 120, 80);
    addArticle(*ringNail, 160, 105);
}

FixtureCatalogue::~FixtureCatalogue() = default;

// The pointers do not own their lists and dangle once the fixture is destroyed.
Catalogue FixtureCatalogue::catalogue() const
{
    // No load-zone tables: the site checks find no site missing from one.
    return Catalogue{&FLists->timber, &FLists->screws,       &FLists->screwArticles,
                     &FLists->nails,  &FLists->nailArticles, {}};
}

model::TTimber& FixtureCatalogue::addTimber(const QString& aFestigkeitsklasse, TTCM aTCM, double aRho_k)
{
    // The new record belongs to the timber list; the returned reference is dereferenced without a
    // null check.
    model::TTimber& t = *FLists->timber.NewTimber();
    t.SetFestigkeitsklasse(aFestigkeitsklasse);
    t.SetTCM(aTCM);
    t.SetRohdichte(aRho_k);
    return t;
}

model::TScrew& FixtureCatalogue::addScrew(const QString& aName, TScrewType aLine)
{
    model::TScrew& s = *FLists->screws.NewScrew();
    s.SetName(aName);
    s.SetScrewType(aLine);
    return s;
}

// The article is tied to its screw by the screw's GUID rather than by pointer, and its number is
// the name, a dash and the length, for example "FX PT-160".
model::TScrewArticle& FixtureCatalogue::addArticle(const model::TScrew& aScrew, double aLength,
                                                   double aThreadTip)
{
    model::TScrewArticle& a = *FLists->screwArticles.NewArticle();
    a.SetGUIDScrew(aScrew.GUID());
    a.SetLength(aLength);
    a.SetLengthThreadTip(aThreadTip);
    a.SetArticleNumber(aScrew.Name() + QStringLiteral("-%1").arg(aLength));
    return a;
}

// Each call adds one more screw named "FX DT" on line E, with a single 240 article whose thread
// tip is 100 and head thread 60, so two calls give two screws with the same name.
model::TScrew& FixtureCatalogue::addDoubleThread(TFastenerHeadType aHead)
{
    model::TScrew& s = addScrew(QStringLiteral("FX DT"), TScrewType::ScrewLine_E);
    setScrewValues(s, aHead, TScrewThreadType::Double, 15);
    s.SetLengthHead(6);
    s.SetAllowWithdrawalHead(true);
    addArticle(s, 240, 100).SetLengthThreadHead(60);
    return s;
}

model::TNail& FixtureCatalogue::addNail(const QString& aName)
{
    model::TNail& n = *FLists->nails.NewNail();
    n.SetName(aName);
    return n;
}

// The head diameter follows the shank at 2.2 d, so d 4 gives 8.8; the nail gets a single article
// of 160 with a thread tip of 100 and is suitable only through SetSuitableALNail.
model::TNail& FixtureCatalogue::addConnectionNail(const QString& aName, model::TNailThreadType aThread,
                                                  double d)
{
    model::TNail& n = addNail(aName);
    n.SetThreadType(aThread);
    n.SetDiameterThread(d);
    n.SetDiameterHead(2.2 * d);
    n.SetWithdrawal(2);
    n.SetHeadPullThrough(6);
    n.SetYieldMoment(10);
    n.SetServiceClassType(nkl2);
    n.SetSuitableALNail(true);
    addArticle(n, 160, 100);
    return n;
}

// As with screws, the link is the nail's GUID and the number is the name, a dash and the length,
// for example "FX RN-120".
model::TNailArticle& FixtureCatalogue::addArticle(const model::TNail& aNail, double aLength,
                                                  double aThreadTip)
{
    model::TNailArticle& a = *FLists->nailArticles.NewArticle();
    a.SetGUIDNail(aNail.GUID());
    a.SetLength(aLength);
    a.SetLengthThreadTip(aThreadTip);
    a.SetArticleNumber(aNail.Name() + QStringLiteral("-%1").arg(aLength));
    return a;
}

} // namespace calculation::testing
