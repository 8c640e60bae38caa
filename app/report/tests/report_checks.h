// What an engineer who signs a report checks on its laid-out pages, shared by every module's report
// tests: each block (headings with their rows, formulas and utilisation lines) whole on one page when
// it fits on one and its formulas in one column, no utilisation above 100 % under the verdict "all
// proofs met", no note or product row without its value, and one decimal separator in every number
// of the report.
#pragma once

#include "app/report/report_data_container.h"
#include "core/objectstore/store_locale.h"
#include "model/get_resources.h"
#include "reportlib/archive/report_archive.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace app::testing {

// One item of a page's body, the part between the header's rule and the footer's rule. Headings are
// the bold texts at the left edge (the report's H1 and H2); pictures are the drawings and the
// summary; everything else (texts, remarks, formula pictures) is a row of the block it stands in.
struct TReportBodyItem
{
    enum class TKind
    {
        Heading,
        Row,
        Picture
    };
    TKind Kind = TKind::Row;
    int Page = 0;
    QRectF Rect;
    // The text of a text run, or the markup a formula picture carries.
    QString Text;
    bool Formula = false;
};

struct TReportBody
{
    std::vector<TReportBodyItem> Items; // page by page, each page from top to bottom
    int Pages = 0;
    // The room a block has on a page of its own, in millimetres.
    double PageRoom = 0;
};

namespace detail {

// The rules the header band ends with and the footer band begins with: the lowest long horizontal
// line in the upper half of the page and the highest one in the lower half.
inline std::pair<double, double> BodyBounds(const reportlib::TArchivePage& aPage)
{
    double top = 0;
    double bottom = aPage.Size.height();
    for (const reportlib::TArchiveItem& item : aPage.Items) {
        const auto* line = std::get_if<reportlib::TArchiveLine>(&item);
        if (line == nullptr || std::abs(line->From.y() - line->To.y()) > 0.01 ||
            std::abs(line->From.x() - line->To.x()) < 100)
            continue;
        const double y = line->From.y();
        if (y < aPage.Size.height() / 2)
            top = std::max(top, y);
        else
            bottom = std::min(bottom, y);
    }
    return {top, bottom};
}

inline bool SameLine(const QRectF& a, const QRectF& b)
{
    return std::abs(a.top() - b.top()) < 0.5;
}

// The end of the block that begins at aStart: its headings, then the rows below them; aStart itself
// where a picture stands there.
inline size_t BlockEnd(const std::vector<TReportBodyItem>& aItems, size_t aStart)
{
    size_t end = aStart;
    while (end < aItems.size() && aItems[end].Kind == TReportBodyItem::TKind::Heading)
        ++end;
    while (end < aItems.size() && aItems[end].Kind == TReportBodyItem::TKind::Row)
        ++end;
    return end;
}

} // namespace detail

// The bodies of the archive's pages.
inline TReportBody ReportBody(const reportlib::TReportArchive& aArchive)
{
    TReportBody body;
    body.Pages = int(aArchive.Pages.size());
    std::vector<QString> formulas(aArchive.Pictures().size());
    for (size_t i = 0; i < formulas.size(); ++i)
        formulas[i] =
            QImage::fromData(aArchive.Pictures()[i], "PNG").text(QLatin1String(cReportFormulaTextKey));
    double left = std::numeric_limits<double>::max();
    double contentTop = std::numeric_limits<double>::max();
    double contentBottom = 0;
    for (int p = 0; p < body.Pages; ++p) {
        const reportlib::TArchivePage& page = aArchive.Pages[size_t(p)];
        const auto [top, bottom] = detail::BodyBounds(page);
        contentBottom = std::max(contentBottom, bottom);
        std::vector<TReportBodyItem> items;
        for (const reportlib::TArchiveItem& item : page.Items) {
            TReportBodyItem b;
            b.Page = p;
            if (const auto* text = std::get_if<reportlib::TArchiveText>(&item)) {
                b.Rect = text->Rect;
                b.Text = text->Text;
                const reportlib::TArchiveFont& f = text->Font;
                // The summary's verdict stands apart like a picture; bold upright texts are headings
                // when they stand at the left edge (checked below, once the edge is known).
                if (f.Family == QLatin1String("Segoe UI"))
                    b.Kind = TReportBodyItem::TKind::Picture;
                else if (f.Bold && !f.Italic)
                    b.Kind = TReportBodyItem::TKind::Heading;
            } else if (const auto* image = std::get_if<reportlib::TArchiveImage>(&item)) {
                b.Rect = image->Rect;
                if (image->Picture >= 0 && size_t(image->Picture) < formulas.size() &&
                    !formulas[size_t(image->Picture)].isEmpty()) {
                    b.Text = formulas[size_t(image->Picture)];
                    b.Formula = true;
                } else {
                    b.Kind = TReportBodyItem::TKind::Picture;
                }
            } else {
                continue;
            }
            if (b.Rect.center().y() <= top || b.Rect.center().y() >= bottom)
                continue;
            left = std::min(left, b.Rect.left());
            items.push_back(b);
        }
        std::stable_sort(items.begin(), items.end(), [](const TReportBodyItem& a, const TReportBodyItem& b) {
            return a.Rect.top() < b.Rect.top() - 0.01 ||
                   (std::abs(a.Rect.top() - b.Rect.top()) <= 0.01 && a.Rect.left() < b.Rect.left());
        });
        if (!items.empty())
            contentTop = std::min(contentTop, items.front().Rect.top());
        body.Items.insert(body.Items.end(), items.begin(), items.end());
    }
    for (TReportBodyItem& item : body.Items)
        if (item.Kind == TReportBodyItem::TKind::Heading && item.Rect.left() > left + 0.5)
            item.Kind = TReportBodyItem::TKind::Row;
    body.PageRoom = contentBottom - contentTop;
    return body;
}

