// Numbered messages of the snow and wind calculations: why a load could not be determined.
#pragma once

#include <cstdint>
#include <vector>

namespace engineering {

// Message numbers continue the numbered calculation messages of the results, so a module
// calculation adds them to its result's message list unchanged. An error says that the load it
// concerns is not known and is stored as NaN, so no verification built on it passes. A hint
// (IsLoadHint) keeps the load: the rule was applied beyond the range its annex gives it, and the
// site needs a special study.
enum class TLoadMessage : int32_t
{
    // Existing result message: German wind zone 4 on the North Sea islands above 10 m.
    lmNordseeinselnUeber10m = 95,
    // The design code has no rule for the ground snow load; it must be entered directly.
    lmSchneelastOhneRegel = 115,
    // The snow-load zone is not one of the design code's zones.
    lmSchneelastZoneUngueltig = 116,
    // The altitude lies outside the range of the snow-load rules.
    lmSchneelastHoeheAusserhalb = 117,
    // The topography, wind exposure or altitude correction is not one of the design code's classes.
    lmSchneelastUmgebungUngueltig = 118,
    // The characteristic value to be entered for the snow-load zone is missing.
    lmSchneelastWertFehlt = 119,
    // The design code (or the chosen procedure) has no rule for the peak velocity pressure.
    lmWindlastOhneRegel = 120,
    // The wind-load zone is not one of the design code's zones.
    lmWindlastZoneUngueltig = 121,
    // The terrain category (roughness class) is not one of the design code's categories.
    lmGelaendekategorieUngueltig = 122,
    // The building height lies outside the range of the wind-load rules.
    lmGebaeudehoeheAusserhalb = 123,
    // The altitude lies outside the range of the wind-load rules.
    lmWindHoeheAusserhalb = 124,
    // The basic wind velocity or reference velocity pressure of the site is missing.
    lmBasiswindFehlt = 125,
    // The Italian exposure category cannot be determined for the site.
    lmExpositionskategorieUnbestimmt = 126,
    // The roof pitch lies above the pressure coefficient tables.
    lmDachneigungAusserhalb = 127,
    // There are no pressure coefficients for the roof shape (flat roof).
    lmDachformOhneBeiwerte = 128,
    // 129 to 143 are the numbers of the design library's and the modules' messages.
    // Hint: the German wind rules, applied to a site above 1100 m (DIN EN 1991-1-4/NA, NA.B).
    lmWindHoeheUeberGrenze = 144,
    // Hint: the snow load formula of the national annex, applied above 1500 m (EN 1991-1-3 1.1).
    lmSchneelastHoeheUeberGrenze = 145,
    // Hint: the snow load formula, applied below sea level, where it rises again.
    lmSchneelastHoeheUnterNN = 146,
    // Hint: the French wind profile, applied to a building above 200 m (EN 1991-1-4 1.1 (2)).
    lmGebaeudehoeheUeberGrenze = 147,
    // An entered snow value (s_k, the special snow load of the site, C_esl) is negative, infinite
    // or not a number.
    lmSchneelastEingabeUngueltig = 148,
    // An entered peak velocity pressure q_p is negative, infinite or not a number.
    lmWindlastEingabeUngueltig = 149,
    // The roof pitch is not a number, or lies outside the range of the snow load rule (the UK
    // shape coefficients start at 0°).
    lmDachneigungSchneeUngueltig = 150,
    // The additional height of an exposed Swiss site is infinite or not a number.
    lmExponierteLageUngueltig = 151,
};

// Whether a load message is a hint: the load was computed and kept.
constexpr bool IsLoadHint(TLoadMessage message)
{
    return message == TLoadMessage::lmWindHoeheUeberGrenze ||
           message == TLoadMessage::lmSchneelastHoeheUeberGrenze ||
           message == TLoadMessage::lmSchneelastHoeheUnterNN ||
           message == TLoadMessage::lmGebaeudehoeheUeberGrenze;
}

// Every message above, for walks over all of them (texts, message tables).
inline constexpr TLoadMessage kAllLoadMessages[] = {
    TLoadMessage::lmNordseeinselnUeber10m,
    TLoadMessage::lmSchneelastOhneRegel,
    TLoadMessage::lmSchneelastZoneUngueltig,
    TLoadMessage::lmSchneelastHoeheAusserhalb,
    TLoadMessage::lmSchneelastUmgebungUngueltig,
    TLoadMessage::lmSchneelastWertFehlt,
    TLoadMessage::lmWindlastOhneRegel,
    TLoadMessage::lmWindlastZoneUngueltig,
    TLoadMessage::lmGelaendekategorieUngueltig,
    TLoadMessage::lmGebaeudehoeheAusserhalb,
    TLoadMessage::lmWindHoeheAusserhalb,
    TLoadMessage::lmBasiswindFehlt,
    TLoadMessage::lmExpositionskategorieUnbestimmt,
    TLoadMessage::lmDachneigungAusserhalb,
    TLoadMessage::lmDachformOhneBeiwerte,
    TLoadMessage::lmWindHoeheUeberGrenze,
    TLoadMessage::lmSchneelastHoeheUeberGrenze,
    TLoadMessage::lmSchneelastHoeheUnterNN,
    TLoadMessage::lmGebaeudehoeheUeberGrenze,
    TLoadMessage::lmSchneelastEingabeUngueltig,
    TLoadMessage::lmWindlastEingabeUngueltig,
    TLoadMessage::lmDachneigungSchneeUngueltig,
    TLoadMessage::lmExponierteLageUngueltig,
};

// The messages of one load record, each number at most once, in the order they were raised.
class TLoadMessageList
{
public:
    // Adds the message unless it is already in the list.
    void add(TLoadMessage message);
    bool contains(TLoadMessage message) const;
    void clear() { FItems.clear(); }
    bool isEmpty() const { return FItems.empty(); }
    // A message other than a hint is in the list: a load is not known.
    bool hasErrors() const;
    const std::vector<TLoadMessage>& items() const { return FItems; }

private:
    std::vector<TLoadMessage> FItems;
};

} // namespace engineering
