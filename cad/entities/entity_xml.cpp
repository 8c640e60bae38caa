// XML storage of entities, entity lists, blocks and the block table: the elements "entity",
// "entitylist", "block" and "blocklist", built from the typed value elements.
#include "cad/entities/entity_xml.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_layer.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/geometry/xml_values.h"

#include <limits>

namespace cad {

namespace {

constexpr long long cInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr long long cInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr long long cInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr long long cInt16Max = std::numeric_limits<std::int16_t>::max();

const QString cEntity = QStringLiteral("entity");
const QString cEntityList = QStringLiteral("entitylist");
const QString cBlock = QStringLiteral("block");
const QString cBlockList = QStringLiteral("blocklist");

bool IsElement(const TXMLNode* aNode, const QString& aTag)
{
    return aNode != nullptr && aNode->NodeName() == aTag;
}

} // namespace

const TXMLNode* XMLNamedChild(const TXMLNode* aNode, const QString& aName)
{
    if (aNode == nullptr)
        return nullptr;
    for (int i = 0; i < aNode->ChildCount(); ++i) {
        const TXMLNode* child = aNode->Child(i);
        QString name;
        if (XMLGetName(child, name) && name == aName)
            return child;
    }
    return nullptr;
}

void XMLForEachNamedChild(const TXMLNode* aNode,
                          const std::function<void(const QString&, const TXMLNode*)>& f)
{
    if (aNode == nullptr)
        return;
    for (int i = 0; i < aNode->ChildCount(); ++i) {
        const TXMLNode* child = aNode->Child(i);
        QString name;
        if (XMLGetName(child, name))
            f(name, child);
    }
}

namespace detail {
bool XMLReadIntChecked(const TXMLNode* aChild, long long aMin, long long aMax, long long& aValue)
{
    bool ok = false;
    long long raw = 0;
    if (aChild != nullptr && aChild->NodeName() == QLatin1String("int"))
        raw = aChild->Attribute(QStringLiteral("value")).toLongLong(&ok);
    if (!ok)
        raw = XMLReadInt(aChild, 0);
    if (raw < aMin || raw > aMax)
        return false;
    aValue = raw;
    return true;
}
} // namespace detail

// ---- entity ----

bool TCAD_Entity::SaveToXML(TXMLNode* aParentNode, const QString& aName)
{
    if (aParentNode == nullptr)
        return false;
    if ((FEntityOptions & eoExtentsDirty) != 0) {
        ResetExtents();
        RebuildExtents();
    }
    TXMLNode* node = aParentNode->AddChild(cEntity);
    XMLSetName(node, aName);
    XMLSetEntityKind(node, FEntityKind);
    XMLWriteInt(FColIndex, node, QStringLiteral("FColIndex"));
    XMLWriteInt(FLayerID, node, QStringLiteral("FLayerID"));
    XMLWriteInt(FLineTypID, node, QStringLiteral("FLineTypID"));
    XMLWriteFloat(node, QStringLiteral("FLineTypScale"), FLineTypScale);
    XMLWriteBool(FVisibility, node, QStringLiteral("FVisibility"));
    XMLWriteInt(FLineWidth, node, QStringLiteral("FLineWidth"));
    XMLWriteStr(FEntityHandle, node, QStringLiteral("FEntityHandle"));
    XMLWriteInt(FMvxFlag, node, QStringLiteral("FMvxFlag"));
    XMLWriteInt(FTag, node, QStringLiteral("FTag"));
    XMLWriteFloat(node, QStringLiteral("FThickness"), FThickness);
    XMLWriteStr(FPrivateBrush, node, QStringLiteral("FPrivateBrush"));
    XMLWritePoint3D(FExtrusion, node, QStringLiteral("FExtrusion"));
    XMLWritePoint3D(FMaxExtent, node, QStringLiteral("FMaxExtent"));
    XMLWritePoint3D(FMinExtent, node, QStringLiteral("FMinExtent"));
    // Drawings switch lighting off for lines and texts: a loaded drawing must not light them.
    XMLWriteBool((FEntityOptions & eoNoLightning) != 0, node, QStringLiteral("FNoLightning"));
    SaveKindValuesToXML(node);
    return true;
}

bool TCAD_Entity::LoadFromXML(const TXMLNode* aEntityNode)
{
    if (!IsElement(aEntityNode, cEntity))
        return false;
    // The kind is the entity's class: an element of another kind is not read into it.
    if (aEntityNode->HasAttribute(QStringLiteral("kind"))) {
        std::uint8_t kind = 0;
        if (!XMLGetEntityKind(aEntityNode, kind) || kind != FEntityKind)
            return false;
    }
    bool ok = true;
    XMLForEachNamedChild(aEntityNode, [this, &ok](const QString& name, const TXMLNode* child) {
        if (name == QLatin1String("FColIndex"))
            ok = XMLReadIntInRange(child, cInt16Min, cInt16Max, FColIndex) && ok;
        else if (name == QLatin1String("FLayerID"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FLayerID) && ok;
        else if (name == QLatin1String("FLineTypID"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FLineTypID) && ok;
        else if (name == QLatin1String("FLineWidth"))
            ok = XMLReadIntInRange(child, 0, 255, FLineWidth) && ok;
        else if (name == QLatin1String("FMvxFlag"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FMvxFlag) && ok;
        else if (name == QLatin1String("FTag"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FTag) && ok;
        else if (name == QLatin1String("FLineTypScale"))
            FLineTypScale = XMLReadFloat(child, 0);
        else if (name == QLatin1String("FThickness"))
            FThickness = XMLReadFloat(child, 0);
        else if (name == QLatin1String("FVisibility"))
            FVisibility = XMLReadBool(child, false);
        else if (name == QLatin1String("FEntityHandle"))
            FEntityHandle = XMLReadStr(child, QString());
        else if (name == QLatin1String("FPrivateBrush"))
            FPrivateBrush = XMLReadStr(child, QString());
        else if (name == QLatin1String("FExtrusion"))
            FExtrusion = XMLReadPoint3D(child);
        else if (name == QLatin1String("FMaxExtent"))
            FMaxExtent = XMLReadPoint3D(child);
        else if (name == QLatin1String("FMinExtent"))
            FMinExtent = XMLReadPoint3D(child);
        else if (name == QLatin1String("FNoLightning"))
            SetEntityOption(eoNoLightning, XMLReadBool(child, false));
    });
    ok = LoadKindValuesFromXML(aEntityNode) && ok;
    // The colour object follows the loaded index as the setter would take it.
    RebindColor();
    BindMaterial();
    FEntityOptions |= eoExtentsDirty | eoOCSWCSDirty;
    return ok;
}

void TCAD_Entity::SaveKindValuesToXML(TXMLNode* /*aNode*/) const {}

bool TCAD_Entity::LoadKindValuesFromXML(const TXMLNode* /*aNode*/)
{
    return true;
}

// ---- entity list ----

bool TCAD_EntityList::SaveToXML(TXMLNode* aParentNode, const QString& aName)
{
    if (aParentNode == nullptr)
        return false;
    TXMLNode* node = aParentNode->AddChild(cEntityList);
    XMLSetName(node, aName);
    XMLWriteInt(FAccessflag, node, QStringLiteral("accessflag"));
    XMLWriteInt(FBlockcolinx, node, QStringLiteral("FBlockcolinx"));
    XMLWriteInt(FListFlag, node, QStringLiteral("FListFlag"));
    XMLWriteInt(FDrawStyle, node, QStringLiteral("FDrawStyle"));
    XMLWriteInt(FListType, node, QStringLiteral("FListType"));
    bool ok = true;
    for (const auto& e : FItems)
        ok = e->SaveToXML(node, QString()) && ok;
    return ok;
}

void TCAD_EntityList::AddMissingLayer(std::int32_t aLayerID)
{
    // Entities on a layer the drawing lacks would not be drawn at all: the layer comes with the
    // defaults of a new one (visible, colour 7), as a block brings its layers into a drawing.
    if (FDocument == nullptr || FDocument->Layers()->GetLayer_ByID(aLayerID) != nullptr)
        return;
    TCAD_LayerList& layers = *FDocument->Layers();
    auto layer = std::make_unique<TCAD_Layer>(QStringLiteral("Layer %1").arg(aLayerID), &layers);
    layer->SetID(aLayerID);
    layers.Add(std::move(layer));
}

bool TCAD_EntityList::LoadFromXML(const TXMLNode* aEntityListNode)
{
    Clear();
    if (!IsElement(aEntityListNode, cEntityList))
        return false;
    bool ok = true;
    for (int i = 0; i < aEntityListNode->ChildCount(); ++i) {
        const TXMLNode* child = aEntityListNode->Child(i);
        QString name;
        if (!XMLGetName(child, name)) {
            if (child->NodeName() != cEntity)
                continue;
            // An entity whose kind is no byte or has no class cannot be read: it is left out.
            std::uint8_t kind = 0;
            TCAD_Entity* entity =
                XMLGetEntityKind(child, kind) ? AddNewOfKind(kind, nullptr, child) : nullptr;
            if (entity == nullptr) {
                ok = false;
                continue;
            }
            ok = entity->LoadFromXML(child) && ok;
            AddMissingLayer(entity->LayerID());
            entity->RefreshGeometryCaches();
            continue;
        }
        if (name == QLatin1String("accessflag")) {
            // Written for information only: the write depth is the list's own, not the file's.
        } else if (name == QLatin1String("FBlockcolinx")) {
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FBlockcolinx) && ok;
        } else if (name == QLatin1String("FListFlag")) {
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FListFlag) && ok;
        } else if (name == QLatin1String("FDrawStyle")) {
            ok = XMLReadIntInRange(child, 0, cLastSelectDrawStyle, FDrawStyle) && ok;
        } else if (name == QLatin1String("FListType")) {
            ok = XMLReadIntInRange(child, 0, cLastEntityListType, FListType) && ok;
        }
    }
    return ok;
}

// ---- block ----

bool TCAD_Block::SaveToXML(TXMLNode* aParentNode, const QString& aName)
{
    if (aParentNode == nullptr)
        return false;
    TXMLNode* node = aParentNode->AddChild(cBlock);
    XMLSetName(node, aName);
    XMLWriteStr(FBlockName, node, QStringLiteral("FBlockName"));
    XMLWriteStr(FHandle, node, QStringLiteral("FHandle"));
    XMLWriteInt(FBlockFlag, node, QStringLiteral("FBlockFlag"));
    XMLWriteStr(FDescription, node, QStringLiteral("FDescription"));
    XMLWriteStr(FLayerName, node, QStringLiteral("FLayerName"));
    XMLWriteStr(FXRefPath, node, QStringLiteral("FXRefPath"));
    XMLWritePoint3D(FBasePoint, node, QStringLiteral("FBasePoint"));
    return FEntityList->SaveToXML(node, QStringLiteral("FEntityList"));
}

bool TCAD_Block::LoadFromXML(const TXMLNode* aBlockNode)
{
    if (!IsElement(aBlockNode, cBlock))
        return false;
    bool ok = true;
    XMLForEachNamedChild(aBlockNode, [this, &ok](const QString& name, const TXMLNode* child) {
        if (name == QLatin1String("FHandle")) {
            SetHandle(XMLReadStr(child, QString()));
        } else if (name == QLatin1String("FDescription")) {
            SetDescription(XMLReadStr(child, QString()));
        } else if (name == QLatin1String("FBlockName")) {
            SetBlockName(XMLReadStr(child, QString()));
        } else if (name == QLatin1String("FLayerName")) {
            SetLayerName(XMLReadStr(child, QString()));
        } else if (name == QLatin1String("FXRefPath")) {
            SetXRefPath(XMLReadStr(child, QString()));
        } else if (name == QLatin1String("FBlockFlag")) {
            std::uint8_t flag = FBlockFlag;
            ok = XMLReadIntInRange(child, 0, 255, flag) && ok;
            SetBlockFlag(flag);
        } else if (name == QLatin1String("FBasePoint")) {
            SetBasePoint(XMLReadPoint3D(child));
        } else if (name == QLatin1String("FEntityList")) {
            ok = FEntityList->LoadFromXML(child) && ok;
            // The entities of a block are a block's whatever type the file gives their list.
            FEntityList->SetListType(eltBlock);
        }
    });
    return ok;
}

// ---- block table ----

bool TCAD_BlockList::SaveToXML(TXMLNode* aParentNode, const QString& aName)
{
    if (aParentNode == nullptr)
        return false;
    TXMLNode* node = aParentNode->AddChild(cBlockList);
    XMLSetName(node, aName);
    XMLWriteInt(FUpdateNr, node, QStringLiteral("FUpdateNr"));
    XMLWriteInt(FSecurityValue, node, QStringLiteral("FSecurityValue"));
    XMLWriteInt(FSortOrder, node, QStringLiteral("FSortOrder"));
    XMLWriteInt(FStatusDef, node, QStringLiteral("FStatusDef"));
    XMLWriteInt(FUniObjectID, node, QStringLiteral("FUniObjectID"));
    XMLWriteInt(FCustomStatus, node, QStringLiteral("FCustomStatus"));
    XMLWriteInt(FServerinfo, node, QStringLiteral("FServerinfo"));
    bool ok = true;
    for (const auto& b : FBlocks)
        ok = b->SaveToXML(node, QString()) && ok;
    return ok;
}

bool TCAD_BlockList::LoadFromXML(const TXMLNode* aBlockListNode)
{
    Clear();
    if (!IsElement(aBlockListNode, cBlockList))
        return false;
    bool ok = true;
    for (int i = 0; i < aBlockListNode->ChildCount(); ++i) {
        const TXMLNode* child = aBlockListNode->Child(i);
        QString name;
        if (!XMLGetName(child, name)) {
            if (child->NodeName() != cBlock)
                continue;
            // A block that fails to read stays in the table with what it read.
            TCAD_Block* block = NewItem();
            ok = block != nullptr && block->LoadFromXML(child) && ok;
            continue;
        }
        if (name == QLatin1String("FUpdateNr"))
            ok = XMLReadIntInRange(child, cInt16Min, cInt16Max, FUpdateNr) && ok;
        else if (name == QLatin1String("FSecurityValue"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FSecurityValue) && ok;
        else if (name == QLatin1String("FSortOrder"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FSortOrder) && ok;
        else if (name == QLatin1String("FStatusDef"))
            ok = XMLReadIntInRange(child, 0, 255, FStatusDef) && ok;
        else if (name == QLatin1String("FUniObjectID"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FUniObjectID) && ok;
        else if (name == QLatin1String("FCustomStatus"))
            ok = XMLReadIntInRange(child, cInt32Min, cInt32Max, FCustomStatus) && ok;
        else if (name == QLatin1String("FServerinfo"))
            ok = XMLReadIntInRange(child, 0, objectstore::siLocalAlreadyExisting, FServerinfo) && ok;
    }
    // A reference that leads back to its own block is refused: the first one found breaks each
    // cycle, and the rest of the block stays.
    for (const auto& b : FBlocks)
        ok = !DropSelfInsertions(*b) && ok;
    return ok;
}

} // namespace cad
