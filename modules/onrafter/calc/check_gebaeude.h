// The plausibility test of an on-rafter building: can a roof of these dimensions be built?
#pragma once

namespace model {
class TADCommonGebaeude;
}

namespace modules::onrafter {

// Which rules a building fails; a hip roof may fail both.
struct TGebaeudeCheck
{
    // The hip faces, run in from both hip eaves, meet before the ridge could start.
    bool WalmflaechenUeberlappen = false;
    // The eaves would lie below the ground: the ridge is too low for width, overhang and pitch.
    bool TraufeUnterGelaende = false;

    bool Plausible() const { return !WalmflaechenUeberlappen && !TraufeUnterGelaende; }
};

// With L, B, H the length, width and ridge height, ue, ug the eaves and gable/hip overhangs, a the
// eaves pitch and h the hip pitch:
// - the height left at the eaves, r = H - (B + 2 ue) tan a on a mono-pitch roof and
//   H - (B/2 + ue) tan a on a gable or hip roof, must not be negative (a flat roof has r = 0);
// - on a hip roof the plan run of a hip face, (B/2 + ue) tan a / tan h, must fit into half the
//   roof's length, (L + 2 ug) / 2. A hip pitch without a positive finite tangent (0°, which a
//   project file admits) fails this rule rather than dividing by zero.
// A value that is not a number fails the rule it enters.
TGebaeudeCheck CheckGebaeude(const model::TADCommonGebaeude& aGebaeude);

} // namespace modules::onrafter
