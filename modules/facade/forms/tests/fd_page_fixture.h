// What the tests of the facade input pages share: the frame's page fixture over a facade position and
// the module's drawing, the module form's calculation stood in for, and the check of typed bounds.
#pragma once

#include "model/dm_skarvel.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "modules/facade/graphics/fd_graphic.h"
#include "modules/frame/tests/module_page_fixture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace modules::facade::testing {

using Codes = std::vector<std::int32_t>;

// A value typed into a number edit, the value it is stored as, and whether it changes the drawing.
struct BoundRow
{
    int tag;
    const char* typed;
    double stored;
    bool geometric; // also queues 16
};

// The frame's page fixture over a fresh facade position and the drawing. The module form's
// calculation is stood in for: 9 queues 10, which queues 11.
template <class TPage>
class FDPageTest : public frame::testing::ModulePageTest<TPage, model::TFDPosition, TFDGraphic>
{
protected:
    model::TFDPosition* NewPosition(model::TSkarvelPositionList& aPositions) override
    {
        return aPositions.NewFDPosition();
    }

    void AfterCode(std::int32_t aCode) override { frame::testing::QueueCalculationStandIn(aCode); }

    // Types each row, then checks the value shown and stored (aField reads the tag's field) and the
    // codes of the commit: the tag (marked changed), 9 with 10 and 11, 16 when geometric, 21.
    void typeBounds(const std::vector<BoundRow>& aRows, const std::function<double(int)>& aField)
    {
        for (const BoundRow& row : aRows) {
            SCOPED_TRACE(std::to_string(row.tag) + " " + row.typed);
            this->type(row.tag, row.typed);
            EXPECT_EQ(this->page->Editor(row.tag)->Value(), row.stored);
            EXPECT_EQ(aField(row.tag), row.stored);
            Codes expected{row.tag, 9, 10, 11};
            if (row.geometric)
                expected.push_back(16);
            expected.push_back(21);
            ASSERT_GE(this->codes.size(), expected.size());
            EXPECT_EQ(this->firstCodes(expected.size()), expected);
        }
    }
};

} // namespace modules::facade::testing
