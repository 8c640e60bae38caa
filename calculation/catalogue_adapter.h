// The one place where catalogue records become inputs of the timber design library: plain values in
// the library's units, and the fastener side of its verification records filled from them.
#pragma once

#include "engineering/timber/common_base_screw_types.h"
#include "engineering/timber/design_types.h"
#include "engineering/timber/fastener_kind.h"
#include "model/catalogue/catalogue_fields.h"

#include <QString>

#include <optional>

namespace model {
class TScrew;
class TScrewArticle;
class TNail;
class TNailArticle;
class TTimber;
} // namespace model

namespace engineering {
struct TNachweisHerausziehen;
struct TNachweisKopfdurchzug;
struct TNachweisZugfestigkeit;
struct TNachweisAusknicken;
struct TParameterGewinde_F_axalphaRd;
struct TParameterKopfdurchzug_F_axalphaRd;
struct TParameterAusknicken_F_kiRd;
struct TParameterZugtragfaehigkeit_F_tRd;
struct TParameterAbscheren_F_vRd;
struct TNachweisKopfdurchzugAufdach;
struct TNachweisHerausziehenKlAufdach;
struct TNachweisHerausziehenSparrenAufdach;
struct TNachweisZugfestigkeitAufdach;
struct TNachweisKopfdurchzugFassade;
struct TNachweisHerausziehenKlFassade;
struct TNachweisHerausziehenUkFassade;
struct TNachweisZugfestigkeitFassade;
} // namespace engineering

namespace calculation {

struct Catalogue;

// A screw type. Lengths and diameters in mm, strengths in N/mm², forces in kN, moments in N·mm.
struct ScrewValues
{
    engineering::TScrewType line = engineering::TScrewType::None;
    engineering::TScrewThreadType thread = engineering::TScrewThreadType::Full;
    engineering::TFastenerHeadType head = engineering::TFastenerHeadType::Countersunk;
    double d = 0;                // outer thread diameter, the nominal diameter
    double d_1 = 0;              // inner thread (core) diameter
    double d_h = 0;              // head diameter
    double l_tip = 0;            // length of the tip
    double l_head = 0;           // length of the head
    double f_axk = 0;            // withdrawal parameter, belongs to rho_a
    double f_headk = 0;          // head pull-through parameter, belongs to rho_a
    double rho_a = 0;            // density (kg/m³) the two parameters belong to
    double f_tensk = 0;          // tensile capacity of one screw
    double M_yRk = 0;            // yield moment
    bool withdrawalHead = false; // the thread below the head may count against withdrawal
};

// A deliverable length of a screw type, mm.
struct ScrewArticleValues
{
    double length = 0;
    double threadTip = 0;  // thread length at the tip
    double threadHead = 0; // thread length below the head (double threads)
    bool onRequest = false;
};

// A nail type. Lengths and diameters in mm, strengths in N/mm², moments in N·mm. The nail
// parameters carry no density term.
struct NailValues
{
    model::TNailThreadType thread = model::TNailThreadType::Ring;
    engineering::TFastenerHeadType head = engineering::TFastenerHeadType::Round;
    double d = 0;   // thread diameter, the nominal diameter
    double d_h = 0; // head diameter
    double f_axk = 0;
    double f_headk = 0;
    double M_yRk = 0;
    engineering::TNKL serviceClass = engineering::nkl1; // the highest service class allowed
};

// A deliverable length of a nail type, mm.
struct NailArticleValues
{
    double length = 0;
    double threadTip = 0; // profiled length at the tip
    bool onRequest = false;
};

// A timber strength class: characteristic strengths and mean moduli in N/mm², density in kg/m³.
struct TimberValues
{
    engineering::TTCM tcm = engineering::tcmNH;
    double f_mk = 0;
    double f_t0k = 0;
    double f_t90k = 0;
    double f_c0k = 0;
    double f_c90k = 0;
    double f_vk = 0;
    double E_0mean = 0;
    double E_90mean = 0;
    double G_mean = 0;
    double rho_k = 0;
};

// Reads each record once. Catalogue units: lengths mm, f_ax,k and f_head,k N/mm² (screws for
// rho_a = 350 kg/m³), f_tens,k kN, M_y,k N·m. The fill operations set only the fastener's own fields
// of a record; geometry, member values, loads and factors stay the caller's.
class CatalogueAdapter
{
public:
    static ScrewValues screw(const model::TScrew& aScrew);
    static ScrewArticleValues article(const model::TScrewArticle& aArticle);
    static NailValues nail(const model::TNail& aNail);
    static NailArticleValues article(const model::TNailArticle& aArticle);
    static TimberValues timber(const model::TTimber& aTimber);
    // The strength class of that name in the catalogue; nothing when the catalogue lacks it.
    static std::optional<TimberValues> timber(const Catalogue& aCatalogue, const QString& aFestigkeitsklasse);
    // The kind of a nail by its thread, for the rules of EN 1995-1-1 that depend on it.
    static engineering::TFastenerKind fastenerKind(const NailValues& aNail);

    // First generation: d, f_ax,k, rho_a; d_h, f_head,k, rho_a; f_tens,k; d, d_1, f_y,k, f_tens,k, E_S.
    static void fill(engineering::TNachweisHerausziehen& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisKopfdurchzug& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisZugfestigkeit& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisAusknicken& aRecord, const ScrewValues& aScrew);

    // Second generation, the same values as reported values.
    static void fill(engineering::TParameterGewinde_F_axalphaRd& aParameter, const ScrewValues& aScrew);
    static void fill(engineering::TParameterKopfdurchzug_F_axalphaRd& aParameter, const ScrewValues& aScrew);
    static void fill(engineering::TParameterAusknicken_F_kiRd& aParameter, const ScrewValues& aScrew);
    // f_tens,k of the steel capacity.
    static void fill(engineering::TParameterZugtragfaehigkeit_F_tRd& aParameter, const ScrewValues& aScrew);
    // The kind of fastener, d and M_y,Rk of the lateral capacity.
    static void fill(engineering::TParameterAbscheren_F_vRd& aParameter, const ScrewValues& aScrew);
    static void fill(engineering::TParameterAbscheren_F_vRd& aParameter, const NailValues& aNail);

    // On-rafter spacing records.
    static void fill(engineering::TNachweisKopfdurchzugAufdach& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisKopfdurchzugAufdach& aRecord, const NailValues& aNail);
    static void fill(engineering::TNachweisHerausziehenKlAufdach& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisHerausziehenSparrenAufdach& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisHerausziehenSparrenAufdach& aRecord, const NailValues& aNail);
    static void fill(engineering::TNachweisZugfestigkeitAufdach& aRecord, const ScrewValues& aScrew);

    // Facade spacing records.
    static void fill(engineering::TNachweisKopfdurchzugFassade& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisHerausziehenKlFassade& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisHerausziehenUkFassade& aRecord, const ScrewValues& aScrew);
    static void fill(engineering::TNachweisZugfestigkeitFassade& aRecord, const ScrewValues& aScrew);
};

} // namespace calculation
