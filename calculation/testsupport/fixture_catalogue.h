// Test helper: a small catalogue built in code, with round values for hand calculations.
#pragma once

#include "calculation/catalogue.h"
#include "engineering/timber/common_base_screw_types.h"
#include "engineering/timber/design_types.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace model {
class TTimber;
class TScrew;
class TScrewArticle;
class TNail;
class TNailArticle;
enum class TNailThreadType : std::uint8_t;
} // namespace model

namespace calculation::testing {

// Holds its own lists. The constructor fills the entries named below; a test adds more with the add
// operations and sets their values with the records' setters, in catalogue units (lengths mm,
// f_ax,k and f_head,k N/mm², f_tens,k kN, M_y,k N·m). Articles are listed in the order they were added.
//
// Timber (EN 338:2016, EN 14080:2013): "C24" (rho_k 350) and "GL24h" (rho_k 385).
// Screws, each suitable for every module, with d 8, d_1 5, f_ax,k 12, f_head,k 10, f_tens,k 20,
// M_y,k 20:
// - partThread: line D, countersunk head d_h 15, partial thread; articles 160 (thread 95) and 200
//   (thread 100);
// - fullThread: line E, cylinder head d_h 10 and 6 long, full thread, withdrawal under the head
//   allowed; articles 200 and 240 (thread = length - 6).
// Nail ringNail: ring shank, round head, d 6, d_h 13, f_ax,k 2, f_head,k 6, M_y,k 19, service
// class 2, suitable for both nail modules; articles 120 (thread 80) and 160 (thread 105).
class FixtureCatalogue
{
public:
    FixtureCatalogue();
    ~FixtureCatalogue();
    FixtureCatalogue(const FixtureCatalogue&) = delete;
    FixtureCatalogue& operator=(const FixtureCatalogue&) = delete;

    Catalogue catalogue() const;

    model::TTimber& addTimber(const QString& aFestigkeitsklasse, engineering::TTCM aTCM, double aRho_k);
    // A screw type with no values but its name and line.
    model::TScrew& addScrew(const QString& aName, engineering::TScrewType aLine);
    model::TScrewArticle& addArticle(const model::TScrew& aScrew, double aLength, double aThreadTip);
    // A double-thread screw "FX DT" of line E with the head, the values of the two screws above and a
    // head 6 long, withdrawal under the head allowed, suitable for every module; article 240 with
    // threads of 100 at the tip and 60 below the head.
    model::TScrew& addDoubleThread(engineering::TFastenerHeadType aHead);
    model::TNail& addNail(const QString& aName);
    // A nail type of thread aThread and diameter d suitable for the general connection: d_h 2.2 d,
    // f_ax,k 2, f_head,k 6, M_y,k 10, service class 2; one article 160 long (thread 100).
    model::TNail& addConnectionNail(const QString& aName, model::TNailThreadType aThread, double d);
    model::TNailArticle& addArticle(const model::TNail& aNail, double aLength, double aThreadTip);

    model::TTimber* c24 = nullptr;
    model::TTimber* gl24h = nullptr;
    model::TScrew* partThread = nullptr;
    model::TScrew* fullThread = nullptr;
    model::TNail* ringNail = nullptr;

private:
    struct Lists;
    std::unique_ptr<Lists> FLists;
};

} // namespace calculation::testing
