// The text tables of the enumerations.
#include "model/skarvel_common_types_to_str.h"

#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"

#include <array>
#include <cstddef>

namespace model {

namespace {

using namespace engineering;

// One value's text: a text id of the language library, or a text that is the same in every
// language, or neither (the empty text).
struct TText
{
    std::int32_t Id = 0;
    const char16_t* Fixed = nullptr;
};

constexpr TText id(std::int32_t textId)
{
    return {textId, nullptr};
}
constexpr TText fixed(const char16_t* text)
{
    return {0, text};
}
constexpr TText none{};

QString textOf(const TText& text)
{
    if (text.Id != 0)
        return GetLanguageText(text.Id);
    return text.Fixed ? QString::fromUtf16(text.Fixed) : QString();
}

// The text of the value's ordinal in the table; empty for an ordinal beyond it.
template <std::size_t N, class E> QString lookup(const std::array<TText, N>& table, E value)
{
    const auto ordinal = std::size_t(value);
    return ordinal < N ? textOf(table[ordinal]) : QString();
}

// The same for a table chosen by design code; no table gives the empty text.
template <std::size_t N, class E> QString lookup(const std::array<TText, N>* table, E value)
{
    return table ? lookup(*table, value) : QString();
}

// ---- fastener properties --------------------------------------------------------------------

constexpr std::array<TText, 3> cScrewThread{id(20000001), id(20000002), id(20000723)};
constexpr std::array<TText, 3> cNailThread{id(20000900), id(20000901), id(20001057)};
// Countersunk, wafer, pan, cylinder, round, D, hexalobular.
constexpr std::array<TText, 7> cScrewHead{id(20000003), id(20000004), id(20000796), id(20000801),
                                          none,         none,         none};
constexpr std::array<TText, 7> cNailHead{id(20000003), id(20000004), id(20000796), id(20000801),
                                         id(20000905), id(20001059), none};
constexpr std::array<TText, 9> cScrewDrive{id(20000728),   id(20000729),   fixed(u"TX30"),
                                           fixed(u"TX40"), fixed(u"TX50"), fixed(u"SIT"),
                                           none,           none,           none};
// Zinc plated, stainless, bare, yellow and blue passivated, hot-dip galvanized, EFP.
constexpr std::array<TText, 7> cScrewSurface{id(20000794), id(20000795), id(20000902), id(20001032),
                                             id(20001033), id(20001034), fixed(u"EFP")};
constexpr std::array<TText, 7> cNailSurface{id(20000794), id(20000795), id(20000902), none,
                                            none,         id(20001034), none};
// Lines A to G: the shipped catalogue's generic lines D (countersunk heads) and E (cylinder heads).
constexpr std::array<TText, 7> cScrewLineDescription{none,         none, none, id(20001360),
                                                     id(20001361), none, none};

// ---- members, loads and inputs ------------------------------------------------------------------

constexpr std::array<TText, 2> cTimberOrSteel{id(20000121), id(20000741)};
constexpr std::array<TText, 3> cNKL{fixed(u"1"), fixed(u"2"), fixed(u"3")};
constexpr std::array<TText, 6> cKLED{id(20000031), id(20000032), id(20000033),
                                     id(20000034), id(20000035), id(20000036)};
constexpr std::array<TText, 2> cAnordnung{id(20000064), id(20000065)};
constexpr std::array<TText, 3> cFastenerAlignment{id(20000743), id(20000744), id(20000745)};
constexpr std::array<TText, 2> cAuflager{id(20000174), id(20000175)};
constexpr std::array<TText, 4> cGebaeude{id(20001010), id(20000195), id(20000196), id(20000197)};
// By postcode, zones, direct, by place.
constexpr std::array<TText, 4> cLasteingabe{id(20000217), id(20000221), id(20000222), id(20000218)};

// ---- zones and categories by design code ----------------------------------------------------------

constexpr std::array<TText, 9> cWindZoneDE{id(20000229), id(20000230), id(20000231),
                                           id(20000232), id(20000233), id(20000234),
                                           id(20000235), id(20000236), none};
constexpr std::array<TText, 9> cWindZoneFR{fixed(u"1"),  fixed(u"2"),  fixed(u"3"),
                                           fixed(u"4"),  id(20000945), id(20000946),
                                           id(20000947), id(20000948), none};
constexpr std::array<TText, 9> cWindZoneIT{fixed(u"1"), fixed(u"2"), fixed(u"3"), fixed(u"4"), fixed(u"5"),
                                           fixed(u"6"), fixed(u"7"), fixed(u"8"), fixed(u"9")};
constexpr std::array<TText, 9> cWindZoneCH{
    id(20000990), id(20000991), id(20000992), id(20000993), id(20000994), id(20000995), none, none, none};

constexpr std::array<TText, 6> cTerrainUK{id(20001159), id(20001160), id(20001161), none, none, none};
constexpr std::array<TText, 6> cTerrainFR{fixed(u"0"),    fixed(u"II"), fixed(u"IIIa"),
                                          fixed(u"IIIb"), fixed(u"IV"), none};
constexpr std::array<TText, 6> cTerrainIT{fixed(u"A"), fixed(u"B"), fixed(u"C"), fixed(u"D"), none, none};
constexpr std::array<TText, 6> cTerrainCH{fixed(u"II"), fixed(u"IIa"), fixed(u"III"),
                                          fixed(u"IV"), none,          none};
constexpr std::array<TText, 6> cTerrainAT{fixed(u"II"), fixed(u"III"), fixed(u"IV"), none, none, none};

// The UK label "6,5" carries a decimal comma in every language.
constexpr std::array<TText, 8> cSnowZoneDE{fixed(u"1"), fixed(u"1a"), fixed(u"2"), fixed(u"2a"),
                                           fixed(u"3"), none,         none,        none};
constexpr std::array<TText, 8> cSnowZoneUK{fixed(u"1"), fixed(u"2"),   fixed(u"3"), fixed(u"4"),
                                           fixed(u"5"), fixed(u"6,5"), none,        none};
constexpr std::array<TText, 8> cSnowZoneFR{fixed(u"A1"), fixed(u"A2"), fixed(u"B1"), fixed(u"B2"),
                                           fixed(u"C1"), fixed(u"C2"), fixed(u"D"),  fixed(u"E")};
constexpr std::array<TText, 8> cSnowZoneIT{fixed(u"1a"), fixed(u"1b"), fixed(u"2"), fixed(u"3"),
                                           none,         none,         none,        none};
constexpr std::array<TText, 8> cSnowZoneAT{fixed(u"2*"), fixed(u"2"), fixed(u"3"), fixed(u"4"),
                                           none,         none,        none,        none};

constexpr std::array<TText, 3> cUmgebungFR{id(20000950), id(20000952), none};
constexpr std::array<TText, 3> cUmgebungIT{id(20000949), id(20000950), id(20000952)};

constexpr std::array<TText, 5> cKorrekturCH{fixed(u"- 200 m"), fixed(u"\u00B1 0 m"), fixed(u"+ 200 m"),
                                            fixed(u"+ 400 m"), fixed(u"+ 500 m")};
constexpr std::array<TText, 3> cWindExpositionCH{id(20000996), id(20000997), id(20000998)};

} // namespace

QString ScrewThreadTypeToStr(TScrewThreadType aValue)
{
    return lookup(cScrewThread, aValue);
}

QString NailThreadTypeToStr(TNailThreadType aValue)
{
    return lookup(cNailThread, aValue);
}

QString ScrewHeadTypeToStr(TFastenerHeadType aValue)
{
    return lookup(cScrewHead, aValue);
}

QString NailHeadTypeToStr(TFastenerHeadType aValue)
{
    return lookup(cNailHead, aValue);
}

QString ScrewDriveTypeToStr(TScrewDriveType aValue)
{
    return lookup(cScrewDrive, aValue);
}

QString ScrewMaterialSurfaceTypeToStr(TFastenerMaterialSurfaceType aValue)
{
    return lookup(cScrewSurface, aValue);
}

QString NailMaterialSurfaceTypeToStr(TFastenerMaterialSurfaceType aValue)
{
    return lookup(cNailSurface, aValue);
}

QString ScrewThreadTypeToStr(const TScrew& aScrew)
{
    return ScrewThreadTypeToStr(aScrew.ThreadType());
}

QString NailThreadTypeToStr(const TNail& aNail)
{
    return NailThreadTypeToStr(aNail.ThreadType());
}

QString ScrewHeadTypeToStr(const TScrew& aScrew)
{
    return ScrewHeadTypeToStr(aScrew.HeadType());
}

QString NailHeadTypeToStr(const TNail& aNail)
{
    return NailHeadTypeToStr(aNail.HeadType());
}

QString ScrewDriveTypeToStr(const TScrew& aScrew)
{
    return ScrewDriveTypeToStr(aScrew.DriveType());
}

QString ScrewMaterialSurfaceTypeToStr(const TScrew& aScrew)
{
    return ScrewMaterialSurfaceTypeToStr(aScrew.MaterialSurfaceType());
}

QString NailMaterialSurfaceTypeToStr(const TNail& aNail)
{
    return NailMaterialSurfaceTypeToStr(aNail.MaterialSurfaceType());
}

std::int32_t ScrewLineDescriptionTextId(TScrewType aLine)
{
    const auto ordinal = std::size_t(aLine);
    return ordinal < cScrewLineDescription.size() ? cScrewLineDescription[ordinal].Id : 0;
}

QString ScrewLineDescriptionToStr(const TScrew& aScrew)
{
    return lookup(cScrewLineDescription, aScrew.ScrewType());
}

QString TimberOrSteelToStr(TBM aValue)
{
    return lookup(cTimberOrSteel, aValue);
}

QString NKLToStr(TNKL aValue)
{
    return lookup(cNKL, aValue);
}

QString KLEDToStr(TKLED aValue)
{
    return lookup(cKLED, aValue);
}

QString AnordnungToStr(TAnordnung aValue)
{
    return lookup(cAnordnung, aValue);
}

QString FastenerAlignmentToStr(TFastenerAlignment aValue)
{
    return lookup(cFastenerAlignment, aValue);
}

QString AuflagerToStr(TAuflager aValue)
{
    return lookup(cAuflager, aValue);
}

QString GebaeudeToStr(TGebaeude aValue)
{
    return lookup(cGebaeude, aValue);
}

QString LasteingabeToStr(TLasteingabe aValue)
{
    return lookup(cLasteingabe, aValue);
}

QString WindlastZoneToStr(TWindlastZone aValue, TTCD aDesign)
{
    const std::array<TText, 9>* table = aDesign == tcdEC_DE   ? &cWindZoneDE
                                        : aDesign == tcdEC_FR ? &cWindZoneFR
                                        : aDesign == tcdEC_IT ? &cWindZoneIT
                                        : aDesign == tcdEC_CH ? &cWindZoneCH
                                                              : nullptr;
    return lookup(table, aValue);
}

QString GelaendekategorieToStr(TGelaendekategorie aValue, TTCD aDesign)
{
    const std::array<TText, 6>* table = aDesign == tcdEC_UK   ? &cTerrainUK
                                        : aDesign == tcdEC_FR ? &cTerrainFR
                                        : aDesign == tcdEC_IT ? &cTerrainIT
                                        : aDesign == tcdEC_CH ? &cTerrainCH
                                        : aDesign == tcdEC_AT ? &cTerrainAT
                                                              : nullptr;
    return lookup(table, aValue);
}

QString KorrekturToStr(TKorrektur aValue, TTCD aDesign)
{
    return lookup(aDesign == tcdEC_CH ? &cKorrekturCH : nullptr, aValue);
}

QString WindExpositionToStr(TWindExposition aValue, TTCD aDesign)
{
    return lookup(aDesign == tcdEC_CH ? &cWindExpositionCH : nullptr, aValue);
}

QString SchneelastZoneToStr(TSchneelastZone aValue, TTCD aDesign)
{
    const std::array<TText, 8>* table = aDesign == tcdEC_DE   ? &cSnowZoneDE
                                        : aDesign == tcdEC_UK ? &cSnowZoneUK
                                        : aDesign == tcdEC_FR ? &cSnowZoneFR
                                        : aDesign == tcdEC_IT ? &cSnowZoneIT
                                        : aDesign == tcdEC_AT ? &cSnowZoneAT
                                                              : nullptr;
    return lookup(table, aValue);
}

QString UmgebungToStr(TUmgebung aValue, TTCD aDesign)
{
    const std::array<TText, 3>* table = aDesign == tcdEC_FR   ? &cUmgebungFR
                                        : aDesign == tcdEC_IT ? &cUmgebungIT
                                                              : nullptr;
    return lookup(table, aValue);
}

} // namespace model
