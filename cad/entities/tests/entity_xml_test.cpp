// Tests of the XML storage of entities, entity lists, blocks and the block table.
#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"
#include "cad/annotations/leader.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/arrow.h"
#include "cad/entities/attrib.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/circle.h"
#include "cad/entities/face.h"
#include "cad/entities/hatch.h"
#include "cad/entities/insert.h"
#include "cad/entities/lens_flare.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_circle.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/mesh.h"
#include "cad/entities/plane.h"
#include "cad/entities/point.h"
#include "cad/entities/sphere.h"
#include "cad/entities/spline.h"
#include "cad/entities/tests/test_entity.h"
#include "cad/entities/text.h"
#include "cad/entities/viewport.h"
#include "cad/geometry/xml_values.h"
#include "testsupport/test_data.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <functional>

namespace cad {
namespace {

using test::TTestSegment_;

// Parses the text into a root node and records a test failure that carries the parser's error
// message when parsing fails. The root is returned in either case, so a caller that goes on works
// with whatever the parser left in it.
TXMLRootNode parse(const QByteArray& text)
{
    TXMLRootNode root;
    QString error;
    EXPECT_TRUE(XMLParseRootNode(text, root, &error)) << error.toStdString();
    return root;
}

// Serialises a node tree to text. The round-trip test compares two trees through this text, so a
// difference in element order, attribute order or number formatting shows up as a mismatch, just
// as a differing value would.
QByteArray text(const TXMLNode& root)
{
    return XMLDocumentText(root);
}

// Each test gets a fresh document with its standard tables and one standard entity list. The test
// kinds are registered so that entities stored with those kinds can be created when a list is read
// from XML.
class EntityXml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.New(true);
        test::RegisterTestKinds();
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

// One test segment must save as an "entity" element whose 17 children come in a fixed order of
// names and element types, and loading that element must restore each value.
TEST_F(EntityXml, CommonValuesInOrder)
{
    TTestSegment_* e = test::AddTestSegment(list, {1, 2, 3}, {4, 5, 6});
    e->SetLineTypeScale(2.5);
    e->SetThickness(1.5);
    e->SetColIndex(3);
    e->SetPrivateBrush("Holz");
    e->EnableLightning(false);
    TXMLNode root("root");
    ASSERT_TRUE(e->SaveToXML(&root, "Sparren"));
    const TXMLNode* node = root.Child(0);
    EXPECT_EQ(node->NodeName(), "entity");
    EXPECT_EQ(node->Attribute("name"), "Sparren");
    EXPECT_EQ(node->Attribute("kind"), "200");
    // names and tags are parallel arrays: entry i gives the name attribute and the element name
    // expected for child i. A new stored field must be inserted into both arrays at the same
    // index, and the count of 17 below must be raised.
    const char* names[] = {"FColIndex",   "FLayerID",   "FLineTypID",    "FLineTypScale",
                           "FVisibility", "FLineWidth", "FEntityHandle", "FMvxFlag",
                           "FTag",        "FThickness", "FPrivateBrush", "FExtrusion",
                           "FMaxExtent",  "FMinExtent", "FNoLightning",  "FP1",
                           "FP2"};
    const char* tags[] = {"int",   "int", "int",     "float",   "bool",    "int",  "str",     "int",    "int",
                          "float", "str", "point3d", "point3d", "point3d", "bool", "point3d", "point3d"};
    ASSERT_EQ(node->ChildCount(), 17);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(node->Child(i)->Attribute("name"), names[i]) << i;
        EXPECT_EQ(node->Child(i)->NodeName(), tags[i]) << i;
    }

