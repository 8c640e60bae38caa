// The table of entity kinds: which class each kind code makes, and whether NewItem makes it.
#pragma once

#include <cstdint>
#include <memory>

namespace cad {

class TCAD_Entity;
class TCAD_EntityList;
class TXMLNode;

// Creates an entity of one kind with neutral values (line width 1, line-type scale 1, visible,
// extrusion (0, 0, 1), thickness, angles and points 0, colour, layer and line type 0, no handle,
// empty texts and lists), with aList as its parent; the geometry comes afterwards from Assign or
// from XML.
using TEntityCreator = std::unique_ptr<TCAD_Entity> (*)(TCAD_EntityList* aList);
// For a code that several classes share (the linear and the aligned dimension): the creator of
// the class of a copied entity (aSource) or of a stored "entity" element (aNode); either may be
// nil.
using TEntityCreatorOf = TEntityCreator (*)(const TCAD_Entity* aSource, const TXMLNode* aNode);

struct TEntityKindInfo
{
    // Nil for a code without a class.
    TEntityCreator Create = nullptr;
    // NewItem makes the kind; otherwise only its factory does. Copies, ranges of blocks and XML
    // make every kind with a class.
    bool ByNewItem = false;
    // Nil where Create makes every entity of the code.
    TEntityCreatorOf CreatorOf = nullptr;
};

// The row of a kind code.
TEntityKindInfo EntityKindInfo(std::uint8_t aKind);
// Sets the row of a kind code and returns the row it replaces. Each kind's class registers itself
// in entity_kinds.cpp; tests register kinds of their own.
TEntityKindInfo RegisterEntityKind(std::uint8_t aKind, const TEntityKindInfo& aInfo);

} // namespace cad
