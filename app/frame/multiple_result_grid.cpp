// The order, pictures and texts of the multiple-analysis grid.
#include "app/frame/multiple_result_grid.h"

#include "model/common_utils.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace app {

namespace {

int Compare(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool Within(double aValue)
{
    return aValue >= 0 && aValue <= 100;
}

// The order of two present utilisations or counts.
int CompareAmounts(double a, double b)
{
    if (Within(a) && Within(b))
        return Compare(b, a); // the larger first
    if ((a < 0 && b < 0) || (a > 100 && b > 100))
        return Compare(a, b); // the smaller first
    if (a < 0)
        return 1;
    if (a > 100)
        return b < 0 ? -1 : 1;
    return -1; // a within 0..100, b outside
}

QPixmap DrawResultImage(bool aFulfilled)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(aFulfilled ? QColor(46, 160, 67) : QColor(215, 58, 73));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (aFulfilled) {
        painter.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5.5)}));
    } else {
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return picture;
}

} // namespace

int CompareMultipleResultValues(int aColumn, const QVariant& aValue1, const QVariant& aValue2)
{
    switch (aColumn) {
    case gcScrew:
    case gcDiameter:
    case gcLength:
        return model::CompareTextNatural(aValue1.toString(), aValue2.toString());
    case gcProofTimber:
    case gcProofScrews:
    case gcCount: {
        const bool missing1 = aValue1.isNull();
        const bool missing2 = aValue2.isNull();
        if (missing1 || missing2)
            return int(missing1) - int(missing2); // a missing value after a present one
        return CompareAmounts(aValue1.toDouble(), aValue2.toDouble());
    }
    default:
        return 0;
    }
}

int UtilisationImageIndex(const QVariant& aUtilisation)
{
    return !aUtilisation.isNull() && aUtilisation.toDouble() <= 100 ? 0 : 1;
}

const QPixmap& ResultImage(int aIndex)
{
    static const std::array<QPixmap, 2> images = {DrawResultImage(true), DrawResultImage(false)};
    return images[aIndex == 0 ? 0 : 1];
}

QString FormatUtilisation(const QVariant& aUtilisation)
{
    if (aUtilisation.isNull())
        return QStringLiteral("-");
    return QLocale().toString(aUtilisation.toDouble(), 'f', 1) + QStringLiteral(" %");
}

QString FormatCount(const QVariant& aCount)
{
    if (aCount.isNull())
        return QStringLiteral("-");
    return QLocale().toString(qRound64(aCount.toDouble()));
}

} // namespace app
