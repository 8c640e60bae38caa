// Blocks and the block table.
#include "cad/entities/cad_block.h"

#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/insert.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/xml_values.h"
#include "core/objectstore/store_messages.h"

#include <algorithm>
#include <unordered_set>

namespace cad {

// The entity list receives the table's document, or nil when there is no table, and the block-list
// kind. It is created before the body runs, so the hook below can be attached to it at once.
TCAD_Block::TCAD_Block(TCAD_BlockList* ParentBlockList_)
    : FParentBlockList(ParentBlockList_),
      FEntityList(std::make_unique<TCAD_EntityList>(
          ParentBlockList_ != nullptr ? ParentBlockList_->Document() : nullptr, eltBlock))
{
    // The hook captures this. That is sound because the block owns the list through a unique
    // pointer and destroys it together with itself.
    FEntityList->SetOnDataChange([this](const void*) { Changed(); });
}

// Defaulted here rather than in the header so that the unique pointer deletes a TCAD_EntityList
// whose full type is known through this file's includes.
TCAD_Block::~TCAD_Block() = default;

void TCAD_Block::Changed()
{
    // A block without a table has nothing to mark.
    if (FParentBlockList != nullptr)
        FParentBlockList->SetChanged(true);
}

void TCAD_Block::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    // The entity list renders with a copy, so any changes it makes to the context do not reach the
    // caller's rci.
    TRenderContextInfo copy = rci;
    FEntityList->Render_Primitives(copy, FEntityList->DrawStyle(), ParentDrawStates);
}

void TCAD_Block::SetHandle(const QString& Value)
{
    FHandle = Value;
    Changed();
}

void TCAD_Block::SetBlockFlag(std::uint8_t Value)
{
    FBlockFlag = Value;
    Changed();
}

void TCAD_Block::SetDescription(const QString& Value)
{
    FDescription = Value;
    Changed();
}

void TCAD_Block::SetBlockName(const QString& Value)
{
    // An unchanged name stores nothing and does not mark the table.
    if (Value == FBlockName)
        return;
    // Kept so that a refused name can be put back.
    const QString old = FBlockName;
    // Stored before the check, so that Reaches and GetBlockByName already resolve the new name to
    // this block.
    FBlockName = Value;
    // Every reference that the new name makes lead back runs through this block.
    if (FParentBlockList != nullptr && FParentBlockList->GetBlockByName(Value) == this) {
        for (const auto& e : *FEntityList) {
            const auto* insert = dynamic_cast<const TInsert_*>(e.get());
            if (insert != nullptr && FParentBlockList->Reaches(insert->BlockName(), this)) {
                FBlockName = old;
                objectstore::ShowUniListMessage(
                    QStringLiteral("The block cannot be named \"%1\": it would insert itself through \"%2\".")
                        .arg(Value, insert->BlockName()),
                    objectstore::TMsgDlgType::mtWarning, objectstore::mbOK, 0);
                return;
            }
        }
    }
    // Only an accepted name marks the table changed.
    Changed();
}

void TCAD_Block::SetLayerName(const QString& Value)
{
    FLayerName = Value;
    Changed();
}

void TCAD_Block::SetBasePoint(const TPoint3D& Value)
{
    FBasePoint = Value;
    // The move by minus the base point brings it to the origin. A base point of (2,3,0) gives a
    // move by (-2,-3,0).
    FTransMatrix = TMatrixUtils::TranslateMatrix(Value.Negate());
    Changed();
}

void TCAD_Block::SetEntityList(const TCAD_EntityList* Source)
{
    FEntityList->assign(Source);
    Changed();
}

void TCAD_Block::SetXRefPath(const QString& Value)
{
    FXRefPath = Value;
    Changed();
}

TCAD_BlockList::TCAD_BlockList(TCAD_Document* Document_) : FDocument(Document_) {}

