// The sample report of the report library's tests and benchmark.
#include "reportlib/tests/sample_report.h"

#include "core/objectstore/universal_object.h"
#include "reportlib/tests/report_data.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace reportlib::testing {

namespace {

constexpr double cDpi = 2 * 96;
constexpr int cDotsPerMeter = 2 * 3780;

QImage canvas(double widthMm, double heightMm)
{
    QImage image(qRound(widthMm / 25.4 * cDpi), qRound(heightMm / 25.4 * cDpi),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(cDotsPerMeter);
    image.setDotsPerMeterY(cDotsPerMeter);
    image.fill(Qt::white);
    return image;
}

// Draws in millimetres, anti-aliased.
void inMillimetres(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cDpi / 25.4, cDpi / 25.4);
}

// A roof in section: rafter, insulation with its boards, counter battens and the inclined screws.
QImage roofSection()
{
    QImage image = canvas(84, 58);
    QPainter p(&image);
    inMillimetres(p);
    p.setPen(QPen(Qt::black, 0.25));
    p.setBrush(QColor(222, 184, 135));
    p.drawRect(QRectF(6, 40, 72, 10)); // rafter
    p.setBrush(QColor(250, 230, 160));
    p.drawRect(QRectF(6, 24, 72, 16)); // insulation
    p.setBrush(QColor(205, 170, 125));
    p.drawRect(QRectF(6, 18, 72, 6)); // counter batten
    p.setPen(QPen(QColor(38, 125, 212), 0.6));
    for (double x = 14; x < 78; x += 16)
        p.drawLine(QPointF(x, 18), QPointF(x + 18, 48));
    p.setPen(QPen(Qt::black, 0.2, Qt::DashLine));
    p.drawLine(QPointF(2, 45), QPointF(82, 45));
    p.end();
    return image;
}

// The roof area seen from above, with the screw rows.
QImage screwPlan(double widthMm, double heightMm)
{
    QImage image = canvas(widthMm, heightMm);
    QPainter p(&image);
    inMillimetres(p);
    p.setPen(QPen(Qt::black, 0.3));
    p.setBrush(Qt::NoBrush);
    const QRectF roof(4, 4, widthMm - 8, heightMm - 8);
    p.drawRect(roof);
    p.setPen(QPen(QColor(160, 120, 80), 0.4));
    for (double x = roof.left() + 6; x < roof.right(); x += 12)
        p.drawLine(QPointF(x, roof.top()), QPointF(x, roof.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(38, 125, 212));
    for (double x = roof.left() + 6; x < roof.right(); x += 12)
        for (double y = roof.top() + 5; y < roof.bottom(); y += 9)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    p.end();
    return image;
}

QImage screwPicture()
{
    QImage image = canvas(52, 28);
    QPainter p(&image);
    inMillimetres(p);
    p.setPen(QPen(Qt::black, 0.3));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(4, 11, 6, 6));     // head
    p.drawRect(QRectF(10, 12.5, 36, 3)); // shank
    QPainterPath tip;
    tip.moveTo(46, 12.5);
    tip.lineTo(50, 14);
    tip.lineTo(46, 15.5);
    p.drawPath(tip);
    for (double x = 24; x < 46; x += 2)
        p.drawLine(QPointF(x, 12), QPointF(x + 1.5, 16));
    p.end();
    return image;
}

QImage statusPicture()
{
    QImage image = canvas(17, 15);
    QPainter p(&image);
    inMillimetres(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 160, 67));
    p.drawEllipse(QPointF(8.5, 7.5), 7, 7);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5, 7.8), QPointF(7.6, 10.2), QPointF(12, 5)}));
    p.end();
    return image;
}

QImage customerLogo()
{
    QImage image = canvas(40, 14);
    QPainter p(&image);
    inMillimetres(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawRoundedRect(QRectF(1, 1, 12, 12), 2, 2);
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(16, 3, 22, 3));
    p.drawRect(QRectF(16, 8, 15, 3));
    p.end();
    return image;
}

void inputs(TReportData& data, objectstore::TUniversalObject* common, const QStringList& rows)
{
    QStringList left;
    QStringList right;
    for (int i = 0; i + 1 < rows.size(); i += 2) {
        left << rows[i];
        right << rows[i + 1];
    }
    objectstore::TUniversalObject* sub = data.Sub(common, QStringLiteral("SubReport_Eingaben"));
    data.TextField(sub, QStringLiteral("sr_Eingaben_Links"), left);
    data.TextField(sub, QStringLiteral("sr_Eingaben_Rechts"), right);
}

void heading(TReportData& data, objectstore::TUniversalObject* common, const char* level, const QString& text)
{
    const QString name = QStringLiteral("SubReport_") + QLatin1String(level);
    data.StaticKeys(data.Sub(common, name), {{QLatin1String(level) + QStringLiteral("_Text"), text}});
}

