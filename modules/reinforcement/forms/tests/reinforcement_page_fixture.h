// What the tests of the reinforcement input pages share: the frame's page fixture over a new position
// of the module, and a current result over a screw and an article made up for the test.
#pragma once

#include "app/tests/scene_readers.h"
#include "model/catalogue/screw.h"
#include "model/project/skarvel_position_list.h"
#include "modules/frame/tests/module_page_fixture.h"

#include <QLabel>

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

// The permanent and the variable load of a loads page stand under the headings "Ständige Last" and
// "Veränderliche Last", each heading above the first row of its group and beside it in one parent.
template <class TPage> void ExpectLoadHeadings(const TPage& aPage, int aPermanentTag, int aVariableTag)
{
    const struct
    {
        const char* heading;
        int firstTag;
        const char* text;
    } groups[] = {{"lblStaendigeLastHeader", aPermanentTag, "Ständige Last"},
                  {"lblVeraenderlicheHeader", aVariableTag, "Veränderliche Last"}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.heading);
        const auto* heading = aPage.template findChild<QLabel*>(QLatin1String(group.heading));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QString::fromUtf8(group.text));
        EXPECT_TRUE(heading->isVisible());
        const QWidget* row = aPage.Editor(group.firstTag)->parentWidget();
        EXPECT_EQ(heading->parentWidget(), row->parentWidget());
        EXPECT_LE(heading->geometry().bottom(), row->geometry().top());
    }
}

} // namespace modules::reinforcement::testing