TCAD_BlockList::~TCAD_BlockList()
{
    // Out of the table first: a dimension freed with a block removes its own block by name.
    std::vector<std::unique_ptr<TCAD_Block>> blocks;
    // Swapping leaves FBlocks empty while the local vector frees the blocks as it goes out of
    // scope.
    blocks.swap(FBlocks);
}

TCAD_Block* TCAD_BlockList::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FBlocks[std::size_t(Index)].get();
}

std::unique_ptr<TCAD_Block> TCAD_BlockList::SetItem(int Index, std::unique_ptr<TCAD_Block> Item)
{
    // Out of range the caller gets its own block back, so nothing is freed.
    if (Index < 0 || Index >= Count())
        return Item;
    // After the swap, Item holds the block that was at Index.
    std::swap(FBlocks[std::size_t(Index)], Item);
    return Item;
}

TCAD_Block* TCAD_BlockList::NewItem()
{
    // If the allocation or the block constructor throws, push_back leaves FBlocks as it was and
    // the new block is freed.
    try {
        FBlocks.push_back(std::make_unique<TCAD_Block>(this));
    } catch (const std::exception&) {
        return nullptr;
    }
    SetChanged(true);
    return FBlocks.back().get();
}

void TCAD_BlockList::AddBlock(std::unique_ptr<TCAD_Block> NewBlock)
{
    // A null block leaves the table and its status untouched.
    if (!NewBlock)
        return;
    FBlocks.push_back(std::move(NewBlock));
    SetChanged(true);
}

std::unique_ptr<TCAD_Block> TCAD_BlockList::Remove(TCAD_Block* aBlock)
{
    // Matched by pointer identity, not by name.
    const auto it =
        std::find_if(FBlocks.begin(), FBlocks.end(), [aBlock](const auto& b) { return b.get() == aBlock; });
    if (it == FBlocks.end())
        return nullptr;
    return Delete(int(it - FBlocks.begin()));
}

std::unique_ptr<TCAD_Block> TCAD_BlockList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    // The block is moved out before the erase, so erasing the now empty slot frees nothing.
    std::unique_ptr<TCAD_Block> block = std::move(FBlocks[std::size_t(Index)]);
    FBlocks.erase(FBlocks.begin() + Index);
    SetChanged(true);
    // Delete, and Remove through it, are the only paths here that set Status_Changed as well as
    // Changed.
    SetStatus_Changed(true);
    return block;
}

void TCAD_BlockList::Clear()
{
    // Swapped out first, as in the destructor, so blocks being freed see an empty table.
    std::vector<std::unique_ptr<TCAD_Block>> blocks;
    blocks.swap(FBlocks);
    blocks.clear();
    SetChanged(true);
}

std::vector<std::unique_ptr<TCAD_Block>> TCAD_BlockList::ClearListOnly()
{
    // Ownership passes to the caller and no block is freed here.
    std::vector<std::unique_ptr<TCAD_Block>> blocks;
    blocks.swap(FBlocks);
    SetChanged(true);
    return blocks;
}

TCAD_Block* TCAD_BlockList::GetBlockByName(const QString& Block_Name) const
{
    // Comparison is case sensitive. With duplicate names, the first block in table order wins.
    for (const auto& b : FBlocks)
        if (b->BlockName() == Block_Name)
            return b.get();
    return nullptr;
}

TCAD_Block* TCAD_BlockList::GetBlockByHandle(const QString& BlockHandle) const
{
    // The wanted handle is uppercased once; each block's handle is uppercased per comparison, so
    // "1a" finds "1A".
    const QString wanted = BlockHandle.toUpper();
    for (const auto& b : FBlocks)
        if (b->Handle().toUpper() == wanted)
            return b.get();
    return nullptr;
}

QString TCAD_BlockList::GetBlockNameByHandle(const QString& ABlockHandle) const
{
    // Exact comparison, unlike GetBlockByHandle, so "1a" does not find "1A".
    for (const auto& b : FBlocks)
        if (b->Handle() == ABlockHandle)
            return b->BlockName();
    return QString();
}

