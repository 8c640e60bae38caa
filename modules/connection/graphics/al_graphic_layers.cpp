// The general connection drawing's layers driven by the result and the loads: the fasteners in rows
// and columns on the side plates, the dimensions of the inputs and of the fastener spacings, and the
// load arrows through the fastener groups.
#include "modules/connection/graphics/al_graphic_base.h"

#include "core/objectstore/store_locale.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/control_tags.h"
#include "modules/connection/calc/al_plates.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::connection {

using cad::TPoint3D;

namespace {

// Straight and inclined fasteners are laid out; crossed ones are not drawn.
bool ALLayersDrawn(const model::TALCommonPosition& aPosition)
{
    return aPosition.Fastener().FAnordnung == engineering::saGerade ||
           aPosition.Fastener().FAnordnung == engineering::saGeneigt;
}

// Whole millimetres, the unscaled value.
QString ALLayersMm(double aValue)
{
    return QString::asprintf("%.0f", aValue);
}

// A load in kN with its sign and two decimals, in the program's number format.
QString ALLayersKn(double aValue)
{
    return objectstore::StoreLocale().toString(aValue, 'f', 2);
}

} // namespace

void TALGraphicBase::AddFasteners(const model::TALCommonPosition& aPosition, const TALFastenerField& aField)
{
    BeginGroup(FastenerGroupName(), false);
    FplFastenersLeft.Clear();
    FplFastenersRight.Clear();
    if (aField.Spacings == nullptr || !ALLayersDrawn(aPosition))
        return;
    const bool inclined = aPosition.Fastener().FAnordnung == engineering::saGeneigt;
    if (inclined && !InclinationDrawn(aPosition.Fastener().FWinkel))
        return;
    const model::al::TALAbstaende& a = *aField.Spacings;
    const double s = Scale();
    const double t = aPosition.Seitenlaschen().FHoehe * s;
    const double b = aPosition.Seitenlaschen().FBreite * s;
    const bool horizontal = ALHorizontal(aPosition.Seitenlaschen());
    const double w = aPosition.Fastener().FWinkel * std::numbers::pi / 180;
    // A straight head stands half a millimetre off the face where the face is seen at an angle.
    const double lift = !inclined && FGraphicView != gv2DVorn ? 0.5 * s : 0;
    const auto& L = FplSeitenlaschenLinks;
    const auto& R = FplSeitenlaschenRechts;

    const auto place = [&](cad::TPoint3DList& aList, const TPoint3D& aHead, const TPoint3D& aDirection) {
        AddFastener(aPosition, aHead, aDirection);
        // An inclined fastener's point is where its axis meets the plate's inner face.
        aList.Add(inclined ? aHead + aDirection * (t / std::sin(w)) : aHead);
    };
    const auto plate = [&](cad::TPoint3DList& aList, bool aRight) {
        // The outer face of the plate, the direction into the beam.
        const double y = aRight ? R[3].y + lift : L[0].y - lift;
        const double side = aRight ? -1 : 1;
        if (horizontal) {
            const TPoint3D direction =
                inclined ? TPoint3D{-std::cos(w), side * std::sin(w), 0} : TPoint3D{0, side, 0};
            for (int i = 0; i < aField.N0; ++i)
                for (int j = 0; j < aField.N90; ++j) {
                    const double x = inclined ? L[1].x - a.Montagemass_mr * s - i * a.Abstand_a_S0Sl * s
                                              : L[0].x + a.Abstand_a_E0Sll * s + i * a.Abstand_a_S0Sl * s;
                    const double z = b / 2 - a.Abstand_a_E90Slo * s - j * a.Abstand_a_S90Sl * s;
                    place(aList, {x, y, z}, direction);
                }
            return;
        }
        const TPoint3D direction =
            inclined ? TPoint3D{0, side * std::sin(w), std::cos(w)} : TPoint3D{0, side, 0};
        for (int i = 0; i < aField.N90; ++i)
            for (int j = 0; j < aField.N0; ++j) {
                const double x = L[0].x + a.Abstand_a_E90Sll * s + i * a.Abstand_a_S90Sl * s;
                const double z = inclined ? L[4].z + a.Montagemass_mu * s + j * a.Abstand_a_S0Sl * s
                                          : L[0].z - a.Abstand_a_E0Slo * s - j * a.Abstand_a_S0Sl * s;
                place(aList, {x, y, z}, direction);
            }
    };
    plate(FplFastenersLeft, false);
    if (ALTwoPlates(aPosition.Seitenlaschen()))
        plate(FplFastenersRight, true);
}