void designContent(TReportData& data, objectstore::TUniversalObject* common)
{
    heading(data, common, "H1", QStringLiteral("Input"));
    heading(data, common, "H2", QStringLiteral("Building"));
    inputs(data, common,
           {"Roof shape", "Gable roof", "Length of the building", "15.00 m", "Width of the building",
            "10.00 m", "Ridge height", "9.00 m", "Roof pitch", "40.0°", "Eaves overhang", "0.10 m", "Remark",
            "The gable overhang is taken as 0.10 m on both sides; the ridge is ventilated, so the "
            "insulation ends 5 cm below it and the counter battens run through to the ridge board."});
    data.Sub(common, QStringLiteral("SubReport_Spacer_5"));
    heading(data, common, "H2", QStringLiteral("Members"));
    inputs(data, common,
           {"Rafter", "C24, b / h = 100 / 200 mm, spacing 650 mm", "Insulation",
            "Wood fibre board, 120 mm, 0.05 N/mm²", "Counter battens", "C24, 60 / 40 mm", "Roof battens",
            "C24, 60 / 40 mm, spacing 300 mm"});
    heading(data, common, "H2Kursiv", QStringLiteral("Loads to EN 1991-1-3 and EN 1991-1-4"));
    inputs(data, common,
           {"Roof covering", "0.65 kN/m²", "Snow load on the ground", "s_k = 1.10 kN/m² (zone 2, 300 m)",
            "Wind", "q_p = 0.65 kN/m² (zone 2, terrain category II)"});
    data.Sub(common, QStringLiteral("SubReport_Spacer_10"));

    heading(data, common, "H1", QStringLiteral("Spacings"));
    objectstore::TUniversalObject* spacings = data.Sub(common, QStringLiteral("SubReport_Abstaende"));
    data.TextField(spacings, QStringLiteral("sr_Abstaende_1"),
                   {"Roof area", "Area 1 (eaves)", "Area 2 (field)", "Area 3 (ridge)", "Area 4 (gable)"});
    data.TextField(spacings, QStringLiteral("sr_Abstaende_2"),
                   {"Screw spacing along the rafter", "shear screws 8 x 300 mm", "shear screws 8 x 300 mm",
                    "shear screws 8 x 300 mm", "suction screws 8 x 260 mm"});
    data.TextField(spacings, QStringLiteral("sr_Abstaende_3"), {"e [m]", "0.85", "1.20", "1.05", "0.60"});
    objectstore::TUniversalObject* graphics = data.Sub(common, QStringLiteral("SubReport_Graphics"));
    data.StaticKeys(graphics, {},
                    {{QStringLiteral("sr_Graphics_GraphicLeft"), roofSection()},
                     {QStringLiteral("sr_Graphics_GraphicRight"), screwPlan(84, 58)}});

    heading(data, common, "H1", QStringLiteral("Verifications"));
    objectstore::TUniversalObject* proofs = data.Sub(common, QStringLiteral("SubReport_Nachweise"));
    data.TextField(proofs, QStringLiteral("sr_Nachweise_Bezeichnung"),
                   {"Shear screws, withdrawal", "Suction screws, withdrawal", "Compression of the insulation",
                    "Bending of the counter batten with the load of the roof covering and the snow"});
    data.PictureField(
        proofs, QStringLiteral("sr_Nachweise_Formel"),
        {FormulaPicture(QStringLiteral("F_ax,Ed / F_ax,Rd = 2.31 / 3.20 = 0.72 ≤ 1"), 100, 3.969),
         FormulaPicture(QStringLiteral("F_ax,Ed / F_ax,Rd = 1.12 / 2.95 = 0.38 ≤ 1"), 100, 3.969),
         FormulaPicture(QStringLiteral("σ_c,Ed / f_c,d = 0.031 / 0.050 = 0.62 ≤ 1"), 100, 3.969),
         FormulaPicture(QStringLiteral("σ_m,d / f_m,d = 9.8 / 14.8 = 0.66 ≤ 1"), 100, 7.5)});
    objectstore::TUniversalObject* detailed = data.Sub(common, QStringLiteral("SubReport_NachweiseDetailed"));
    data.TextField(detailed, QStringLiteral("sr_NachweiseDetailed_Bezeichnung"),
                   {"Withdrawal capacity", "Head pull-through", "Tensile capacity"});
    data.PictureField(
        detailed, QStringLiteral("sr_NachweiseDetailed_Formel"),
        {FormulaPicture(QStringLiteral("F_ax,α,Rk = n_ef · f_ax,k · d · l_ef · k_d / (1.2 cos² α + sin² α)"),
                        80, 3.969),
         FormulaPicture(QStringLiteral("F_ax,Rk = f_head,k · d_h²"), 80, 3.969),
         FormulaPicture(QStringLiteral("F_t,Rd = f_tens,k / γ_M2"), 80, 3.969)});
    data.TextField(detailed, QStringLiteral("sr_NachweiseDetailed_Verweis"),
                   {"EN 1995-1-1, 8.7.2 (8.38)", "EN 1995-1-1, 8.7.2 (8.40b)", "EN 1995-1-1, 8.7.2 (8.40c)"});

    heading(data, common, "H1", QStringLiteral("Notes"));
    objectstore::TUniversalObject* notes = data.Sub(common, QStringLiteral("SubReport_Hinweise"));
    data.TextField(notes, QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"), {"•", "•", "•"});
    data.TextField(
        notes, QStringLiteral("sr_Hinweise_Text"),
        {"The screws are driven without pre-drilling.",
         "The edge distances of EN 1995-1-1, 8.7.2, Table 8.6 are kept at the eaves and the ridge; "
         "where the gable overhang is shorter, the first screw is set at the second rafter.",
         "The calculation holds for the members and products named above only."});
}

} // namespace

