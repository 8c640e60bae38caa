// A drawing saved as XML and read into another document: its layer and dimension-style tables,
// blocks, tree and entities of every kind that draws in a plan come back, and the drawing draws
// the same picture.
#include "cad/annotations/dimension.h"
#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"
#include "cad/annotations/leader.h"
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/hatch.h"
#include "cad/entities/line.h"
#include "cad/entities/spline.h"
#include "cad/entities/text.h"
#include "cad/geometry/xml_node.h"
#include "cad/tests/gl_test_context.h"

#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

#include <numbers>

namespace cad {
namespace {

using test::MatchesGolden;

class DrawingXml : public test::GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Dimension texts are formatted in the C locale, so the golden image does not depend on
        // the machine's locale.
        SetDimensionLocale(QLocale::c());
        for (const auto& [host, doc] : {std::pair<QWidget*, TCAD_Document*>{&firstHost, &first},
                                        std::pair<QWidget*, TCAD_Document*>{&secondHost, &second}}) {
            // Both hosts get the image's 400 x 300 size. Both documents start from the standard
            // tables, so the loaded drawing lands in a document built like the saved one.
            host->resize(400, 300);
            doc->Initialize(host);
            doc->New(true);
        }
    }
    // Puts the default locale back for the tests that follow.
    void TearDown() override { SetDimensionLocale(QLocale()); }

    // Every entity on a layer of its own colour; colour by layer, lines and texts unlit.
    static void Draw(TCAD_Document& doc)
    {
        TCAD_LayerList& layers = *doc.Layers();
        // Each onLayer call makes a new layer with the next colour 1, 2, 3, and so on. It sets the
        // current colour to 256, so the entities that follow take their layer's colour.
        std::uint8_t color = 0;
        const auto onLayer = [&](const QString& name) {
            TCAD_Layer* layer = layers.NewLayer(name);
            layer->SetColIndex(++color);
            doc.SetCurrentLayer(layer);
            doc.SetCurrentColIndex(256);
        };
        // Dimension, extension-line and text colours of 256 follow the layer as well; DIMDEC 0
        // writes whole numbers.
        TCAD_DimStyle* style = doc.DimStyles()->NewDimStyleEx("Plan");
        style->SetDIMTXT(6);
        style->SetDIMASZ(4);
        style->SetDIMDEC(0);
        style->SetDIMCLRD(256);
        style->SetDIMCLRE(256);
        style->SetDIMCLRT(256);

        // A block in a group of its own, drawn by a reference.
        TCAD_Block* mark = doc.Blockliste()->NewItem();
        mark->SetBlockName("Marke");
        onLayer("Block");
        mark->EntityList()->AddCircle(1, 1, 0, cZAxis, 0, 0, {}, 6);
        mark->EntityList()->AddLine(1, 1, 0, cZAxis, 0, {-6, -6, 0}, {6, 6, 0});

        TCAD_EntityList& plan = *doc.CurrentConstruction()->Entities();
        onLayer("Linien");
        plan.AddLine(2, 1, 0, cZAxis, 0, {-100, -60, 0}, {100, -60, 0})->EnableLightning(false);
        onLayer("Kreise");
        plan.AddCircle(1, 1, 0, cZAxis, 0, 0, {-70, 30, 0}, 18);
        onLayer("Boegen");
        plan.AddArc(1, 1, 0, cZAxis, 0, 0, std::numbers::pi, {-20, 30, 0}, 18);
        onLayer("Ellipsen");
        plan.AddEllipse(1, 1, 0, cZAxis, 0, 0, 2 * std::numbers::pi, {30, 30, 0}, {20, 0, 0}, 0.5);
        onLayer("Polylinien");
        plan.AddLWPolyLine(1, 1, 0, cZAxis, 0, {{60, 10}, {95, 10}, {95, 45}, {60, 45}}, {0, 0.4, 0, 0}, 1, 0,
                           0);
        onLayer("Flaechen");
        plan.AddSolid(1, 1, 0, {-95, -45, 0}, {-65, -45, 0}, {-65, -20, 0}, {-95, -20, 0}, cZAxis, 0);
        onLayer("Texte");
        plan.AddText(1, 1, 0, cZAxis, 0, 0, {-55, -40, 0}, {}, "Text", "", 8, 0, 0, 0, 0, 0)
            ->EnableLightning(false);
        plan.AddMText(1, 1, 0, cZAxis, 0, 0, {-10, -30, 0}, {}, "Zeile 1\\PZeile 2", "", 6, 0, 0, 0, 1, 0, 5,
                      0, 2)
            ->EnableLightning(false);
        onLayer("Punkte");
        plan.AddPoint(1, 0, cZAxis, 0, 0, {20, -30, 0});
        onLayer("Spline");
        TSpline_* spline = plan.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
        // Eight clamped knots for four control points at degree 3 give a single cubic span.
        spline->hardSetKnotValue({0, 0, 0, 0, 1, 1, 1, 1});
        spline->SetControlPoints({{30, -50, 0, 1}, {45, -20, 0, 1}, {60, -50, 0, 1}, {75, -20, 0, 1}});
        onLayer("Schraffur");
        THatch_* hatch = plan.AddHatch(1, 1, 0, cZAxis, "ANSI31", 0, {}, 0);
        TCAD_EntityList& boundary = hatch->AddPath(1 | 16);
        const TPoint3D corners[] = {{80, -50, 0}, {100, -50, 0}, {100, -25, 0}, {80, -25, 0}};
        // The modulo closes the rectangle: the fourth line runs from the last corner back to the
        // first.
        for (int i = 0; i < 4; ++i)
            boundary.AddLine(1, 1, 0, cZAxis, 0, corners[i], corners[(i + 1) % 4]);
        THatchpatterndata rising;
        rising.PatternLineAngle = std::numbers::pi / 4;
        // An offset of (-3·√0.5, 3·√0.5) has length 3 and lies at a right angle to the 45° hatch
        // lines.
        rising.PatternLineOffset = {-3 * std::sqrt(0.5), 3 * std::sqrt(0.5)};
        hatch->SetPatternLineData({rising});

        // The annotations in a second construction.
        TUniversalCADObject* notes = doc.CurrentGroup()->ChildList()->NewConstruction("Bemassung");
        TCAD_EntityList& dims = *notes->PrepareEntityList();
        onLayer("Masse");
        dims.AddDimensionLinear({-100, -60, 0}, {100, -60, 0}, {100, -80, 0}, style->Handle());
        dims.AddDimensionAligned({60, 45, 0}, {95, 10, 0}, {105, 20, 0}, style->Handle());
        onLayer("Hinweise");
        dims.AddLeader({{-70, 48, 0}, {-50, 65, 0}, {-30, 65, 0}}, style->Handle())->SetHasHookLine(1);
        onLayer("Referenzen");
        dims.AddInsert(1, 1, 0, cZAxis, 0, 0, "Marke", {0, 70, 0}, {1, 1, 1}, 0, 0, 0, 1, 1);
    }