void TALGraphicBase::AddDimensions(const model::TALCommonPosition& aPosition, const TALFastenerField& aField)
{
    GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
    if (FGraphicInput == giBauteile)
        AddMemberDimensions(aPosition);
    else if (FGraphicInput == giSchrauben && aField.Spacings != nullptr && ALLayersDrawn(aPosition))
        AddSpacingDimensions(aPosition, aField);
}

void TALGraphicBase::AddMemberDimensions(const model::TALCommonPosition& aPosition)
{
    using namespace model::al;
    const auto& T = FplTraeger;
    const auto& L = FplSeitenlaschenLinks;
    const auto& R = FplSeitenlaschenRechts;
    const model::TALCommonTraeger& tr = aPosition.Traeger();
    const model::TALCommonSeitenlaschen& sl = aPosition.Seitenlaschen();
    const bool v3D = FGraphicView == gv3D;
    const bool front = FGraphicView == gv2DVorn;
    const bool side = FGraphicView == gv2DSeite;
    const bool two = ALTwoPlates(aPosition.Seitenlaschen());
    const auto dimension = [this](int aId, const TPoint3D& aFrom, const TPoint3D& aTo, const TPoint3D& aSide,
                                  double aValue, int aAttachment, double aLevel) {
        AddDimensionConstruction(aId, aFrom, aTo, aSide, ALLayersMm(aValue), aAttachment, aLevel, 0, 1, true);
    };

    if (v3D || front)
        dimension(tagTraegerHoehe, T[0], T[3], cPlusZ, tr.FHoehe, 8, v3D ? L[0].z : 0);
    if (v3D || side) {
        dimension(tagTraegerBreite, T[3], T[2], cPlusZ, tr.FBreite, 8, L[0].z);
        // In 3D beside the back plate's outer face where there is one: the view looks on from the front
        // left, so the back plate shows to the right of the beam's middle and would stand behind the
        // values there.
        const double y = v3D && two ? R[3].y : 0;
        dimension(tagTraegerAbstandOben, {T[1].x, y, T[1].z}, {0, y, 0}, cPlusX, tr.FAbstandOben, 4, L[1].x);
        dimension(tagTraegerAbstandUnten, {T[5].x, y, T[5].z}, {0, y, 0}, cPlusX, tr.FAbstandUnten, 4,
                  L[5].x);
    } else {
        // Beyond the right plate when there is one, else just beyond the beam's face.
        dimension(tagTraegerAbstandOben, T[3], {T[3].x, 0, 0}, cPlusY, tr.FAbstandOben, 4,
                  two ? R[2].y : T[3].y);
        dimension(tagTraegerAbstandUnten, T[7], {T[7].x, 0, 0}, cPlusY, tr.FAbstandUnten, 4,
                  two ? R[6].y : T[7].y);
    }

    if (ALHorizontal(aPosition.Seitenlaschen())) {
        if (!side) {
            dimension(tagSeitenlaschenHoehe, L[0], L[3], cPlusZ, sl.FHoehe, 8, 0);
            dimension(tagSeitenlaschenBreite, L[0], L[4], cMinusY, sl.FBreite, 6, 0);
        } else {
            dimension(tagSeitenlaschenBreite, L[0], L[4], cMinusX, sl.FBreite, 6, 0);
        }
        if (!front) {
            dimension(tagSeitenlaschenAbstandLinks, L[4], {0, L[4].y, 0}, cMinusZ, sl.FAbstandLinks, 2,
                      L[4].z);
            dimension(tagSeitenlaschenAbstandRechts, L[5], {0, L[5].y, 0}, cMinusZ, sl.FAbstandRechts, 2,
                      L[5].z);
        }
        return;
    }
    if (!side)
        dimension(tagSeitenlaschenHoehe, L[5], L[6], cMinusZ, sl.FHoehe, 2, 0);
    if (!front)
        dimension(tagSeitenlaschenBreite, L[4], L[5], cMinusZ, sl.FBreite, 2, 0);
    const TPoint3D away = front ? cMinusY : cMinusX;
    dimension(tagSeitenlaschenAbstandOben, L[0], {0, L[0].y, 0}, away, sl.FAbstandOben, 6, 0);
    dimension(tagSeitenlaschenAbstandUnten, L[4], {0, L[4].y, 0}, away, sl.FAbstandUnten, 6, 0);
}

