// Blocks, the named reusable groups of entities that block references draw and dimensions keep
// their geometry in, and the document's block table.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/gl/render_context.h"
#include "core/objectstore/store_types.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TCAD_BlockList;
class TCAD_Document;
class TCAD_EntityList;
class TXMLNode;

class TCAD_Block
{
public:
    // An empty block with its own entity list (a block list); every data change of its entities
    // marks the table changed.
    explicit TCAD_Block(TCAD_BlockList* ParentBlockList_);
    ~TCAD_Block();
    TCAD_Block(const TCAD_Block&) = delete;
    TCAD_Block& operator=(const TCAD_Block&) = delete;

    TCAD_BlockList* ParentBlockList() const { return FParentBlockList; }
    // The setters store the value and mark the table changed.
    const QString& Handle() const { return FHandle; }
    void SetHandle(const QString& Value);
    std::uint8_t BlockFlag() const { return FBlockFlag; }
    void SetBlockFlag(std::uint8_t Value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    // Block references find the block by its name. A name under which a reference of the block
    // would lead back to the block itself is refused with a message, and the name stays.
    const QString& BlockName() const { return FBlockName; }
    void SetBlockName(const QString& Value);
    const QString& LayerName() const { return FLayerName; }
    void SetLayerName(const QString& Value);
    // The insertion point of a reference maps to the base point.
    const TPoint3D& BasePoint() const { return FBasePoint; }
    // Also sets the translation matrix to the move by minus the point.
    void SetBasePoint(const TPoint3D& Value);
    TCAD_EntityList* EntityList() const { return FEntityList.get(); }
    // Copies the entities of Source into the block's own list.
    void SetEntityList(const TCAD_EntityList* Source);
    const QString& XRefPath() const { return FXRefPath; }
    void SetXRefPath(const QString& Value);
    const Matrix& TranslationMatrix() const { return FTransMatrix; }

    // Marks the table changed.
    void Changed();
    // Renders the block's entities with their list's draw style; block references set up the
    // matrix, the block colour and the block material first.
    void Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);

    // A "block" element with the block's values and its entity list; the list's result.
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName);
    // Reads a "block" element; false for another element or when an entity fails.
    bool LoadFromXML(const TXMLNode* aBlockNode);

private:
    TCAD_BlockList* FParentBlockList;
    QString FHandle;
    std::uint8_t FBlockFlag = 0;
    QString FDescription;
    QString FBlockName;
    QString FLayerName;
    TPoint3D FBasePoint;
    std::unique_ptr<TCAD_EntityList> FEntityList;
    QString FXRefPath;
    Matrix FTransMatrix;
};

