// The archive's binary form: a round trip of every item kind, shared pictures, and readers that
// refuse truncated, oversized and malformed archives without reading past the end.
#include "reportlib/archive/report_archive.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace reportlib {
namespace {

TReportArchive sampleArchive()
{
    TReportArchive archive;
    const int logo = archive.AddPicture(QByteArrayLiteral("\x89PNG logo"));
    TArchivePage first;
    first.Items.emplace_back(TArchiveText{
        QRectF(22.323, 16.968, 60, 3.175), TArchiveFont{QStringLiteral("Arial"), 8, true, false, false},
        0xff848484, TArchiveAlign::Left, QStringLiteral("Aufsparrendämmung")});
    first.Items.emplace_back(TArchiveLine{QPointF(21, 39.283), QPointF(198, 39.283), 0.75, 0xff000000});
    first.Items.emplace_back(TArchiveImage{QRectF(181.379, 17.058, 15, 15), QRectF(), logo});
    TArchivePage second;
    second.Size = QSizeF(297, 210);
    second.Items.emplace_back(TArchiveImage{QRectF(0, 0, 50, 20), QRectF(0, 0, 30, 10), logo});
    second.Items.emplace_back(TArchiveText{QRectF(0, 0, 10, 4),
                                           TArchiveFont{QStringLiteral("Segoe UI"), 11, true, true, true},
                                           0xff000000, TArchiveAlign::Right, QString()});
    // A value set narrower to fit its column.
    TArchiveFont narrow{QStringLiteral("Arial"), 8, false, false, false};
    narrow.Stretch = 91;
    second.Items.emplace_back(TArchiveText{QRectF(159.262, 50, 13.636, 3.3), narrow, 0xff000000,
                                           TArchiveAlign::Right, QStringLiteral("1,087.5 mm")});
    archive.Pages = {first, second};
    return archive;
}

void expectSame(const TReportArchive& a, const TReportArchive& b)
{
    ASSERT_EQ(a.Pages.size(), b.Pages.size());
    EXPECT_EQ(a.Pictures(), b.Pictures());
    for (size_t p = 0; p < a.Pages.size(); ++p) {
        EXPECT_EQ(a.Pages[p].Size, b.Pages[p].Size);
        ASSERT_EQ(a.Pages[p].Items.size(), b.Pages[p].Items.size());
        for (size_t i = 0; i < a.Pages[p].Items.size(); ++i) {
            const TArchiveItem& x = a.Pages[p].Items[i];
            const TArchiveItem& y = b.Pages[p].Items[i];
            ASSERT_EQ(x.index(), y.index());
            if (const auto* t = std::get_if<TArchiveText>(&x)) {
                const auto& u = std::get<TArchiveText>(y);
                EXPECT_EQ(t->Rect, u.Rect);
                EXPECT_EQ(t->Font, u.Font);
                EXPECT_EQ(t->Color, u.Color);
                EXPECT_EQ(t->Align, u.Align);
                EXPECT_EQ(t->Text, u.Text);
            } else if (const auto* l = std::get_if<TArchiveLine>(&x)) {
                const auto& m = std::get<TArchiveLine>(y);
                EXPECT_EQ(l->From, m.From);
                EXPECT_EQ(l->To, m.To);
                EXPECT_EQ(l->WeightPt, m.WeightPt);
                EXPECT_EQ(l->Color, m.Color);
            } else {
                const auto& i1 = std::get<TArchiveImage>(x);
                const auto& i2 = std::get<TArchiveImage>(y);
                EXPECT_EQ(i1.Rect, i2.Rect);
                EXPECT_EQ(i1.Clip, i2.Clip);
                EXPECT_EQ(i1.Picture, i2.Picture);
            }
        }
    }
}

TEST(ReportArchive, RoundTripKeepsEveryItem)
{
    const TReportArchive archive = sampleArchive();
    const QByteArray bytes = WriteArchive(archive);
    EXPECT_TRUE(bytes.startsWith("KWAR"));
    TReportArchive read;
    QString error;
    ASSERT_EQ(ReadArchive(bytes, read, &error), TArchiveStatus::Ok) << error.toStdString();
    expectSame(archive, read);
    // The stream is not shortened: bytes after the archive are left alone by the reader.
    TReportArchive withTail;
    ASSERT_EQ(ReadArchive(bytes + QByteArray(100, 'x'), withTail), TArchiveStatus::Ok);
    expectSame(archive, withTail);
}

TEST(ReportArchive, PicturesAreStoredOnce)
{
    TReportArchive archive;
    EXPECT_EQ(archive.AddPicture("a"), 0);
    EXPECT_EQ(archive.AddPicture("b"), 1);
    EXPECT_EQ(archive.AddPicture("a"), 0);
    EXPECT_EQ(archive.Pictures().size(), 2u);
}

TEST(ReportArchive, EveryTruncationIsRefused)
{
    const QByteArray bytes = WriteArchive(sampleArchive());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        TReportArchive read;
        QString error;
        const TArchiveStatus status = ReadArchive(bytes.left(n), read, &error);
        EXPECT_NE(status, TArchiveStatus::Ok) << n;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(read.Pages.empty());
        EXPECT_TRUE(read.Pictures().empty());
    }
}

