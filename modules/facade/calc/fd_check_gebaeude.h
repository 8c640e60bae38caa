// The plausibility check of a facade building: can a roof of these dimensions stand on its walls?
#pragma once

namespace model {
class TFDGebaeude;
}

namespace modules::facade {

// Which rules a building fails; a hip roof may fail both.
struct TFDGebaeudeCheck
{
    // The two hip faces, each reaching in from a short wall, meet before the ridge could start.
    bool WalmflaechenUeberlappen = false;
    // The eaves would lie below the ground: the ridge is too low for the width and the pitch.
    bool TraufeUnterGelaende = false;

    bool Plausible() const { return !WalmflaechenUeberlappen && !TraufeUnterGelaende; }
};

// With L, B, H the length, width and ridge height (m), a the eaves pitch and b the hip pitch
// (degrees):
// - the eaves height h = H - B tan a (mono-pitch roof), H - (B/2) tan a (gable and hip roof), 0 (flat
//   roof) must not be negative;
// - on a hip roof each hip reaches (B/2) tan a / tan b into the length, which must not exceed L/2.
//   A hip pitch without a positive tangent (0°, which a project file admits) fails this rule
//   rather than dividing by zero.
// A value that is not a number fails the rule it enters.
TFDGebaeudeCheck CheckGebaeude(const model::TFDGebaeude& aGebaeude);

} // namespace modules::facade
