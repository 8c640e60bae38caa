// The catalogue's pages: title and overview, then screws and nails by product line, each type with
// its picture, its values and the table of its articles.
#include "tools/docgen/catalogue_document.h"

#include "model/skarvel_common_types_to_str.h"
#include "tools/docgen/catalogue_source.h"
#include "tools/docgen/page_writer.h"

#include <QList>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace docgen {

namespace {

using reportlib::TArchiveAlign;
using reportlib::TArchiveFont;

// ---- look -------------------------------------------------------------------------------------

constexpr QRgb cBlack = 0xff000000;
constexpr QRgb cGrey = 0xff848484; // the reports' header and footer grey
constexpr QRgb cRule = 0xffb4b4b4;
constexpr QRgb cAccent = 0xff1f5f9f;
constexpr QRgb cHeadBand = 0xffdfe6ee;
constexpr QRgb cRowBand = 0xfff1f4f7;

TArchiveFont font(double size, bool bold = false, bool underline = false)
{
    TArchiveFont f;
    f.Family = QStringLiteral("Arial");
    f.PointSize = size;
    f.Bold = bold;
    f.Underline = underline;
    return f;
}

const TArchiveFont cHeaderBold = font(8, true);
const TArchiveFont cHeader = font(8);
const TArchiveFont cFooter = font(7);
const TArchiveFont cTitle = font(18, true);
const TArchiveFont cSubtitle = font(11);
const TArchiveFont cGroup = font(12, true);
const TArchiveFont cLine = font(10, true, true);
const TArchiveFont cType = font(9, true);
const TArchiveFont cBody = font(8);
const TArchiveFont cBodyBold = font(8, true);
const TArchiveFont cTableHead = font(7, true);
const TArchiveFont cTableUnit = font(7);

// Page regions in mm.
constexpr double cHeaderRule = 24;
constexpr double cContentTop = 29;
constexpr double cFooterRule = 272;
constexpr double cContentBottom = 269;

constexpr double cRow = 3.9;     // a table row
constexpr double cHeadRow = 7.2; // a table header of two lines
constexpr double cPadding = 1.5; // text inside a cell
constexpr double cBlockGap = 8;  // between two types
constexpr double cPictureWidth = 75;
constexpr double cPictureHeight = cPictureWidth / 3;
constexpr double cValuesLeft = TPageSetup::Left + cPictureWidth + 3;
constexpr double cTableGap = 8; // between the side-by-side parts of an article table

// ---- numbers --------------------------------------------------------------------------------

const QString cDash = QStringLiteral("\u2013");

// The shortest exact form of the value, with at least minDecimals decimals; a dash for a value the
// source does not have.
QString number(double value, int minDecimals, TCatalogueLanguage language)
{
    if (!std::isfinite(value))
        return cDash;
    QLocale locale = LocaleOf(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(locale.decimalPoint());
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    if (decimals < minDecimals)
        text = locale.toString(value, 'f', minDecimals);
    return text;
}

QString withUnit(double value, int minDecimals, const char* unit, TCatalogueLanguage language)
{
    const QString n = number(value, minDecimals, language);
    return n == cDash ? n : n + u'\u00a0' + QString::fromUtf8(unit);
}

// The "%d" of a text from the language table, filled in order; one without a number stays.
QString fillNumbers(QString pattern, std::initializer_list<int> numbers)
{
    qsizetype from = 0;
    for (int n : numbers) {
        const qsizetype at = pattern.indexOf(QLatin1String("%d"), from);
        if (at < 0)
            break;
        const QString digits = QString::number(n);
        pattern.replace(at, 2, digits);
        from = at + digits.size();
    }
    return pattern;
}

// ---- the catalogue ------------------------------------------------------------------------------

// One column of an article table: header, unit line, width in mm and the cell of an article.
template <class Article> struct TColumn
{
    QString Head;
    QString Unit;
    double Width;
    TArchiveAlign Align;
    std::function<QString(const Article&)> Cell;
};

// A label and its value in a type's list of values; a label alone is a subheading.
struct TValueRow
{
    QString Label;
    QString Value;
};

// The place of a type in the overview, filled with its page once the pages are laid out.
struct TOverviewRow
{
    QString Key;
    TTextRef PageCell;
};

class TCatalogueWriter
{
public:
    TCatalogueWriter(const TCatalogueSource& source, const TPictures& pictures, const TCatalogueTexts& texts,
                     TCatalogueLanguage language)
        : FSource(source), FPictures(pictures), FTexts(texts), FLanguage(language),
          FPages(FArchive, cContentTop, cContentBottom)
    {}

    reportlib::TReportArchive build()
    {
        FPages.NewPage();
        writeTitle();
        if (!FSource.Screws.isEmpty() || !FSource.Nails.isEmpty())
            writeOverview();
        writeScrews();
        writeNails();
        for (const TOverviewRow& row : FOverview)
            FPages.TextAt(row.PageCell).Text = QString::number(FTypePages.value(row.Key) + 1);
        writeFrames();
        return std::move(FArchive);
    }

private:
    QString text(std::int32_t id) const { return FTexts.Text(id, FLanguage); }
    QString own(TOwnText t) const { return FTexts.Own(t, FLanguage); }
    QString num(double value, int minDecimals) const { return number(value, minDecimals, FLanguage); }
    QString mm(double value, int minDecimals = 1) const
    {
        return withUnit(value, minDecimals, "mm", FLanguage);
    }

    QString groupHeading(bool screws) const { return text(screws ? 20000052 : 20000904); }
    // Product lines A to G of screws, A to D of nails; a screw of no line (TScrewType::None) has none.
    QString lineName(int ordinal) const
    {
        const bool named = ordinal >= 0 && ordinal <= int(engineering::TScrewType::ScrewLine_G);
        return own(TOwnText::ProductLine).arg(named ? QString(QChar(u'A' + ordinal)) : cDash);
    }

    // A screw line with its description, as the product block of a report names it.
    QString screwLineName(int ordinal) const
    {
        const QString description = text(model::ScrewLineDescriptionTextId(engineering::TScrewType(ordinal)));
        return description.isEmpty() ? lineName(ordinal)
                                     : lineName(ordinal) + QStringLiteral(" \u2013 ") + description;
    }

    // ---- title and overview ----

    void writeTitle()
    {
        double y = FPages.Y() + 2;
        FPages.Text(FPages.Left(), y, FPages.ContentWidth(), text(20000171), cTitle, cAccent);
        y += TPageWriter::LineHeight(cTitle);
        FPages.Text(FPages.Left(), y, FPages.ContentWidth(), own(TOwnText::Subtitle), cSubtitle, cBlack);
        y += TPageWriter::LineHeight(cSubtitle) + 4;
        y += FPages.Paragraph(FPages.Left(), y, FPages.ContentWidth(), own(TOwnText::Introduction), cBody);
        y += 1.5;
        y += FPages.Paragraph(FPages.Left(), y, FPages.ContentWidth(), own(TOwnText::DensityNote), cBody);
        FPages.SetY(y + 6);
    }

    void groupTitle(const QString& title)
    {
        FPages.KeepTogether(TPageWriter::LineHeight(cGroup) + 20);
        const double y = FPages.Y();
        FPages.Text(FPages.Left(), y, FPages.ContentWidth(), title, cGroup, cAccent);
        const double rule = y + TPageWriter::LineHeight(cGroup) + 0.6;
        FPages.Line(FPages.Left(), rule, FPages.Right(), rule, 1.2, cAccent);
        FPages.SetY(rule + 4);
    }

    void writeOverview()
    {
        groupTitle(own(TOwnText::Contents));
        const double left = FPages.Left();
        // Type, description, diameter, page.
        const double widths[] = {34, 101, 24, 18};
        const QString heads[] = {text(20000278), text(20000210), text(20000279), text(20000416)};
        const TArchiveAlign aligns[] = {TArchiveAlign::Left, TArchiveAlign::Left, TArchiveAlign::Right,
                                        TArchiveAlign::Right};
        const auto header = [&] {
            const double y = FPages.Y();
            FPages.Band(QRectF(left, y, FPages.ContentWidth(), cRow + 0.6), cHeadBand);
            double x = left;
            for (int c = 0; c < 4; ++c) {
                FPages.Text(x + cPadding, TPageWriter::CentredTop(y, cRow + 0.6, cTableHead),
                            widths[c] - 2 * cPadding, heads[c], cTableHead, cBlack, aligns[c]);
                x += widths[c];
            }
            FPages.Advance(cRow + 0.6);
        };
        const auto row = [&](const QString& key, const QString& description, double diameter, int index) {
            if (FPages.SpaceLeft() < cRow) {
                FPages.NewPage();
                header();
            }
            const double y = FPages.Y();
            if (index % 2 == 1)
                FPages.Band(QRectF(left, y, FPages.ContentWidth(), cRow), cRowBand);
            const double top = TPageWriter::CentredTop(y, cRow, cBody);
            const QString cells[] = {key, description, QStringLiteral("\u00d8 ") + mm(diameter), QString()};
            double x = left;
            TTextRef page;
            for (int c = 0; c < 4; ++c) {
                const TTextRef ref = FPages.Text(x + cPadding, top, widths[c] - 2 * cPadding, cells[c], cBody,
                                                 cBlack, aligns[c]);
                if (c == 3)
                    page = ref;
                x += widths[c];
            }
            FOverview.append({key, page});
            FPages.Advance(cRow);
        };
        const auto subheading = [&](const QString& title) {
            if (FPages.SpaceLeft() < 2 * cRow + 2) {
                FPages.NewPage();
                header();
            }
            FPages.Advance(0.8);
            FPages.Text(left + cPadding, TPageWriter::CentredTop(FPages.Y(), cRow, cBodyBold),
                        FPages.ContentWidth(), title, cBodyBold, cAccent);
            FPages.Advance(cRow);
        };
        header();
        int index = 0;
        const auto screwsByLine = screwLines();
        for (const auto& [line, screws] : screwsByLine.asKeyValueRange()) {
            subheading(groupHeading(true) + QStringLiteral(" \u2013 ") + screwLineName(line));
            for (const TScrewSource* s : screws)
                row(s->Key, screwDescription(*s), s->DiameterOuterThread, index++);
        }
        const auto nailsByLine = nailLines();
        for (const auto& [line, nails] : nailsByLine.asKeyValueRange()) {
            subheading(groupHeading(false) + QStringLiteral(" \u2013 ") + lineName(line));
            for (const TNailSource* n : nails)
                row(n->Key, nailDescription(*n), n->DiameterThread, index++);
        }
        FPages.Advance(4);
    }

    // ---- product lines ----

    QMap<int, QList<const TScrewSource*>> screwLines() const
    {
        QMap<int, QList<const TScrewSource*>> lines;
        for (const TScrewSource& s : FSource.Screws)
            lines[int(s.ScrewType)].append(&s);
        return lines;
    }

    QMap<int, QList<const TNailSource*>> nailLines() const
    {
        QMap<int, QList<const TNailSource*>> lines;
        for (const TNailSource& n : FSource.Nails)
            lines[int(n.NailType)].append(&n);
        return lines;
    }

    QString screwDescription(const TScrewSource& s) const
    {
        return QStringLiteral("%1 / %2 / %3 / %4")
            .arg(s.Name, FTexts.ScrewThread(s.ThreadType, FLanguage), FTexts.ScrewHead(s.HeadType, FLanguage),
                 FTexts.ScrewSurface(s.MaterialSurfaceType, FLanguage));
    }

    QString nailDescription(const TNailSource& n) const
    {
        return QStringLiteral("%1 / %2 / %3 / %4")
            .arg(n.Name, FTexts.NailThread(n.ThreadType, FLanguage), FTexts.NailHead(n.HeadType, FLanguage),
                 FTexts.NailSurface(n.MaterialSurfaceType, FLanguage));
    }

    void startGroup(bool screws, bool hasTypes)
    {
        if (hasTypes && !FPages.AtPageTop())
            FPages.NewPage();
        groupTitle(groupHeading(screws));
    }

    // A product line's heading, on the page of its first type.
    void lineHeading(const QString& title, double firstType)
    {
        FPages.KeepTogether(TPageWriter::LineHeight(cLine) + 3 + firstType);
        FPages.Text(FPages.Left(), FPages.Y(), FPages.ContentWidth(), title, cLine, cBlack);
        FPages.Advance(TPageWriter::LineHeight(cLine) + 3);
        FAfterHeading = true;
    }

    void writeScrews()
    {
        const auto lines = screwLines();
        startGroup(true, !lines.isEmpty());
        for (const auto& [line, screws] : lines.asKeyValueRange()) {
            const TScrewSource& first = *screws.front();
            lineHeading(screwLineName(line),
                        keepHeight(screwValues(first), screwColumns(first), first.Articles));
            for (const TScrewSource* s : screws)
                writeType(s->Key, s->Name, s->DiameterOuterThread, screwValues(*s), screwColumns(*s),
                          s->Articles);
        }
    }

    void writeNails()
    {
        const auto lines = nailLines();
        startGroup(false, !lines.isEmpty());
        for (const auto& [line, nails] : lines.asKeyValueRange()) {
            const TNailSource& first = *nails.front();
            lineHeading(lineName(line), keepHeight(nailValues(first), nailColumns(first), first.Articles));
            for (const TNailSource* n : nails)
                writeType(n->Key, n->Name, n->DiameterThread, nailValues(*n), nailColumns(*n), n->Articles);
        }
    }

    // ---- one type ----

    QList<TValueRow> screwValues(const TScrewSource& s) const
    {
        const auto document = [&](const QString& name) {
            return name.isEmpty() ? own(TOwnText::None) : name;
        };
        return {
            {text(20000278), FTexts.ScrewThread(s.ThreadType, FLanguage) + QStringLiteral(" / ") +
                                 FTexts.ScrewHead(s.HeadType, FLanguage)},
            {own(TOwnText::Drive), FTexts.Drive(s.DriveType, FLanguage)},
            {own(TOwnText::MaterialSurface), FTexts.ScrewSurface(s.MaterialSurfaceType, FLanguage)},
            {own(TOwnText::DiameterOuter), mm(s.DiameterOuterThread)},
            {own(TOwnText::DiameterInner), mm(s.DiameterInnerThread)},
            {text(20001183) + QStringLiteral(" d_{h}"), mm(s.DiameterHead)},
            {own(TOwnText::HeadLength), mm(s.LengthHead)},
            {own(TOwnText::TipLength), mm(s.LengthTip)},
            {text(20000170),
             document(FLanguage == TCatalogueLanguage::German ? s.ApprovalDeutsch : s.ApprovalEnglish)},
            {own(TOwnText::CharacteristicValues), QString()},
            {own(TOwnText::WithdrawalParameter), withUnit(s.Withdrawal, 2, "N/mm²", FLanguage)},
            {own(TOwnText::HeadPullThroughParameter), withUnit(s.HeadPullThrough, 2, "N/mm²", FLanguage)},
            {text(20001184) + QStringLiteral(" f_{tens,k}"), withUnit(s.TensileCapacity, 2, "kN", FLanguage)},
            {own(TOwnText::YieldMoment), withUnit(s.YieldMoment, 2, "Nm", FLanguage)},
        };
    }

    QList<TValueRow> nailValues(const TNailSource& n) const
    {
        const QString serviceClass =
            n.ServiceClass > 0 ? own(TOwnText::ServiceClassUpTo).arg(n.ServiceClass) : cDash;
        return {
            {text(20000278), FTexts.NailThread(n.ThreadType, FLanguage) + QStringLiteral(" / ") +
                                 FTexts.NailHead(n.HeadType, FLanguage)},
            {own(TOwnText::MaterialSurface), FTexts.NailSurface(n.MaterialSurfaceType, FLanguage)},
            {text(20000025), serviceClass},
            {text(20000279) + QStringLiteral(" d"), mm(n.DiameterThread)},
            {text(20001183) + QStringLiteral(" d_{h}"), mm(n.DiameterHead)},
            {text(20000721), n.DoP.isEmpty() ? own(TOwnText::None) : n.DoP},
            {own(TOwnText::CharacteristicValues), QString()},
            {own(TOwnText::WithdrawalParameter), withUnit(n.Withdrawal, 2, "N/mm²", FLanguage)},
            {own(TOwnText::HeadPullThroughParameter), withUnit(n.HeadPullThrough, 2, "N/mm²", FLanguage)},
            {own(TOwnText::YieldMoment), withUnit(n.YieldMoment, 2, "Nm", FLanguage)},
        };
    }

    // The article number column: as wide as its header and its longest number.
    template <class Article> double numberWidth(const QList<Article>& articles) const
    {
        double width = TPageWriter::Width(text(20000136), cTableHead);
        for (const Article& a : articles)
            width = std::max(width, TPageWriter::Width(articleNumber(a.ArticleNumber, a.OnRequest), cBody));
        return width + 2 * cPadding + 1;
    }

    QString packaging(const QString& packages) const { return packages.isEmpty() ? cDash : packages; }

    QString articleNumber(const QString& number, bool onRequest) const
    {
        return onRequest ? number + QStringLiteral(" *") : number;
    }

    QList<TColumn<TScrewArticleSource>> screwColumns(const TScrewSource& s) const
    {
        using A = TScrewArticleSource;
        QList<TColumn<A>> columns{
            {text(20000136), QString(), numberWidth(s.Articles), TArchiveAlign::Left,
             [this](const A& a) { return articleNumber(a.ArticleNumber, a.OnRequest); }},
            {text(20000022), QStringLiteral("L [mm]"), 12, TArchiveAlign::Center,
             [this](const A& a) { return num(a.Length, 0); }},
            {own(TOwnText::ThreadLength), QStringLiteral("l_{g} [mm]"), 19, TArchiveAlign::Center,
             [this](const A& a) { return num(a.LengthThreadTip, 0); }},
        };
        if (s.ThreadType == engineering::TScrewThreadType::Double)
            columns.append({own(TOwnText::ThreadLengthHead), QStringLiteral("l_{g,K} [mm]"), 17,
                            TArchiveAlign::Center,
                            [this](const A& a) { return num(a.LengthThreadHead, 0); }});
        columns.append({text(20000139), QStringLiteral("[%1]").arg(text(20000140)), 13, TArchiveAlign::Center,
                        [this](const A& a) { return packaging(a.Packages); }});
        return columns;
    }

    QList<TColumn<TNailArticleSource>> nailColumns(const TNailSource& n) const
    {
        using A = TNailArticleSource;
        return {
            {text(20000136), QString(), numberWidth(n.Articles), TArchiveAlign::Left,
             [this](const A& a) { return articleNumber(a.ArticleNumber, a.OnRequest); }},
            {text(20000022), QStringLiteral("L [mm]"), 12, TArchiveAlign::Center,
             [this](const A& a) { return num(a.Length, 0); }},
            {own(TOwnText::ProfiledLength), QStringLiteral("l_{p} [mm]"), 21, TArchiveAlign::Center,
             [this](const A& a) { return num(a.LengthThreadTip, 0); }},
            {text(20000139), QStringLiteral("[%1]").arg(text(20000140)), 13, TArchiveAlign::Center,
             [this](const A& a) { return packaging(a.Packages); }},
        };
    }

    template <class Article> static double tableWidth(const QList<TColumn<Article>>& columns)
    {
        double width = 0;
        for (const TColumn<Article>& c : columns)
            width += c.Width;
        return width;
    }

    // How many parts of the article table stand side by side.
    template <class Article> static int partsOf(const QList<TColumn<Article>>& columns, qsizetype articles)
    {
        const double width = tableWidth(columns);
        const int fit = std::max(1, int((TPageWriter::ContentWidth() + cTableGap) / (width + cTableGap)));
        return int(std::clamp<qsizetype>((articles + 3) / 4, 1, fit));
    }

    // The heading and the picture with the values.
    static double headHeight(const QList<TValueRow>& values)
    {
        return TPageWriter::LineHeight(cType) + 2.5 + std::max(cPictureHeight + 2, values.size() * cRow);
    }

    template <class Article> static bool anyOnRequest(const QList<Article>& articles)
    {
        return std::any_of(articles.begin(), articles.end(), [](const Article& a) { return a.OnRequest; });
    }

    // The head and a few articles: what a type taller than a page keeps together.
    static double leastHeight(const QList<TValueRow>& values)
    {
        return headHeight(values) + 3 + cHeadRow + 4 * cRow;
    }

    // The height a type keeps on one page: all of it where it fits on one, else its least height.
    template <class Article>
    static double keepHeight(const QList<TValueRow>& values, const QList<TColumn<Article>>& columns,
                             const QList<Article>& articles)
    {
        double height = headHeight(values);
        if (!articles.isEmpty()) {
            const int parts = partsOf(columns, articles.size());
            height += 3 + cHeadRow + ((articles.size() + parts - 1) / parts) * cRow;
            if (anyOnRequest(articles))
                height += cRow;
        }
        return height <= cContentBottom - cContentTop ? height : leastHeight(values);
    }

    template <class Article>
    void writeType(const QString& key, const QString& name, double diameter, const QList<TValueRow>& values,
                   const QList<TColumn<Article>>& columns, const QList<Article>& articles)
    {
        double keep = keepHeight(values, columns, articles);
        // Rather split a type than leave its product line's heading alone at the foot of a page.
        if (FAfterHeading && keep > FPages.SpaceLeft())
            keep = std::min(keep, leastHeight(values));
        FAfterHeading = false;
        FPages.KeepTogether(keep);
        FTypePages.insert(key, int(FPages.PageCount()) - 1);

        const double left = FPages.Left();
        double y = FPages.Y();
        const QString title = name + QStringLiteral("  \u00d8 ") + mm(diameter);
        FPages.Rich(left, y, FPages.ContentWidth(), title, cType, cBlack);
        FPages.Text(left, y + (TPageWriter::Ascent(cType) - TPageWriter::Ascent(cBody)),
                    FPages.ContentWidth(), key, cBody, cGrey, TArchiveAlign::Right);
        y += TPageWriter::LineHeight(cType) + 0.5;
        FPages.Line(left, y, FPages.Right(), y, 0.5, cRule);
        y += 2;

        // The picture beside the middle of the values.
        const double valuesHeight = values.size() * cRow;
        const double pictureTop = y + std::max(1.0, (valuesHeight - cPictureHeight) / 2);
        if (const auto picture = FPictures.constFind(key); picture != FPictures.constEnd())
            FPages.Picture(QRectF(left, pictureTop, cPictureWidth, cPictureHeight), *picture);
        writeValues(y, values);
        FPages.SetY(y + std::max(cPictureHeight + 2, valuesHeight));

        if (!articles.isEmpty()) {
            FPages.Advance(3);
            writeArticles(title, columns, articles);
            if (anyOnRequest(articles)) {
                FPages.Text(left, TPageWriter::CentredTop(FPages.Y(), cRow, cFooter), FPages.ContentWidth(),
                            QStringLiteral("* ") + text(20000137), cFooter, cBlack);
                FPages.Advance(cRow);
            }
        }
        FPages.Advance(cBlockGap);
    }

    void writeValues(double y, const QList<TValueRow>& values)
    {
        const double width = FPages.Right() - cValuesLeft;
        // The values start after the longest label.
        double label = 0;
        for (const TValueRow& row : values)
            if (!row.Value.isEmpty())
                label = std::max(label, TPageWriter::Width(row.Label, cBody));
        label += 2 * cPadding + 2;
        int banded = 0;
        for (const TValueRow& row : values) {
            if (row.Value.isEmpty()) {
                // A subheading.
                FPages.Rich(cValuesLeft + cPadding, TPageWriter::CentredTop(y, cRow, cBodyBold) + 0.4, width,
                            row.Label, cBodyBold, cAccent);
                banded = 0;
            } else {
                if (banded++ % 2 == 0)
                    FPages.Band(QRectF(cValuesLeft, y, width, cRow), cRowBand);
                const double top = TPageWriter::CentredTop(y, cRow, cBody);
                FPages.Rich(cValuesLeft + cPadding, top, label, row.Label, cBody, cBlack);
                FPages.Rich(cValuesLeft + label, top, width - label, row.Value, cBody, cBlack);
            }
            y += cRow;
        }
    }

    template <class Article>
    // The table in parts side by side, filled column by column; a table longer than the page goes
    // on on the next, under the type's title marked as continued.
    void writeArticles(const QString& title, const QList<TColumn<Article>>& columns,
                       const QList<Article>& articles)
    {
        const int parts = partsOf(columns, articles.size());
        const double width = tableWidth(columns);
        const auto continuedPage = [&] {
            FPages.NewPage();
            FPages.Rich(FPages.Left(), FPages.Y(), FPages.ContentWidth(), own(TOwnText::Continued).arg(title),
                        cType, cGrey);
            FPages.Advance(TPageWriter::LineHeight(cType) + 2.5);
        };
        qsizetype next = 0;
        while (next < articles.size()) {
            const int room = int((FPages.SpaceLeft() - cHeadRow) / cRow);
            if (room < 2) {
                continuedPage();
                continue;
            }
            const qsizetype left = articles.size() - next;
            const int rows = int(std::min<qsizetype>(room, (left + parts - 1) / parts));
            const double top = FPages.Y();
            for (int p = 0; p < parts && next < articles.size(); ++p) {
                const double x = FPages.Left() + p * (width + cTableGap);
                writeArticleHeader(x, top, columns);
                for (int r = 0; r < rows && next < articles.size(); ++r, ++next)
                    writeArticleRow(x, top + cHeadRow + r * cRow, r, columns, articles[next]);
            }
            FPages.SetY(top + cHeadRow + rows * cRow);
            if (next < articles.size())
                continuedPage();
        }
    }

    template <class Article>
    void writeArticleHeader(double x, double y, const QList<TColumn<Article>>& columns)
    {
        FPages.Band(QRectF(x, y, tableWidth(columns), cHeadRow - 0.4), cHeadBand);
        for (const TColumn<Article>& c : columns) {
            FPages.Rich(x + cPadding, y + 0.7, c.Width - 2 * cPadding, c.Head, cTableHead, cBlack, c.Align);
            if (!c.Unit.isEmpty())
                FPages.Rich(x + cPadding, y + 0.7 + TPageWriter::LineHeight(cTableHead),
                            c.Width - 2 * cPadding, c.Unit, cTableUnit, cBlack, c.Align);
            x += c.Width;
        }
    }

    template <class Article>
    void writeArticleRow(double x, double y, int row, const QList<TColumn<Article>>& columns,
                         const Article& article)
    {
        if (row % 2 == 1)
            FPages.Band(QRectF(x, y, tableWidth(columns), cRow), cRowBand);
        const double top = TPageWriter::CentredTop(y, cRow, cBody);
        for (const TColumn<Article>& c : columns) {
            FPages.Text(x + cPadding, top, c.Width - 2 * cPadding, c.Cell(article), cBody, cBlack, c.Align);
            x += c.Width;
        }
    }

    // ---- header and footer of every page ----

    void writeFrames()
    {
        const auto pageCount = FArchive.Pages.size();
        const QString pageText = text(20000273);
        for (std::size_t i = 0; i < pageCount; ++i) {
            reportlib::TArchivePage& page = FArchive.Pages[i];
            std::vector<reportlib::TArchiveItem> frame;
            const auto add = [&frame](double x, double y, double w, const QString& s, const TArchiveFont& f,
                                      TArchiveAlign align) {
                reportlib::TArchiveText t;
                t.Rect = QRectF(x, y, w, TPageWriter::LineHeight(f));
                t.Font = f;
                t.Color = cGrey;
                t.Align = align;
                t.Text = s;
                frame.emplace_back(t);
            };
            const double left = TPageWriter::Left();
            const double width = TPageWriter::ContentWidth();
            add(left, TPageSetup::Top, width, text(20000171), cHeaderBold, TArchiveAlign::Left);
            add(left, TPageSetup::Top + 3.6, width, own(TOwnText::Subtitle), cHeader, TArchiveAlign::Left);
            const QString number = fillNumbers(pageText, {int(i + 1), int(pageCount)});
            add(left, TPageSetup::Top + 3.6, width, number, cHeader, TArchiveAlign::Right);
            add(left, cFooterRule + 1.2, width, own(TOwnText::Footer), cFooter, TArchiveAlign::Center);
            reportlib::TArchiveLine rule;
            rule.From = QPointF(left, cHeaderRule);
            rule.To = QPointF(left + width, cHeaderRule);
            rule.WeightPt = 0.5;
            rule.Color = cRule;
            frame.emplace_back(rule);
            rule.From.setY(cFooterRule);
            rule.To.setY(cFooterRule);
            frame.emplace_back(rule);
            page.Items.insert(page.Items.begin(), frame.begin(), frame.end());
        }
    }

    const TCatalogueSource& FSource;
    const TPictures& FPictures;
    const TCatalogueTexts& FTexts;
    TCatalogueLanguage FLanguage;
    reportlib::TReportArchive FArchive;
    TPageWriter FPages;
    QList<TOverviewRow> FOverview;
    QHash<QString, int> FTypePages; // key -> page index
    bool FAfterHeading = false;
};

} // namespace

reportlib::TReportArchive BuildCatalogue(const TCatalogueSource& source, const TPictures& pictures,
                                         const TCatalogueTexts& texts, TCatalogueLanguage language)
{
    return TCatalogueWriter(source, pictures, texts, language).build();
}

} // namespace docgen
