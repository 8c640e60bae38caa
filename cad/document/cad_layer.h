// The document's layer table: layers with name, handle, numeric id, visibility, colour and line
// type, the standard layer "0" and the refusal to delete it or the current layer.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TCAD_Document;
class TCAD_LayerList;
class TXMLNode;

class TCAD_Layer
{
public:
    TCAD_Layer(const QString& Name, TCAD_LayerList* LayerList) : FName(Name), FParentLayerList(LayerList) {}

    // Copies name, id, visibility, colour index, line-type index and flags; not the handle.
    void assign(const TCAD_Layer& Source);
    // An entity of the document's hierarchy or of a block lies on the layer.
    bool IsLayerUsed() const;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Handle() const { return FHandle; }
    void SetHandle(const QString& Value) { FHandle = Value; }
    // The key by which entities refer to the layer.
    std::int32_t ID() const { return FID; }
    void SetID(std::int32_t Value) { FID = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    std::uint8_t ColIndex() const { return FColIndex; }
    void SetColIndex(std::uint8_t Value) { FColIndex = Value; }
    std::int32_t LinetypeIndex() const { return FLinetypeIndex; }
    void SetLinetypeIndex(std::int32_t Value) { FLinetypeIndex = Value; }
    std::int32_t Lay_Eigenschaften() const { return FFlag70; }
    void SetLay_Eigenschaften(std::int32_t Value) { FFlag70 = Value; }
    TCAD_LayerList* ParentLayerList() const { return FParentLayerList; }
    void SetParentLayerList(TCAD_LayerList* Value) { FParentLayerList = Value; }

private:
    QString FName;
    QString FHandle;
    std::int32_t FID = 0;
    bool FVisible = true;
    std::uint8_t FColIndex = 7;
    std::int32_t FLinetypeIndex = 0;
    std::int32_t FFlag70 = 0;
    TCAD_LayerList* FParentLayerList;
};

// Names and handles need not be unique: every lookup takes the last match. Index errors are
// reported through the object store's message hook (or its exception, by its switch).
class TCAD_LayerList
{
public:
    explicit TCAD_LayerList(TCAD_Document* Document) : FDocument(Document) {}
    ~TCAD_LayerList();
    TCAD_LayerList(const TCAD_LayerList&) = delete;
    TCAD_LayerList& operator=(const TCAD_LayerList&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    std::int32_t UniObjectID() const { return -2; }
    int Count() const { return int(FLayers.size()); }

    // Frees every layer (the document's current layer becomes none); with CreateStandardLayer
    // adds "0" and makes it current.
    void Clear(bool CreateStandardLayer);
    // Nil: Clear(false). Otherwise Clear(true) and a new layer per source layer, in order, that
    // copies it.
    void Assign(const TCAD_LayerList* Source);
    // Appends the layer as it is (no id assigned); returns its index.
    int Add(std::unique_ptr<TCAD_Layer> Layer);
    // A layer with the smallest free id, appended.
    TCAD_Layer* NewLayer(const QString& Name);
    // Refuses, with the warning "Can not delete layer", the layer "0" and the current layer.
    bool Delete(int Index);
    // Deletes the last layer of that name; its former index, or -1.
    int Remove(const QString& Name);
    // Asks for every unused layer but "0", in order, whether to delete it; yes deletes it.
    void Remove_Empty_Layers();

    int IndexOfName(const QString& Name) const;
    int IndexOfHandle(const QString& Handle) const;
    int IndexOfID(std::int32_t LayerID) const;
    // The smallest id 0, 1, 2, ... that no layer holds.
    std::int32_t GetLocalFree_LayerID() const;
    TCAD_Layer* GetLayer(int Index) const;
    // Frees the layer that was at Index; the current layer follows to the new one.
    void SetLayer(int Index, std::unique_ptr<TCAD_Layer> Layer);
    TCAD_Layer* GetLayer_ByHandle(const QString& Handle) const;
    TCAD_Layer* GetLayer_ByID(std::int32_t LayerID) const;
    TCAD_Layer* GetLayer_ByName(const QString& Name) const;

    // A "layerlist" element with one "layer" per layer (name, handle, id, visibility, colour,
    // line-type index, flags).
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName) const;
    // Empties the table and reads a "layerlist" element; the layer "0" is added when the element
    // lacks it and becomes current. False for another element (the table unchanged) or a value out
    // of range.
    bool LoadFromXML(const TXMLNode* aNode);

private:
    bool CheckIndex(int Index) const;

    std::vector<std::unique_ptr<TCAD_Layer>> FLayers;
    TCAD_Document* FDocument;
};

} // namespace cad