    QImage picture(TCAD_Document& doc)
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        // If drawing reports failure the test fails, but the image is still returned for the
        // comparison.
        EXPECT_TRUE(doc.DrawBitmap2(image, 0.95, true));
        return image;
    }

    QWidget firstHost, secondHost;
    TCAD_Document first, second;
};

TEST_F(DrawingXml, ASavedDrawingLoadsIntoAnotherDocumentAndDrawsTheSame)
{
    Draw(first);
    // Both documents are compared against the same golden file, so the loaded drawing must draw
    // exactly the same picture.
    EXPECT_TRUE(MatchesGolden(picture(first), "document/tests/golden/drawing_every_kind.png"));
    TXMLNode root("root");
    ASSERT_TRUE(first.SaveToXML(&root, "Zeichnung"));

    // SaveToXML added the drawing as the root's first child, which is what is loaded here.
    ASSERT_TRUE(second.LoadFromXML(root.Child(0)));
    // The tables the entities refer to.
    ASSERT_EQ(second.Layers()->Count(), first.Layers()->Count());
    for (int i = 0; i < first.Layers()->Count(); ++i) {
        const TCAD_Layer* a = first.Layers()->GetLayer(i);
        // Layers are matched by ID, not by position in the table.
        const TCAD_Layer* b = second.Layers()->GetLayer_ByID(a->ID());
        ASSERT_NE(b, nullptr) << a->Name().toStdString();
        EXPECT_EQ(b->Name(), a->Name());
        EXPECT_EQ(b->ColIndex(), a->ColIndex());
    }
    const TCAD_DimStyle* style = second.DimStyles()->GetDimStyle_ByName("Plan");
    ASSERT_NE(style, nullptr);
    // The style keeps its handle, which the dimensions use to refer to it.
    EXPECT_EQ(style->Handle(), first.DimStyles()->GetDimStyle_ByName("Plan")->Handle());
    EXPECT_EQ(style->DIMTXT(), 6);
    // The tree, and the unlit line.
    ASSERT_NE(second.CurrentGroup(), nullptr);
    ASSERT_EQ(second.CurrentGroup()->ChildList()->Count(), 2);
    const TCAD_Entity* line = second.CurrentConstruction()->Entities()->GetItem(0);
    ASSERT_NE(dynamic_cast<const TLine_*>(line), nullptr);
    // EnableLightning(false) comes back as the eoNoLightning option.
    EXPECT_TRUE(line->EntityOptions() & eoNoLightning);
    // The handle seed goes on from where the saved drawing stood.
    EXPECT_GE(second.Globals()->Handseed().toLongLong(nullptr, 16),
              first.Globals()->Handseed().toLongLong(nullptr, 16));

    EXPECT_TRUE(MatchesGolden(picture(second), "document/tests/golden/drawing_every_kind.png"));
    // Not a drawing: nothing changes.
    TXMLNode other("entitylist");
    // A node that is not a drawing is refused, and the layer table keeps its count.
    EXPECT_FALSE(second.LoadFromXML(&other));
    EXPECT_EQ(second.Layers()->Count(), first.Layers()->Count());
}

} // namespace
} // namespace cad
