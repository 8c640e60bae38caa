// The document's line-type table: patterns of dashes, gaps and dots with optional complex
// elements, the standard set, and the splitting of an entity into the pieces of its line type.
#pragma once

#include "cad/geometry/points.h"
#include "cad/gl/glkrv_color.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TCAD_Document;
class TCAD_Entity;
class TCAD_EntityList;
class TCAD_LType;
class TCAD_LTypeList;

// One complex element of a pattern; the numbers are the DXF group codes of the values.
class TComplexLineType
{
public:
    // Bit value 1: the rotation is absolute (else relative to the line); bit value 2: a text.
    std::uint8_t Flag74 = 0;
    // Scale of the element.
    double Flag46 = 0;
    // Y and X offset.
    double Flag45 = 0;
    double Flag44 = 0;
    // Rotation in degrees.
    double Flag50 = 0;
    // Shape number.
    std::int32_t Flag75 = 0;
    // Handle of the text style, and the text.
    QString Flag340;
    QString Flag9;

    void Clear() { *this = TComplexLineType(); }
    void Assign(const TComplexLineType& Source) { *this = Source; }
    // The length of the offset, by which the list compares its elements.
    double OffsetLength() const;
};

// The complex elements of a pattern, one per pattern element. IndexOf and Remove compare by the
// length of the offset, so they find the first element with an offset of the same length.
class TComplexLineTypeList
{
public:
    int Add(const TComplexLineType& ComplexLineType);
    TComplexLineType& NewItem();
    void Clear() { FList.clear(); }
    int Count() const { return int(FList.size()); }
    // Index errors go through the object store's index check; Delete then does nothing.
    void Delete(int Index);
    int Remove(const TComplexLineType& Value);
    int IndexOf(const TComplexLineType& ComplexLineType) const;
    // Nil outside the list, after the index check's report.
    TComplexLineType* GetItem(int Index);
    const TComplexLineType* GetItem(int Index) const;
    void SetItem(int Index, const TComplexLineType& Value);
    void Assign(const TComplexLineTypeList& Source) { FList = Source.FList; }

private:
    std::vector<TComplexLineType> FList;
};

// The pattern of a line type: elements > 0 are dashes of that length, < 0 gaps, 0 dots.
class TLinestyle
{
public:
    TComplexLineTypeList& complexelement() { return FComplexElement; }
    const TComplexLineTypeList& complexelement() const { return FComplexElement; }
    void SetComplexelement(const TComplexLineTypeList& Value) { FComplexElement.Assign(Value); }
    // Number of pattern elements.
    std::uint8_t Flag73() const { return FFlag73; }
    void SetFlag73(std::uint8_t Value) { FFlag73 = Value; }
    double GlobalScale() const { return FGlobalScale; }
    void SetGlobalScale(double Value) { FGlobalScale = Value; }
    // The sum of the absolute element lengths.
    double PatternLength() const { return FPatternLength; }
    void SetPatternLength(double Value) { FPatternLength = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    const std::vector<double>& dashlength() const { return FDashLength; }
    void SetDashlength(const std::vector<double>& Value) { FDashLength = Value; }
    void Assign(const TLinestyle& Source) { *this = Source; }

private:
    TComplexLineTypeList FComplexElement;
    std::uint8_t FFlag73 = 0;
    double FGlobalScale = 0;
    double FPatternLength = 0;
    TColor FColor = 0;
    std::vector<double> FDashLength;
};

// Walks the runs of an entity along a line-type pattern and adds the pieces (lines for dashes,
// points for dots) to the entity's dash list. Made by TCAD_LType::GetLTypePoints; each kind hands
// its runs to it in TCAD_Entity::SplitByLineType. Points are world coordinates.
class TLTypeSplitter
{
public:
    // One straight run: the pattern starts with its first element at A and the last piece is cut
    // at B.
    void Run(const TPoint3D& A, const TPoint3D& B);
    // An outline P0 ... Pn: the pattern flows round the corners. aTextNeedsRoom: a gap text is
    // placed only where more than a gap length of the run remains (polylines; not circles).
    void Outline(const TPointList& P, bool aTextNeedsRoom);
    // One solid line from A to B, whatever the pattern (the wall edges of a thick outline).
    void Edge(const TPoint3D& A, const TPoint3D& B) { AddSolid(A, B); }
    // The ends of every dash, every dot and both ends of every solid run added so far.
    const TPointList& PieceEnds() const { return FPieceEnds; }
    // The entity's line-type scale times the document's.
    double Scale() const { return FScale; }

private:
    friend class TCAD_LType;
    TLTypeSplitter(TCAD_LType& aLType, TCAD_Entity& aEntity, TCAD_EntityList& aList, double aScale);