    // A second segment, built directly on the list rather than through AddTestSegment, reads the
    // saved element back. Its handle must equal the saved one, so loading takes over the stored
    // handle.
    TTestSegment_ loaded(&list, test::cTestKind);
    ASSERT_TRUE(loaded.LoadFromXML(node));
    EXPECT_EQ(loaded.LineTypeScale(), 2.5);
    EXPECT_EQ(loaded.Thickness(), 1.5);
    EXPECT_EQ(loaded.ColIndex(), 3);
    // Loading colour index 3 also sets the GL colour, which must equal entry 3 of the document's
    // colour library.
    EXPECT_EQ(loaded.EntityGLColor(), doc.ColorLibrary()->Item(3));
    EXPECT_EQ(loaded.PrivateBrush(), "Holz");
    // EnableLightning(false) was saved as "FNoLightning" and must read back as the eoNoLightning
    // option bit.
    EXPECT_TRUE(loaded.EntityOptions() & eoNoLightning);
    EXPECT_EQ(loaded.Entityhandle(), e->Entityhandle());
    EXPECT_EQ(loaded.P2(), TPoint3D({4, 5, 6}));
    // An unnamed element has no "name" attribute at all.
    TXMLNode unnamed("root");
    e->SaveToXML(&unnamed, "");
    EXPECT_FALSE(unnamed.Child(0)->HasAttribute("name"));
}

// A zero extrusion is stored as a "point3d" element that has no x, y or z attributes at all, and
// such an element must load back as the zero vector.
TEST_F(EntityXml, ZeroExtrusionIsAPointWithoutCoordinates)
{
    TTestSegment_* e = test::AddTestSegment(list, {}, {});
    e->SetExtrusion({0, 0, 0}); // normalised to the origin
    TXMLNode root("root");
    e->SaveToXML(&root, "");
    // XMLNamedChild finds the child by its name attribute. The ASSERT stops the test before the
    // null result would be dereferenced.
    const TXMLNode* extrusion = XMLNamedChild(root.Child(0), "FExtrusion");
    ASSERT_NE(extrusion, nullptr);
    EXPECT_FALSE(extrusion->HasAttribute("x") || extrusion->HasAttribute("y") ||
                 extrusion->HasAttribute("z"));
    TTestSegment_ loaded(&list, test::cTestKind);
    ASSERT_TRUE(loaded.LoadFromXML(root.Child(0)));
    EXPECT_EQ(loaded.Extrusion(), TPoint3D({0, 0, 0}));
}

// Three inputs are refused: an element of another kind, an element that is not "entity", and a
// null node. Thickness stays 7 and the kind stays unchanged, so no value is taken over before the
// checks fail.
TEST_F(EntityXml, EntityOfAnotherKindOrElementIsNotRead)
{
    TTestSegment_ e(&list, test::cTestKind);
    e.SetThickness(7);
    const TXMLRootNode other = parse(R"(<entity kind="2"><float name="FThickness" value="1"/></entity>)");
    EXPECT_FALSE(e.LoadFromXML(other.get()));
    const TXMLRootNode notEntity = parse(R"(<block><float name="FThickness" value="1"/></block>)");
    EXPECT_FALSE(e.LoadFromXML(notEntity.get()));
    EXPECT_FALSE(e.LoadFromXML(nullptr));
    EXPECT_EQ(e.Thickness(), 7);
    EXPECT_EQ(e.EntityKind(), test::cTestKind);
}

TEST_F(EntityXml, ListReadsItsTypeAndRecomputesExtents)
{
    // Stored extents that do not fit the geometry are replaced; the named entity is no entity of
    // the list.
    const TXMLRootNode root = parse(testsupport::TestData("cad/entities/tests/data/entity_list.xml"));
    TTestSegment_* old = test::AddTestSegment(list, {}, {});
    // Alive counts the live test segments. It is sampled while the old segment exists, so freeing
    // it and creating two new ones shows below as a net change of one.
    const int alive = TTestSegment_::Alive;
    (void)old;
    ASSERT_TRUE(list.LoadFromXML(root.get()));
    EXPECT_EQ(TTestSegment_::Alive, alive + 1); // the old one freed, two new
    EXPECT_EQ(list.ListType(), eltBlock);
    EXPECT_EQ(list.DrawStyle(), sdHighlighted);
    EXPECT_EQ(list.accessflag(), 0); // the file's write depth is not taken over
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->MaxExtent(), TPoint3D({3, 4, 5}));
    EXPECT_EQ(list.GetItem(0)->MinExtent(), TPoint3D({1, 2, 0}));
    EXPECT_EQ(list.GetItem(1)->MinExtent(), TPoint3D({-1, 0, 0}));
    // Extents are recomputed during the load, so the second entity must not be left marked as
    // having dirty extents.
    EXPECT_EQ(list.GetItem(1)->EntityOptions() & eoExtentsDirty, 0);
}

