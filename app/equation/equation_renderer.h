// The equation typesetter without a window: settings, token tree, measuring, aligned painting and pictures.
#pragma once

#include "app/equation/equation_settings.h"
#include "app/equation/token.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace app::equation {

class EquationMetrics;

// Owns the settings and the token tree of one formula and keeps the tree in step with the
// settings. The report writer uses one renderer for all its formulas: it sets the formula and
// takes a picture. A formula with a syntax error never throws: the error is recorded and the
// picture shows the formula text plainly.
class EquationRenderer : public ISettingsObserver
{
public:
    EquationRenderer();
    explicit EquationRenderer(const TEquationSettings& aSettings);
    // Measures with `aMetrics` instead of the platform's fonts.
    explicit EquationRenderer(std::unique_ptr<EquationMetrics> aMetrics);
    ~EquationRenderer();
    EquationRenderer(const EquationRenderer&) = delete;
    EquationRenderer& operator=(const EquationRenderer&) = delete;

    // The settings; every change through their setters updates the tree.
    TEquationSettings& Settings() { return *FSettings; }
    void SetSettings(const TEquationSettings& Value);
    // The root's own copy of the settings, with the derived script sizes and the scale applied.
    const TEquationSettings& RootSettings() const { return *FRootNode->Settings(); }
    TRootToken* RootNode() const { return FRootNode.get(); }
    const std::optional<ESyntaxError>& SyntaxError() const { return FRootNode->SyntaxError(); }
    // What the author should know about the formula: its syntax error (the picture then shows the
    // plain text) and what the parser read differently from what was written. Empty when it is
    // sound.
    QStringList Problems() const;

    // Called after every change (a widget repaints and resizes).
    void SetChangeHandler(std::function<void()> aHandler) { FChangeHandler = std::move(aHandler); }

    void NotifySettingsChanged(TSettingProperties ChangedProperties) override;
    void UpdateRootSettings();

    // The formula's size in pixels; (0, 0) for an empty formula.
    QSize GetSize();
    // Paints the formula aligned inside `aArea` as the settings' alignments say.
    void PaintTo(QPainter& aPainter, const QRect& aArea);

    // A transparent picture of the formula's size, grown where the formula's ink reaches past its
    // box (with a clear pixel around the ink); a null image for an empty formula.
    QImage CreateBitmapPicture();
    QImage CreatePngPicture();
    // The report picture: the formula aligned in `aTargetSize` (its own size when empty), grown
    // like the bitmap to hold all its ink, drawn at `aScale` times the pixels; the image's device
    // pixel ratio is the scale, so it is placed at its logical size.
    QImage CreateMetafilePicture(QSize aTargetSize = QSize(), double aScale = cPrintScale);
    QImage CreateGDIPlusMetafilePicture(QSize aTargetSize = QSize(), double aScale = cPrintScale)
    {
        return CreateMetafilePicture(aTargetSize, aScale);
    }

    // Forms that build a temporary renderer.
    static QSize GetSize(const TEquationSettings& aSettings);
    static QSize GetSize(const QString& strFormula, const EquationFont* aFont, const EquationFont* aTextFont);
    static QImage CreateBitmapPicture(const TEquationSettings& aSettings);
    static QImage CreateBitmapPicture(const QString& strFormula, const EquationFont* aFont,
                                      const EquationFont* aTextFont);
    static QImage CreateMetafilePicture(const TEquationSettings& aSettings, QSize aTargetSize = QSize(),
                                        double aScale = cPrintScale);
    static QImage CreateMetafilePicture(const QString& strFormula, const EquationFont* aFont,
                                        const EquationFont* aTextFont, QSize aTargetSize = QSize(),
                                        double aScale = cPrintScale);

    // Where the root's anchor goes when a formula of `aFormulaSize` is aligned in `aArea`.
    static QPoint alignedAnchor(QSize aFormulaSize, QPoint aRootAnchor, const QRect& aArea,
                                TAlignment aHorizontal, TVerticalAlignment aVertical);

private:
    // Room painted around a formula to find ink outside its box, in pixels at least.
    static constexpr int cInkMargin = 8;

    QImage paintImage(QSize aSize, double aScale);
    // Where the formula aligned in a box of aSize puts ink, in whole pixels relative to the box;
    // empty when it puts none.
    QRect inkRect(QSize aSize, double aScale);

    std::unique_ptr<EquationMetrics> FMetrics;
    std::unique_ptr<TEquationSettings> FSettings;
    std::unique_ptr<TRootToken> FRootNode;
    std::function<void()> FChangeHandler;
};

} // namespace app::equation