    // Solid: no elements, all of them of length 0, or a pattern short against the run.
    bool IsSolid(double L) const;
    double Element() const;
    double NextDashLength();
    // A dash, a dot, or for a gap (aTextFits) the text of the pattern element's complex element.
    void AddPiece(double e, const TPoint3D& p, const TPoint3D& q, bool aTextFits);
    void AddComplexTextElement(const TPoint3D& p, const TPoint3D& q);
    void AddSolid(const TPoint3D& A, const TPoint3D& B);

    TCAD_LType& FLType;
    TCAD_Entity& FEntity;
    TCAD_EntityList& FList;
    double FScale;
    TPointList FPieceEnds;
};

class TCAD_LType
{
public:
    TCAD_LType(const QString& LTypeName, TCAD_LTypeList* Parent_) : FParentlist(Parent_), FName(LTypeName) {}

    // Copies name, id, flags, description, handle and the line style.
    void Assign(const TCAD_LType& Source);
    // A standard line type (no handle, id below 5), or one that an entity of the drawing uses.
    bool IsLTypeUsed() const;
    // Fills Entitylist with the pieces of Entity along the pattern: the list becomes a line-type
    // list and is cleared; the pieces take the entity's colour, layer, line width and visibility,
    // line type "Continuous", scale 1, extrusion (0, 0, 1), thickness 0. The document's current
    // line type and layer are restored afterwards. Nothing for a nil list.
    void GetLTypePoints(TCAD_Entity& Entity, TCAD_EntityList* Entitylist);
    // The pattern has elements and the line type a handle: it is drawn as pieces.
    bool IsPatterned() const;

    TCAD_LTypeList* Parentlist() const { return FParentlist; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    std::int32_t ID() const { return FID; }
    void SetID(std::int32_t Value) { FID = Value; }
    std::uint8_t Flag70() const { return FFlag70; }
    void SetFlag70(std::uint8_t Value) { FFlag70 = Value; }
    std::uint8_t Flag72() const { return FFlag72; }
    void SetFlag72(std::uint8_t Value) { FFlag72 = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    TLinestyle& Linestyle() { return FLinestyle; }
    const TLinestyle& Linestyle() const { return FLinestyle; }
    const QString& Handle() const { return FHandle; }
    void SetHandle(const QString& Value) { FHandle = Value; }

private:
    friend class TLTypeSplitter;

    TCAD_LTypeList* FParentlist;
    QString FName;
    std::int32_t FID = 0;
    std::uint8_t FFlag70 = 0;
    std::uint8_t FFlag72 = 0;
    QString FDescription;
    TLinestyle FLinestyle;
    QString FHandle;
    // The current pattern element while an entity is split.
    std::int32_t FCurDashIndex = 0;
};

// Names and handles need not be unique: every lookup takes the last match. Index errors are
// reported through the object store's message hook (or its exception, by its switch).
class TCAD_LTypeList
{
public:
    explicit TCAD_LTypeList(TCAD_Document* Document) : FDocument(Document) {}
    ~TCAD_LTypeList();
    TCAD_LTypeList(const TCAD_LTypeList&) = delete;
    TCAD_LTypeList& operator=(const TCAD_LTypeList&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    std::int32_t UniObjectID() const { return -3; }
    int GetCount() const { return int(FLTypes.size()); }
    int Count() const { return GetCount(); }

    // Frees every line type; with CreateStandard makes the standard set ("Continuous", "Dashed
    // line", "Dotted line", "Dash-dotted line", "Dash-dot-dotted line") and makes "Continuous"
    // current, otherwise the current line type becomes none.
    void Clear(bool CreateStandard);
    int Add(std::unique_ptr<TCAD_LType> LType);
    // A line type with the smallest free id, appended.
    TCAD_LType* NewLType(const QString& LType_Name);
    // Refuses, with the warning "Can not delete LType", "Continuous" and the current line type.
    bool Delete(int Index);
    int IndexOfName(const QString& LTypeName) const;
    int IndexOfHandle(const QString& LTypeHandle) const;
    int IndexOfID(std::int32_t LTypeID) const;
    TCAD_LType* GetLType_ByName(const QString& Name) const;
    TCAD_LType* GetLType_ByHandle(const QString& LType_Handle_) const;
    TCAD_LType* GetLType_ByID(std::int32_t LType_ID_) const;
    // The smallest id 0, 1, 2, ... that no line type holds.
    std::int32_t GetLocalFree_LTypeID() const;
    TCAD_LType* GetItem(int Index) const;
    // Frees the line type that was at Index; the current line type follows to the new one.
    void SetItem(int Index, std::unique_ptr<TCAD_LType> LType);

private:
    bool CheckIndex(int Index) const;
    void CreateStandardLTypes();

    std::vector<std::unique_ptr<TCAD_LType>> FLTypes;
    TCAD_Document* FDocument;
};

} // namespace cad