// A list frees its entities before it checks the element. A refused element ("block") or a null
// node therefore still leaves the list empty, and the Alive count drops by one.
TEST_F(EntityXml, LoadingFreesTheOldEntitiesEvenForAnotherElement)
{
    test::AddTestSegment(list, {}, {});
    const int alive = TTestSegment_::Alive;
    const TXMLRootNode root = parse("<block/>");
    EXPECT_FALSE(list.LoadFromXML(root.get()));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(TTestSegment_::Alive, alive - 1);
    test::AddTestSegment(list, {}, {});
    EXPECT_FALSE(list.LoadFromXML(nullptr));
    EXPECT_EQ(list.Count(), 0);
}

// Loading goes on past bad values. The result is false, yet the four valid entities are kept
// together with every field they could read, and the list's own values are read as well.
TEST_F(EntityXml, CraftedFileLoadsWhatIsValidAndReportsFalse)
{
    const TXMLRootNode root =
        parse(testsupport::TestData("cad/entities/tests/data/entity_list_bad_values.xml"));
    EXPECT_FALSE(list.LoadFromXML(root.get()));
    // Kinds that are no byte, or have no class, are left out; entities with a refused value keep
    // the field as it was and everything else they carry.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetItem(0)->LineWidth(), 1);
    EXPECT_EQ(list.GetItem(0)->LayerID(), 4);
    EXPECT_EQ(list.GetItem(1)->ColIndex(), 0);
    EXPECT_EQ(list.GetItem(1)->Thickness(), 2);
    EXPECT_EQ(list.GetItem(2)->EntityKind(), test::cFactoryOnlyTestKind);
    EXPECT_EQ(list.GetItem(2)->Tag(), 0);
    EXPECT_EQ(list.GetItem(2)->MvxFlag(), 64);
    EXPECT_EQ(list.GetItem(3)->LineWidth(), 3);
    EXPECT_EQ(list.DrawStyle(), sdLayer);
    EXPECT_EQ(list.ListType(), eltStandard);
    EXPECT_EQ(list.ListFlag(), 12);

    // A value that does not parse reads as 0 and is no error.
    const TXMLRootNode lenient = parse(R"(<entitylist><int name="FListFlag" value="abc"/></entitylist>)");
    // A list that already holds entities loads a new element. Only FListFlag is present, and its
    // unparsable value gives 0 without making the load fail.
    EXPECT_TRUE(list.LoadFromXML(lenient.get()));
    EXPECT_EQ(list.ListFlag(), 0);
}

// The block's name, handle, flag and base point come from the file, and its translation matrix is
// derived from the base point.
TEST_F(EntityXml, BlockReadsAllItsValues)
{
    const TXMLRootNode root = parse(testsupport::TestData("cad/entities/tests/data/block.xml"));
    TCAD_Block* b = doc.Blockliste()->NewItem();
    ASSERT_TRUE(b->LoadFromXML(root.get()));
    EXPECT_EQ(b->BlockName(), "Schraube");
    EXPECT_EQ(b->Handle(), "2C");
    EXPECT_EQ(b->BlockFlag(), 4);
    EXPECT_EQ(b->BasePoint(), TPoint3D({10, 0, 0}));
    // The base point x of 10 gives -10 at this entry of the matrix, so the translation is the
    // negated base point.
    EXPECT_EQ(b->TranslationMatrix().val[3][0], -10);
    EXPECT_EQ(b->EntityList()->Count(), 1);
    EXPECT_EQ(b->EntityList()->ListType(), eltBlock); // a missing value keeps the field
    // An element that is not a block is refused.
    EXPECT_FALSE(b->LoadFromXML(parse("<entity/>").get()));
    // 256 does not fit a byte. The load reports false, and BlockFlag keeps the 4 read before.
    const TXMLRootNode badFlag = parse(R"(<block><int name="FBlockFlag" value="256"/></block>)");
    EXPECT_FALSE(b->LoadFromXML(badFlag.get()));
    EXPECT_EQ(b->BlockFlag(), 4);
}

