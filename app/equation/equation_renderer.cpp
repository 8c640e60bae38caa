// The equation typesetter without a window: settings, token tree, measuring, aligned painting and pictures.
#include "app/equation/equation_renderer.h"

#include "app/equation/equation_metrics.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace app::equation {

EquationRenderer::EquationRenderer() : EquationRenderer(createQtEquationMetrics()) {}

EquationRenderer::EquationRenderer(const TEquationSettings& aSettings) : EquationRenderer()
{
    SetSettings(aSettings);
}

EquationRenderer::EquationRenderer(std::unique_ptr<EquationMetrics> aMetrics)
    : FMetrics(std::move(aMetrics)), FSettings(std::make_unique<TEquationSettings>())
{
    FSettings->SetObserver(this);
    FRootNode = TRootToken::CreateRootnode(*FSettings);
    UpdateRootSettings();
}

EquationRenderer::~EquationRenderer()
{
    FSettings->SetObserver(nullptr);
}

void EquationRenderer::SetSettings(const TEquationSettings& Value)
{
    // Assign notifies this renderer, which brings the root up to date.
    FSettings->Assign(Value);
}

void EquationRenderer::NotifySettingsChanged(TSettingProperties)
{
    // The root's copy re-parses when the formula or the syntax mode changed.
    FRootNode->Settings()->Assign(*FSettings);
    UpdateRootSettings();
    if (FChangeHandler)
        FChangeHandler();
}

void EquationRenderer::UpdateRootSettings()
{
    const TEquationSettings& V = *FSettings;
    TEquationSettings& R = *FRootNode->Settings();
    const int symbolSize = V.SymbolFont().size;
    R.SetScriptSize(V.ScriptSize() != 0 ? V.ScriptSize()
                                        : std::max(1, std::min(mulDiv(symbolSize, 8, 10), symbolSize - 1)));
    const int scriptSize = R.ScriptSize();
    R.SetScriptScriptSize(V.ScriptScriptSize() != 0
                              ? V.ScriptScriptSize()
                              : std::max(1, std::min(mulDiv(scriptSize, 8, 10), scriptSize - 1)));
    const double f = R.ScaleFactor();
    R.SetScriptSize(roundHalfEven(R.ScriptSize() * f));
    R.SetScriptScriptSize(roundHalfEven(R.ScriptScriptSize() * f));
    EquationFont symbol = R.SymbolFont();
    symbol.size = roundHalfEven(V.SymbolFont().size * f);
    R.SetSymbolFont(symbol);
    EquationFont text = R.TextFont();
    text.size = roundHalfEven(V.TextFont().size * f);
    R.SetTextFont(text);
    FRootNode->InitFontSettings();
}

QStringList EquationRenderer::Problems() const
{
    QStringList problems;
    if (const std::optional<ESyntaxError>& error = SyntaxError())
        problems << error->Message();
    problems << FRootNode->Warnings();
    return problems;
}

QSize EquationRenderer::GetSize()
{
    EquationCanvas canvas{*FMetrics, nullptr};
    return FRootNode->GetSize(canvas);
}

QPoint EquationRenderer::alignedAnchor(QSize aFormulaSize, QPoint aRootAnchor, const QRect& aArea,
                                       TAlignment aHorizontal, TVerticalAlignment aVertical)
{
    const int dx = aArea.width() - aFormulaSize.width();
    const int dy = aArea.height() - aFormulaSize.height();
    QPoint anchor = aArea.topLeft() + aRootAnchor;
    if (aHorizontal == taRightJustify)
        anchor.rx() += dx;
    else if (aHorizontal == taCenter)
        anchor.rx() += dx / 2;
    if (aVertical == taAlignBottom)
        anchor.ry() += dy;
    else if (aVertical == taVerticalCenter)
        anchor.ry() += dy / 2;
    return anchor;
}

void EquationRenderer::PaintTo(QPainter& aPainter, const QRect& aArea)
{
    EquationCanvas canvas{*FMetrics, &aPainter};
    const QSize size = FRootNode->GetSize(canvas);
    const QPoint anchor = alignedAnchor(size, FRootNode->GetAnchorPoint(canvas), aArea,
                                        FSettings->AlignmentHorizontal(), FSettings->AlignmentVertical());
    const QPoint shift = anchor - aArea.topLeft() - FRootNode->GetAnchorPoint(canvas);
    aPainter.save();
    FRootNode->PaintTo(canvas, QRect(aArea.topLeft() + shift, size), anchor);
    aPainter.restore();
}

