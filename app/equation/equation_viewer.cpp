// A widget that shows one formula of the equation markup.
#include "app/equation/equation_viewer.h"

#include <QPainter>

#include <algorithm>

namespace app::equation {

TEquationViewer::TEquationViewer(QWidget* parent) : QWidget(parent)
{
    FRenderer.SetChangeHandler([this] { AdjustSize(); });
}

TEquationViewer::TEquationViewer(const TEquationSettings& EquationSettings, QWidget* parent)
    : TEquationViewer(parent)
{
    FRenderer.SetSettings(EquationSettings);
}

void TEquationViewer::SetTransparent(bool Value)
{
    FTransparent = Value;
    update();
}

void TEquationViewer::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustSize();
}

namespace {

// The colour of the problem lines: the red of error texts.
const QColor cProblemColour(192, 0, 0);

} // namespace

QSize TEquationViewer::problemSize() const
{
    const QStringList problems = FRenderer.Problems();
    if (problems.isEmpty())
        return QSize(0, 0);
    int width = 0;
    for (const QString& problem : problems)
        width = std::max(width, fontMetrics().horizontalAdvance(problem));
    return QSize(width, int(problems.size()) * fontMetrics().lineSpacing());
}

QSize TEquationViewer::sizeHint() const
{
    const QSize formula = const_cast<EquationRenderer&>(FRenderer).GetSize();
    const QSize problems = problemSize();
    return QSize(std::max(formula.width(), problems.width()), formula.height() + problems.height());
}

void TEquationViewer::AdjustSize()
{
    setToolTip(ProblemText());
    const QSize formula = sizeHint();
    updateGeometry();
    if (FAutoSize && size() != formula)
        resize(formula);
    else if (width() < formula.width() || height() < formula.height())
        resize(std::max(width(), formula.width()), std::max(height(), formula.height()));
    update();
}

void TEquationViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), palette().window());
    const QSize problems = problemSize();
    const QRect formula = rect().adjusted(0, 0, 0, -problems.height());
    FRenderer.PaintTo(painter, formula);
    if (problems.isEmpty())
        return;
    painter.setPen(cProblemColour);
    painter.setFont(font());
    painter.drawText(QRect(0, formula.bottom() + 1, width(), problems.height()), Qt::AlignLeft | Qt::AlignTop,
                     ProblemText());
}

} // namespace app::equation