// A failed NewItemFromXML returns null and leaves the table's count and both changed flags as they
// were.
TEST_F(EntityXml, NewItemFromXMLLeavesTheTableAsItWasOnFailure)
{
    TCAD_BlockList& blocks = *doc.Blockliste();
    // The changed flag is cleared first, so the two checks below detect any change that the failed
    // call would make.
    blocks.SetChanged(false);
    EXPECT_EQ(blocks.NewItemFromXML(parse("<blocklist/>").get()), nullptr);
    EXPECT_EQ(blocks.Count(), 0);
    EXPECT_FALSE(blocks.Changed());
    EXPECT_FALSE(blocks.Status_Changed());
    // A file that does not exist also gives null.
    EXPECT_EQ(blocks.NewItemFromXMLFile("/nonexistent/block.xml"), nullptr);

    // The successful path: a block is saved into a holder, its element is written as the root of a
    // temporary file, and the table reads that file back.
    QTemporaryDir dir;
    const QString file = dir.filePath("b.xml");
    TXMLNode saved("root");
    TCAD_Block source(&blocks);
    source.SetBlockName("Nagel");
    ASSERT_TRUE(source.SaveToXML(&saved, ""));
    // Only the block element becomes the file's root, not the holder node; the table expects a
    // block element at the top, since "<blocklist/>" was refused above.
    ASSERT_TRUE(XMLSaveRootNode(file, *saved.Child(0)));
    TCAD_Block* loaded = blocks.NewItemFromXMLFile(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->BlockName(), "Nagel");
}

// Loading the table reports false because one block fails, yet that block is kept. The table's own
// values (update number, sort order, status, server info) are still read.
TEST_F(EntityXml, BlockTableReadsItsValuesAndKeepsFailingBlocks)
{
    const TXMLRootNode root =
        parse(testsupport::TestData("cad/entities/tests/data/block_list_failing_block.xml"));
    TCAD_BlockList& blocks = *doc.Blockliste();
    blocks.NewItem();
    EXPECT_FALSE(blocks.LoadFromXML(root.get()));
    ASSERT_EQ(blocks.Count(), 2);
    EXPECT_EQ(blocks.GetItem(1)->BlockName(), "B");
    EXPECT_EQ(blocks.UpdateNr(), 7);
    EXPECT_EQ(blocks.SortOrder(), 5);
    EXPECT_EQ(blocks.StatusDef(), 0);
    EXPECT_EQ(blocks.Serverinfo(), objectstore::siNone);
}

// Save, load and save again must give the same text. Each kind adds its row: an entity with
// values different from those of a new one.
struct RoundTripCase
{
    // Identifies the case in failure messages and is also used as the name of the block that holds
    // the entity.
    const char* name;
    // Adds the entity to the given list, which is the entity list of that case's block.
    std::function<void(TCAD_EntityList&)> build;
};