// Pages that begin inside a block begun on an earlier page although the whole block fits on a page. A
// block is a run of headings and the rows below them up to the next heading or picture (rows after a
// picture without a heading of their own are a block of their own).
inline QStringList SplitBlocks(const TReportBody& aBody)
{
    QStringList faults;
    const std::vector<TReportBodyItem>& items = aBody.Items;
    size_t start = 0;
    while (start < items.size()) {
        const size_t end = detail::BlockEnd(items, start);
        if (end == start) {
            ++start;
            continue;
        }
        // The block's height: what it takes on each of its pages.
        double height = 0;
        for (size_t i = start; i < end;) {
            double top = items[i].Rect.top();
            double bottom = items[i].Rect.bottom();
            size_t j = i;
            for (; j < end && items[j].Page == items[i].Page; ++j) {
                top = std::min(top, items[j].Rect.top());
                bottom = std::max(bottom, items[j].Rect.bottom());
            }
            height += bottom - top;
            i = j;
        }
        for (size_t i = start + 1; i < end; ++i)
            if (items[i].Page != items[i - 1].Page && height <= aBody.PageRoom)
                faults << QStringLiteral("page %1 begins with \"%2\" of the block \"%3\" begun on page %4 "
                                         "(%5 mm; a page holds %6 mm)")
                              .arg(items[i].Page + 1)
                              .arg(items[i].Text.left(60), items[start].Text.left(60))
                              .arg(items[start].Page + 1)
                              .arg(height, 0, 'f', 1)
                              .arg(aBody.PageRoom, 0, 'f', 1);
        start = end;
    }
    return faults;
}

// Blocks whose formulas do not stand in one column: a block's formula lines (its formulas and the
// values below them) are set one under the other, so that a row set in another sub-report's style
// (another font, another column) stands out from its block.
inline QStringList FormulaColumns(const TReportBody& aBody)
{
    QStringList faults;
    const std::vector<TReportBodyItem>& items = aBody.Items;
    size_t start = 0;
    while (start < items.size()) {
        const size_t end = detail::BlockEnd(items, start);
        if (end == start) {
            ++start;
            continue;
        }
        const TReportBodyItem* first = nullptr;
        for (size_t i = start; i < end; ++i) {
            const TReportBodyItem& item = items[i];
            if (!item.Formula)
                continue;
            if (first == nullptr)
                first = &item;
            else if (std::abs(item.Rect.left() - first->Rect.left()) > 1.0)
                faults << QStringLiteral("page %1: \"%2\" at %3 mm, its block's formulas at %4 mm (\"%5\")")
                              .arg(item.Page + 1)
                              .arg(item.Text.left(50))
                              .arg(item.Rect.left(), 0, 'f', 1)
                              .arg(first->Rect.left(), 0, 'f', 1)
                              .arg(items[start].Text.left(50));
        }
        start = end;
    }
    return faults;
}

