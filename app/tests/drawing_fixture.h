// Test support of the module drawings: a fixture with the data module, the branding (the material
// library of the drawings) and a panel on screen for the graphic, and readers of the scene a
// graphic built into its document.
#pragma once

#include "app/tests/gui_fixture.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace cad {
class TCAD_Document;
class TCAD_Entity;
class TUniversalCADObject;
} // namespace cad

namespace app::testing {

// FrameTest with the branding and a shown panel of 800 x 600 pixels (Panel()), in which a test
// creates its graphic. The panel and the branding are freed after the test.
class DrawingTest : public FrameTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* Panel() const { return FPanel.get(); }

private:
    std::unique_ptr<QWidget> FPanel;
};

// The names of the groups of the document's current floor, in the order of the scene.
QStringList GroupNames(const cad::TCAD_Document& aDocument);
// The group of that name in the current floor; null when there is none.
const cad::TUniversalCADObject* FindGroup(const cad::TCAD_Document& aDocument, const QString& aName);
// The entities of every construction of the group, in order; none for a null group.
std::vector<const cad::TCAD_Entity*> EntitiesOf(const cad::TUniversalCADObject* aGroup);

// The entities of the group of that kind (TLine_, TSolid_, TLWPolyline_, ...), in order.
template <class TEntity> std::vector<const TEntity*> EntitiesOf(const cad::TUniversalCADObject* aGroup)
{
    std::vector<const TEntity*> result;
    for (const cad::TCAD_Entity* entity : EntitiesOf(aGroup))
        if (const auto* e = dynamic_cast<const TEntity*>(entity))
            result.push_back(e);
    return result;
}

} // namespace app::testing
