// The beam strengthening drawing's dimensions by input, view and arrangement, their points and texts,
// and the load bands of the loads input.
#include "cad/entities/arrow.h"
#include "core/objectstore/store_locale.h"
#include "modules/strengthening/graphics/tests/ba_graphic_fixture.h"

#include <algorithm>
#include <string>

namespace modules::strengthening {
namespace {

using namespace testing;
using engineering::antOben;
using engineering::antUnten;

TEST_F(BAGraphicTest, EachInputAndViewShowsItsDimensions)
{
    struct Case
    {
        engineering::TAnordnung arrangement;
        TBAGraphicInput input;
        TBAGraphicView view;
        std::vector<int> ids;
    };
    // Both end placements of a dimension carry the same id.
    const std::vector<int> chain{601, 601, 602, 602, 603, 603};
    const std::vector<int> across{604, 604, 605};
    std::vector<int> chainAndAcross = chain;
    chainAndAcross.insert(chainAndAcross.end(), across.begin(), across.end());
    const Case cases[] = {
        {antOben, giBauteile, gv3D, {101, 202, 102, 203, 302}},
        {antOben, giBauteile, gv2DSeite, {101, 202, 302}},
        {antOben, giBauteile, gv2DVorn, {101, 202, 102, 203}},
        {antUnten, giBauteile, gv3D, {101, 202, 102, 203, 302}},
        {antUnten, giBauteile, gv2DSeite, {101, 202, 302}},
        {antUnten, giBauteile, gv2DVorn, {101, 202, 102, 203}},
        {antOben, giSchrauben, gv3D, chain},
        {antOben, giSchrauben, gv2DSeite, chain},
        {antOben, giSchrauben, gv2DVorn, across},
        {antUnten, giSchrauben, gv3D, chainAndAcross},
        {antUnten, giSchrauben, gv2DSeite, chain},
        {antUnten, giSchrauben, gv2DVorn, across},
        {antOben, giBelastung, gv3D, {}},
        {antUnten, giBelastung, gv2DVorn, {}},
    };
    SetResult(3, 2, 2, 40, 100);
    for (const Case& c : cases) {
        SetMembers(240, 200, 160, 180, 200, 4, c.arrangement);
        Show(c.input, c.view);
        EXPECT_EQ(DimensionIdsOf(*graphic), c.ids)
            << c.arrangement << " input " << c.input << " view " << c.view;
    }

    // No middle region, one row: neither 603 nor 605.
    SetResult(3, 0, 1, 90);
    Show(giSchrauben, gv3D);
    EXPECT_EQ(DimensionIdsOf(*graphic), (std::vector<int>{601, 601, 602, 602, 604, 604}));
    // Any other arrangement keeps only the heights.
    position->Verstaerkungstraeger().FAnordnung = engineering::TAnordnung(2);
    Show(giBauteile, gv3D);
    EXPECT_EQ(DimensionIdsOf(*graphic), (std::vector<int>{101, 202}));
    Show(giSchrauben, gv2DVorn);
    EXPECT_TRUE(DimensionIdsOf(*graphic).empty());
    EXPECT_TRUE(EntitiesOf<cad::TArrow_>(group("Schrauben")).empty());
}

// The dimension of that id, the n-th of its placements.
const Dimension* Find(const std::vector<Dimension>& aDimensions, int aId, int aNth = 0)
{
    for (const Dimension& d : aDimensions)
        if (d.id == aId && aNth-- == 0)
            return &d;
    return nullptr;
}

TEST_F(BAGraphicTest, MemberDimensionsMeasureTheirMembers)
{
    // Half millimetres: hB 240 -> 120, bB 200 -> +-50, hV 160 -> 80, bV 180 -> +-45; S 4500 and lA 200
    // put the existing beam's ends at +-1175 and the supports from 1075 to 1175.
    SetMembers(240, 200, 160, 180, 200, 4.5, antUnten);
    Show(giBauteile, gv3D);
    const std::vector<Dimension> below = DimensionsOf(*graphic);
    struct Case
    {
        int id;
        TPoint3D from, to;
        QString text;
    };
    // Under the beam: the reinforcing beam's width on its own lower corners, not on the supports'.
    const Case cases[] = {
        {101, {-50, 1175, 0}, {-50, 1175, -120}, "240"},
        {202, {-50, 1175, -120}, {-50, 1175, -200}, "160"},
        {102, {-50, 1175, 0}, {50, 1175, 0}, "200"},
        {203, {-45, -1075, -200}, {45, -1075, -200}, "180"},
        // From support line to support line, on the lower face of the supports.
        {302, {-50, -1125, -200}, {-50, 1125, -200}, "4.50"},
    };
    for (const Case& c : cases) {
        const Dimension* d = Find(below, c.id);
        ASSERT_NE(d, nullptr) << c.id;
        EXPECT_TRUE(Near(d->from, c.from) && Near(d->to, c.to)) << c.id << ": " << d->from << " " << d->to;
        EXPECT_EQ(d->text, c.text) << c.id;
    }
    // The width of the reinforcing beam stands under it, 20 SD below its lower face.
    const Dimension* width = Find(below, 203);
    const double sd = graphic->ScaleDim();
    EXPECT_TRUE(Near(width->lineA, {-45, -1075, -200 - 20 * sd}, 1e-6)) << width->lineA;
    EXPECT_TRUE(Near(width->lineB, {45, -1075, -200 - 20 * sd}, 1e-6)) << width->lineB;

    // On top: the widths on the bearing slab and on the reinforcing beam's upper face.
    position->Verstaerkungstraeger().FAnordnung = antOben;
    Show(giBauteile, gv2DVorn);
    const std::vector<Dimension> above = DimensionsOf(*graphic);
    ASSERT_NE(Find(above, 102), nullptr);
    EXPECT_TRUE(Near(Find(above, 102)->from, {-50, -1175, -145}) &&
                Near(Find(above, 102)->to, {50, -1175, -145}));
    EXPECT_TRUE(Near(Find(above, 203)->from, {-45, 1075, 80}) && Near(Find(above, 203)->to, {45, 1075, 80}));
    // The side view puts the heights ahead of the beam end.
    Show(giBauteile, gv2DSeite);
    const Dimension* height = Find(DimensionsOf(*graphic), 101);
    ASSERT_NE(height, nullptr);
    EXPECT_NEAR(height->lineA.y, 1175 + 20 * graphic->ScaleDim(), 1e-9);
}

TEST_F(BAGraphicTest, TheScrewChainFollowsTheHeadsAlongARow)
{
    // The reinforcing beam ends at y = +-950, bV 180; e 40 puts the chain 20 inside the side at
    // x = 45 on top. aMD 50, sA 120, sM 200 in half millimetres: 25, 60, 100.
    SetMembers(240, 200, 160, 180, 200, 4, antOben);
    SetResult(3, 2, 2, 40, 100, 120, 200, 50);
    Show(giSchrauben, gv2DSeite);
    const std::vector<Dimension> dims = DimensionsOf(*graphic);
    struct Case
    {
        int id, nth;
        double fromY, toY;
        QString text;
    };
    const Case cases[] = {
        {601, 0, 950, 925, "50"},        {601, 1, -950, -925, "50"},    {602, 0, 925, 805, "2 x 120"},
        {602, 1, -925, -805, "2 x 120"}, {603, 0, 805, 605, "2 x 200"}, {603, 1, -805, -605, "2 x 200"},
    };
    for (const Case& c : cases) {
        const Dimension* d = Find(dims, c.id, c.nth);
        ASSERT_NE(d, nullptr) << c.id << " " << c.nth;
        EXPECT_TRUE(Near(d->from, {25, c.fromY, 80}) && Near(d->to, {25, c.toY, 80}))
            << c.id << " " << c.nth << ": " << d->from << " " << d->to;
        EXPECT_EQ(d->text, c.text) << c.id;
        // Above the upper face.
        EXPECT_GT(d->lineA.z, 80);
    }

    // One screw in the support region has no spacing there: no dimension of no length reading "120",
    // and the middle region's chain starts at that screw, aMD from the end.
    SetResult(1, 2, 2, 40, 100, 120, 200, 50);
    Show(giSchrauben, gv3D);
    const std::vector<Dimension> single = DimensionsOf(*graphic);
    EXPECT_EQ(Find(single, 602), nullptr);
    const Dimension* middle = Find(single, 603);
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(Near(middle->from, {25, 925, 80}) && Near(middle->to, {25, 725, 80}))
        << middle->from << " " << middle->to;
}

TEST_F(BAGraphicTest, EdgeDistancesAndRowSpacingStandOnTheReinforcingBeam)
{
    // bB 240 and bV 160 differ: the dimensions across take the reinforcing beam's corners, so their
    // lengths agree with their texts. e 30, s90 100 (half: 15, 50); the reinforcing beam's side at
    // x = +-40. Their lines stand 20 SD off the face (SD = 400 / 850 in the front view); in 3D
    // (SD = 4000 / 1250 = 3.2) 30 SD further, clear of the chain along the row (601), whose line is
    // 20 SD off the same corner and whose texts hang 9 + 15 SD below it.
    struct Case
    {
        engineering::TAnordnung arrangement;
        TBAGraphicView view;
        double y, z, lineZ;
    };
    const Case cases[] = {
        {antOben, gv2DVorn, 950, 80, 80 + 20 * 400.0 / 850},
        {antUnten, gv2DVorn, -950, -200, -200 - 20 * 400.0 / 850},
        {antUnten, gv3D, -950, -200, -200 - 50 * 3.2},
    };
    for (const Case& c : cases) {
        SetMembers(240, 240, 160, 160, 200, 4, c.arrangement);
        SetResult(3, 2, 2, 30, 100);
        Show(giSchrauben, c.view);
        const std::vector<Dimension> dims = DimensionsOf(*graphic);
        const Dimension* left = Find(dims, 604, 0);
        const Dimension* right = Find(dims, 604, 1);
        const Dimension* rows = Find(dims, 605);
        ASSERT_TRUE(left != nullptr && right != nullptr && rows != nullptr) << c.arrangement << c.view;
        EXPECT_TRUE(Near(left->from, {-40, c.y, c.z}) && Near(left->to, {-25, c.y, c.z}))
            << c.arrangement << c.view << ": " << left->from << " " << left->to;
        EXPECT_TRUE(Near(right->from, {40, c.y, c.z}) && Near(right->to, {25, c.y, c.z}));
        EXPECT_TRUE(Near(rows->from, {-25, c.y, c.z}) && Near(rows->to, {25, c.y, c.z}));
        EXPECT_EQ(left->text, "30");
        EXPECT_EQ(rows->text, "100");
        // On the screwed face's side: above the upper face, below the lower one.
        EXPECT_NEAR(rows->lineA.z, c.lineZ, 1e-9) << c.arrangement << c.view;
        EXPECT_NEAR(left->lineA.z, c.lineZ, 1e-9) << c.arrangement << c.view;
        if (c.view == gv3D) {
            const Dimension* chain = Find(dims, 601, 1);
            ASSERT_NE(chain, nullptr);
            EXPECT_NEAR(chain->lineA.z, -200 - 20 * 3.2, 1e-9);
        }
    }
}

// The span and the loads print with the program's decimal separator, as the report's rows beside
// the picture do.
TEST_F(BAGraphicTest, SpanAndLoadsTakeTheProgramsDecimalSeparator)
{
    const QLocale saved = objectstore::StoreLocale();
    const QLocale german(QLocale::German, QLocale::Germany);
    objectstore::SetStoreLocale(german);
    position->Belastung().FStaendigeLast = 5;
    SetMembers(240, 200, 160, 180, 200, 4, antOben);
    Show(giBauteile, gv3D);
    QStringList texts;
    for (const TDrawnDimension& dimension : DimensionsOf(group("Dimensions")))
        texts << dimension.text;
    Show(giBelastung, gv2DSeite);
    for (const TUniversalCADObject* band : Constructions(group("Loads")))
        texts << TextsIn(band);
    objectstore::SetStoreLocale(saved);
    const QString span = german.toString(position->Auflager().FStuetzweite, 'f', 2);
    ASSERT_TRUE(span.contains(QLatin1Char(',')));
    EXPECT_TRUE(texts.contains(span)) << texts.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("5,00"))) << texts.join(QLatin1Char(' ')).toStdString();
}

