// Fuzz target of the equation markup: any text is parsed, laid out with the platform's fonts and
// drawn, or refused with a syntax error, never with harm.
#include "app/equation/equation_renderer.h"
#include "app/equation/equation_settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "app_equation_markup_fuzz";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives as long as the fuzzing
    }
    // Longer formulas only repeat what shorter ones reach.
    if (size > 4096)
        return 0;
    app::equation::EquationRenderer renderer;
    renderer.Settings().SetStrictSyntax(data[0] % 2 == 0);
    renderer.Settings().SetFormula(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QSize extent = renderer.GetSize();
    // A picture only of a sensible size: the layout of a huge formula is what counts.
    if (extent.width() > 0 && extent.height() > 0 && extent.width() < 2000 && extent.height() < 2000) {
        QImage image(extent, QImage::Format_ARGB32);
        QPainter painter(&image);
        renderer.PaintTo(painter, QRect(QPoint(0, 0), extent));
    }
    return 0;
}

// Seeds: formulas of the report, with fractions, roots, brackets, scripts, Greek letters and text.
extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    const char* const seeds[] = {
        "F_{v,Rd}=\\frac{k_{mod}*F_{v,Rk}^2}{\\gamma_M}",
        "l_{ef}=\\sqrt[3]{\\frac{E*I}{k}}+\\sqrt{x^2+y^2}",
        "\\left(\\frac{\\sigma_{t,0,d}}{k_{c,y}*f_{t,0,d}}\\right)^2+\\left[\\frac{\\tau_d}{f_{v,d}}\\right]"
        "\\le 1",
        "\\text{n}_{ef} = n^{0.9}\\cdot\\sqrt[4]{\\frac{a_1}{13 d}}\\quad x_i^2",
        "{a+b",
    };
    for (const char* seed : seeds)
        add(reinterpret_cast<const std::uint8_t*>(seed), std::char_traits<char>::length(seed));
}
