// Defaults and persistent fields of the on-rafter fastener choice.
#include "model/positions/onrafter/ad_fasteners.h"

#include "core/persistence/gen1/attributes.h"

namespace model {

VYX_PERSIST_DESCRIBE(TADSchrauben)
{
    VYX_FIELDS(FUseSameScrew, FIsUserTypSchub, FTypSchub, FIsUserLaengeSchub, FLaengeSchub,
               FEinschraubwinkelSchub, FIsUserTypSog, FTypSog, FIsUserLaengeSog, FLaengeSog);
}

void TADSchrauben::InitDefaultValues()
{
    FUseSameScrew = false;
    FIsUserTypSchub = false;
    FTypSchub.clear();
    FIsUserLaengeSchub = false;
    FLaengeSchub.clear();
    FEinschraubwinkelSchub = 45;
    FIsUserTypSog = false;
    FTypSog.clear();
    FIsUserLaengeSog = false;
    FLaengeSog.clear();
}

VYX_PERSIST_DESCRIBE(TADNails)
{
    VYX_FIELDS(FUseSameNail, FIsUserTypSchub, FTypSchub, FIsUserLaengeSchub, FLaengeSchub);
    VYX_FIELD(FWinkelSchub, persistence::gen1::Persist(QStringLiteral("FEinschraubwinkelSchub")));
    VYX_FIELDS(FIsUserTypSog, FTypSog, FIsUserLaengeSog, FLaengeSog);
}

void TADNails::InitDefaultValues()
{
    FUseSameNail = true;
    FIsUserTypSchub = false;
    FTypSchub.clear();
    FIsUserLaengeSchub = false;
    FLaengeSchub.clear();
    FWinkelSchub = 70;
    FIsUserTypSog = false;
    FTypSog.clear();
    FIsUserLaengeSog = false;
    FLaengeSog.clear();
}

// Axially loaded screws and nails are set at least 30 degrees to the grain (EN 1995-1-1, 8.7.2).
const TFieldLimits<TADSchrauben>& TADSchrauben::FieldLimits()
{
    static const TFieldLimits<TADSchrauben> limits{{&TADSchrauben::FEinschraubwinkelSchub, 30, 60}};
    return limits;
}

const TFieldLimits<TADNails>& TADNails::FieldLimits()
{
    static const TFieldLimits<TADNails> limits{{&TADNails::FWinkelSchub, 30, 70}};
    return limits;
}

} // namespace model
