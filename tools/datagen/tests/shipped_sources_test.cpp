// The shipped sources under data/: complete strength-class lists, fastener values that follow the
// EN 1995-1-1 derivations stated in the sources.
#include "tools/datagen/data_table.h"
#include "tools/datagen/source_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace datagen {
namespace {

const QString kShippedSourcesDataDir = QStringLiteral(VYX_SOURCE_DATA_DIR);

class ShippedSources : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sData = new TDataSet;
        QStringList errors;
        sRead = ReadSources(kShippedSourcesDataDir, *sData, errors);
        sErrors = errors.join(u'\n');
    }
    static void TearDownTestSuite()
    {
        delete sData;
        sData = nullptr;
    }

    static const QList<TDataRecord>& records(const char* file) { return (*sData)[QString::fromLatin1(file)]; }
    static double number(const char* file, const TDataRecord& r, const char* field)
    {
        const TDataTable* t = FindTable(QString::fromLatin1(file));
        return r.values[t->FieldIndex(QString::fromLatin1(field))].toDouble();
    }
    static QVariant value(const char* file, const TDataRecord& r, const char* field)
    {
        const TDataTable* t = FindTable(QString::fromLatin1(file));
        return r.values[t->FieldIndex(QString::fromLatin1(field))];
    }

    static TDataSet* sData;
    static bool sRead;
    static QString sErrors;
};

TDataSet* ShippedSources::sData = nullptr;
bool ShippedSources::sRead = false;
QString ShippedSources::sErrors;

TEST_F(ShippedSources, ReadWithoutFault)
{
    EXPECT_TRUE(sRead) << sErrors.toStdString();
}

TEST_F(ShippedSources, EveryStrengthClassOfEn338AndEn14080)
{
    QStringList expected;
    for (int c : {14, 16, 18, 20, 22, 24, 27, 30, 35, 40, 45, 50})
        expected.append(QStringLiteral("C%1").arg(c));
    for (int d : {18, 24, 27, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80})
        expected.append(QStringLiteral("D%1").arg(d));
    for (const char* suffix : {"h", "c"})
        for (int gl : {20, 22, 24, 26, 28, 30, 32})
            expected.append(QStringLiteral("GL%1%2").arg(gl).arg(QLatin1String(suffix)));
    QStringList classes;
    for (const TDataRecord& r : records("Timber.db")) {
        classes.append(value("Timber.db", r, "Festigkeitsklasse").toString());
        // A strength class is named by its bending strength (EN 338, EN 14080), so a shifted
        // column or row shows here.
        const QString name = classes.last();
        const double f_mk = name.mid(name.startsWith(u"GL") ? 2 : 1, 2).toDouble();
        EXPECT_EQ(number("Timber.db", r, "Biegung"), f_mk) << name.toStdString();
        const int tcm = value("Timber.db", r, "TCM").toInt();
        EXPECT_EQ(tcm, name.startsWith(u"GL") ? 1 : name.startsWith(u"D") ? 2 : 0) << name.toStdString();
        // Characteristic density, shear strength and moduli: every class has them.
        for (const char* field :
             {"ZugParallel", "ZugRechtwinklig", "DruckParallel", "DruckRechtwinklig", "SchubUndTorsion",
              "EModulParallel", "EModulRechtwinklig", "Schubmodul", "Rohdichte"})
            EXPECT_GT(number("Timber.db", r, field), 0.0) << name.toStdString() << " " << field;
    }
    EXPECT_EQ(classes, expected);
}

TEST_F(ShippedSources, TimberSpotValuesOfTheStandards)
{
    // EN 338:2016, C24: f_t,0,k 14.5, f_c,90,k 2.5, E_0,mean 11 kN/mm², rho_k 350 kg/m³;
    // EN 14080:2013, GL24h: f_t,0,g,k 19.2, E_0,g,mean 11500 N/mm², rho_g,k 385 kg/m³.
    for (const TDataRecord& r : records("Timber.db")) {
        if (r.key == u"C24") {
            EXPECT_EQ(number("Timber.db", r, "ZugParallel"), 14.5);
            EXPECT_EQ(number("Timber.db", r, "DruckRechtwinklig"), 2.5);
            EXPECT_EQ(number("Timber.db", r, "EModulParallel"), 11000.0);
            EXPECT_EQ(number("Timber.db", r, "Rohdichte"), 350.0);
        } else if (r.key == u"GL24h") {
            EXPECT_EQ(number("Timber.db", r, "ZugParallel"), 19.2);
            EXPECT_EQ(number("Timber.db", r, "EModulParallel"), 11500.0);
            EXPECT_EQ(number("Timber.db", r, "Rohdichte"), 385.0);
        }
    }
}