// Header: magic (4), version (2), flags (2), picture count (4) at byte 8.
TEST(ReportArchive, MalformedArchivesAreRefused)
{
    const QByteArray good = WriteArchive(sampleArchive());
    const auto patched = [&](qsizetype at, std::uint32_t value) {
        QByteArray b = good;
        qToLittleEndian(value, b.data() + at);
        return b;
    };
    QByteArray newer = good;
    qToLittleEndian(std::uint16_t(cArchiveVersion + 1), newer.data() + 4);
    QByteArray badKind = good;
    // The first item of the first page: after the header, one picture (4 + 9 bytes), the page
    // count (4) and the page's size and item count (20).
    const qsizetype firstItem = 12 + 4 + 9 + 4 + 20;
    badKind[firstItem] = char(9);
    QByteArray nanWidth = good;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(nanWidth.data() + 12 + 4 + 9 + 4, &nan, 8);

    const struct
    {
        const char* name;
        QByteArray bytes;
        TArchiveStatus status;
    } cases[] = {
        {"no signature", QByteArrayLiteral("PK\x03\x04 not an archive"), TArchiveStatus::NotAnArchive},
        {"newer version", newer, TArchiveStatus::NewerVersion},
        {"huge picture count", patched(8, 0xffffffffu), TArchiveStatus::Truncated},
        {"picture longer than the rest", patched(12, 0x7fffffffu), TArchiveStatus::Truncated},
        {"huge page count", patched(12 + 4 + 9, 0x10000000u), TArchiveStatus::Truncated},
        {"unknown item kind", badKind, TArchiveStatus::BadValue},
        {"page width not a number", nanWidth, TArchiveStatus::BadValue},
    };
    for (const auto& c : cases) {
        TReportArchive read;
        EXPECT_EQ(ReadArchive(c.bytes, read), c.status) << c.name;
        EXPECT_TRUE(read.Pages.empty()) << c.name;
    }
}

// Version 1 wrote no stretch: its texts read at their natural width. A stretch beyond what any
// writer sets is refused.
TEST(ReportArchive, StretchOfTextsByVersion)
{
    TReportArchive archive;
    TArchivePage page;
    TArchiveFont narrow;
    narrow.Stretch = 85;
    page.Items.emplace_back(TArchiveText{QRectF(0, 0, 10, 4), narrow, 0xff000000, TArchiveAlign::Left,
                                         QStringLiteral("2,487.5 mm")});
    archive.Pages.push_back(page);
    const QByteArray bytes = WriteArchive(archive);
    // Header with the picture count (12), no pictures, the page count (4), the page's size and item
    // count (20), then the text item: kind (1), rect (32), family "Arial" (4 + 5), point size (8),
    // style (1), stretch.
    const qsizetype stretchAt = 12 + 4 + 20 + 1 + 32 + 9 + 8 + 1;
    ASSERT_EQ(std::uint8_t(bytes[stretchAt]), 85);

    QByteArray version1 = bytes;
    qToLittleEndian(std::uint16_t(1), version1.data() + 4);
    version1.remove(stretchAt, 1);
    TReportArchive read;
    ASSERT_EQ(ReadArchive(version1, read), TArchiveStatus::Ok);
    EXPECT_EQ(std::get<TArchiveText>(read.Pages[0].Items[0]).Font.Stretch, 100);
    EXPECT_EQ(std::get<TArchiveText>(read.Pages[0].Items[0]).Text, QStringLiteral("2,487.5 mm"));

    for (const std::uint8_t stretch : {std::uint8_t(0), std::uint8_t(49), std::uint8_t(201)}) {
        QByteArray bad = bytes;
        bad[stretchAt] = char(stretch);
        EXPECT_EQ(ReadArchive(bad, read), TArchiveStatus::BadValue) << int(stretch);
    }
}

TEST(ReportArchive, PictureIndexBeyondTheTableIsRefused)
{
    TReportArchive archive;
    TArchivePage page;
    page.Items.emplace_back(TArchiveImage{QRectF(0, 0, 1, 1), QRectF(), 3});
    archive.Pages.push_back(page);
    TReportArchive read;
    EXPECT_EQ(ReadArchive(WriteArchive(archive), read), TArchiveStatus::BadValue);
}

} // namespace
} // namespace reportlib
