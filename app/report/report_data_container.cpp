// The container base: modules of the tree, report pictures and the first-generation formula renderings.
#include "app/report/report_data_container.h"

#include "app/formula/formel_canvas.h"
#include "app/formula/formel_editor.h"
#include "app/formula/formel_expression.h"
#include "app/report/drawn_pictures.h"
#include "app/report/report_png.h"
#include "core/objectstore/picture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace app {

namespace {

// Together with cScreenDpi this turns a device pixel ratio into PNG dots per metre: ratio 3 gives
// 96 * 3 / 0.0254 ≈ 11338.6, rounded to 11339.
constexpr double cMetresPerInch = 0.0254;
constexpr double cScreenDpi = 96.0;
// A metafile expression is drawn two pixels higher than its cell, as the report always placed it.
constexpr int cExpressionOffsetY = -2;
// The formula control draws its subscripts at 0.8 of the font size in the report.
constexpr double cReportSubscriptSize = 0.8;

// Eight bits a channel of red, green and blue, with or without alpha: the images that the fast PNG
// writer takes, as Qt's writer would store them.
bool IsTrueColour(QImage::Format aFormat)
{
    // Any format not listed here (palette, grey, 16-bit and others) takes the Qt writer branch of
    // ReportPicture.
    switch (aFormat) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

QImage TransparentPicture(QSize aSize)
{
    // A 100 x 40 size gives a 300 x 120 pixel image, so painting in the caller's 100 x 40
    // coordinates fills it at triple resolution.
    QImage image(
        QSize(qCeil(aSize.width() * cReportPictureScale), qCeil(aSize.height() * cReportPictureScale)),
        QImage::Format_ARGB32_Premultiplied);
    // The fill is needed because a new QImage's pixels are undefined; a formula paints only its
    // glyphs over it.
    image.fill(Qt::transparent);
    // The ratio lets painters use logical coordinates, and ReportPicture reads it back to set the
    // PNG's resolution.
    image.setDevicePixelRatio(cReportPictureScale);
    return image;
}

} // namespace

objectstore::TPicture ReportPicture(const QImage& aImage)
{
    if (aImage.isNull())
        return objectstore::TPicture();
    const int dotsPerMetre = qRound(cScreenDpi * aImage.devicePixelRatio() / cMetresPerInch);
    QByteArray png;
    if (IsTrueColour(aImage.format())) {
        // The resolution goes to the writer: set on the image, it would copy its pixels.
        png = EncodeReportPng(aImage, QSize(dotsPerMetre, dotsPerMetre));
        // The encoded bytes and their source image go to the drawn-pictures record used while the
        // preview's PDF is drawn.
        RememberDrawnPicture(png, aImage);
    } else {
        // Palette and grey images keep the form of Qt's writer, which their printing depends on.
        QImage image = aImage;
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A failed save clears the bytes, so the check below turns it into an empty picture.
        if (!image.save(&buffer, "PNG"))
            png.clear();
    }
    if (png.isEmpty())
        return objectstore::TPicture();
    return objectstore::TPicture(objectstore::TGraphicKind::Bitmap, png);
}

TReportDataContainer::TReportDataContainer(model::TPrintDLL* aPrintDLL, const TReportFont* aFormulaFont)
    : FPrintDLL(aPrintDLL)
{
    // Without a font FFormulaFont stays empty, and fontFor then answers null whenever no font is
    // given.
    if (aFormulaFont != nullptr)
        FFormulaFont = *aFormulaFont;
}

TReportDataContainer::~TReportDataContainer() = default;

objectstore::TUniversalObject* TReportDataContainer::AddModule(const QString& aModuleName)
{
    objectstore::TUniversalList& root = UniList();
    // Whether or not NewItem succeeds, setCurrentModule below runs, so a failed module clears the
    // current one.
    objectstore::TUniversalObject* module = root.NewItem(&root, 0, aModuleName);
    if (module != nullptr)
        module->PrepareChildList();
    setCurrentModule(module);
    return module;
}

void TReportDataContainer::setCurrentModule(objectstore::TUniversalObject* aModule)
{
    FCurrentModule = aModule;
    // The name is cached because templateSize passes it to the binding on every formula lookup.
    FCurrentModuleName = aModule != nullptr ? aModule->Name() : QString();
}

objectstore::TUniversalObject* TReportDataContainer::newChildOfModule(const QString& aName)
{
    if (FCurrentModule == nullptr)
        return nullptr;
    // The list is prepared again here because a subclass may set the current module through
    // setCurrentModule without AddModule.
    objectstore::TUniversalList* children = FCurrentModule->PrepareChildList();
    return children->NewItem(children, 0, aName);
}

const TReportFont* TReportDataContainer::fontFor(const TReportFont* aFont) const
{
    if (aFont != nullptr)
        return aFont;
    return FFormulaFont ? &*FFormulaFont : nullptr;
}

QSize TReportDataContainer::templateSize(const QString& aComponentName)
{
    if (FPrintDLL == nullptr)
        return QSize();
    int height = 0;
    int width = 0;
    // A nonzero result is a failed lookup; zero or negative sizes count as unknown too, so the
    // formula is drawn at its natural size.
    if (FPrintDLL->GetPictureDimensions(FCurrentModuleName, aComponentName, height, width) != 0 ||
        height <= 0 || width <= 0)
        return QSize();
    return QSize(width, height);
}

objectstore::TPicture TReportDataContainer::FormulaPicture(TFieldDataType aKind,
                                                           const QString& aComponentName,
                                                           const QString& aFormula, const TReportFont* aFont)
{
    const QSize size = templateSize(aComponentName);
    QImage image;
    // An empty template size picks the natural-size renderer of the kind; any other kind than
    // dtFormulaNew is drawn as a metafile expression.
    if (aKind == TFieldDataType::dtFormulaNew)
        image =
            size.isEmpty() ? RenderFormulaNew(aFormula, aFont) : RenderFormulaNewSized(aFormula, aFont, size);
    else
        image = size.isEmpty() ? RenderFormula(aFormula, aFont) : RenderFormulaSized(aFormula, aFont, size);
    return ReportPicture(image);
}

int TReportDataContainer::GetTextHeight(const QString& aText, const TReportFont& aFont)
{
    // A fresh metrics object is created for every measurement.
    return formula::createQtFormelMetrics()->textExtent(aFont, aText).height();
}

int TReportDataContainer::GetTextWidth(const QString& aText, const TReportFont& aFont)
{
    return formula::createQtFormelMetrics()->textExtent(aFont, aText).width();
}

QImage TReportDataContainer::RenderFormulaSized(const QString& aFormula, const TReportFont* aFont,
                                                QSize aSize)
{
    // An empty size gives a null image, which ReportPicture turns into an empty picture.
    if (aSize.isEmpty())
        return QImage();
    formula::TFormelExpression expression;
    if (const TReportFont* font = fontFor(aFont))
        expression.SetFont(*font);
    expression.SetText(aFormula);
    QImage image = TransparentPicture(aSize);
    QPainter painter(&image);
    painter.translate(0, cExpressionOffsetY);
    formula::PainterFormelDevice device(painter);
    expression.RenderMetaFile(device);
    return image;
}

QImage TReportDataContainer::RenderFormula(const QString& aFormula, const TReportFont* aFont)
{
    const TReportFont* given = fontFor(aFont);
    // The font is resolved here so measuring always has a concrete one; the sized call then gets
    // it back unchanged from fontFor. Example: a 200 x 25 text gives a box of 200 x
    // roundHalfEven(27.5) = 200 x 28.
    const TReportFont font = given != nullptr ? *given : formula::defaultFormelFont();
    // 1.1 times the text's height leaves room for the subscripts below the line.
    const QSize size(GetTextWidth(aFormula, font),
                     equation::roundHalfEven(1.1 * GetTextHeight(aFormula, font)));
    return RenderFormulaSized(aFormula, &font, size);
}

QImage TReportDataContainer::RenderFormulaNewSized(const QString& aFormula, const TReportFont* aFont,
                                                   QSize aSize)
{
    formula::TFormelEditor editor;
    editor.SetAlignment(formula::taLeftJustify);
    editor.SetVerticalAlignment(formula::taAlignTop);
    editor.SetScaled(false);
    editor.SetSubscriptSize(cReportSubscriptSize);
    if (const TReportFont* font = fontFor(aFont))
        editor.SetFont(*font);
    editor.SetBoxSize(aSize);
    editor.SetFormel(aFormula);
    // The picture takes the measured formula's size, whatever the box was.
    const QRect measured = editor.GetRect();
    if (measured.isEmpty())
        return QImage();
    editor.SetBoxSize(measured.size());
    // The picture is made cReportPictureScale times the measured size, so a 120 x 30 formula
    // becomes 360 x 90 pixels.
    return editor.CreatePicture(measured.size(), cReportPictureScale);
}

QImage TReportDataContainer::RenderFormulaNew(const QString& aFormula, const TReportFont* aFont)
{
    formula::TFormelEditor editor;
    editor.SetAlignment(formula::taLeftJustify);
    editor.SetVerticalAlignment(formula::taAlignTop);
    editor.SetSubscriptSize(cReportSubscriptSize);
    if (const TReportFont* font = fontFor(aFont))
        editor.SetFont(*font);
    editor.SetFormel(aFormula);
    // This editor only measures the formula at its natural size; RenderFormulaNewSized lays it out
    // again in a box of that size and measures once more.
    const QRect measured = editor.GetRect();
    return RenderFormulaNewSized(aFormula, aFont, measured.size());
}

} // namespace app