QImage FormulaPicture(const QString& text, double widthMm, double heightMm)
{
    QImage image = canvas(widthMm, heightMm);
    QPainter p(&image);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setItalic(true);
    font.setPixelSize(qRound(3.0 / 25.4 * cDpi));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.end();
    return image;
}

TReportStreams SampleReport(const TSampleOptions& options)
{
    TReportData statics;
    objectstore::TUniversalObject* master = statics.Module(QStringLiteral("Master"));
    statics.Static(master, QStringLiteral("Header_Title"),
                   QStringLiteral("On-rafter insulation with screws"));
    statics.Static(master, QStringLiteral("Header_Bauvorhaben"),
                   QStringLiteral("Single-family house, Lindenweg 12"));
    statics.Static(master, QStringLiteral("Header_Info"), QString());
    statics.Static(master, QStringLiteral("Header_Info2"), QStringLiteral("VyxSkarvel Version 0.1.0"));
    statics.StaticPicture(master, QStringLiteral("imgCustomerLogo"), customerLogo());
    if (!options.PagePattern.isNull())
        statics.Static(master, QStringLiteral("Header_Seiten_Dummy"), options.PagePattern);
    statics.Static(master, QStringLiteral("Footer_Info_1"), QStringLiteral("VyxSkarvel Timber Fastenings"));
    statics.Static(master, QStringLiteral("Footer_Info_3"),
                   QStringLiteral("Example Street 1\n12345 Sample Town"));
    statics.Static(master, QStringLiteral("Footer_Info_4"), QStringLiteral("P.O. Box 10\n12345 Sample Town"));
    statics.Static(master, QStringLiteral("Footer_Info_21"), QStringLiteral("Phone +49 000 000000"));
    statics.Static(master, QStringLiteral("Footer_Info_22"), QStringLiteral("info@example.org"));
    statics.Static(master, QStringLiteral("Footer_Info_5"), QString());

    TReportData pipelines;
    objectstore::TUniversalObject* common = pipelines.Module(QStringLiteral("Common"));
    for (int i = 0; i < options.Copies; ++i)
        designContent(pipelines, common);
    objectstore::TUniversalObject* h100 = pipelines.Sub(common, QStringLiteral("SubReport_GraphicH100"));
    pipelines.StaticKeys(h100, {}, {{QStringLiteral("sr_GraphicH100_Graphic"), screwPlan(160, 96)}});
    objectstore::TUniversalObject* h60 = pipelines.Sub(common, QStringLiteral("SubReport_GraphicH60"));
    pipelines.StaticKeys(h60, {}, {{QStringLiteral("sr_GraphicH60_Graphic"), roofSection()}});
    objectstore::TUniversalObject* h50 = pipelines.Sub(common, QStringLiteral("SubReport_GraphicH50"));
    pipelines.StaticKeys(h50, {}, {{QStringLiteral("sr_GraphicH50_Graphic"), screwPlan(120, 50)}});

    objectstore::TUniversalObject* product = pipelines.Sub(common, QStringLiteral("SubReport_Produktinfo"));
    const char* rows[7][2] = {{"Product", "Timber screw with countersunk head"},
                              {"Diameter", "8 mm"},
                              {"Length", "300 mm"},
                              {"Coating", "zinc plated, blue passivated"},
                              {"Approval", "generic product line A"},
                              {"Service class", "1 and 2"},
                              {"Screws in total", "318"}};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 2; ++c)
            pipelines.TextField(product, QStringLiteral("sr_Produktinfo_%1_%2").arg(r + 1).arg(c + 1),
                                {QString::fromUtf8(rows[r][c])});
    pipelines.PictureField(product, QStringLiteral("sr_Produktinfo_Bild"), {screwPicture()});
    pipelines.Sub(common, QStringLiteral("SubReport_Spacer_10"));

    objectstore::TUniversalObject* container = pipelines.Container(common);
    objectstore::TUniversalObject* inner = pipelines.ContainerModule(container, QStringLiteral("Common"));
    heading(pipelines, inner, "H1", QStringLiteral("Summary"));
    pipelines.StaticKeys(
        pipelines.Sub(inner, QStringLiteral("SubReport_Zusammenfassung")),
        {{QStringLiteral("sr_Zusammenfassung_Text"), QStringLiteral("All proofs fulfilled!")}},
        {{QStringLiteral("sr_Zusammenfassung_Image"), statusPicture()}});
    return TReportStreams{statics.Bytes(), pipelines.Bytes()};
}

} // namespace reportlib::testing
