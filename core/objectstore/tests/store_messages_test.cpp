// Tests of the store's message hook, error switches and value routines.
#include "core/objectstore/date_time.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/tests/message_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

namespace objectstore {
namespace {

using testing::MessageCapture;

const QString cStoreMessagesIndexText = QStringLiteral(
    "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: %1, Maximal möglicher Wert: %2");

TEST(StoreMessages, IndexCheckAcceptsOnlyZeroToMax)
{
    MessageCapture capture;
    struct Case
    {
        int index, maxIndex;
        bool ok;
    };
    const Case cases[] = {{0, 0, true}, {2, 2, true}, {3, 2, false}, {0, -1, false}, {-1, 5, false}};
    for (const auto& c : cases) {
        capture.shown.clear();
        EXPECT_EQ(CheckUniListIndex(c.index, c.maxIndex), c.ok) << c.index << " " << c.maxIndex;
        if (c.ok) {
            EXPECT_TRUE(capture.shown.empty());
        } else {
            ASSERT_EQ(capture.shown.size(), 1u);
            EXPECT_EQ(capture.shown[0].text, cStoreMessagesIndexText.arg(c.index).arg(c.maxIndex));
            EXPECT_EQ(capture.shown[0].type, TMsgDlgType::mtError);
            EXPECT_EQ(capture.shown[0].buttons, TMsgDlgButtons(mbOK));
            EXPECT_EQ(capture.shown[0].helpCtx, 0);
        }
    }
}

TEST(StoreMessages, IndexErrorRaisesWhenMessagesAreOff)
{
    MessageCapture capture;
    UniListIndexErrorsAsMessage = false;
    try {
        CheckUniListIndex(3, 2);
        FAIL() << "no exception";
    } catch (const EUniListIndexError& e) {
        EXPECT_EQ(e.Message(), cStoreMessagesIndexText.arg(3).arg(2));
    }
    EXPECT_TRUE(capture.shown.empty());
    // The family shares one base.
    EXPECT_THROW(ReportUniListError<EUniListReadError>(QStringLiteral("x"), false), EUniListError);
}

TEST(StoreMessages, HookThatThrowsYieldsZero)
{
    MessageCapture capture;
    UniListMessageCallback = [](const QString&, TMsgDlgType, TMsgDlgButtons, int) -> int {
        throw std::runtime_error("broken dialog");
    };
    EXPECT_EQ(ShowUniListMessage(QStringLiteral("x"), TMsgDlgType::mtError, mbOK, 0), 0);
}

TEST(StoreMessages, RangeRefusalsFormatValuesByKind)
{
    struct Case
    {
        const char* locale;
        int kind;
        double value, limit;
        bool minimum;
        const char* shownValue;
        const char* shownLimit;
    };
    // 36526.5 is 2000-01-01 12:00; 0.25 is 06:00.
    const Case cases[] = {
        {"de_DE", cvkNumber, 1.5, 2.0, true, "1,500", "2,000"},
        {"en_GB", cvkNumber, 1.5, 2.0, true, "1.500", "2.000"},
        {"de_DE", cvkNumber, 12345.6789, 100.0, false, "12345,679", "100,000"},
        {"de_DE", cvkDate, 36526.5, 36527.0, true, "01.01.2000", "02.01.2000"},
        {"de_DE", cvkTime, 0.75, 0.25, false, "18:00", "06:00"},
    };
    for (const auto& c : cases) {
        MessageCapture capture{QLocale(QString::fromLatin1(c.locale))};
        const bool ok =
            c.minimum ? CheckMinValue(c.kind, c.value, c.limit) : CheckMaxValue(c.kind, c.value, c.limit);
        EXPECT_FALSE(ok);
        ASSERT_EQ(capture.shown.size(), 1u);
        EXPECT_EQ(capture.shown[0].type, TMsgDlgType::mtWarning);
        const QString expected =
            c.minimum
                ? QStringLiteral("Der neue Wert (%1) ist kleiner als der minimal erforderliche Wert von %2. "
                                 "Der Wert wird nicht übernommen.")
                : QStringLiteral("Der neue Wert (%1) ist größer als der maximal zulässige Wert von %2. "
                                 "Der Wert wird nicht übernommen.");
        EXPECT_EQ(capture.shown[0].text,
                  expected.arg(QString::fromUtf8(c.shownValue), QString::fromUtf8(c.shownLimit)));
    }
}

TEST(StoreMessages, RangeChecksAcceptBoundsAndRefuseSilentlyWhenAsked)
{
    MessageCapture capture;
    EXPECT_TRUE(CheckMinValue(cvkNumber, 2.0, 2.0));
    EXPECT_TRUE(CheckMaxValue(cvkNumber, 2.0, 2.0));
    UniListShowValueMessages = false;
    EXPECT_FALSE(CheckMinValue(cvkNumber, 1.0, 2.0));
    EXPECT_FALSE(CheckMaxValue(cvkNumber, 3.0, 2.0));
    EXPECT_FALSE(CheckMinValue(cvkNumber, std::nan(""), 2.0));
    EXPECT_TRUE(capture.shown.empty());
}

TEST(StoreMessages, RepresentableRanges)
{
    struct Case
    {
        bool (*check)(double);
        double value;
        bool ok;
    };
    const Case cases[] = {
        {InByteRange, 0, true},          {InByteRange, 255, true},
        {InByteRange, -0.5, false},      {InByteRange, 256, false},
        {InSmallIntRange, -32768, true}, {InSmallIntRange, 32767, true},
        {InSmallIntRange, 32768, false}, {InSingleRange, -3.35e38, false},
        {InSingleRange, 3.35e38, true},  {InSingleRange, -3.3e38, true},
        {InSingleRange, 3.41e38, false}, {InMoneyRange, 922337203685477.0, true},
        {InMoneyRange, -9.3e14, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.value), c.ok) << c.value;
}

TEST(StoreMessages, SameDoubleIsTolerantBelowOneEMinus15)
{
    EXPECT_EQ(SameDouble(1, 1 + 1e-16), 0);
    EXPECT_EQ(SameDouble(2, 1), 1);
    EXPECT_EQ(SameDouble(1, 2), -1);
    EXPECT_EQ(SameDouble(0, 2e-15), -1);
    EXPECT_EQ(SameDouble(std::nan(""), 1), -2);
}

TEST(StoreMessages, BitAccess)
{
    EXPECT_FALSE(GetByteBit(255, 8));
    EXPECT_TRUE(GetByteBit(0x80, 7));
    std::uint8_t b = 0;
    SetByteBit(b, 3, true);
    EXPECT_EQ(b, 8);
    SetByteBit(b, 9, true);
    EXPECT_EQ(b, 8);
    SetByteBit(b, 3, false);
    EXPECT_EQ(b, 0);

    std::int32_t i = 0;
    SetIntegerBit(i, 31, true);
    EXPECT_EQ(std::uint32_t(i), 0x80000000u);
    EXPECT_TRUE(GetIntegerBit(i, 31));
    EXPECT_TRUE(GetIntegerBit(i, 63)); // the bit number is taken modulo 32
    SetIntegerBit(i, 32, true);
    EXPECT_EQ(std::uint32_t(i), 0x80000001u);
}

TEST(StoreMessages, KindNamesAndLengths)
{
    EXPECT_EQ(PropertyKindName(0), QStringLiteral("pkText"));
    EXPECT_EQ(PropertyKindName(26), QString());
    EXPECT_EQ(PropertyKindName(30), QStringLiteral("pkMultiList"));
    EXPECT_EQ(PropertyKindName(31), QStringLiteral("pkWideString"));
    EXPECT_EQ(PropertyKindName(0x80 | 14), QStringLiteral("pkDouble"));
    EXPECT_EQ(PropertyKindName(32), QString());
    EXPECT_EQ(CharKindLength(1), 5);
    EXPECT_EQ(CharKindLength(7), 100);
    EXPECT_EQ(CharKindLength(0), 0);
    EXPECT_EQ(BooleanText(true), QStringLiteral("Ja"));
    EXPECT_EQ(BooleanText(false), QStringLiteral("Nein"));
}

TEST(StoreMessages, TruncatingDateTimesToSeconds)
{
    // 2000-01-01 12:34:56.789
    const double stamp = 36526.0 + (12 * 3600 + 34 * 60 + 56.789) / 86400.0;
    double time = stamp;
    TruncTimeToSeconds(time);
    EXPECT_NEAR(time * 86400.0, 12 * 3600 + 34 * 60 + 56, 1e-6);
    double dateTime = stamp;
    TruncDateTimeToSeconds(dateTime);
    EXPECT_NEAR((dateTime - 36526.0) * 86400.0, 12 * 3600 + 34 * 60 + 56, 1e-6);
    // 10:00:01 is not exact in binary; it must not drop to 10:00:00.
    double tenOhOne = (10 * 3600 + 1) / 86400.0;
    TruncTimeToSeconds(tenOhOne);
    EXPECT_NEAR(tenOhOne * 86400.0, 36001, 1e-6);
}

TEST(StoreDateTime, DayNumbersOnBothSidesOfTheEpoch)
{
    EXPECT_EQ(DateTimeFromDouble(cNeverSavedDateTime), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(DateTimeFromDouble(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(DateTimeToDouble(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_DOUBLE_EQ(DateTimeToDouble(QDateTime(QDate(2000, 1, 1), QTime(18, 0))), 36526.75);
    EXPECT_FALSE(DateTimeFromDouble(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(DateTimeFromDouble(1e300).isValid());
}

} // namespace
} // namespace objectstore

namespace objectstore {
namespace {

// A wall-clock time inside a daylight-saving gap (02:30 on 2021-03-28 in
// Berlin does not exist) is still shown as stored.
TEST(StoreDateTime, TextsIgnoreTheTimeZone)
{
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    testing::MessageCapture capture{QLocale(QLocale::German, QLocale::Germany)};
    const double value = DateToDouble(QDate(2021, 3, 28)) + TimeToDouble(QTime(2, 30));
    EXPECT_EQ(ShortDateTimeText(value), QStringLiteral("28.03.2021 02:30"));
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

} // namespace
} // namespace objectstore