namespace {
// Stops at the first entity that matches; an empty table or empty blocks give false.
template <class Pred> bool AnyEntity(const std::vector<std::unique_ptr<TCAD_Block>>& blocks, Pred pred)
{
    for (const auto& b : blocks)
        for (const auto& e : *b->EntityList())
            if (pred(*e))
                return true;
    return false;
}
} // namespace

bool TCAD_BlockList::IsLayerUsed(std::int32_t LayerID_) const
{
    // Looks only at entities inside blocks.
    return AnyEntity(FBlocks, [LayerID_](const TCAD_Entity& e) { return e.LayerID() == LayerID_; });
}

bool TCAD_BlockList::IsStyleUsed(const QString& Stylename_) const
{
    return AnyEntity(FBlocks, [&Stylename_](const TCAD_Entity& e) { return e.UsesTextStyle(Stylename_); });
}

bool TCAD_BlockList::IsDimStyleUsed(const QString& StyleHandle_) const
{
    return AnyEntity(FBlocks, [&StyleHandle_](const TCAD_Entity& e) { return e.UsesDimStyle(StyleHandle_); });
}

QString TCAD_BlockList::GetUniqueName() const
{
    // Counts up from 1. With "D1" and "D2" taken the result is "D3". At most Count() + 1 names are
    // tried.
    for (int i = 1;; ++i) {
        const QString name = QStringLiteral("D%1").arg(i);
        if (GetBlockByName(name) == nullptr)
            return name;
    }
}

void TCAD_BlockList::AddRange(const TCAD_BlockList* aSource)
{
    // A null source changes nothing.
    if (aSource == nullptr)
        return;
    // By count, so that a table added to itself is copied once.
    const int n = aSource->Count();
    for (int i = 0; i < n; ++i) {
        const TCAD_Block* source = aSource->GetItem(i);
        TCAD_Block* block = NewItem();
        // A failed NewItem ends the copy; blocks added so far stay.
        if (block == nullptr)
            return;
        // The new block has no references yet, so this rename is never refused. A name this table
        // already has is copied as it is, and lookups then find the earlier block.
        block->SetBlockName(source->BlockName());
        const TCAD_EntityList* entities = source->EntityList();
        // Only the name and the entities are copied; handle, flag, description, layer, base point
        // and xref path keep their defaults.
        for (int k = 0; k < entities->Count(); ++k)
            block->EntityList()->CopyItem(entities->GetItem(k));
    }
}

TCAD_Block* TCAD_BlockList::NewItemFromXML(const TXMLNode* aBlockNode)
{
    // NewItem and the Remove below set the status bits; these copies put both bytes back on
    // failure.
    const std::uint8_t statusDef = FStatusDef;
    const std::int32_t customStatus = FCustomStatus;
    TCAD_Block* block = NewItem();
    if (block == nullptr)
        return nullptr;
    // A block whose references lead back to it is refused as a whole.
    if (!block->LoadFromXML(aBlockNode) || DropSelfInsertions(*block)) {
        (void)Remove(block);
        FStatusDef = statusDef;
        FCustomStatus = customStatus;
        return nullptr;
    }
    return block;
}

TCAD_Block* TCAD_BlockList::NewItemFromXMLFile(const QString& aFileName)
{
    TXMLRootNode root;
    if (!XMLLoadRootNode(aFileName, root))
        return nullptr;
    return NewItemFromXML(root.get());
}

void TCAD_BlockList::ClearAllLtypeELists()
{
    for (const auto& b : FBlocks)
        b->EntityList()->ClearAllLtypeELists();
}

void TCAD_BlockList::SetStatus_Changed(bool Value)
{
    // Only bit 3 changes and the other bits stay. For example, 0x11 becomes 0x19 when set.
    FStatusDef = Value ? std::uint8_t(FStatusDef | cChangedBit) : std::uint8_t(FStatusDef & ~cChangedBit);
}

