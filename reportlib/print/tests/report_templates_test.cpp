// The delivered templates of the modules "Master" and "Common" against the table of their
// components: every name, kind, band, position, size, font and setting that the table gives, and
// no component that it does not list.
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_template.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/print/product_pictures.h"

#include <QSet>

#include <gtest/gtest.h>

namespace reportlib {
namespace {

using K = TComponentKind;

// Style letters: b bold, i italic, u underline, g grey, c centred, r right-aligned, w word wrap,
// e ellipsis, s stretches, h hidden, k stretched keeping its aspect ratio, C centred picture,
// R picture aligned right, a sizes itself to the picture, t transparent.
struct TRow
{
    const char* Name;
    K Kind;
    const char* Parent; // the sub-report, region or band it sits in
    double Left, Top, Width, Height;
    double Points;
    const char* Style;
};

// Height -1: the table gives none.
const TRow cMaster[] = {
    {"Header1", K::Region, "Master_HeaderBand", 0, 0, 177, 23.609, 0, "s"},
    {"Header_Title", K::Label, "Header1", 1.323, 0.968, 60, 3.175, 8, "bge"},
    {"Header_Bauvorhaben", K::Label, "Header1", 1.323, 4.936, 60, 3.175, 8, "ge"},
    {"Header_Info", K::Label, "Header1", 1.323, 8.848, 60, 4, 8, "ge"},
    {"Header_Info2", K::Label, "Header1", 1.323, 18.256, 110.067, 3.175, 8, "g"},
    {"imgCustomerLogo", K::Image, "Header1", 61.648, 1.058, 48.683, 16.933, 0, "kR"},
    {"Header_Logo", K::Image, "Header1", 160.379, 1.058, 16.282, 15, 0, "kR"},
    {"Header_Seiten", K::Label, "Header1", 111.125, 18.256, 65.128, 3.175, 8, "gr"},
    {"Header_Seiten_Dummy", K::Label, "Header1", 111.39, 18.256, 19.05, 3.175, 8, "h"},
    {"Header_Seiten_Number", K::SystemVariable, "Header1", 131.234, 18.256, -1, -1, 0, "h"},
    {"Header_Seiten_Count", K::SystemVariable, "Header1", 133.615, 18.256, -1, -1, 0, "h"},
    {"ppLine2", K::Line, "Master_HeaderBand", 0, 21.96, 177, -1, 0, ""},
    {"ppLine1", K::Line, "Master_FooterBand", 0, 0, 177, -1, 0, ""},
    {"Footer_Info_1", K::Label, "Master_FooterBand", 52.652, 0.265, 70, 3, 7, "bgcw"},
    {"Footer_Info_3", K::Label, "Master_FooterBand", 52.652, 3.704, 35, 6, 7, "gcw"},
    {"Footer_Info_4", K::Label, "Master_FooterBand", 87.577, 3.704, 35, 6, 7, "gcw"},
    {"Footer_Info_21", K::Label, "Master_FooterBand", 52.652, 10.319, 35, 2.91, 7, "gcw"},
    {"Footer_Info_22", K::Label, "Master_FooterBand", 87.577, 10.319, 35, 2.91, 7, "gcw"},
    {"Footer_Info_5", K::Label, "Master_FooterBand", 146.315, 0.529, 29.898, 2.91, 7, "gw"},
};

const TRow cCommon[] = {
    {"H1_Text", K::Label, "SubReport_H1", 0, 0, 165, 4.191, 10, "bu"},
    {"H2_Text", K::Label, "SubReport_H2", 0, 0, 165, 3.387, 8, "b"},
    {"H2Kursiv_Text", K::Label, "SubReport_H2Kursiv", 0, 0, 165, 3.387, 8, "i"},
    {"sr_Eingaben_Links", K::DBMemo, "SubReport_Eingaben", 0, 0, 50, 3.969, 8, "s"},
    {"sr_Eingaben_Rechts", K::DBMemo, "SubReport_Eingaben", 51, 0, 115, 3.969, 8, "s"},
    {"sr_Abstaende_1", K::DBMemo, "SubReport_Abstaende", 0, 0, 50, 3.969, 8, "s"},
    {"sr_Abstaende_2", K::DBMemo, "SubReport_Abstaende", 51, 0, 87.313, 3.969, 8, "s"},
    {"sr_Abstaende_3", K::DBMemo, "SubReport_Abstaende", 138.262, 0, 13.636, 3.969, 8, "rs"},
    {"sr_Nachweise_Bezeichnung", K::DBMemo, "SubReport_Nachweise", 0, 0, 55, 4, 8, "s"},
    {"sr_Nachweise_Formel", K::DBImage, "SubReport_Nachweise", 67.588, 0, 100, 3.969, 0, "a"},
    {"sr_NachweiseDetailed_Bezeichnung", K::DBMemo, "SubReport_NachweiseDetailed", 0, 0, 50, 4, 7, "s"},
    {"sr_NachweiseDetailed_Formel", K::DBImage, "SubReport_NachweiseDetailed", 55, 0, 80, 3.969, 0, "a"},
    {"sr_NachweiseDetailed_Verweis", K::DBMemo, "SubReport_NachweiseDetailed", 137, 0, 31, 3.969, 5, "s"},
    {"sr_Hinweise_Aufzaehlungszeichen", K::DBText, "SubReport_Hinweise", 0, 0, 2, 2.879, 7, ""},
    {"sr_Hinweise_Text", K::DBMemo, "SubReport_Hinweise", 2.117, 0, 177.8, 2.91, 7, "s"},
    {"sr_Graphics_GraphicLeft", K::Image, "SubReport_Graphics", 0, 0, 84, 58.208, 0, "tkC"},
    {"sr_Graphics_GraphicRight", K::Image, "SubReport_Graphics", 83.973, 0, 84, 58.208, 0, "tkC"},
    {"sr_GraphicH100_Graphic", K::Image, "SubReport_GraphicH100", 0, 0, 166.952, 100, 0, "tkC"},
    {"sr_GraphicH60_Graphic", K::Image, "SubReport_GraphicH60", 0, 0, 166.952, 60, 0, "tkC"},
    {"sr_GraphicH50_Graphic", K::Image, "SubReport_GraphicH50", 0, 0, 166.952, 50, 0, "tkC"},
    {"sr_Produktinfo_1_1", K::DBMemo, "SubReport_Produktinfo", 0, 0, 50, 3.175, 8, ""},
    {"sr_Produktinfo_1_2", K::DBMemo, "SubReport_Produktinfo", 51, 0, 60, 3.175, 8, ""},
    {"sr_Produktinfo_2_1", K::DBMemo, "SubReport_Produktinfo", 0, 3.684, 50, 3.175, 8, ""},
    {"sr_Produktinfo_2_2", K::DBMemo, "SubReport_Produktinfo", 51, 3.803, 60, 3.175, 8, ""},
    {"sr_Produktinfo_3_1", K::DBMemo, "SubReport_Produktinfo", 0, 7.508, 50, 3.175, 8, ""},
    {"sr_Produktinfo_3_2", K::DBMemo, "SubReport_Produktinfo", 51, 7.448, 60, 3.175, 8, ""},
    {"sr_Produktinfo_4_1", K::DBMemo, "SubReport_Produktinfo", 0, 11.271, 50, 3.175, 8, ""},
    {"sr_Produktinfo_4_2", K::DBMemo, "SubReport_Produktinfo", 51, 11.357, 60, 3.175, 8, ""},
    {"sr_Produktinfo_5_1", K::DBMemo, "SubReport_Produktinfo", 0, 15.252, 50, 3.175, 8, ""},
    {"sr_Produktinfo_5_2", K::DBMemo, "SubReport_Produktinfo", 51, 15.18, 60, 3.175, 8, ""},
    {"sr_Produktinfo_6_1", K::DBMemo, "SubReport_Produktinfo", 0, 19.05, 50, 3.175, 8, ""},
    {"sr_Produktinfo_6_2", K::DBMemo, "SubReport_Produktinfo", 51, 19.05, 60, 3.175, 8, ""},
    {"sr_Produktinfo_7_1", K::DBMemo, "SubReport_Produktinfo", 0, 22.873, 50.006, 5.495, 8, ""},
    {"sr_Produktinfo_7_2", K::DBMemo, "SubReport_Produktinfo", 51.065, 22.873, 60.061, 5.495, 8, "b"},
    {"sr_Produktinfo_Bild", K::DBImage, "SubReport_Produktinfo", 115.399, 0, 52.306, 28.494, 0, "kC"},
    {"sr_Zusammenfassung_Image", K::Image, "SubReport_Zusammenfassung", 39.944, 1.323, 17.503, 15.081, 0,
     "kC"},
    {"sr_Zusammenfassung_Text", K::Memo, "SubReport_Zusammenfassung", 63.286, 5.821, 88.9, 4.763, 11, "b"},
};

// Bands of the sub-report templates: kind, height, grows, bottom offset.
struct TBandRow
{
    TBandKind Kind;
    double Height;
    bool Grows;
    double BottomOffset;
};

struct TSubRow
{
    const char* Name;
    std::vector<TBandRow> Bands;
    double RightMargin;
};

using B = TBandKind;
const TSubRow cSubReports[] = {
    {"SubReport_H1", {{B::Title, 4.233, false, 2}, {B::Detail, 0, false, 0}}, 20},
    {"SubReport_H2", {{B::Title, 3.44, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 1.5}}, 20},
    {"SubReport_H2Kursiv",
     {{B::Title, 3.44, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 1.5}},
     20},
    {"SubReport_Spacer_5",
     {{B::Title, 5, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 0}},
     10},
    {"SubReport_Spacer_10",
     {{B::Title, 10, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 0}},
     20},
    {"SubReport_Eingaben", {{B::Detail, 3.969, true, 1}, {B::Summary, 0, false, 0}}, 20},
    {"SubReport_Abstaende", {{B::Detail, 3.969, true, 1}, {B::Summary, 0, false, 0}}, 20},
    {"SubReport_Nachweise", {{B::Detail, 3.969, true, 0.5}}, 20},
    {"SubReport_NachweiseDetailed", {{B::Detail, 3.969, true, 0.5}, {B::Summary, 0, false, 1.5}}, 20},
    {"SubReport_Hinweise", {{B::Title, 0, false, 0}, {B::Detail, 2.91, true, 0.5}}, 0},
    {"SubReport_Graphics", {{B::Title, 58.208, false, 0}, {B::Detail, 0, false, 0}}, 20},
    {"SubReport_GraphicH100",
     {{B::Title, 100.013, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 0}},
     20},
    {"SubReport_GraphicH60",
     {{B::Title, 60.061, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 0}},
     20},
    {"SubReport_GraphicH50",
     {{B::Title, 50.006, false, 0}, {B::Detail, 0, false, 0}, {B::Summary, 0, false, 0}},
     20},
    {"SubReport_Produktinfo", {{B::Detail, 28.575, false, 0}}, 20},
    {"SubReport_Zusammenfassung", {{B::Title, 17.727, true, 0}, {B::Detail, 0, false, 0}}, 20},
    {"SubReport_Container",
     {{B::Header, 0, false, 0}, {B::Detail, 0, false, 0}, {B::Footer, 0, false, 0}},
     20},
};

std::unique_ptr<TReport> loadTemplate(const char* module)
{
    TTemplateContext context;
    context.BindEvent = [](const QString& handler, TReportObject& object, const QString& event) {
        auto* text = dynamic_cast<TTextComponent*>(&object);
        if (handler != QLatin1String("Header_SeitenGetText") || event != QLatin1String("OnGetText") || !text)
            return false;
        text->OnGetText = [](TTextComponent*, QString&) {};
        return true;
    };
    context.BuiltinPicture = [](const QString& name) { return BuiltinReportPicture(name); };
    QString error;
    std::unique_ptr<TReport> report = LoadReportTemplate(
        QStringLiteral(":/kw.print/templates/%1.json").arg(QLatin1String(module)), context, &error);
    EXPECT_TRUE(report) << error.toStdString();
    return report;
}

// The name of what holds the component: its region, else its sub-report, else its band.
QString parentName(const TReportComponent* c)
{
    if (c->Region())
        return c->Region()->Name();
    const TReport* report = c->Report();
    if (report && report->ParentComponent())
        return report->ParentComponent()->Name();
    return c->Band() ? c->Band()->Name() : QString();
}

void expectRows(const TReport& report, const TRow* rows, size_t count, const QSet<QString>& others)
{
    QSet<QString> listed = others;
    for (size_t i = 0; i < count; ++i) {
        const TRow& row = rows[i];
        const QString name = QString::fromLatin1(row.Name);
        listed.insert(name);
        TReportComponent* c = nullptr;
        for (TReportComponent* candidate : report.AllComponents())
            if (candidate->Name() == name)
                c = candidate;
        ASSERT_TRUE(c) << row.Name;
        EXPECT_EQ(c->Kind(), row.Kind) << row.Name;
        EXPECT_EQ(parentName(c), QString::fromLatin1(row.Parent)) << row.Name;
        EXPECT_EQ(c->Box.left(), row.Left) << row.Name;
        EXPECT_EQ(c->Box.top(), row.Top) << row.Name;
        if (row.Width >= 0) {
            EXPECT_EQ(c->Box.width(), row.Width) << row.Name;
        }
        if (row.Height >= 0) {
            EXPECT_EQ(c->Box.height(), row.Height) << row.Name;
        }
        const QString style = QString::fromLatin1(row.Style);
        EXPECT_EQ(c->Visible, !style.contains(QLatin1Char('h'))) << row.Name;
        if (const auto* text = dynamic_cast<const TTextComponent*>(c)) {
            if (row.Points > 0) {
                EXPECT_EQ(text->Font.PointSize, row.Points) << row.Name;
            }
            EXPECT_EQ(text->Font.Family, name == QLatin1String("sr_Zusammenfassung_Text")
                                             ? QStringLiteral("Segoe UI")
                                             : QStringLiteral("Arial"))
                << row.Name;
            EXPECT_EQ(text->Font.Bold, style.contains(QLatin1Char('b'))) << row.Name;
            EXPECT_EQ(text->Font.Italic, style.contains(QLatin1Char('i'))) << row.Name;
            EXPECT_EQ(text->Font.Underline, style.contains(QLatin1Char('u'))) << row.Name;
            EXPECT_EQ(text->Color, style.contains(QLatin1Char('g')) ? 0xff848484 : 0xff000000) << row.Name;
            const TArchiveAlign align = style.contains(QLatin1Char('c'))   ? TArchiveAlign::Center
                                        : style.contains(QLatin1Char('r')) ? TArchiveAlign::Right
                                                                           : TArchiveAlign::Left;
            EXPECT_EQ(text->Align, align) << row.Name;
            EXPECT_EQ(text->Ellipsis, style.contains(QLatin1Char('e'))) << row.Name;
            EXPECT_EQ(text->Stretch, style.contains(QLatin1Char('s'))) << row.Name;
            if (c->Kind() == K::Label) {
                EXPECT_EQ(text->WordWrap, style.contains(QLatin1Char('w'))) << row.Name;
            }
            EXPECT_TRUE(text->Transparent) << row.Name;
        } else if (const auto* image = dynamic_cast<const TImageComponent*>(c)) {
            const bool keep = style.contains(QLatin1Char('k'));
            EXPECT_EQ(image->StretchPicture, keep) << row.Name;
            EXPECT_EQ(image->MaintainAspectRatio, keep) << row.Name;
            EXPECT_EQ(image->Center, style.contains(QLatin1Char('C'))) << row.Name;
            EXPECT_EQ(image->AlignRight, style.contains(QLatin1Char('R'))) << row.Name;
            EXPECT_FALSE(image->AlignBottom) << row.Name;
            EXPECT_EQ(image->AutoSize, style.contains(QLatin1Char('a'))) << row.Name;
            if (image->AutoSize) {
                EXPECT_EQ(c->Tag(), 5) << row.Name;
            }
        } else if (c->Kind() == K::Region) {
            EXPECT_EQ(c->Stretch, style.contains(QLatin1Char('s'))) << row.Name;
            EXPECT_TRUE(static_cast<const TRegion*>(c)->KeepTogether);
            EXPECT_FALSE(static_cast<const TRegion*>(c)->Border);
        }
    }
    for (const TReportComponent* c : report.AllComponents())
        EXPECT_TRUE(listed.contains(c->Name())) << "not in the table: " << c->Name().toStdString();
}

TEST(ReportTemplates, MasterAsTheTableGivesIt)
{
    const std::unique_ptr<TReport> master = loadTemplate("Master");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->Name(), QStringLiteral("ppMasterReport"));
    EXPECT_EQ(master->PaperSize, QSizeF(210, 297));
    EXPECT_EQ(master->Margins, QMarginsF(21, 16, 12, 20));
    EXPECT_EQ(master->Passes, 2);
    EXPECT_EQ(master->ColumnWidth, 168);
    EXPECT_EQ(master->PrinterName, QStringLiteral("Default"));
    EXPECT_EQ(master->PaperName, QStringLiteral("A4"));
    const TBand* header = master->Band(TBandKind::Header);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Name(), QStringLiteral("Master_HeaderBand"));
    EXPECT_EQ(header->Height, 23.548);
    EXPECT_EQ(header->BottomOffset, 6);
    const TBand* detail = master->Band(TBandKind::Detail);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Name(), QStringLiteral("ppDetailBand1"));
    EXPECT_EQ(detail->Height, 0);
    EXPECT_TRUE(detail->Grows);
    EXPECT_EQ(master->Band(TBandKind::Footer)->Name(), QStringLiteral("Master_FooterBand"));
    EXPECT_EQ(master->Band(TBandKind::Footer)->Height, 13.229);
    EXPECT_FALSE(master->Band(TBandKind::Title));
    EXPECT_FALSE(master->Band(TBandKind::Summary));
    expectRows(*master, cMaster, std::size(cMaster), {});

    // The lines: user names apart from their component names, 0.75 pt, the header's at the bottom
    // of its box.
    for (const TReportComponent* c : master->AllComponents()) {
        if (c->Kind() != K::Line)
            continue;
        const auto* line = static_cast<const TLineComponent*>(c);
        EXPECT_EQ(line->WeightPt, 0.75);
        EXPECT_EQ(c->UserName(),
                  c->Name() == QLatin1String("ppLine2") ? QStringLiteral("Line2") : QStringLiteral("Line1"));
        EXPECT_EQ(line->Position,
                  c->Name() == QLatin1String("ppLine2") ? TLinePosition::Bottom : TLinePosition::Top);
    }
    const auto* logo =
        dynamic_cast<const TImageComponent*>(master->FindComponentByUserName(QStringLiteral("Header_Logo")));
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->Picture.IsNull());
    const auto* pages =
        dynamic_cast<const TTextComponent*>(master->FindComponentByUserName(QStringLiteral("Header_Seiten")));
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->OnGetText);
}