// The stored value is the formula's value rounded down to 0.01: not above it, and less than 0.01 below.
void expectRoundedDown(double stored, double formula, const QString& what)
{
    EXPECT_LE(stored, formula) << what.toStdString();
    EXPECT_LT(formula - stored, 0.01 + 1e-9) << what.toStdString();
}

constexpr double kWireTensileStrength = 600.0; // f_u, N/mm², the basis of EN 1995-1-1 (8.14)
constexpr double kLightestDensity = 290.0;     // rho_k of C14, kg/m³

TEST_F(ShippedSources, ScrewValuesFollowTheStatedDerivations)
{
    // Hand check of one type, VYX-PT-8 (d 8, d_1 5.4, longest thread 100 mm):
    // f_ax,k = 1 * 0.52 * 8^-0.5 * 100^-0.1 * 350^0.8 = 0.52 * 0.353553 * 0.630957 * 108.4562 = 12.581
    // -> 12.58 M_y,k = 0.3 * 600 * 5.94^2.6 / 1000 = 180 * 102.77 / 1000 = 18.499 -> 18.49 N·m f_tens,k = 600
    // * pi * 5.4² / 4 / 1000 = 13.741 -> 13.74 kN f_head,k = 70e-6 * 350^0.8 * 290^1.2 = 70e-6 * 108.4562 *
    // 901.33 = 6.8427 -> 6.84
    const QList<TDataRecord>& screws = records("Screws.db");
    const QList<TDataRecord>& articles = records("Article.db");
    ASSERT_FALSE(screws.isEmpty());
    bool sawHandChecked = false;
    for (const TDataRecord& s : screws) {
        const double d = number("Screws.db", s, "DiameterOuterThread");
        const double d1 = number("Screws.db", s, "DiameterInnerThread");
        const double lHead = number("Screws.db", s, "LengthHead");
        const int thread = value("Screws.db", s, "ThreadType").toInt();
        // The validity range of EN 1995-1-1 (8.38) and (8.39).
        EXPECT_GE(d, 6.0);
        EXPECT_LE(d, 12.0);
        EXPECT_GE(d1 / d, 0.6);
        EXPECT_LE(d1 / d, 0.75);
        double longestThread = 0;
        int articleCount = 0;
        for (const TDataRecord& a : articles) {
            if (value("Article.db", a, "GUIDScrew").toString() != s.guid)
                continue;
            ++articleCount;
            const double length = number("Article.db", a, "Length");
            const double tip = number("Article.db", a, "LengthThreadTip");
            const double head = number("Article.db", a, "LengthThreadHead");
            if (thread == 0) {
                EXPECT_EQ(tip, length - lHead) << a.key.toStdString();
            }
            longestThread = std::max({longestThread, tip, head});
        }
        EXPECT_GT(articleCount, 0) << s.key.toStdString();
        const double k_d = std::min(d / 8.0, 1.0);
        const double f_ax =
            k_d * 0.52 * std::pow(d, -0.5) * std::pow(longestThread, -0.1) * std::pow(350.0, 0.8);
        const double d_ef = 1.1 * d1;
        const double M_y = 0.3 * kWireTensileStrength * std::pow(d_ef, 2.6) / 1000.0;
        const double f_tens = kWireTensileStrength * std::numbers::pi * d1 * d1 / 4.0 / 1000.0;
        const double f_head = 70e-6 * std::pow(350.0, 0.8) * std::pow(kLightestDensity, 1.2);
        expectRoundedDown(number("Screws.db", s, "Withdrawal"), f_ax, s.key + QStringLiteral(" f_ax,k"));
        expectRoundedDown(number("Screws.db", s, "YieldMoment"), M_y, s.key + QStringLiteral(" M_y,k"));
        expectRoundedDown(number("Screws.db", s, "TensileCapacity"), f_tens,
                          s.key + QStringLiteral(" f_tens,k"));
        expectRoundedDown(number("Screws.db", s, "HeadPullThrough"), f_head,
                          s.key + QStringLiteral(" f_head,k"));
        // The head parameter scaled as the design library scales it stays within EN 1995-1-1 (8.26)
        // for every shipped density from 290 kg/m³ up.
        for (double rho : {290.0, 350.0, 440.0, 900.0})
            EXPECT_LE(number("Screws.db", s, "HeadPullThrough") * std::pow(rho / 350.0, 0.8),
                      70e-6 * rho * rho);
        if (s.key == u"VYX-PT-8") {
            sawHandChecked = true;
            EXPECT_EQ(number("Screws.db", s, "Withdrawal"), 12.58);
            EXPECT_EQ(number("Screws.db", s, "YieldMoment"), 18.49);
            EXPECT_EQ(number("Screws.db", s, "TensileCapacity"), 13.74);
            EXPECT_EQ(number("Screws.db", s, "HeadPullThrough"), 6.84);
        }
    }
    EXPECT_TRUE(sawHandChecked);
}

