// The checks of an insulation screw before its verifications.
#include "calculation/screw_checks.h"

#include "calculation/fastener_chain.h"
#include "calculation/skarvel_calculation.h"
#include "model/message_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calculation {

using namespace engineering;
using model::TMessageType;

// Fills only the effective thread lengths of l from its lengths l_ad_Kl and l_ad_member, so the
// caller must set those first, as CheckScrew does just before calling it.
void EffectiveThreadLengths(const ScrewValues& s, const ScrewArticleValues& a, ScrewLengths& l)
{
    const double maxThread = TSkarvelCalculation::GetMaxEffectiveThreadLength();
    switch (s.thread) {
    case TScrewThreadType::Full:
        // Full thread: the head length comes off the batten side and the tip length off the member
        // side, which is also capped at the largest effective thread length. Example: l_ad_member
        // 150, l_tip 10 and cap 100 give 100.
        l.l_ef_Kl = l.l_ad_Kl - s.l_head;
        l.l_ef_member = std::min(l.l_ad_member - s.l_tip, maxThread);
        return;
    case TScrewThreadType::Part:
        // A partial thread has no thread in the batten; the member side is also bounded by the
        // article's tip thread length.
        l.l_ef_Kl = 0;
        l.l_ef_member = std::min({l.l_ad_member - s.l_tip, maxThread, a.threadTip});
        return;
    case TScrewThreadType::Double:
        // Double thread: the batten side is bounded by the article's head thread length, from the
        // whole batten length for a wafer head and from the length less l_head for a cylinder
        // head.
        if (s.head == TFastenerHeadType::Wafer) {
            l.l_ef_Kl = std::min(l.l_ad_Kl, a.threadHead);
        } else if (s.head == TFastenerHeadType::Cylinder) {
            l.l_ef_Kl = std::min(l.l_ad_Kl - s.l_head, a.threadHead);
        } else {
            // No head that lets the upper thread work: neither thread counts.
            l.l_ef_Kl = 0;
            l.l_ef_member = 0;
            return;
        }
        l.l_ef_member = std::min({l.l_ad_member - s.l_tip, a.threadTip, maxThread});
        return;
    }
    // Reached only for a thread value outside the three cases; then neither thread counts.
    l.l_ef_Kl = 0;
    l.l_ef_member = 0;
}

ScrewLengths CheckScrew(model::TMessageList& m, const ScrewValues& s, const ScrewArticleValues& a,
                        const ScrewBuildUp& b, double aAngle, const ScrewCheckMessages& role)
{
    using Rules = TSkarvelCalculation;
    // Cleared first, so the list holds only the messages of this call; the lengths are returned
    // even when errors were added.
    m.Clear();
    // Thicknesses across the build-up become lengths along the inclined axis by dividing by this
    // sine, e.g. 60° gives 0.866.
    const double sinAngle = std::sin(aAngle * std::numbers::pi / 180.0);

    if (Rules::IsPilotHoleRequired(s, a))
        m.NewMessage(role.pilotHole, TMessageType::Hint);
    const double t_min = Rules::GetMinTimberThickness(s);
    if (b.h_member < t_min)
        m.NewMessage(role.memberHoehe, TMessageType::Error);
    // The batten must meet both the member minimum and its own height minimum, whichever is
    // larger.
    if (b.h_Kl < std::max(t_min, Rules::GetMinCounterBattenHeight(s)))
        m.NewMessage(role.konterlatteHoehe, TMessageType::Error);
    if (b.b_Kl < Rules::GetMinCounterBattenWidth(s))
        m.NewMessage(role.konterlatteBreite, TMessageType::Error);

    ScrewLengths l;
    // Example: h_Kl 60 at 60° gives 60 / 0.866 = 69.3 mm in the batten.
    l.l_ad_Kl = b.h_Kl / sinAngle;
    // The member keeps what is left of the article length after batten and layers between.
    // Example: length 300, h_Kl 60, t_between 140 at 60° gives 300 - 200 / 0.866 = 69.1.
    l.l_ad_member = a.length - (b.h_Kl + b.t_between) / sinAngle;
    EffectiveThreadLengths(s, a, l);

    // Example: an approved-line screw with d 8 at 90° has a rule value of 32, so 40 governs.
    const double penetration =
        std::max(Rules::GetMinPenetrationDepth(s, aAngle), Rules::GetMinPenetrationDepthAbs());
    if (l.l_ad_Kl < penetration)
        m.NewMessage(role.einbindetiefeKonterlatte, TMessageType::Error);
    if (l.l_ad_member < penetration)
        m.NewMessage(role.einbindetiefeMember, TMessageType::Error);
    // The tip stays 5 mm inside the member.
    if ((b.h_member - 5) / sinAngle < l.l_ad_member)
        m.NewMessage(role.zuLang, TMessageType::Error);

    // The screws sit on the centre lines; each needs 3d to the edges.
    if (LessThan(b.a_E90_Kl, 3 * s.d))
        m.NewMessage(role.konterlatteBreite, TMessageType::Error);
    if (LessThan(b.a_E90_member, 3 * s.d))
        m.NewMessage(role.memberBreite, TMessageType::Error);
    return l;
}

} // namespace calculation
