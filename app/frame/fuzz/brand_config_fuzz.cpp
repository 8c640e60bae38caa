// Fuzz target of the brand configuration: any bytes are read as a brand file, accepted or refused
// with a reason, never with harm.
#include "app/frame/brand_config.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    app::TBrandConfig config;
    QString error;
    if (!app::ParseBrandConfig(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), config,
                               error) &&
        error.isEmpty())
        std::abort(); // a refusal names its reason
    return 0;
}
