// The checks of an insulation screw before its verifications, shared by the on-rafter and the facade
// calculations: the members against the product rules, the lengths of the screw in the counter batten
// and in the member below, penetration depths, the tip inside the member and the edge distances.
#pragma once

#include "calculation/catalogue_adapter.h"

#include <cstdint>

namespace model {
class TMessageList;
}

namespace calculation {

// The build-up a screw crosses, mm: the counter batten on top, the layers between (insulation and
// boarding), and the member it is anchored in (a rafter, a post).
struct ScrewBuildUp
{
    double h_Kl = 0;
    double b_Kl = 0;
    double t_between = 0;
    double h_member = 0;
    double a_E90_Kl = 0; // the edge distances the counter batten and the member offer
    double a_E90_member = 0;
};

// The message numbers of one role (shear or suction screw) of one module.
struct ScrewCheckMessages
{
    std::int32_t pilotHole; // a hint
    std::int32_t memberHoehe;
    std::int32_t konterlatteHoehe;
    std::int32_t konterlatteBreite;
    std::int32_t einbindetiefeKonterlatte;
    std::int32_t einbindetiefeMember;
    std::int32_t zuLang;
    std::int32_t memberBreite;
};

// Lengths of the screw inside the counter batten and inside the member, and their effective thread
// lengths, mm.
struct ScrewLengths
{
    double l_ad_Kl = 0;
    double l_ef_Kl = 0;
    double l_ad_member = 0;
    double l_ef_member = 0;
};

// Effective thread lengths from the lengths the screw has in the counter batten and in the member, by
// thread and, for double threads, by head: a double thread whose head does not let the upper thread
// work has neither.
void EffectiveThreadLengths(const ScrewValues& aScrew, const ScrewArticleValues& aArticle,
                            ScrewLengths& aLengths);

// The checks of a screw at the angle (degrees, between axis and member surface): clears the list, then
// adds the messages of the role: pilot hole (hint), member and counter batten too thin or too narrow,
// penetration depths below max(rule, 40), the tip less than 5 mm inside the member, edge distances
// below 3d. Returns the lengths.
ScrewLengths CheckScrew(model::TMessageList& aMessages, const ScrewValues& aScrew,
                        const ScrewArticleValues& aArticle, const ScrewBuildUp& aBuildUp, double aAngle,
                        const ScrewCheckMessages& aRole);

} // namespace calculation