void TALGraphicBase::AddSpacingDimensions(const model::TALCommonPosition& aPosition,
                                          const TALFastenerField& aField)
{
    const model::al::TALAbstaende& a = *aField.Spacings;
    const auto& L = FplSeitenlaschenLinks;
    const double s = Scale();
    const bool front = FGraphicView == gv2DVorn;
    const bool v3D = FGraphicView == gv3D;
    const bool inclined = aPosition.Fastener().FAnordnung == engineering::saGeneigt;
    // Rows along z: in the front view set off along -y; in 3D along -x from the plate's left end, with
    // their values to the left of the line: the view looks on from the front left, so the back plate
    // and the beam show to the right of the front plate and would stand behind the values at its right
    // end; in the side view along +x.
    const TPoint3D upperEnd = v3D ? L[0] : L[1], lowerEnd = v3D ? L[4] : L[5];
    const auto alongZ = [&](int aId, const TPoint3D& aFrom, const TPoint3D& aTo, double aValue, int aCount) {
        AddDimensionConstruction(aId, aFrom, aTo,
                                 front ? cMinusY
                                 : v3D ? cMinusX
                                       : cPlusX,
                                 ALLayersMm(aValue), front || v3D ? 6 : 4, 0, 0, aCount, true);
    };
    // Rows along x: not in the front view, which looks along x.
    const auto alongX = [&](int aId, const TPoint3D& aFrom, const TPoint3D& aTo, double aValue,
                            int aAttachment, int aCount) {
        if (!front)
            AddDimensionConstruction(aId, aFrom, aTo, cMinusZ, ALLayersMm(aValue), aAttachment, 0, 0, aCount,
                                     true);
    };
    const auto dz = [s](double aValue) { return TPoint3D{0, 0, aValue * s}; };
    const auto dx = [s](double aValue) { return TPoint3D{aValue * s, 0, 0}; };

    if (ALHorizontal(aPosition.Seitenlaschen())) {
        alongZ(507, upperEnd, upperEnd - dz(a.Abstand_a_E90Slo), a.Abstand_a_E90Slo, 1);
        if (aField.N90 >= 2)
            alongZ(508, upperEnd - dz(a.Abstand_a_E90Slo), lowerEnd + dz(a.Abstand_a_E90Slu),
                   a.Abstand_a_S90Sl, aField.N90 - 1);
        alongZ(510, lowerEnd, lowerEnd + dz(a.Abstand_a_E90Slu), a.Abstand_a_E90Slu, 1);
        // Inclined fasteners are set out by their installation dimensions from the plate's ends.
        const double left = inclined ? a.Montagemass_ml : a.Abstand_a_E0Sll;
        const double right = inclined ? a.Montagemass_mr : a.Abstand_a_E0Slr;
        alongX(501, L[4], L[4] + dx(left), left, 3, 1);
        if (aField.N0 >= 2)
            alongX(503, L[4] + dx(left), L[5] - dx(right), a.Abstand_a_S0Sl, 2, aField.N0 - 1);
        alongX(504, L[5], L[5] - dx(right), right, 1, 1);
        return;
    }
    alongX(506, L[4], L[4] + dx(a.Abstand_a_E90Sll), a.Abstand_a_E90Sll, 3, 1);
    if (aField.N90 >= 2)
        alongX(508, L[4] + dx(a.Abstand_a_E90Sll), L[5] - dx(a.Abstand_a_E90Slr), a.Abstand_a_S90Sl, 2,
               aField.N90 - 1);
    alongX(509, L[5], L[5] - dx(a.Abstand_a_E90Slr), a.Abstand_a_E90Slr, 1, 1);
    const double upper = inclined ? a.Montagemass_mo : a.Abstand_a_E0Slo;
    const double lower = inclined ? a.Montagemass_mu : a.Abstand_a_E0Slu;
    alongZ(502, upperEnd, upperEnd - dz(upper), upper, 1);
    if (aField.N0 >= 2)
        alongZ(503, upperEnd - dz(upper), lowerEnd + dz(lower), a.Abstand_a_S0Sl, aField.N0 - 1);
    alongZ(505, lowerEnd, lowerEnd + dz(lower), lower, 1);
}