TEST_F(ShippedSources, NailValuesFollowTheStatedDerivations)
{
    // Hand check: f_ax,k = 20e-6 * 290² = 1.682 -> 1.68; f_head,k = 70e-6 * 290² = 5.887 -> 5.88;
    // d 4: M_y,k = 0.3 * 600 * 4^2.6 / 1000 = 180 * 36.758 / 1000 = 6.616 -> 6.61 N·m;
    // d 5.5: M_y,k = 180 * 5.5^2.6 / 1000 = 180 * 84.128 / 1000 = 15.143 -> 15.14 N·m, and the thickness
    // EN 1995-1-1 (8.18) asks of a C24 member nailed without pre-drilling, max(7 * 5.5, (13 * 5.5 - 30)
    // * 350 / 400) = max(38.5, 36.31) = 38.5 mm, which the 40 mm counter batten of a new on-rafter
    // position offers; (8.19) for members prone to splitting, max(14 * 5.5, 41.5 * 350 / 200) = 77 mm,
    // which its 80 mm side plate of the general connection offers.
    const QList<TDataRecord>& nails = records("Nails.db");
    ASSERT_FALSE(nails.isEmpty());
    bool sawNewDiameter = false;
    for (const TDataRecord& n : nails) {
        const double d = number("Nails.db", n, "DiameterThread");
        expectRoundedDown(number("Nails.db", n, "Withdrawal"), 20e-6 * kLightestDensity * kLightestDensity,
                          n.key + QStringLiteral(" f_ax,k"));
        expectRoundedDown(number("Nails.db", n, "HeadPullThrough"),
                          70e-6 * kLightestDensity * kLightestDensity, n.key + QStringLiteral(" f_head,k"));
        expectRoundedDown(number("Nails.db", n, "YieldMoment"),
                          0.3 * kWireTensileStrength * std::pow(d, 2.6) / 1000.0,
                          n.key + QStringLiteral(" M_y,k"));
        EXPECT_GE(number("Nails.db", n, "DiameterHead"), 2 * d) << n.key.toStdString();
        if (n.key == u"VYX-RN-4.0") {
            EXPECT_EQ(number("Nails.db", n, "YieldMoment"), 6.61);
        }
        if (n.key == u"VYX-RN-5.5") {
            sawNewDiameter = true;
            EXPECT_EQ(d, 5.5);
            EXPECT_EQ(number("Nails.db", n, "Withdrawal"), 1.68);
            EXPECT_EQ(number("Nails.db", n, "HeadPullThrough"), 5.88);
            EXPECT_EQ(number("Nails.db", n, "YieldMoment"), 15.14);
            EXPECT_EQ(number("Nails.db", n, "DiameterHead"), 12);
            EXPECT_LE(std::max(7 * d, (13 * d - 30) * 350 / 400), 40.0);
            EXPECT_LE(std::max(14 * d, (13 * d - 30) * 350 / 200), 80.0);
            EXPECT_TRUE(value("Nails.db", n, "SuitableADNail").toBool());
            EXPECT_TRUE(value("Nails.db", n, "SuitableALNail").toBool());
        }
    }
    EXPECT_TRUE(sawNewDiameter);
    for (const TDataRecord& a : records("NailArticle.db")) {
        bool found = false;
        for (const TDataRecord& n : nails)
            found = found || n.guid == value("NailArticle.db", a, "GUIDNail").toString();
        EXPECT_TRUE(found) << a.key.toStdString();
        // The profiled length: 2/3 of the length rounded down to 5 mm (VYX-RN-5.5-280: 186.7 -> 185).
        const double length = number("NailArticle.db", a, "Length");
        EXPECT_EQ(number("NailArticle.db", a, "LengthThreadTip"), std::floor(length * 2 / 3 / 5) * 5)
            << a.key.toStdString();
        if (a.key == u"VYX-RN-5.5-280") {
            EXPECT_EQ(number("NailArticle.db", a, "LengthThreadTip"), 185);
        }
    }
}

} // namespace
} // namespace datagen
