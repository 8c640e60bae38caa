// The facade position: defaults, keys and input ranges.
#include "model/positions/facade/fd_position.h"

#include "model/project/persistent_enums.h"
#include "model/project/skarvel_position_list.h"

namespace model {

VYX_PERSIST_DESCRIBE(TFDGebaeude)
{
    VYX_FIELDS(FGebaeude, FLaenge, FBreite, FHoehe, FNeigungTraufe, FNeigungWalm, FLangeSeite1, FLangeSeite2,
               FBreiteSeite1, FBreiteSeite2);
}

// Unlike the on-rafter building, the flat roof here also gets its dimensions.
void TFDGebaeude::InitDefaultValues(bool aDachform)
{
    using namespace engineering;
    if (aDachform)
        FGebaeude = gdSattel;
    const bool hip = FGebaeude == gdWalm;
    FLaenge = hip ? 20 : 15;
    FBreite = 10;
    FHoehe = hip ? 12 : 9;
    switch (FGebaeude) {
    case gdFlach:
        break;
    case gdPult:
        FNeigungTraufe = 15;
        break;
    case gdSattel:
        FNeigungTraufe = 40;
        break;
    case gdWalm:
        FNeigungTraufe = 45;
        FNeigungWalm = 65;
        break;
    }
    FLangeSeite1 = FLangeSeite2 = FBreiteSeite1 = FBreiteSeite2 = true;
}

const TFieldLimits<TFDGebaeude>& TFDGebaeude::FieldLimits()
{
    static const TFieldLimits<TFDGebaeude> limits{
        {&TFDGebaeude::FLaenge, 5, 50},         {&TFDGebaeude::FBreite, 5, 50},
        {&TFDGebaeude::FHoehe, 5, 25},          {&TFDGebaeude::FNeigungTraufe, 5, 75},
        {&TFDGebaeude::FNeigungWalm, 5, 75, 0},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TFDPfosten) {}

VYX_PERSIST_DESCRIBE(TFDSchalung)
{
    VYX_FIELDS(FDicke);
}

void TFDSchalung::InitDefaultValues()
{
    FDicke = 24;
}

const TFieldLimits<TFDSchalung>& TFDSchalung::FieldLimits()
{
    static const TFieldLimits<TFDSchalung> limits{{&TFDSchalung::FDicke, 0, 100}};
    return limits;
}

VYX_PERSIST_DESCRIBE(TFDDaemmstoff)
{
    VYX_FIELDS(FHersteller, FBezeichnung, FDicke, FDruckfestigkeit, FEModul, FRohdichte);
}

void TFDDaemmstoff::InitDefaultValues()
{
    FHersteller.clear();
    FBezeichnung.clear();
    FDicke = 100;
    FDruckfestigkeit = 0.05;
    FEModul = 0.5;
    FRohdichte = 50;
}

const TFieldLimits<TFDDaemmstoff>& TFDDaemmstoff::FieldLimits()
{
    static const TFieldLimits<TFDDaemmstoff> limits{
        {&TFDDaemmstoff::FDicke, 0, cMaxDickeDaemmstoff},
        {&TFDDaemmstoff::FDruckfestigkeit, 0.05, 5},
        {&TFDDaemmstoff::FEModul, 0.001, 25},
        {&TFDDaemmstoff::FRohdichte, 0, 500},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TFDKonterlattung) {}

VYX_PERSIST_DESCRIBE(TFDTraglattung) {}

VYX_PERSIST_DESCRIBE(TFDSchrauben) {}

TFDPosition* TSkarvelPositionList::NewFDPosition()
{
    return add<TFDPosition>();
}

VYX_PERSIST_DESCRIBE(TFDPosition) {}

TFDPosition::TFDPosition() : TSkarvelPosition(TSkarvelApplication::FD) {}

TSkarvelPosition::TRecordList TFDPosition::InputRecords()
{
    return {
        {QStringLiteral("FGebaeude"), &FGebaeude},           {QStringLiteral("FPfosten"), &FPfosten},
        {QStringLiteral("FSchalung"), &FSchalung},           {QStringLiteral("FDaemmstoff"), &FDaemmstoff},
        {QStringLiteral("FKonterlattung"), &FKonterlattung}, {QStringLiteral("FTraglattung"), &FTraglattung},
        {QStringLiteral("FBelastung"), &FBelastung},         {QStringLiteral("FSchrauben"), &FSchrauben}};
}

// The building page, the members page's posts, boarding and insulation, the battens page's counter
// battens and supporting laths, the loads page and the screw page.
const TFieldCaptions& TFDPosition::RecordCaptions() const
{
    static const TFieldCaptions captions{
        {"FGebaeude", 20000190, 0},
        {"FPfosten", 20000014, 20001015},
        {"FSchalung", 20000014, 20000206},
        {"FDaemmstoff", 20000014, 20001206},
        {"FKonterlattung", 20000214, 20000207},
        {"FTraglattung", 20000214, 20001016},
        {"FBelastung", 20000024, 0},
        {"FSchrauben", 20000052, 0},
    };
    return captions;
}

// ---- captions of the fields on their input pages

// The facade's building page; a hip roof's page names the width by the hip (CaptionOf).
const TFieldCaptions& TFDGebaeude::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FGebaeude", 0, 20000190},     {"FLaenge", 0, 20000191},        {"FBreite", 0, 20000192},
        {"FHoehe", 0, 20000194},        {"FNeigungTraufe", 0, 20000203}, {"FNeigungWalm", 0, 20000204},
        {"FLangeSeite1", 0, 20001011},  {"FLangeSeite2", 0, 20001012},   {"FBreiteSeite1", 0, 20001013},
        {"FBreiteSeite2", 0, 20001014},
    };
    return captions;
}

// The boarding on the facade's members page.
const TFieldCaptions& TFDSchalung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FDicke", 20000206, 20000159},
    };
    return captions;
}

// The insulation on the facade's members page.
const TFieldCaptions& TFDDaemmstoff::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHersteller", 20001206, 20000209}, {"FBezeichnung", 20001206, 20000210},
        {"FDicke", 20001206, 20000159},      {"FDruckfestigkeit", 20001206, 20000211},
        {"FEModul", 20001206, 20000213},     {"FRohdichte", 20001206, 20000212},
    };
    return captions;
}

TFieldCaption TFDGebaeude::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    TFieldCaption caption = TInputRecord::CaptionOf(aKey, aContext);
    if (FGebaeude == engineering::gdWalm && aKey == QLatin1String("FBreite"))
        caption.caption = 20000193;
    return caption;
}

// The posts, the support battens and the screws of a wall, in the records of the on-rafter rafters,
// roof battens and screws.
TFieldCaption TFDPfosten::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    TFieldCaption caption = TADCommonSparren::CaptionOf(aKey, aContext);
    if (caption.heading != 0)
        caption.heading = 20001015;
    return caption;
}

TFieldCaption TFDTraglattung::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    TFieldCaption caption = TADCommonDachlattung::CaptionOf(aKey, aContext);
    if (caption.heading != 0)
        caption.heading = 20001016;
    return caption;
}

TFieldCaption TFDSchrauben::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    TFieldCaption caption = TADSchrauben::CaptionOf(aKey, aContext);
    if (caption.caption == 20001203)
        caption.caption = 20000058;
    else if (caption.caption == 20001204)
        caption.caption = 20000059;
    return caption;
}
} // namespace model