void TALGraphicBase::AddLoads(const model::TALCommonPosition& aPosition)
{
    using namespace model::al;
    if (FGraphicInput != giBelastung)
        return;
    const auto& T = FplTraeger;
    const auto& L = FplSeitenlaschenLinks;
    const auto& R = FplSeitenlaschenRechts;
    const double s = Scale();
    const TPoint3D cL = FplFastenersLeft.GetCenter();
    const TPoint3D cR = FplFastenersRight.GetCenter();
    const bool two = ALTwoPlates(aPosition.Seitenlaschen());
    const bool horizontal = ALHorizontal(aPosition.Seitenlaschen());
    const bool drawn = ALLayersDrawn(aPosition);
    const bool v3D = FGraphicView == gv3D;
    const model::TALCommonBelastung& last = aPosition.Belastung();

    if (drawn) {
        AddConstruction(QStringLiteral("Axes Left"), 0, true);
        for (const TPoint3D& direction : {cPlusX, cPlusY, cPlusZ})
            AddAxisLine({cL.x, T[0].y, cL.z}, direction);
        if (two) {
            AddConstruction(QStringLiteral("Axes Right"), 0, true);
            for (const TPoint3D& direction : {cPlusX, cPlusY, cPlusZ})
                AddAxisLine({cR.x, T[3].y, cR.z}, direction);
        }
    }

    // One load: its arrow and label on the left plate, then on the right one when aRight is given.
    struct Side
    {
        TPoint3D arrow, direction, label;
    };
    const auto load = [&](const char* aName, int aId, double aValue, bool aVariable, int aAttachment,
                          const Side& aLeft, const Side* aRight) {
        AddConstruction(QString::fromLatin1(aName), aId, true);
        const int color = aVariable ? cColorGrey : cColorBlack;
        for (const Side* side : {&aLeft, aRight}) {
            if (side == nullptr)
                continue;
            AddLoadArrow(color, side->arrow, side->direction, 1.0);
            AddLabel(color, side->arrow + side->label, ALLayersKn(aValue), aAttachment);
        }
    };

    if ((v3D || FGraphicView == gv2DSeite) && horizontal && drawn) {
        const double xL = std::max(L[1].x, T[1].x) + 25 * s;
        const double xR = std::max(R[1].x, T[1].x) + 25 * s;
        for (const bool variable : {false, true}) {
            const double up = variable ? -20 * s : 20 * s;
            const Side left{{xL, T[0].y, cL.z + up}, cPlusX, {35 * s, 0, up}};
            const Side right{{xR, T[3].y, cR.z + up}, cPlusX, {35 * s, 0, up}};
            load(variable ? "Veraenderliche Last X" : "Staendige Last X",
                 variable ? tagVeraenderlicheLastX : tagStaendigeLastX,
                 variable ? last.FVeraenderlicheLastX : last.FStaendigeLastX, variable, variable ? 2 : 8,
                 left, two ? &right : nullptr);
        }
    }
    if (v3D || FGraphicView == gv2DVorn) {
        // In 3D the back plate's arrow points away behind the members: its value would stand alone on
        // the front plate, so only the front plate's load is drawn there.
        const bool back = two && !v3D;
        for (const bool variable : {false, true}) {
            const double up = variable ? -20 * s : 20 * s;
            const Side left{{cL.x, L[0].y - 25 * s, cL.z + up}, cMinusY, {0, -35 * s, up}};
            const Side right{{cR.x, R[3].y + 25 * s, cR.z + up}, cPlusY, {0, 35 * s, up}};
            load(variable ? "Veraenderliche Last Y" : "Staendige Last Y",
                 variable ? tagVeraenderlicheLastY : tagStaendigeLastY,
                 variable ? last.FVeraenderlicheLastY : last.FStaendigeLastY, variable, variable ? 2 : 8,
                 left, back ? &right : nullptr);
        }
    }
    if ((v3D || FGraphicView == gv2DSeite) && !horizontal && drawn) {
        const double zL = std::min(L[4].z, T[4].z) - 25 * s;
        const double zR = std::min(R[4].z, T[4].z) - 25 * s;
        for (const bool variable : {false, true}) {
            const double across = variable ? 20 * s : -20 * s;
            const Side left{{cL.x + across, T[0].y, zL}, cMinusZ, {across, 0, -35 * s}};
            const Side right{{cR.x + across, T[3].y, zR}, cMinusZ, {across, 0, -35 * s}};
            load(variable ? "Veraenderliche Last Z" : "Staendige Last Z",
                 variable ? tagVeraenderlicheLastZ : tagStaendigeLastZ,
                 variable ? last.FVeraenderlicheLastZ : last.FStaendigeLastZ, variable, variable ? 4 : 6,
                 left, two ? &right : nullptr);
        }
    }
}

} // namespace modules::connection
