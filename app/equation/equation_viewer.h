// A widget that shows one formula of the equation markup.
#pragma once

#include "app/equation/equation_renderer.h"

#include <QWidget>

namespace app::equation {

// Shows the formula of its settings, aligned in its area; with AutoSize it takes the formula's size.
// A formula with a syntax error, or one that the parser read differently from what was written,
// shows what is wrong in red below it (and as the tool tip).
class TEquationViewer : public QWidget
{
public:
    explicit TEquationViewer(QWidget* parent = nullptr);
    TEquationViewer(const TEquationSettings& EquationSettings, QWidget* parent = nullptr);

    TEquationSettings& Settings() { return FRenderer.Settings(); }
    void SetSettings(const TEquationSettings& Value) { FRenderer.SetSettings(Value); }
    EquationRenderer& Renderer() { return FRenderer; }

    // Without transparency the area is filled with the palette's window colour first.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    QSize sizeHint() const override;
    // The problems shown below the formula, one a line; empty for a sound formula.
    QString ProblemText() const { return FRenderer.Problems().join(QLatin1Char('\n')); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustSize();
    // The room the problem lines take below the formula.
    QSize problemSize() const;

    EquationRenderer FRenderer;
    bool FTransparent = true;
    bool FAutoSize = false;
};

} // namespace app::equation