TEST_F(BAGraphicTest, LoadBandsStandAboveTheLoadedFace)
{
    // u = 0.5; hV 160: the reinforcing beam's upper face at z = 80 on top; under the beam the
    // existing beam's upper face, z = 0, is loaded. The bands lie 95 u above the face, their arrow
    // tips 70 u lower. Seen from the side, where the two labels stand apart: each is drawn 10 u above
    // its band (the layout may lift it clear of the other band's line, which the side view shows on
    // its own), the variable load's in dark grey (#404040) to be read on the timber.
    struct Case
    {
        engineering::TAnordnung arrangement;
        double lineZ, halfLength;
    };
    const Case cases[] = {
        {antOben, (160 + 95) * 0.5, 950},
        {antUnten, 95 * 0.5, 1050},
    };
    position->Belastung().FStaendigeLast = 5;
    position->Belastung().FVeraenderlicheLast = 2.5;
    for (const Case& c : cases) {
        SetMembers(240, 200, 160, 180, 200, 4, c.arrangement);
        ExpectTextsReadable(giBelastung, gv2DSeite, std::to_string(int(c.arrangement)));
        std::vector<TUniversalCADObject*> bands = Constructions(group("Loads"));
        bands.erase(std::remove_if(bands.begin(), bands.end(), [](auto* b) { return b->SortOrder() == 0; }),
                    bands.end());
        ASSERT_EQ(bands.size(), 2u);
        struct Band
        {
            int tag;
            const char* name;
            int color;
            double x, labelY;
            const char* text;
            QColor ink;
        };
        // The labels a quarter of the band's length from its ends: the permanent load's over the end
        // at y max, the variable load's over the other.
        const Band expected[] = {
            {402, "Staendige Last", 7, -10, c.halfLength / 2, "5.00", QColor(Qt::black)},
            {404, "Veraenderliche Last", 8, 10, -c.halfLength / 2, "2.50", QColor(0x40, 0x40, 0x40)}};
        for (int i = 0; i < 2; ++i) {
            const Band& b = expected[i];
            EXPECT_EQ(bands[i]->SortOrder(), b.tag);
            EXPECT_EQ(bands[i]->Name(), QString::fromLatin1(b.name));
            EXPECT_TRUE(bands[i]->ShellFang());
            const auto lines = EntitiesIn<cad::TLine_>(bands[i]);
            ASSERT_FALSE(lines.empty());
            // The load line from the end at y max to the end at y min.
            EXPECT_TRUE(Near(lines[0]->P1(), {b.x, c.halfLength, c.lineZ}) &&
                        Near(lines[0]->P2(), {b.x, -c.halfLength, c.lineZ}))
                << c.arrangement << " " << b.name << ": " << lines[0]->P1() << " " << lines[0]->P2();
            for (const cad::TLine_* line : lines)
                EXPECT_EQ(line->ColIndex(), b.color);
            const auto arrows = EntitiesIn<cad::TArrow_>(bands[i]);
            ASSERT_EQ(arrows.size(), 2u);
            for (const cad::TArrow_* arrow : arrows) {
                const TPoint3D base = arrow->P1().FromOcsToWcs(arrow->Extrusion());
                const double tip = base.z - arrow->LengthSchaft() - arrow->LengthSpitze();
                EXPECT_NEAR(tip, c.lineZ - 35, 1e-9);
                EXPECT_EQ(arrow->ColIndex(), b.color);
            }
            const auto labels = EntitiesIn<cad::TMText_>(bands[i]);
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(TextsIn(bands[i]).first(), b.text);
            EXPECT_TRUE(Near(graphic->TextHome(*labels[0]), {b.x, b.labelY, c.lineZ + 5}, 1e-9));
            EXPECT_EQ(app::testing::DrawnColor(*labels[0]), b.ink);
        }
    }
    // Other inputs draw no bands.
    Show(giBauteile, gv3D);
    EXPECT_LE(Constructions(group("Loads")).size(), 1u);
    EXPECT_TRUE(EntitiesOf<cad::TLine_>(group("Loads")).empty());
}

} // namespace
} // namespace modules::strengthening