// Some rows build nested content as well: the block reference adds an attribute list and the hatch
// adds a boundary path. Those sub-lists are therefore saved and loaded together with the entity
// that owns them.
const RoundTripCase cRoundTrip[] = {
    {"test segment",
     [](TCAD_EntityList& l) {
         TTestSegment_* e = test::AddTestSegment(l, {1.25, -2, 3}, {4, 5, 6});
         e->SetColIndex(3);
         e->SetLayerID(2);
         e->SetLineTypeID(1);
         e->SetLineTypeScale(0.3);
         e->SetVisibility(false);
         e->SetLineWidth(2);
         e->SetMvxFlag(64);
         e->SetTag(-5);
         e->SetThickness(1.5);
         e->SetPrivateBrush("Holz");
         // An axis whose unit vector is exact: the stored extents derive from it, and 15 digits of
         // an inexact one would move them in the last digit.
         e->SetExtrusion({0, -2, 0});
     }},
    {"factory-only test segment",
     [](TCAD_EntityList& l) {
         // Passes the kind explicitly, so the round trip also covers the kind that only the
         // factory creates.
         test::AddTestSegment(l, {0, 0, 0.1}, {}, test::cFactoryOnlyTestKind);
     }},
    {"point",
     [](TCAD_EntityList& l) {
         l.AddPoint(2, 0, cZAxis, 1.5, 30, {1, -2, 3.25});
     }},
    {"line",
     [](TCAD_EntityList& l) {
         l.AddLine(3, 0.5, 1, {0, 0, -1}, 2, {1, 2, 3}, {-4, 5.5, 6});
     }},
    {"ray",
     [](TCAD_EntityList& l) {
         l.AddRay(1, 1, 0, cZAxis, 0, {1, 2, 3}, {0, -3, 0})->SetLength(250);
     }},
    {"construction line",
     [](TCAD_EntityList& l) {
         l.AddXLine(1, 1, 0, cXAxis, 0, {7, 8, 9}, {0, 0, 1})->SetLength(5000);
     }},
    {"text",
     [](TCAD_EntityList& l) {
         l.AddText(1, 2, 0, cZAxis, 0.5, 30, {1, 2, 3}, {4, 5, 6}, "Abstand a1", "Standard", 2.5, 0.8, 15, 2,
                   1, 3);
     }},
    {"multi-line text",
     [](TCAD_EntityList& l) {
         // The backslashes are escaped in C++, so the text holds literal backslash sequences, and
         // these must survive XML storage unchanged.
         l.AddMText(1, 1, 0, cZAxis, 0, 45, {10, 20, 0}, {}, "l = 120 mm\\P{\\S^ 2;}", "Standard", 3.5, 1,
                    0.25, 0.5, 1.5, 0, 5, 1, 2);
     }},
    {"attribute",
     [](TCAD_EntityList& l) {
         l.AddAttrib(1, 1, 0, cZAxis, 0, 0.5, {1, 1, 0}, {2, 2, 0}, "120", "LENGTH", "", 2.5, 1, 0, 1, 0, 2,
                     0, 3)
             ->SetInsertRotation(0.75);
     }},
    {"attribute definition",
     [](TCAD_EntityList& l) {
         l.AddAttdef(1, 1, 0, cZAxis, 0, 0, {}, {}, "0", "N", "Number?", "", 2.5, 0, 0, 0, 0, 0, 0, 1);
     }},
    {"block reference",
     [](TCAD_EntityList& l) {
         TInsert_* i = l.AddInsert(1, 1, 0, {0, 0, -1}, 0, 0.5, "FRAME", {1, 2, 3}, {2, 2, 1}, 5, 4, 1, 3, 2);
         i->EnsureAttribList().AddAttrib(1, 1, 0, cZAxis, 0, 0, {1, 1, 0}, {}, "120", "LENGTH", "", 2.5, 0, 0,
                                         0, 0, 0, 0, 0);
     }},
    {"spline",
     [](TCAD_EntityList& l) {
         TSpline_* s = l.AddSpline(1, 1, 0, cZAxis, {1, 0, 0}, {0, 1, 0}, 0, 3);
         s->hardSetFitPoints({{0, 0, 0}, {10, 5, 0}});
         s->hardSetKnotValue({0, 0, 0, 0, 1, 1, 1, 1});
         // Two of the control points have a fourth component other than 1, so that component must
         // also survive the round trip.
         s->SetControlPoints({{0, 0, 0, 1}, {0, 4, 0, 0.5}, {10, 4, 0, 2}, {10, 0, 0, 1}});
         s->SetFitTolerance(0.25);
     }},
    {"hatch",
     [](TCAD_EntityList& l) {
         THatch_* h = l.AddHatch(1, 1, 0, cZAxis, "ANSI31", 0.5, {1, 2, 0}, 0);
         TCAD_EntityList& outer = h->AddPath(17);
         outer.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {10, 0, 0});
         outer.AddLine(1, 1, 0, cZAxis, 0, {10, 0, 0}, {0, 10, 0});
         outer.AddLine(1, 1, 0, cZAxis, 0, {0, 10, 0}, {0, 0, 0});
         THatchpatterndata r;
         r.PatternLineAngle = 0.75;
         r.PatternLineBasePoint = {1, 2};
         r.PatternLineOffset = {-2, 2};
         // Kept equal to the size of DashLength, which is 2.
         r.NumberOfDashLengthItems = 2;
         r.DashLength = {3, -1.5};
         h->SetPatternLineData({r});
         h->SetSeedPoints({{2, 2, 0}});
         h->SetSourceBoundaries({"outline"});
         h->SetFlag75(1);
     }},
    {"arrow",
     [](TCAD_EntityList& l) {
         l.AddArrow(1, 1, 0, cXAxis, 12, 2, 5, 20, 60, {1, 2, 3})->SetLoops(2);
     }},
    {"curved arrow",
     [](TCAD_EntityList& l) {
         l.AddRoundArrow(1, 1, 0, cZAxis, 16, 300, 30, 50, 2, 5, 10, {1, 2, 0});
     }},
    {"light",
     [](TCAD_EntityList& l) {
         l.AddLight(1, 1, 0, {10, -20, 30.5}, true, 0.25f, 0.125f, 45, 2, 0.5f, 0x00FFFFFF, 0x000000FF,
                    0x00202020, lsSpot, {0, 0.5, -1});
     }},
    {"lens flare",
     [](TCAD_EntityList& l) {
         TLensFlare_* f = l.AddLensflare(0, {1, 2.5, -3});
         f->SetSize(80);
         f->SetSeed(-7);
         f->SetSqueeze(0.5f);
         f->SetNumStreaks(6);
         f->SetStreakWidth(3.5f);
         f->SetStreakAngle(22.5f);
         f->SetNumSecs(5);
         f->SetResolution(24);
         f->SetAutoZTest(false);
         f->SetElements({feGlow, feRays});
         f->SetDynamic(true);
         f->SetGlowGradient(TGLFlareGradient({0.1f, 0.2f, 0.3f, 0.4f}, {1, 0.75f, 0.5f, 0}));
         // Changes the secondaries gradient in place, through the reference that the accessor
         // returns.
         f->SecondariesGradient().SetToColor({0.3f, 0.6f, 0.9f, 1});
     }},
    {"plane",
     [](TCAD_EntityList& l) {
         TPlane_* p = l.AddPlane(1, 1, 0, cXAxis, 0, 15, {1, 2, 3});
         p->SetWidth(4.5f);
         p->SetHeight(2);
         p->SetXOffset(0.25f);
         p->SetYOffset(0.5f);
         p->SetXScope(0.75f);
         p->SetYTiles(3);
         p->SetStyle(psTileTexture);
         p->SetNoZWrite(true);
     }},
    {"shadow plane",
     [](TCAD_EntityList& l) {
         // No Add function is used here: the kind is created by its number and then treated as a
         // plane.
         auto* p = static_cast<TPlane_*>(l.NewItem(35));
         p->SetWidth(8);
         p->SetXTiles(2);
     }},
    {"viewport",
     [](TCAD_EntityList& l) {
         TViewport_* v = l.AddViewport(1, 0, cZAxis, "Schnitt A");
         v->SetCenter({100, 50, 0});
         v->SetWidth(40);
         v->SetHeight(20.5);
         v->SetID(2);
         v->SetClipboundobjecthandle("2F");
         v->SetViewTarget({1, 2, 3});
         v->SetViewDir({0, -1, 0});
         v->SetViewTwist(0.25);
         v->SetViewHeight(80);
         v->SetViewCenter({7, -3});
     }},
    {"circle",
     [](TCAD_EntityList& l) {
         TCircle_* c = l.AddCircle(2, 0.5, 0, cZAxis, 12.5, 1.5, {1, 2, 3}, 4);
         c->SetTopRadius(2.5);
         c->SetSegments(12);
         c->SetLoops(3);
         c->SetMvxFlag(cMvxFlagFilled | cMvxFlagRing);
         c->SetNormals(nsFlat);
     }},
    {"arc",
     [](TCAD_EntityList& l) {
         l.AddArc(1, 1, 0, {0, 0, -1}, -2, 0.5, 2.25, {1, -2, 3}, 7.5)->SetSegments(64);
     }},
    {"ellipse",
     [](TCAD_EntityList& l) {
         l.AddEllipse(1, 1, 0, cZAxis, 0, 0.25, 3, {4, 5, 6}, {0, -8, 0}, 0.375);
     }},
    {"sphere",
     [](TCAD_EntityList& l) {
         l.AddSphere(0, cZAxis, {1, 2, 3}, 7.5)->SetSegments(12);
     }},
    {"lightweight circle",
     [](TCAD_EntityList& l) {
         TLWCircle_* c = l.AddLWCircle(cZAxis, {1, 2, 3}, 6);
         c->SetAngle(90);
         c->SetSegments(10);
         c->SetLoops(2);
         c->SetThickness(-2);
     }},
    {"disc",
     [](TCAD_EntityList& l) {
         l.AddDisc({0, 0, -1}, {1, 2, 3}, 6, 2.5)->SetSegments(5);
     }},
    {"polyline",
     [](TCAD_EntityList& l) {
         TVertexList v;
         for (const TPoint3D& p : {TPoint3D{1, 2, 3}, {4, 5, 6}, {-7, 8, 9}}) {
             TMvxVertex& x = v.NewItem();
             x.FP = p;
             x.FBulge = 0.25;
             x.FStartwidth = 2.5;
             x.FEndwidth = 0.75;
         }
         // Each of the three vertices carries its own bulge and widths, so the per-vertex values
         // are round-tripped as well as the polyline's own.
         l.AddPolyLine(1, 1, 0, {0, 0, -1}, {1, 1, 1}, 3, &v, 2.5, 0.75, 9);
     }},
    {"lightweight polyline",
     [](TCAD_EntityList& l) {
         TLWPolyline_* p =
             l.AddLWPolyLine(2, 1, 0, cXAxis, -4, {{0, 0}, {10, 0}, {10, 5}}, {0, 0.5}, 1, 2.5, 0.25);
         p->SetSegments(12);
         p->SetMvxFlag(cLWFillTop | cLWFillWalls);
     }},
    {"3D face",
     [](TCAD_EntityList& l) {
         l.Add3DFace(1, 1, cZAxis, 0, {1, 2, 3}, {4, 5, 6}, {7, 8, 9.5}, {-1, -2, -3}, 5)
             ->SetMvxFlag(cFaceFillFront);
     }},
    {"solid",
     [](TCAD_EntityList& l) {
         l.AddSolid(1, 1, 0, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {0, -1, 0}, -2);
     }},
    {"polygon mesh",
     [](TCAD_EntityList& l) {
         TVertexList v;
         for (int i = 0; i < 6; ++i)
             v.NewItem().FP = {double(i % 3), double(i / 3), 0.5 * i};
         l.AddPolygon_mesh(1, 1, 0, cZAxis, {}, &v, 33, 2, 3, 4, 5, 0)->SetMvxFlag(1);
     }},
    {"polyface mesh",
     [](TCAD_EntityList& l) {
         TVertexList v;
         for (const TPoint3D& p : {TPoint3D{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 1}})
             v.NewItem().FP = p;
         // After the four points come two records with FFlag70 128. Their FFlag71..74 hold numbers
         // in 1..4 that refer to the points, and the fourth number is 0.
         for (const auto& f : {std::array<int, 4>{1, 2, 3, 0}, {1, 3, 4, 0}}) {
             TMvxVertex& record = v.NewItem();
             record.FFlag70 = 128;
             record.FFlag71 = f[0];
             record.FFlag72 = f[1];
             record.FFlag73 = f[2];
             record.FFlag74 = f[3];
         }
         // 4 and 2 are the point count and the face count, matching the four points and two
         // records above.
         l.AddPolyFace_mesh(1, 1, 0, cZAxis, &v, 0.5, 1.5, 64, 4, 2);
     }},
    {"linear dimension",
     [](TCAD_EntityList& l) {
         TDimensionLinear_* d = l.AddDimensionLinear({1, 2, 0}, {101, 2, 0}, {101, -20, 0}, "2A", "<> mm");
         d->SetTextMidPoint({51, -18, 0});
         d->SetTextAngle(0.25);
         d->SetDimensionType(128);
         d->SetCloneInsertionPoint({3, 4, 0});
         d->SetAngleLines(0.5);
     }},
    {"aligned dimension",
     [](TCAD_EntityList& l) {
         l.AddDimensionAligned({0, 0, 0}, {30, 40, 0}, {22, 46, 0}, "", "a");
     }},
    {"leader",
     [](TCAD_EntityList& l) {
         TLeader_* e = l.AddLeader({{0, 0, 0}, {10, 5, 0}, {20, 5, 0}}, "2A");
         e->SetPathType(1);
         e->SetHasHookLine(1);
         e->SetHooklineOnXDir(0);
         e->SetArrowheadOn(0);
         e->SetAnnoType(2);
         e->SetColorForByBlock(3);
         e->SetAnnoHeight(2.5);
         e->SetAnnowidth(12.25);
         e->SetXDir({0, 1, 0});
         e->SetOffsetToBlockInsp({1, 2, 3});
         e->SetAnnotationHandle("1F");
     }},
};

