// The snow and wind input of the on-rafter and facade positions, for every design code.
#pragma once

#include "engineering/loads/schneelast.h"
#include "engineering/loads/windlast.h"
#include "model/project/skarvel_position.h"

#include <QString>

namespace model {

// The loads ("FBelastung"). Which fields a design code uses is decided by its loads page and the
// snow and wind calculations; all are stored for every code. Loads in kN/m², altitudes and heights
// in m, distances in km, velocities in m/s. Three fields keep the keys of older files: FPlz is
// stored as "FPLZ", FEigengewicht as "FDacheindeckung", FAussergewoehnlicheSchneelast as "FNDT".
class TISBelastung : public TInputRecord<TISBelastung>
{
    VYX_PERSIST_CLASS(TISBelastung, TSkarvelInputRecord, "ISClasses")
public:
    // Sets every field but the altitude range of the place and the reference height, which the
    // place search sets.
    void InitDefaultValues() override;
    // The limits of the loads pages of every design code (a page may narrow a range for its code);
    // those of the fields that the place search or the calculation sets are what they can set.
    static const TFieldLimits<TISBelastung>& FieldLimits();
    // The least reference value of the velocity pressure FReferenzwertStaudruck, kN/m²: in the Swiss
    // Alpine transition zone (wind zone ordinal 4), where the value is the site's, 1.1; else the
    // field's limit 0.9. The loads page and the project-file reader both keep the value at it.
    double MinReferenzwertStaudruck() const;
    // A reference value of the velocity pressure below the Alpine transition zone's least value is
    // raised to it (the unset 0 stays, which no design passes).
    void CorrectValues(TRangeCorrection& aCorrection, const TISBelastung& aDefaults);
    static const TFieldCaptions& FieldCaptions();
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;

    engineering::TLasteingabe FLasteingabe = engineering::lePLZ; // how snow and wind are entered
    QString FPlz;                                                // postcode of the site
    QString FOrt;                                                // place of the site
    QString FBundesland;                                         // region of the site
    double FEigengewicht = 0;                                    // dead load of the roof covering
    double FWindlast = 0;                                        // wind load entered directly
    engineering::TWindlastZone FWindlastzone = engineering::TWindlastZone::wlz1;
    double FSchneelastBoden = 0; // ground snow load entered directly
    engineering::TSchneelastZone FSchneelastzone = engineering::TSchneelastZone::slz1;
    double FSonderSchneelast = 0;               // special ground snow load from the German table
    bool FAussergewoehnlicheSchneelast = false; // exceptional snow load (German: North German lowlands)
    bool FSchneefanggitter = false;             // snow guard or parapet present
    double FHoeheUeberNN = 0;                   // altitude above sea level
    double FSchneelastBeiwert = 0;              // factor C_esl of the exceptional snow load
    engineering::TGelaendekategorie FGelaendekategorie = engineering::TGelaendekategorie::gk1;
    engineering::TUmgebung FUmgebung = engineering::TUmgebung::umg1;   // topography
    double FAussergewoehnlicheSchneelastBoden = 0;                     // exceptional ground snow load
    double FAbstandKueste = 0;                                         // distance from the coast
    double FWindgeschwindigkeit = 0;                                   // basic wind velocity
    double FReferenzwertStaudruck = 0;                                 // reference velocity pressure
    double FExponierteLage = 0;                                        // height of an exposed location
    engineering::TKorrektur FKorrektur = engineering::TKorrektur::kt1; // altitude correction step
    engineering::TWindExposition FWindexposition = engineering::TWindExposition::we1;
    double FAbstandStadtrand = 0;                    // distance inside the town
    double FAussergewoehnlicheSchneelastBeiwert = 0; // exceptional snow load entered as a factor
    double FMinSeehoehe = 0;                         // lowest altitude of the chosen place
    double FMaxSeehoehe = 0;                         // highest altitude of the chosen place
    double FBezugshoehe_h_0 = 0;                     // reference height h_0 of the site
};

} // namespace model
