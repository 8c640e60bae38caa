// The fixture of the module drawings and the readers of their scenes.
#include "app/tests/drawing_fixture.h"

#include "app/frame/dm_branding.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"

#include <QTest>
#include <QWidget>

namespace app::testing {

void DrawingTest::SetUp()
{
    // The frame is set up first, before the branding and the panel are made.
    FrameTest::SetUp();
    dmBranding = std::make_unique<TdmBranding>();
    FPanel = std::make_unique<QWidget>();
    FPanel->resize(800, 600);
    // The panel is shown and exposed before a test draws on it, so it has its real 800 × 600 size.
    // The test stops if the panel is never exposed.
    FPanel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPanel.get()));
}

void DrawingTest::TearDown()
{
    // Teardown runs in the reverse order of SetUp: the panel and the branding go before the frame.
    FPanel.reset();
    dmBranding.reset();
    FrameTest::TearDown();
}

QStringList GroupNames(const cad::TCAD_Document& aDocument)
{
    QStringList names;
    const cad::TUniversalCADObject* floor = aDocument.CurrentFloor();
    // Without a current floor or a child list, the result is empty.
    if (floor == nullptr || floor->ChildList() == nullptr)
        return names;
    // Groups are the direct children of the current floor, listed in their stored order.
    for (const auto& group : *floor->ChildList())
        names << group->Name();
    return names;
}

const cad::TUniversalCADObject* FindGroup(const cad::TCAD_Document& aDocument, const QString& aName)
{
    const cad::TUniversalCADObject* floor = aDocument.CurrentFloor();
    if (floor == nullptr || floor->ChildList() == nullptr)
        return nullptr;
    for (const auto& group : *floor->ChildList())
        if (group->Name() == aName)
            return group.get();
    return nullptr;
}

std::vector<const cad::TCAD_Entity*> EntitiesOf(const cad::TUniversalCADObject* aGroup)
{
    std::vector<const cad::TCAD_Entity*> result;
    if (aGroup == nullptr || aGroup->ChildList() == nullptr)
        return result;
    // The entities of all constructions in the group are collected into one flat list. A
    // construction without an entity list adds nothing.
    for (const auto& construction : *aGroup->ChildList())
        if (construction->Entities() != nullptr)
            for (const auto& entity : *construction->Entities())
                result.push_back(entity.get());
    return result;
}

} // namespace app::testing