void TCAD_BlockList::SetStatus_Deleted(bool Value)
{
    // Only bit 4 changes; the changed bit and the rest stay.
    FStatusDef = Value ? std::uint8_t(FStatusDef | cDeletedBit) : std::uint8_t(FStatusDef & ~cDeletedBit);
}

TCAD_Block* TCAD_BlockList::BlockOfList(const TCAD_EntityList* aList) const
{
    // By the list itself, not by its type: a file may give a block's list any type.
    if (aList == nullptr)
        return nullptr;
    // Pointer comparison, so the list's type plays no part.
    for (const auto& b : FBlocks)
        if (b->EntityList() == aList)
            return b.get();
    return nullptr;
}

bool TCAD_BlockList::Reaches(const QString& aName, const TCAD_Block* aBlock) const
{
    // With no target, nothing can be reached.
    if (aBlock == nullptr)
        return false;
    // Depth first over the references; each block once, so cycles elsewhere end the walk too.
    std::unordered_set<const TCAD_Block*> seen;
    std::vector<const TCAD_Block*> open;
    // An unknown name leaves the stack empty, so the result is false. The target's own name is
    // found at the first pop.
    if (const TCAD_Block* first = GetBlockByName(aName))
        open.push_back(first);
    while (!open.empty()) {
        const TCAD_Block* block = open.back();
        open.pop_back();
        // Tested before the seen check, so the target is found even if it was pushed more than
        // once.
        if (block == aBlock)
            return true;
        // A block already expanded is skipped, so an A to B to A cycle that avoids aBlock still
        // ends.
        if (!seen.insert(block).second)
            continue;
        for (const auto& e : *block->EntityList())
            if (const auto* insert = dynamic_cast<const TInsert_*>(e.get()))
                if (const TCAD_Block* next = GetBlockByName(insert->BlockName()))
                    open.push_back(next);
    }
    return false;
}

namespace {
void SelfInsertionMessage(const QString& aBlock, const QString& aReference)
{
    objectstore::ShowUniListMessage(
        QStringLiteral("The block \"%1\" cannot insert \"%2\": the block would insert itself.")
            .arg(aBlock, aReference),
        objectstore::TMsgDlgType::mtWarning, objectstore::mbOK, 0);
}
} // namespace

bool TCAD_BlockList::RefusesReference(const TCAD_EntityList* aList, const QString& aName) const
{
    const TCAD_Block* own = BlockOfList(aList);
    // Lists that belong to no block, and empty names, are never refused.
    if (own == nullptr || aName.isEmpty() || !Reaches(aName, own))
        return false;
    SelfInsertionMessage(own->BlockName(), aName);
    return true;
}

bool TCAD_BlockList::DropSelfInsertions(TCAD_Block& aBlock)
{
    TCAD_EntityList& list = *aBlock.EntityList();
    bool dropped = false;
    // Walking backwards means that removing the entity at i does not shift entries still to be
    // visited.
    for (int i = list.Count() - 1; i >= 0; --i) {
        auto* insert = dynamic_cast<TInsert_*>(list.GetItem(i));
        if (insert == nullptr || !Reaches(insert->BlockName(), &aBlock))
            continue;
        SelfInsertionMessage(aBlock.BlockName(), insert->BlockName());
        list.RemoveEntity(insert, true);
        dropped = true;
    }
    // True tells NewItemFromXML to reject the block.
    return dropped;
}

void TCAD_BlockList::SetChanged(bool Value)
{
    // Generation only rises, and clearing the bit leaves it as it is. FCustomStatus starts with
    // the changed bit, so a new table already counts as changed.
    if (Value)
        ++FGeneration;
    FCustomStatus = Value ? (FCustomStatus | cChangedBit) : (FCustomStatus & ~std::int32_t(cChangedBit));
}

void TCAD_BlockList::SetCapacity(int Value)
{
    // reserve never shrinks, and this check also skips the call for equal values.
    if (Value > Capacity())
        FBlocks.reserve(std::size_t(Value));
}

} // namespace cad
