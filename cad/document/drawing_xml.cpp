// XML storage of a whole drawing, the element "caddrawing": what its entities refer to (the layer
// and dimension-style tables, the block table, the handle seed) and the tree of floors, groups
// and constructions with their entity lists, so that a saved drawing loads into another document
// and draws the same.
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/xml_node.h"
#include "cad/geometry/xml_values.h"

#include <limits>

namespace cad {

namespace {

// The bounds are long long because XMLReadIntInRange takes them that way. It refuses values
// outside them and reports false, which the loaders fold into their result. The 16-bit pair bounds
// the style flag and the integer dimension variables.
constexpr long long cInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr long long cInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr long long cInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr long long cInt16Max = std::numeric_limits<std::int16_t>::max();
// Trees deeper than this are not read (the engine's own have three levels).
constexpr int cMaxTreeDepth = 16;

// The list and drawing tags are checked on load by IsElement, so a node with another tag is
// refused as a whole.
const QString cDrawing = QStringLiteral("caddrawing");
const QString cLayerList = QStringLiteral("layerlist");
const QString cLayer = QStringLiteral("layer");
const QString cDimStyleList = QStringLiteral("dimstylelist");
const QString cDimStyle = QStringLiteral("dimstyle");
const QString cObject = QStringLiteral("cadobject");

// A null node also gives false, so a loader handed a missing node fails instead of reading through
// null.
bool IsElement(const TXMLNode* aNode, const QString& aTag)
{
    return aNode != nullptr && aNode->NodeName() == aTag;
}

// The unnamed children of that tag, in document order.
template <class F> void ForEachUnnamedChild(const TXMLNode* aNode, const QString& aTag, F f)
{
    // Named children are skipped because they hold aNode's own fields. List items and tree objects
    // carry no name, because XMLGetName fails for them. aNode must not be null.
    for (int i = 0; i < aNode->ChildCount(); ++i) {
        const TXMLNode* child = aNode->Child(i);
        QString name;
        if (child->NodeName() == aTag && !XMLGetName(child, name))
            f(child);
    }
}

// The dimension variables by their type.
void WriteVar(TXMLNode* aNode, const QString& aName, std::int16_t aValue)
{
    // These overloads let the dimension-style macros write and read each variable by its declared
    // type, so the macro body never names the reader or writer.
    XMLWriteInt(aValue, aNode, aName);
}
void WriteVar(TXMLNode* aNode, const QString& aName, double aValue)
{
    XMLWriteFloat(aNode, aName, aValue);
}
void WriteVar(TXMLNode* aNode, const QString& aName, const QString& aValue)
{
    XMLWriteStr(aValue, aNode, aName);
}
// Only the integer read can fail. A value outside -32768..32767 returns false and counts as a load
// error.
bool ReadVar(const TXMLNode* aChild, std::int16_t& aValue)
{
    return XMLReadIntInRange(aChild, cInt16Min, cInt16Max, aValue);
}
bool ReadVar(const TXMLNode* aChild, double& aValue)
{
    // The variable's current value is passed as the default, so an unreadable float or string
    // keeps the style's previous value and still reports success.
    aValue = XMLReadFloat(aChild, aValue);
    return true;
}
bool ReadVar(const TXMLNode* aChild, QString& aValue)
{
    aValue = XMLReadStr(aChild, aValue);
    return true;
}

// ---- the tree

void SaveObject(TUniversalCADObject& aObject, TXMLNode* aParentNode, bool& aOk)
{
    // Each object becomes an unnamed "cadobject" child of its parent, with its fields as named
    // children and its child objects as nested unnamed children. LoadObjects reads back exactly
    // this shape.
    TXMLNode* node = aParentNode->AddChild(cObject);
    XMLWriteStr(aObject.Name(), node, QStringLiteral("FName"));
    XMLWriteStr(aObject.CustomName(), node, QStringLiteral("FCustomName"));
    XMLWriteInt(aObject.ID(), node, QStringLiteral("FID"));
    XMLWriteInt(aObject.TypID(), node, QStringLiteral("FTypID"));
    XMLWriteBool(aObject.Visible(), node, QStringLiteral("FVisible"));
    XMLWriteInt(aObject.SortOrder(), node, QStringLiteral("FSortOrder"));
    XMLWriteBool(aObject.ShellFang(), node, QStringLiteral("FShellFang"));
    XMLWriteBool(aObject.CanMove(), node, QStringLiteral("FCanMove"));
    // aOk is carried through the whole recursion. A failed entity list makes the result false, but
    // the remaining objects are still written.
    if (aObject.Entities() != nullptr)
        aOk = aObject.Entities()->SaveToXML(node, QStringLiteral("FEntities")) && aOk;
    if (aObject.ChildList() != nullptr)
        for (const auto& child : *aObject.ChildList())
            SaveObject(*child, node, aOk);
}

// Floors are read at depth 0. A subtree nested more than 16 levels down returns false without
// being read, which bounds the recursion on a deeply nested file.
bool LoadObjects(TUniversalCADList& aList, const TXMLNode* aNode, int aDepth)
{
    if (aDepth > cMaxTreeDepth)
        return false;
    // ok starts true and each failure is ANDed into it. Reading goes on after a failure, so the
    // rest of the tree still loads.
    bool ok = true;
    ForEachUnnamedChild(aNode, cObject, [&](const TXMLNode* child) {
        // id and type are 0 when their fields are missing. A value outside its range (0..255 for
        // the type) marks the load as failed.
        std::int32_t id = 0;
        std::uint8_t typ = 0;
        if (const TXMLNode* c = XMLNamedChild(child, QStringLiteral("FID")))
            ok = XMLReadIntInRange(c, cInt32Min, cInt32Max, id) && ok;
        if (const TXMLNode* c = XMLNamedChild(child, QStringLiteral("FTypID")))
            ok = XMLReadIntInRange(c, 0, 255, typ) && ok;
        // The object is created before its other fields are read because NewItem needs the id,
        // type and name. A missing FName gives an empty name.
        TUniversalCADObject& object =
            *aList.NewItem(id, typ, XMLReadStr(XMLNamedChild(child, QStringLiteral("FName")), QString()));
        // Fields are matched by name, so their order in the file does not matter and unknown names
        // are ignored. FID, FTypID and FName were already consumed above and fall through here.
        XMLForEachNamedChild(child, [&](const QString& name, const TXMLNode* c) {
            if (name == QLatin1String("FCustomName")) {
                object.SetCustomName(XMLReadStr(c, QString()));
            } else if (name == QLatin1String("FVisible")) {
                object.SetVisible(XMLReadBool(c, true));
            } else if (name == QLatin1String("FSortOrder")) {
                std::int32_t sortOrder = 0;
                ok = XMLReadIntInRange(c, cInt32Min, cInt32Max, sortOrder) && ok;
                object.SetSortOrder(sortOrder);
            } else if (name == QLatin1String("FShellFang")) {
                object.SetShellFang(XMLReadBool(c, true));
            } else if (name == QLatin1String("FCanMove")) {
                object.SetCanMove(XMLReadBool(c, true));
            } else if (name == QLatin1String("FEntities")) {
                ok = object.PrepareEntityList()->LoadFromXML(c) && ok;
            }
        });
        // PrepareChildList is called only when at least one nested object exists. This matches
        // SaveObject, which writes children only from a non-null child list.
        bool hasChildren = false;
        ForEachUnnamedChild(child, cObject, [&](const TXMLNode*) { hasChildren = true; });
        if (hasChildren)
            ok = LoadObjects(*object.PrepareChildList(), child, aDepth + 1) && ok;
    });
    return ok;
}

} // namespace

// ---- layers

bool TCAD_LayerList::SaveToXML(TXMLNode* aParentNode, const QString& aName) const
{
    // A null parent is the only failure. Otherwise writing the list always returns true.
    if (aParentNode == nullptr)
        return false;
    TXMLNode* node = aParentNode->AddChild(cLayerList);
    // The list node is named, so the document loader finds it with XMLNamedChild under "Layers".
    XMLSetName(node, aName);
    for (const auto& layer : FLayers) {
        TXMLNode* l = node->AddChild(cLayer);
        XMLWriteStr(layer->Name(), l, QStringLiteral("FName"));
        XMLWriteStr(layer->Handle(), l, QStringLiteral("FHandle"));
        XMLWriteInt(layer->ID(), l, QStringLiteral("FID"));
        XMLWriteBool(layer->Visible(), l, QStringLiteral("FVisible"));
        XMLWriteInt(layer->ColIndex(), l, QStringLiteral("FColIndex"));
        XMLWriteInt(layer->LinetypeIndex(), l, QStringLiteral("FLinetypeIndex"));
        // The layer property is stored under the key FFlag70, and LoadFromXML maps that key back
        // to SetLay_Eigenschaften.
        XMLWriteInt(layer->Lay_Eigenschaften(), l, QStringLiteral("FFlag70"));
    }
    return true;
}

bool TCAD_LayerList::LoadFromXML(const TXMLNode* aNode)
{
    if (!IsElement(aNode, cLayerList))
        return false;
    // The existing layers are cleared first, so a load replaces the table instead of merging into
    // it.
    Clear(false);
    bool ok = true;
    ForEachUnnamedChild(aNode, cLayer, [&](const TXMLNode* child) {
        // Each layer starts with the constructor's defaults, and any field missing from the file
        // keeps its default.
        auto layer = std::make_unique<TCAD_Layer>(QString(), this);
        XMLForEachNamedChild(child, [&](const QString& name, const TXMLNode* c) {
            if (name == QLatin1String("FName")) {
                layer->SetName(XMLReadStr(c, QString()));
            } else if (name == QLatin1String("FHandle")) {
                layer->SetHandle(XMLReadStr(c, QString()));
            } else if (name == QLatin1String("FID")) {
                std::int32_t id = 0;
                ok = XMLReadIntInRange(c, cInt32Min, cInt32Max, id) && ok;
                layer->SetID(id);
            } else if (name == QLatin1String("FVisible")) {
                layer->SetVisible(XMLReadBool(c, true));
            } else if (name == QLatin1String("FColIndex")) {
                // Starting from the layer's current colour index means a missing FColIndex keeps
                // the default. A value above 255 fails the load.
                std::uint8_t color = layer->ColIndex();
                ok = XMLReadIntInRange(c, 0, 255, color) && ok;
                layer->SetColIndex(color);
            } else if (name == QLatin1String("FLinetypeIndex")) {
                std::int32_t index = 0;
                ok = XMLReadIntInRange(c, cInt32Min, cInt32Max, index) && ok;
                layer->SetLinetypeIndex(index);
            } else if (name == QLatin1String("FFlag70")) {
                std::int32_t flags = 0;
                ok = XMLReadIntInRange(c, cInt32Min, cInt32Max, flags) && ok;
                layer->SetLay_Eigenschaften(flags);
            }
        });
        // A layer is added even when some of its fields failed to read, so a partly bad entry
        // still appears in the table.
        Add(std::move(layer));
    });
    // A drawing always has its standard layer, and it is the current one.
    if (IndexOfName(QStringLiteral("0")) < 0)
        NewLayer(QStringLiteral("0"));
    // Without a document, the standard layer is still ensured but no current layer is set.
    if (FDocument != nullptr)
        FDocument->SetCurrentLayer(GetLayer_ByName(QStringLiteral("0")));
    return ok;
}

// ---- dimension styles

bool TCAD_DimStyleList::SaveToXML(TXMLNode* aParentNode, const QString& aName) const
{
    if (aParentNode == nullptr)
        return false;
    TXMLNode* node = aParentNode->AddChild(cDimStyleList);
    XMLSetName(node, aName);
    for (const auto& style : FDimStyles) {
        TXMLNode* s = node->AddChild(cDimStyle);
        XMLWriteStr(style->Name(), s, QStringLiteral("FName"));
        XMLWriteStr(style->Handle(), s, QStringLiteral("FHandle"));
        XMLWriteInt(style->ID(), s, QStringLiteral("FID"));
        XMLWriteInt(style->DimStyleflag(), s, QStringLiteral("FDimStyleflag"));
// The variable list expands to one WriteVar per dimension variable, keyed by the variable's name.
// The getter's type picks the overload and with it the stored format.
#define VYX_CAD_DIMSTYLE_WRITE(type, name, def) WriteVar(s, QStringLiteral(#name), style->name());
        VYX_CAD_DIMSTYLE_VARS(VYX_CAD_DIMSTYLE_WRITE)
#undef VYX_CAD_DIMSTYLE_WRITE
    }
    return true;
}

bool TCAD_DimStyleList::LoadFromXML(const TXMLNode* aNode)
{
    if (!IsElement(aNode, cDimStyleList))
        return false;
    // The existing styles are cleared first, so the loaded table replaces the old one.
    Clear(false);
    bool ok = true;
    ForEachUnnamedChild(aNode, cDimStyle, [&](const TXMLNode* child) {
        // Names are unique: a second style of a name is refused.
        TCAD_DimStyle* style =
            NewDimStyleEx(XMLReadStr(XMLNamedChild(child, QStringLiteral("FName")), QString()));
        // When NewDimStyleEx refuses the name, the whole entry is skipped with all its fields and
        // the load is marked failed. The other styles still load.
        if (style == nullptr) {
            ok = false;
            return;
        }
        XMLForEachNamedChild(child, [&](const QString& key, const TXMLNode* c) {
            if (key == QLatin1String("FHandle")) {
                style->SetHandle(XMLReadStr(c, QString()));
            } else if (key == QLatin1String("FID")) {
                std::int32_t id = style->ID();
                ok = XMLReadIntInRange(c, cInt32Min, cInt32Max, id) && ok;
                style->SetID(id);
            } else if (key == QLatin1String("FDimStyleflag")) {
                std::int16_t flag = style->DimStyleflag();
                ok = XMLReadIntInRange(c, cInt16Min, cInt16Max, flag) && ok;
                style->SetDimStyleflag(flag);
            }
// Each variable adds one more else-if branch to the chain above. Reading starts from the style's
// current value, so a missing or unreadable value leaves it as it was.
#define VYX_CAD_DIMSTYLE_READ(type, name, def)                                                               \
    else if (key == QLatin1String(#name))                                                                    \
    {                                                                                                        \
        type value = style->name();                                                                          \
        ok = ReadVar(c, value) && ok;                                                                        \
        style->Set##name(value);                                                                             \
    }
            VYX_CAD_DIMSTYLE_VARS(VYX_CAD_DIMSTYLE_READ)
#undef VYX_CAD_DIMSTYLE_READ
        });
    });
    // The standard style always exists, and it is the current one.
    TCAD_DimStyle* standard = GetDimStyle_ByName(QStringLiteral("Standard"));
    // If the file had no "Standard" style, one is created here before it is made current.
    if (standard == nullptr)
        standard = NewDimStyleEx(QStringLiteral("Standard"));
    if (FDocument != nullptr)
        FDocument->SetCurrentDimStyle(standard);
    return ok;
}

// ---- the drawing

bool TCAD_Document::SaveToXML(TXMLNode* aParentNode, const QString& aName)
{
    if (aParentNode == nullptr)
        return false;
    TXMLNode* node = aParentNode->AddChild(cDrawing);
    XMLSetName(node, aName);
    // The handle seed is stored as a string next to the tables, so the loaded document gets back
    // the same seed.
    XMLWriteStr(FGlobals->Handseed(), node, QStringLiteral("FHandseed"));
    bool ok = FLayers->SaveToXML(node, QStringLiteral("Layers"));
    ok = FDimStyles->SaveToXML(node, QStringLiteral("DimStyles")) && ok;
    ok = FBlockliste->SaveToXML(node, QStringLiteral("Blocks")) && ok;
    // Floors are written as unnamed objects directly under the drawing node, where LoadObjects
    // looks for them at depth 0.
    for (const auto& floor : *FFloors)
        SaveObject(*floor, node, ok);
    return ok;
}

bool TCAD_Document::LoadFromXML(const TXMLNode* aNode)
{
    if (!IsElement(aNode, cDrawing))
        return false;
    // The standard tables first (line types and text styles are not stored: the drawings use
    // the standard ones), then what the entities refer to, then the entities.
    New(true);
    // The current floor, group and construction pointers are cleared before the floor list, so
    // none of them points into the freed tree.
    FCurrentFloor = FCurrentGroup = FCurrentConstruction = nullptr;
    FFloors->Clear();
    bool ok = true;
    // A missing seed leaves the one New set up. An unreadable seed keeps the current one through
    // the default argument.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FHandseed")))
        FGlobals->SetHandseed(XMLReadStr(c, FGlobals->Handseed()));
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Layers")))
        ok = FLayers->LoadFromXML(c) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("DimStyles")))
        ok = FDimStyles->LoadFromXML(c) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Blocks")))
        ok = FBlockliste->LoadFromXML(c) && ok;
    // A file without floors gets the standard floor from Initialize_Standard, so the document is
    // not left without one.
    ok = LoadObjects(*FFloors, aNode, 0) && ok;
    if (FFloors->Count() == 0)
        FFloors->Initialize_Standard(cTypFloor);
    // The position is reset and the drawing redrawn even when ok is false, so a partly read file
    // stays loaded and shown.
    SetCurPosition(0, 0, 0);
    Draw();
    return ok;
}

} // namespace cad