TEST_F(EntityXml, RoundTripOfEveryKind)
{
    for (const RoundTripCase& c : cRoundTrip) {
        // Each case gets its own block with every block value set, so the block's own fields are
        // checked once for each kind.
        TCAD_Block* block = doc.Blockliste()->NewItem();
        block->SetBlockName(c.name);
        block->SetHandle("1A");
        block->SetDescription("d");
        block->SetLayerName("0");
        block->SetXRefPath("x");
        block->SetBlockFlag(2);
        block->SetBasePoint({1, 2, 3});
        c.build(*block->EntityList());
        // A dimension builds its block when it is first measured (here: when it is saved), with
        // handles from the document's seed; the loaded one builds again, from the same seed.
        const QString seed = doc.Globals()->Handseed();
        TXMLNode first("root");
        ASSERT_TRUE(doc.Blockliste()->SaveToXML(&first, "Blocks")) << c.name;

        // A separate document reads the first text. It shares nothing with the source except what
        // the XML carries.
        TCAD_Document other;
        other.New(true);
        ASSERT_TRUE(other.Blockliste()->LoadFromXML(first.Child(0))) << c.name;
        other.Globals()->SetHandseed(seed);
        TXMLNode second("root");
        ASSERT_TRUE(other.Blockliste()->SaveToXML(&second, "Blocks"));
        // The texts are compared rather than the objects, so formatting and order count as well as
        // the values.
        EXPECT_EQ(text(first), text(second)) << c.name;
        // Clearing the table after each case leaves the first document with one block only, just
        // as the second document holds only the block it loaded.
        doc.Blockliste()->Clear();
    }
}

