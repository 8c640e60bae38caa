// What the tests of the reinforcement input pages share: the frame's page fixture over a new position
// of the module, and a current result over a screw and an article made up for the test.
#pragma once

#include "app/tests/scene_readers.h"
#include "model/catalogue/screw.h"
#include "model/project/skarvel_position_list.h"
#include "modules/frame/tests/module_page_fixture.h"

#include <cstdint>
#include <vector>

namespace modules::reinforcement::testing {

using ReinforcementCodes = std::vector<std::int32_t>;

template <class TPage, class TPosition, class TGraphic,
          TPosition* (model::TSkarvelPositionList::*NewModulePosition)()>
class ReinforcementPageTest : public frame::testing::ModulePageTest<TPage, TPosition, TGraphic>
{
protected:
    TPosition* NewPosition(model::TSkarvelPositionList& aPositions) override
    {
        return (aPositions.*NewModulePosition)();
    }

    // A new result of the position over the made-up screw and article, made current; the test clears
    // the results before it ends.
    auto& newCurrentResult()
    {
        auto& result = *this->position->ResultList().NewResult(&madeUpScrew.record, &madeUpArticle.record);
        this->position->SetCurrentResult(&result);
        return result;
    }

    app::testing::TTestRecord<model::TScrew> madeUpScrew{1};
    app::testing::TTestRecord<model::TScrewArticle> madeUpArticle{2};
};

} // namespace modules::reinforcement::testing