TEST(ReportTemplates, CommonAsTheTableGivesIt)
{
    const std::unique_ptr<TReport> common = loadTemplate("Common");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->Name(), QStringLiteral("Common"));
    EXPECT_EQ(common->Margins, QMarginsF(22, 15, 20, 10));
    QSet<QString> subNames;
    for (const TSubRow& row : cSubReports) {
        const QString name = QString::fromLatin1(row.Name);
        subNames.insert(name);
        const auto* sub = dynamic_cast<const TSubReport*>(common->FindComponentByUserName(name));
        ASSERT_TRUE(sub) << row.Name;
        EXPECT_EQ(sub->Band(), common->Band(TBandKind::Detail)) << row.Name;
        EXPECT_EQ(sub->Box.left(), 0) << row.Name;
        EXPECT_EQ(sub->Box.width(), 168) << row.Name;
        EXPECT_EQ(sub->Box.height(), 5.027) << row.Name;
        EXPECT_FALSE(sub->TraverseAllData) << row.Name;
        EXPECT_FALSE(sub->ExpandAll) << row.Name;
        EXPECT_FALSE(sub->NewPrintJob) << row.Name;
        EXPECT_TRUE(sub->CreateOutline) << row.Name;
        EXPECT_EQ(sub->KeepTogether, name == QLatin1String("SubReport_Container")) << row.Name;
        EXPECT_EQ(sub->OverflowOffset, name == QLatin1String("SubReport_Nachweise") ? 2 : 0) << row.Name;
        const TReport* child = sub->ChildReport();
        EXPECT_EQ(child->PaperSize, QSizeF(210, 297)) << row.Name;
        EXPECT_EQ(child->Margins, QMarginsF(22, 15, row.RightMargin, 10)) << row.Name;
        EXPECT_EQ(child->ParentPrinterSetup, name != QLatin1String("SubReport_Hinweise")) << row.Name;
        ASSERT_EQ(child->Bands().size(), row.Bands.size()) << row.Name;
        for (size_t b = 0; b < row.Bands.size(); ++b) {
            const TBand* band = child->Bands()[b];
            EXPECT_EQ(band->Kind(), row.Bands[b].Kind) << row.Name << " band " << b;
            EXPECT_EQ(band->Height, row.Bands[b].Height) << row.Name << " band " << b;
            EXPECT_EQ(band->Grows, row.Bands[b].Grows) << row.Name << " band " << b;
            EXPECT_EQ(band->BottomOffset, row.Bands[b].BottomOffset) << row.Name << " band " << b;
        }
    }
    EXPECT_EQ(
        dynamic_cast<const TSubReport*>(common->FindComponentByUserName(QStringLiteral("SubReport_Hinweise")))
            ->ChildReport()
            ->Band(TBandKind::Title)
            ->Name(),
        QStringLiteral("Hinweise_TitleBand"));
    expectRows(*common, cCommon, std::size(cCommon), subNames);
    // The data memo of a proof keeps 1 mm below it.
    EXPECT_EQ(common->AllComponents().size(), std::size(cCommon) + std::size(cSubReports));
    for (const char* name : {"sr_Nachweise_Bezeichnung", "sr_NachweiseDetailed_Bezeichnung"}) {
        for (const TReportComponent* c : common->AllComponents())
            if (c->Name() == QLatin1String(name)) {
                EXPECT_EQ(c->BottomOffset, 1) << name;
            }
    }
}

} // namespace
} // namespace reportlib