// Stored values that would leave a kind without its shape, or point past its vertices.
TEST_F(EntityXml, OutlineKindsReadBackSafely)
{
    // Saves the entity, checks that the text contains from, replaces it with to, and loads the
    // result into a new entity of the same kind in the fixture list. It returns the copy together
    // with the result of the load.
    auto reload = [&](TCAD_Entity& e, const QByteArray& from, const QByteArray& to) {
        TXMLNode holder("root");
        EXPECT_TRUE(e.SaveToXML(&holder, QString()));
        QByteArray t = text(holder);
        EXPECT_TRUE(t.contains(from)) << t.toStdString();
        // QByteArray::replace changes every occurrence, so from must be unique in the text for the
        // edit to touch only the intended value.
        t.replace(from, to);
        const TXMLRootNode root = parse(t);
        TCAD_Entity* copy = list.NewItem(e.EntityKind());
        const bool ok = copy->LoadFromXML(root.get()->Child(0));
        return std::pair{copy, ok};
    };
    // Without "FSegments" a lightweight polyline keeps its 32 points per arc.
    TLWPolyline_* p = list.AddLWPolyLine(1, 1, 0, cZAxis, 0, {{0, 0}, {10, 0}}, {1}, 0, 0, 0);
    // Renaming the element hides FSegments from the loader. The unknown name is ignored, so the
    // load still succeeds.
    auto [lwCopy, lwOk] = reload(*p, R"(name="FSegments")", R"(name="FUnknown")");
    EXPECT_TRUE(lwOk);
    EXPECT_EQ(static_cast<TLWPolyline_*>(lwCopy)->Segments(), 32);
    // The original was built without SetSegments, so it also has 32 points per arc, and both point
    // counts must agree.
    EXPECT_EQ(static_cast<TLWPolyline_*>(lwCopy)->VirtualPoints().Count(), p->VirtualPoints().Count());

    // A point count past the vertex list is refused; the mesh stays as it was and reads nothing
    // out of range.
    TVertexList v;
    for (int i = 0; i < 3; ++i)
        v.NewItem().FP = {double(i), 0, 0};
    // One face record after three points, referring to points 1, 2 and 3.
    TMvxVertex& record = v.NewItem();
    record.FFlag71 = 1;
    record.FFlag72 = 2;
    record.FFlag73 = 3;
    TPolyface_mesh_* mesh = list.AddPolyFace_mesh(1, 1, 0, cZAxis, &v, 0, 0, 0, 3, 1);
    // Raises the stored point count from 3 to 40, beyond the four entries of the vertex list.
    auto [meshCopy, meshOk] =
        reload(*mesh, R"(name="FPointCount" value="3")", R"(name="FPointCount" value="40")");
    EXPECT_FALSE(meshOk);
    const auto* m = static_cast<TPolyface_mesh_*>(meshCopy);
    // The refused load leaves both counts at 0 and keeps the vertex list at four entries, so no
    // face reads an index past the list.
    EXPECT_EQ(m->PointCount(), 0);
    EXPECT_EQ(m->FaceCount(), 0);
    EXPECT_EQ(m->VertexList().Count(), 4);
}

} // namespace
} // namespace cad
