// Fuzz target of the formula tree markup: any text is read into a tree, measured and drawn, or shown
// with its markup error, never with harm.
#include "app/formula/formel_baum.h"
#include "app/formula/formel_utils.h"
#include "app/formula/tests/recording_device.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Longer texts only repeat what shorter ones reach.
    if (size > 4096)
        return 0;
    using namespace app::formula;
    FormelFont font;
    font.size = 12;
    TFormelBaum baum;
    baum.Init(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)), font, QPoint(0, 0),
              size > 0 && data[0] % 2 == 0, 0.6, 0.6);
    testing::FixedFormelMetrics metrics;
    FormelCanvas measuring(metrics);
    baum.GetGroesse(measuring);
    testing::RecordingDevice device;
    FormelCanvas canvas(metrics, &device);
    baum.DrawBaum(canvas, font, false, true);
    return 0;
}

// Seeds: tree markup in infix and prefix form, nested, with Greek symbols and an error.
extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    const char* const seeds[] = {
        "{F_v,Rd}={{k_mod}*{F_v,Rk}}/{gamma_M}",
        "sqrt{{a}+{b}}",
        "{{sigma_t,0,d}/{f_t,0,d}}+{{tau_d}/{f_v,d}}",
        "{x}^{2}",
        "{a}+{b}trailing",
    };
    for (const char* seed : seeds)
        add(reinterpret_cast<const std::uint8_t*>(seed), std::char_traits<char>::length(seed));
}