// The utilisations the report prints ("η = 73.14 %", "η_2 = 101.30 %"), as printed; a value that is
// not a number reads as infinite.
inline std::vector<std::pair<QString, double>> PrintedUtilisations(const TReportBody& aBody)
{
    static const QRegularExpression eta(QStringLiteral(
        R"(η(?:_\{?[^\\=\s]{0,12}\}?)?(?:\\[;,]|\s)*=(?:\\[;,]|\s)*([-+]?(?:\d+(?:[.,]\d+)?|nan|NaN|inf|INF))(?:\\[;,]|\s)*%)"));
    std::vector<std::pair<QString, double>> values;
    for (const TReportBodyItem& item : aBody.Items) {
        for (auto match = eta.globalMatch(item.Text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            bool ok = false;
            double value = QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || !std::isfinite(value))
                value = std::numeric_limits<double>::infinity();
            values.emplace_back(m.captured(0), value);
        }
    }
    return values;
}

// Every printed utilisation above 100 % of a report whose verdict reads "all proofs met".
inline QStringList FailingUtilisationsUnderAMetVerdict(const TReportBody& aBody)
{
    const QString met = model::GetLanguageText(20000302);
    const bool verdictMet = std::any_of(aBody.Items.begin(), aBody.Items.end(),
                                        [&](const TReportBodyItem& i) { return i.Text == met; });
    QStringList faults;
    if (!verdictMet)
        return faults;
    for (const auto& [text, value] : PrintedUtilisations(aBody))
        if (!(value <= 100.0))
            faults << QStringLiteral("\"%1\" under \"%2\"").arg(text, met);
    return faults;
}

// Note rows with a bullet and no text, a product document named without its document, and product
// rows with a caption and no value.
inline QStringList EmptyRows(const TReportBody& aBody)
{
    const QSet<QString> productCaptions = {
        model::GetLanguageText(20000210), model::GetLanguageText(20000278),
        QStringLiteral("%1 / %2").arg(model::GetLanguageText(20000279), model::GetLanguageText(20000022)),
        model::GetLanguageText(20000280), model::GetLanguageText(20000136)};
    QStringList faults;
    const std::vector<TReportBodyItem>& items = aBody.Items;
    for (size_t i = 0; i < items.size(); ++i) {
        const TReportBodyItem& item = items[i];
        if (item.Formula)
            continue;
        const bool bullet = item.Text == QLatin1String("-");
        if (!bullet && !productCaptions.contains(item.Text)) {
            if (item.Text == QLatin1String("DoP"))
                faults << QStringLiteral("page %1: a note \"DoP\" that names no document").arg(item.Page + 1);
            continue;
        }
        const bool valued = std::any_of(items.begin(), items.end(), [&](const TReportBodyItem& other) {
            return &other != &item && other.Page == item.Page && detail::SameLine(other.Rect, item.Rect) &&
                   other.Rect.left() > item.Rect.left() && !other.Text.isEmpty();
        });
        if (!valued)
            faults
                << QStringLiteral("page %1: the row \"%2\" has no value").arg(item.Page + 1).arg(item.Text);
    }
    return faults;
}

// The decimal separators of the report's numbers (a digit, "." or ",", a digit, not within a longer
// run such as a version "0.1.0" or a list of indices "2,3,4,5", nor a part of a name such as the
// article number "VYX-RN-6.0-200", nor an equation number "(6.4)"), other than the program's one.
inline QStringList ForeignDecimalSeparators(const TReportBody& aBody)
{
    static const QRegularExpression number(
        QStringLiteral(R"((?<![\d.,])(?<![A-Za-z]-)\d+([.,])\d+(?![\d]|[.,]\d))"));
    const QString separator = objectstore::StoreLocale().decimalPoint();
    QStringList faults;
    for (const TReportBodyItem& item : aBody.Items)
        for (auto match = number.globalMatch(item.Text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            // An equation number of a standard, "(6.4)" beside its clause, is no decimal number.
            const qsizetype before = m.capturedStart(0) - 1;
            const qsizetype after = m.capturedEnd(0);
            if (before >= 0 && after < item.Text.size() && item.Text[before] == QLatin1Char('(') &&
                item.Text[after] == QLatin1Char(')'))
                continue;
            if (m.captured(1) != separator)
                faults << QStringLiteral("page %1: \"%2\" in \"%3\" (the report's separator is \"%4\")")
                              .arg(item.Page + 1)
                              .arg(m.captured(0), item.Text.left(80), separator);
        }
    return faults;
}

// All five checks over the laid-out pages of a report.
inline void ExpectSignableReport(const reportlib::TReportArchive& aArchive)
{
    const TReportBody body = ReportBody(aArchive);
    ASSERT_GT(body.Pages, 0);
    ASSERT_GT(body.PageRoom, 100);
    EXPECT_EQ(SplitBlocks(body).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(FailingUtilisationsUnderAMetVerdict(body).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(EmptyRows(body).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(ForeignDecimalSeparators(body).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(FormulaColumns(body).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace app::testing