QRect EquationRenderer::inkRect(QSize aSize, double aScale)
{
    // Painted with room on every side, as much as the formula is high.
    const int margin = std::max(aSize.height(), cInkMargin);
    QImage scratch(qCeil((aSize.width() + 2 * margin) * aScale),
                   qCeil((aSize.height() + 2 * margin) * aScale), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    scratch.setDevicePixelRatio(aScale);
    {
        QPainter painter(&scratch);
        painter.translate(margin, margin);
        PaintTo(painter, QRect(QPoint(0, 0), aSize));
    }
    int left = scratch.width();
    int right = -1;
    int top = scratch.height();
    int bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRect();
    // In whole pixels of the formula, relative to its box.
    return QRect(QPoint(qFloor(left / aScale) - margin, qFloor(top / aScale) - margin),
                 QPoint(qCeil((right + 1) / aScale) - margin - 1, qCeil((bottom + 1) / aScale) - margin - 1));
}

QImage EquationRenderer::paintImage(QSize aSize, double aScale)
{
    if (aSize.width() <= 0 || aSize.height() <= 0 || aScale <= 0)
        return QImage();
    // Italic overhangs, the tops of scripts and the foot of a radical reach past the box that the
    // layout measures: the picture takes the box and all the ink, with a clear pixel around the
    // ink, so that nothing is cut where the picture ends.
    const QRect box(QPoint(0, 0), aSize);
    QRect area = box;
    const QRect ink = inkRect(aSize, aScale);
    if (!ink.isEmpty())
        area = area.united(ink.adjusted(-1, -1, 1, 1));
    const QSize pixels(qCeil(area.width() * aScale), qCeil(area.height() * aScale));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(aScale);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    PaintTo(painter, box);
    return image;
}

QImage EquationRenderer::CreateBitmapPicture()
{
    UpdateRootSettings();
    return paintImage(GetSize(), 1.0);
}

QImage EquationRenderer::CreatePngPicture()
{
    const QImage bitmap = CreateBitmapPicture();
    return bitmap.isNull() ? bitmap : bitmap.convertToFormat(QImage::Format_ARGB32);
}

QImage EquationRenderer::CreateMetafilePicture(QSize aTargetSize, double aScale)
{
    UpdateRootSettings();
    const QSize size = GetSize();
    if (size.isEmpty())
        return QImage();
    return paintImage(aTargetSize.isEmpty() ? size : aTargetSize, aScale);
}

namespace {

void takeFormulaAndFonts(TEquationSettings& settings, const QString& strFormula, const EquationFont* aFont,
                         const EquationFont* aTextFont)
{
    if (aFont)
        settings.SetSymbolFont(*aFont);
    if (aTextFont)
        settings.SetTextFont(*aTextFont);
    settings.SetFormula(strFormula);
}

} // namespace

QSize EquationRenderer::GetSize(const TEquationSettings& aSettings)
{
    EquationRenderer renderer(aSettings);
    return renderer.GetSize();
}

QSize EquationRenderer::GetSize(const QString& strFormula, const EquationFont* aFont,
                                const EquationFont* aTextFont)
{
    TEquationSettings settings;
    takeFormulaAndFonts(settings, strFormula, aFont, aTextFont);
    return GetSize(settings);
}

QImage EquationRenderer::CreateBitmapPicture(const TEquationSettings& aSettings)
{
    EquationRenderer renderer(aSettings);
    return renderer.CreateBitmapPicture();
}

QImage EquationRenderer::CreateBitmapPicture(const QString& strFormula, const EquationFont* aFont,
                                             const EquationFont* aTextFont)
{
    TEquationSettings settings;
    takeFormulaAndFonts(settings, strFormula, aFont, aTextFont);
    return CreateBitmapPicture(settings);
}

QImage EquationRenderer::CreateMetafilePicture(const TEquationSettings& aSettings, QSize aTargetSize,
                                               double aScale)
{
    EquationRenderer renderer(aSettings);
    return renderer.CreateMetafilePicture(aTargetSize, aScale);
}

QImage EquationRenderer::CreateMetafilePicture(const QString& strFormula, const EquationFont* aFont,
                                               const EquationFont* aTextFont, QSize aTargetSize,
                                               double aScale)
{
    TEquationSettings settings;
    takeFormulaAndFonts(settings, strFormula, aFont, aTextFont);
    return CreateMetafilePicture(settings, aTargetSize, aScale);
}

} // namespace app::equation
