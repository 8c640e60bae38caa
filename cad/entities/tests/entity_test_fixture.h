// The fixture of the entity tests on the recording GL: a document with its standard tables, one
// entity list, snap searches through a screen mapping, and point comparison.
#pragma once

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace cad::test {

class EntityTest : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }

    static TFangContextInfo context(coord_convert map = ScreenXY)
    {
        TFangContextInfo fci;
        fci.map_fn = std::move(map);
        fci.Fangrectwidth = 6;
        return fci;
    }

    // The snap that a mouse click at the screen point gives, searched in the entity alone.
    TFangResult snap(TCAD_Entity& e, std::int32_t mode, const QPoint& mouse, coord_convert map = ScreenXY)
    {
        doc.Globals()->SetOSMode(std::int16_t(mode));
        TFangResult r;
        e.ClosestVertex(mouse, context(std::move(map)), r);
        return r;
    }

    // The entity's own geometry, as BuildList sends it.
    static std::vector<GLCall> drawCalls(TCAD_Entity& e)
    {
        RecordingContext rc;
        e.BuildList(rc.rci, {});
        EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR));
        return rc.gl.calls();
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

inline ::testing::AssertionResult Near(const TPoint3D& actual, const TPoint3D& expected,
                                       double tolerance = 1e-9)
{
    if (actual.Distance(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

} // namespace cad::test
