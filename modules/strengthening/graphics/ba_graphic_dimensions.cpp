// The beam strengthening drawing: the dimensions of the members and of the screw layout, and the
// load bands; each is a construction sorted by the tag of its editor or by its result id.
#include "modules/strengthening/graphics/ba_graphic.h"

#include "core/objectstore/store_locale.h"
#include "model/positions/control_tags.h"
#include "model/positions/strengthening/ba_position.h"

#include <QString>

namespace modules::strengthening {

using cad::TPoint3D;

namespace {

constexpr TPoint3D cPlusX{1, 0, 0};
constexpr TPoint3D cMinusX{-1, 0, 0};
constexpr TPoint3D cPlusY{0, 1, 0};
constexpr TPoint3D cPlusZ{0, 0, 1};
constexpr TPoint3D cMinusZ{0, 0, -1};

// Whole millimetres.
QString Mm(double aValue)
{
    return QString::asprintf("%.0f", aValue);
}

} // namespace

void TBAGraphic::DrawDimensions(const model::TBAPosition& aPosition)
{
    BeginGroup(QStringLiteral("Dimensions"), true);
    if (FGraphicInput == giBauteile) {
        DrawMemberDimensions(aPosition);
    } else if (FGraphicInput == giSchrauben) {
        // Without a result there is no layout to dimension.
        if (const model::ba::TBAResult* result = CurrentResult(aPosition))
            DrawScrewDimensions(aPosition, *result);
    }
}

void TBAGraphic::DrawMemberDimensions(const model::TBAPosition& aPosition)
{
    using namespace model::ba;
    const auto& B = FplBestandstraeger;
    const auto& V = FplVerstaerkungstraeger;
    const auto& AL = FplAuflagerLinks;
    const auto& AR = FplAuflagerRechts;
    const auto dimension = [this](int aId, const TPoint3D& aFrom, const TPoint3D& aTo,
                                  const TPoint3D& aDirection, int aAttachment, const QString& aText) {
        AddDimensionConstruction(aId, aFrom, aTo, aDirection, aText, aAttachment, 0, 0, 1, true);
    };
    const QString span = objectstore::FormatFixed(aPosition.Auflager().FStuetzweite, 2);
    const QString bB = Mm(aPosition.Bestandstraeger().FBreite);
    const QString bV = Mm(aPosition.Verstaerkungstraeger().FBreite);

    // The heights stand at the right end: beside the beams, or ahead of them in the side view.
    const TPoint3D heightSide = FGraphicView == gv2DSeite ? cPlusY : cMinusX;
    dimension(tagBestandstraegerHoehe, B[3], B[7], heightSide, 6, Mm(aPosition.Bestandstraeger().FHoehe));
    // The support block is level with the reinforcing beam.
    dimension(tagVerstaerkungstraegerHoehe, AR[3], AR[7], heightSide, 6,
              Mm(aPosition.Verstaerkungstraeger().FHoehe));

    const bool widths = FGraphicView != gv2DSeite;
    const bool spanShown = FGraphicView != gv2DVorn;
    switch (aPosition.Verstaerkungstraeger().FAnordnung) {
    case engineering::antOben:
        if (widths) {
            dimension(tagBestandstraegerBreite, AL[12], AL[13], cMinusZ, 2, bB);
            dimension(tagVerstaerkungstraegerBreite, V[3], V[2], cPlusZ, 8, bV);
        }
        // From support line to support line, under the bearing slabs.
        if (spanShown)
            dimension(tagStuetzweite, AL[12].Middle(AL[15]), AR[12].Middle(AR[15]), cMinusZ, 2, span);
        break;
    case engineering::antUnten:
        if (widths) {
            dimension(tagBestandstraegerBreite, B[3], B[2], cPlusZ, 8, bB);
            // On the reinforcing beam's own lower corners, so the width agrees with its text.
            dimension(tagVerstaerkungstraegerBreite, V[4], V[5], cMinusZ, 2, bV);
        }
        if (spanShown)
            dimension(tagStuetzweite, AL[4].Middle(AL[7]), AR[4].Middle(AR[7]), cMinusZ, 2, span);
        break;
    }
}

void TBAGraphic::DrawScrewDimensions(const model::TBAPosition& aPosition, const model::ba::TBAResult& aResult)
{
    const engineering::TAnordnung arrangement = aPosition.Verstaerkungstraeger().FAnordnung;
    if (arrangement != engineering::antOben && arrangement != engineering::antUnten)
        return;
    const bool oben = arrangement == engineering::antOben;
    const double u = Scale();
    const int r = aResult.AnzahlSchraubenreihen;
    const int nA = aResult.AnzahlSchraubenBereich[0];
    const int nM = aResult.AnzahlSchraubenBereich[1];
    const double e = aResult.Abstand_a_E90_VT;
    const double aMD = aResult.Montagemass_a_MD;
    const double sA = aResult.Abstand_a_S0[0];
    const double sM = aResult.Abstand_a_S0[1];
    const double s90 = aResult.Abstand_a_S90_VT;
    const auto& V = FplVerstaerkungstraeger;
    // On the screwed face: the dimensions stand above the upper face or below the lower one.
    const TPoint3D direction = oben ? cPlusZ : cMinusZ;
    const int attachment = oben ? 8 : 2;

    // The chain along a row of screws from each end of the reinforcing beam towards mid-span: to the
    // first screw, over the support region, over the middle region.
    if (FGraphicView != gv2DVorn) {
        struct End
        {
            TPoint3D at;
            double towards;
        };
        const End ends[2] = {{oben ? V[2].IncX(-e * u) : V[7].IncX(e * u), -1},
                             {oben ? V[1].IncX(-e * u) : V[4].IncX(e * u), 1}};
        const auto along = [u](const End& aEnd, double aDistance) {
            return aEnd.at.IncY(aEnd.towards * aDistance * u);
        };
        const double supportEnd = aMD + (nA - 1) * sA;
        for (const End& end : ends)
            AddDimensionConstruction(idMontagemass, end.at, along(end, aMD), direction, Mm(aMD), attachment,
                                     0, 0, 1, true);
        // A support region of one screw has no spacing to show.
        if (nA > 1)
            for (const End& end : ends)
                AddDimensionConstruction(idAbstandAuflagerbereich, along(end, aMD), along(end, supportEnd),
                                         direction, Mm(sA), attachment, 0, 0, nA - 1, true);
        if (nM > 0)
            for (const End& end : ends)
                AddDimensionConstruction(idAbstandMittelbereich, along(end, supportEnd),
                                         along(end, supportEnd + nM * sM), direction, Mm(sM), attachment, 0,
                                         0, nM, true);
    }

    // Across the beam, on the end corners of the reinforcing beam's screwed face: the edge distances
    // of the outer rows and the spacing of the rows.
    if (FGraphicView == gv2DVorn || (!oben && FGraphicView == gv3D)) {
        const TPoint3D first = oben ? V[3] : V[4];
        const TPoint3D last = oben ? V[2] : V[5];
        // In 3D the chain along the row starts at the same corner, one dimension line's offset below
        // it: these stand a text's height and some further off, so that neither their lines and
        // arrowheads nor their texts run into the chain's.
        const double beyond = FGraphicView == gv3D ? 30 * ScaleDim() : 0;
        AddDimensionConstruction(idRandabstand, first, first.IncX(e * u), direction, Mm(e), oben ? 9 : 3, 0,
                                 beyond, 1, true);
        AddDimensionConstruction(idRandabstand, last, last.IncX(-e * u), direction, Mm(e), oben ? 7 : 1, 0,
                                 beyond, 1, true);
        if (r > 1)
            AddDimensionConstruction(idAbstandReihen, first.IncX(e * u), last.IncX(-e * u), direction,
                                     Mm(s90), attachment, 0, beyond, r - 1, true);
    }
}

void TBAGraphic::DrawLoads(const model::TBAPosition& aPosition)
{
    BeginGroup(QStringLiteral("Loads"), true);
    if (FGraphicInput != giBelastung)
        return;
    const cad::TPoint3DList* face = nullptr;
    switch (aPosition.Verstaerkungstraeger().FAnordnung) {
    case engineering::antOben:
        face = &FplVerstaerkungstraeger;
        break;
    case engineering::antUnten:
        face = &FplBestandstraeger;
        break;
    }
    if (face == nullptr)
        return;
    const double u = Scale();
    const auto& c = *face;
    // The bands run from the end at y max to the end at y min, their arrows ending 25 above the face.
    // Each label stands over its own half of the beam, a quarter of the band's length from its end:
    // the two values stand apart as two numbers however the view turns or the picture enlarges them
    // (a fixed 300 apart, a report's picture set "5.00" and "0.00" a few pixels apart on one line).
    const auto band = [&](int aTag, const QString& aName, int aColor, double aX, double aLabelAt,
                          double aLoad) {
        AddConstruction(aName, aTag, true);
        const TPoint3D raise{aX, 0, 95 * u};
        const TPoint3D E = c[3].Middle(c[2]) + raise;
        const TPoint3D A = c[0].Middle(c[1]) + raise;
        AddHatchedEdge(aColor, E, A, cMinusZ);
        AddLabel(aColor, E + (A - E).Scale(aLabelAt) + TPoint3D{0, 0, 10 * u},
                 objectstore::FormatFixed(aLoad, 2), 8);
    };
    const model::TBABelastung& loads = aPosition.Belastung();
    band(model::ba::tagStaendigeLast, QStringLiteral("Staendige Last"), cColorBlack, -20 * u, 0.25,
         loads.FStaendigeLast);
    band(model::ba::tagVeraenderlicheLast, QStringLiteral("Veraenderliche Last"), cColorGrey, 20 * u, 0.75,
         loads.FVeraenderlicheLast);
}

} // namespace modules::strengthening
