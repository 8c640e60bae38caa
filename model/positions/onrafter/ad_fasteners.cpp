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

// ---- captions of the fields on their input pages

// The fastener page of the on-rafter screw module: the shear and the suction screws under their headings.
const TFieldCaptions& TADSchrauben::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FUseSameScrew", 0, 20000805},           {"FIsUserTypSchub", 20000053, 20001203},
        {"FTypSchub", 20000053, 20001203},        {"FIsUserLaengeSchub", 20000053, 20001204},
        {"FLaengeSchub", 20000053, 20001204},     {"FEinschraubwinkelSchub", 20000053, 20000055},
        {"FIsUserTypSog", 20000054, 20001203},    {"FTypSog", 20000054, 20001203},
        {"FIsUserLaengeSog", 20000054, 20001204}, {"FLaengeSog", 20000054, 20001204},
    };
    return captions;
}

// The fastener page of the on-rafter nail module.
const TFieldCaptions& TADNails::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FUseSameNail", 0, 20000906},
        {"FIsUserTypSchub", 20000907, 20001201},
        {"FTypSchub", 20000907, 20001201},
        {"FIsUserLaengeSchub", 20000907, 20001202},
        {"FLaengeSchub", 20000907, 20001202},
        {"FEinschraubwinkelSchub", 20000907, 20001007},
        {"FIsUserTypSog", 20000908, 20001201},
        {"FTypSog", 20000908, 20001201},
        {"FIsUserLaengeSog", 20000908, 20001202},
        {"FLaengeSog", 20000908, 20001202},
    };
    return captions;
}

} // namespace model