// The block table owns its blocks. Blocks it gives up are freed or handed back to the caller.
// A new table counts as changed; adding, creating, removing, deleting and clearing blocks, block
// setters and entity changes inside blocks set Changed again, removing and deleting also
// Status_Changed. Only the owner clears the bits.
class TCAD_BlockList
{
public:
    explicit TCAD_BlockList(TCAD_Document* Document_);
    ~TCAD_BlockList();
    TCAD_BlockList(const TCAD_BlockList&) = delete;
    TCAD_BlockList& operator=(const TCAD_BlockList&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    int Count() const { return int(FBlocks.size()); }
    // Nil outside 0 .. Count - 1.
    TCAD_Block* GetItem(int Index) const;
    // Puts Item in place of the block at Index and hands that one back, without status change;
    // outside the range Item comes back.
    [[nodiscard]] std::unique_ptr<TCAD_Block> SetItem(int Index, std::unique_ptr<TCAD_Block> Item);

    // A new empty block of this table, appended; nil when it cannot be made.
    TCAD_Block* NewItem();
    void AddBlock(std::unique_ptr<TCAD_Block> NewBlock);
    // Takes the block out and hands it back; nil when it is not in the table.
    [[nodiscard]] std::unique_ptr<TCAD_Block> Remove(TCAD_Block* aBlock);
    // Takes the block at Index out and hands it back; nil for an invalid index.
    [[nodiscard]] std::unique_ptr<TCAD_Block> Delete(int Index);
    void Clear();
    // Empties the table and hands the blocks back.
    [[nodiscard]] std::vector<std::unique_ptr<TCAD_Block>> ClearListOnly();

    // The first block with exactly this name; nil when none.
    TCAD_Block* GetBlockByName(const QString& Block_Name) const;
    // The first block whose handle equals ignoring letter case; nil when none.
    TCAD_Block* GetBlockByHandle(const QString& BlockHandle) const;
    // The name of the first block with exactly this handle; empty when none.
    QString GetBlockNameByHandle(const QString& ABlockHandle) const;
    bool IsLayerUsed(std::int32_t LayerID_) const;
    // A text entity of a block uses exactly this style name.
    bool IsStyleUsed(const QString& Stylename_) const;
    // A dimension of a block refers to exactly this dimension-style handle.
    bool IsDimStyleUsed(const QString& StyleHandle_) const;
    // The first of "D1", "D2", ... that no block has as its name.
    QString GetUniqueName() const;
    // Appends a block per source block with its name and copies of its entities (fresh handles).
    void AddRange(const TCAD_BlockList* aSource);
    // A new block read from the element; on failure it is freed, the table stays as it was and
    // the result is nil.
    TCAD_Block* NewItemFromXML(const TXMLNode* aBlockNode);
    // NewItemFromXML with the root element of the file; nil for a missing or malformed file.
    TCAD_Block* NewItemFromXMLFile(const QString& aFileName);
    // Drops the dash lists of every entity of every block.
    void ClearAllLtypeELists();

    // ---- references between blocks: a block never inserts itself, directly or through others
    // The block whose entity list this is; nil when none.
    TCAD_Block* BlockOfList(const TCAD_EntityList* aList) const;
    // The block of that name, or a block that it inserts at any depth, is aBlock.
    bool Reaches(const QString& aName, const TCAD_Block* aBlock) const;
    // A reference to the block aName from the entity list aList would make aList's block insert
    // itself: the reference is refused with a message (true). False for any other list or name.
    bool RefusesReference(const TCAD_EntityList* aList, const QString& aName) const;
    // Removes, with a message each, the block references of the block that lead back to it; true
    // when there were any.
    bool DropSelfInsertions(TCAD_Block& aBlock);
    // Rises with every change of the table, of its blocks and of their entities.
    std::uint64_t Generation() const { return FGeneration; }

    // A "blocklist" element with the table's values and one unnamed "block" per block.
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName);
    // Frees every block, then reads a "blocklist" element. A block that fails stays; values out
    // of range are refused. The result is false when anything failed.
    bool LoadFromXML(const TXMLNode* aBlockListNode);

    const QDateTime& LastUpdate() const { return FLastUpdate; }
    void SetLastUpdate(const QDateTime& Value) { FLastUpdate = Value; }
    std::int16_t UpdateNr() const { return FUpdateNr; }
    void SetUpdateNr(std::int16_t Value) { FUpdateNr = Value; }
    objectstore::TServerInfo Serverinfo() const { return FServerinfo; }
    void SetServerinfo(objectstore::TServerInfo Value) { FServerinfo = Value; }
    std::int32_t SecurityValue() const { return FSecurityValue; }
    void SetSecurityValue(std::int32_t Value) { FSecurityValue = Value; }
    std::int32_t SortOrder() const { return FSortOrder; }
    void SetSortOrder(std::int32_t Value) { FSortOrder = Value; }
    std::int32_t UniObjectID() const { return FUniObjectID; }
    void SetUniObjectID(std::int32_t Value) { FUniObjectID = Value; }
    std::uint8_t StatusDef() const { return FStatusDef; }
    std::int32_t CustomStatus() const { return FCustomStatus; }
    bool Status_Changed() const { return (FStatusDef & cChangedBit) != 0; }
    void SetStatus_Changed(bool Value);
    bool Status_Deleted() const { return (FStatusDef & cDeletedBit) != 0; }
    void SetStatus_Deleted(bool Value);
    bool Changed() const { return (FCustomStatus & cChangedBit) != 0; }
    void SetChanged(bool Value);
    int Capacity() const { return int(FBlocks.capacity()); }
    // Grows only; a smaller value is ignored.
    void SetCapacity(int Value);

private:
    static constexpr std::uint8_t cChangedBit = 1 << 3;
    static constexpr std::uint8_t cDeletedBit = 1 << 4;

    std::vector<std::unique_ptr<TCAD_Block>> FBlocks;
    TCAD_Document* FDocument;
    QDateTime FLastUpdate;
    std::int16_t FUpdateNr = 0;
    objectstore::TServerInfo FServerinfo = objectstore::siNone;
    std::int32_t FSecurityValue = 0;
    std::int32_t FSortOrder = 0;
    std::uint8_t FStatusDef = 0;
    std::int32_t FUniObjectID = -4;
    std::int32_t FCustomStatus = cChangedBit;
    std::uint64_t FGeneration = 0;
};

} // namespace cad
