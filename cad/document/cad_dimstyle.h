// The document's dimension-style table: the DXF dimension variables of each style under their DXF
// names, the standard style "Standard", handles from the document's seed and the changed flag.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TCAD_Document;
class TCAD_DimStyleList;
class TXMLNode;

// The dimension variables in table order: type, DXF name, default. Arrow-block variables hold
// block handles ("00" = the default arrow); DIMTXSTY holds a text-style name.
#define VYX_CAD_DIMSTYLE_VARS(X)                                                                             \
    X(std::int16_t, DIMADEC, 0)                                                                              \
    X(std::int16_t, DIMALT, 0)                                                                               \
    X(std::int16_t, DIMALTD, 4)                                                                              \
    X(double, DIMALTF, 0.0394)                                                                               \
    X(double, DIMALTRND, 0)                                                                                  \
    X(std::int16_t, DIMALTTD, 4)                                                                             \
    X(std::int16_t, DIMALTTZ, 0)                                                                             \
    X(std::int16_t, DIMALTU, 8)                                                                              \
    X(std::int16_t, DIMALTZ, 0)                                                                              \
    X(QString, DIMAPOST, QString())                                                                          \
    X(double, DIMASZ, 2.5)                                                                                   \
    X(std::int16_t, DIMATFIT, 3)                                                                             \
    X(std::int16_t, DIMAUNIT, 0)                                                                             \
    X(std::int16_t, DIMAZIN, 0)                                                                              \
    X(QString, DIMBLK, QStringLiteral("00"))                                                                 \
    X(QString, DIMBLK1, QStringLiteral("00"))                                                                \
    X(QString, DIMBLK2, QStringLiteral("00"))                                                                \
    X(double, DIMCEN, 2.5)                                                                                   \
    X(std::int16_t, DIMCLRD, 0)                                                                              \
    X(std::int16_t, DIMCLRE, 0)                                                                              \
    X(std::int16_t, DIMCLRT, 0)                                                                              \
    X(std::int16_t, DIMDEC, 2)                                                                               \
    X(double, DIMDLE, 0)                                                                                     \
    X(double, DIMDLI, 3.75)                                                                                  \
    X(std::int16_t, DIMDSEP, 0)                                                                              \
    X(double, DIMEXE, 1.25)                                                                                  \
    X(double, DIMEXO, 0.625)                                                                                 \
    X(std::int16_t, DIMFIT, 0)                                                                               \
    X(std::int16_t, DIMFRAC, 0)                                                                              \
    X(double, DIMGAP, 0.625)                                                                                 \
    X(std::int16_t, DIMJUST, 0)                                                                              \
    X(QString, DIMLDRBLK, QStringLiteral("00"))                                                              \
    X(double, DIMLFAC, 1.0)                                                                                  \
    X(std::int16_t, DIMLIM, 0)                                                                               \
    X(std::int16_t, DIMLUNIT, 0)                                                                             \
    X(std::int16_t, DIMLWD, -2)                                                                              \
    X(std::int16_t, DIMLWE, -2)                                                                              \
    X(QString, DIMPOST, QString())                                                                           \
    X(double, DIMRND, 0)                                                                                     \
    X(std::int16_t, DIMSAH, 0)                                                                               \
    X(double, DIMSCALE, 1.0)                                                                                 \
    X(std::int16_t, DIMSD1, 0)                                                                               \
    X(std::int16_t, DIMSD2, 0)                                                                               \
    X(std::int16_t, DIMSE1, 0)                                                                               \
    X(std::int16_t, DIMSE2, 0)                                                                               \
    X(std::int16_t, DIMSOXD, 0)                                                                              \
    X(std::int16_t, DIMTAD, 1)                                                                               \
    X(std::int16_t, DIMTDEC, 2)                                                                              \
    X(double, DIMTFAC, 1.0)                                                                                  \
    X(std::int16_t, DIMTIH, 0)                                                                               \
    X(std::int16_t, DIMTIX, 0)                                                                               \
    X(double, DIMTM, 0)                                                                                      \
    X(std::int16_t, DIMTMOVE, 0)                                                                             \
    X(std::int16_t, DIMTOFL, 1)                                                                              \
    X(std::int16_t, DIMTOH, 0)                                                                               \
    X(std::int16_t, DIMTOL, 0)                                                                               \
    X(std::int16_t, DIMTOLJ, 1)                                                                              \
    X(double, DIMTP, 0)                                                                                      \
    X(double, DIMTSZ, 0)                                                                                     \
    X(double, DIMTVP, 0)                                                                                     \
    X(QString, DIMTXSTY, QStringLiteral("STANDARD"))                                                         \
    X(double, DIMTXT, 2.5)                                                                                   \
    X(std::int16_t, DIMTZIN, 0)                                                                              \
    X(std::int16_t, DIMUNIT, 0)                                                                              \
    X(std::int16_t, DIMUPT, 0)                                                                               \
    X(std::int16_t, DIMZIN, 8)

class TCAD_DimStyle
{
public:
    // With a table: the smallest free id of the table and the document's next handle; without
    // one: id -1 and no handle. The variables take their defaults.
    TCAD_DimStyle(const QString& Name, TCAD_DimStyleList* List);

    // Every variable to its default; name, handle, id and flags stay.
    void FillWithDefault();
    // Copies the variables, the handle and the name; id, flags and the parent link stay.
    void assign(const TCAD_DimStyle& Source);
    // "Standard" always; any other style when a dimension of the hierarchy or of a block refers
    // to its handle.
    bool IsDimStyleUsed() const;
    int GetSavesize() const;

    const QString& Name() const { return FDimStyle_Name; }
    void SetName(const QString& Value) { Store(FDimStyle_Name, Value); }
    const QString& Handle() const { return FDimStyle_Handle; }
    void SetHandle(const QString& Value) { Store(FDimStyle_Handle, Value); }
    std::int32_t ID() const { return FDimStyle_ID; }
    void SetID(std::int32_t Value) { Store(FDimStyle_ID, Value); }
    std::int16_t DimStyleflag() const { return FDimStyleflag; }
    void SetDimStyleflag(std::int16_t Value) { Store(FDimStyleflag, Value); }
    TCAD_DimStyleList* ParentDimstylelist() const { return FParentDimStyleList; }
    void SetParentDimstylelist(TCAD_DimStyleList* Value) { FParentDimStyleList = Value; }

    // A setter stores only a different value (doubles exactly, texts case-sensitively) and then
    // marks the parent table changed.
#define VYX_CAD_DIMSTYLE_ACCESSORS(type, name, def)                                                          \
    const type& name() const                                                                                 \
    {                                                                                                        \
        return F##name;                                                                                      \
    }                                                                                                        \
    void Set##name(const type& Value)                                                                        \
    {                                                                                                        \
        Store(F##name, Value);                                                                               \
    }
    VYX_CAD_DIMSTYLE_VARS(VYX_CAD_DIMSTYLE_ACCESSORS)
#undef VYX_CAD_DIMSTYLE_ACCESSORS

private:
    template <class T> void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        MarkTableChanged();
    }
    void MarkTableChanged();

    QString FDimStyle_Name;
    QString FDimStyle_Handle;
    std::int32_t FDimStyle_ID = -1;
    std::int16_t FDimStyleflag = 0;
    TCAD_DimStyleList* FParentDimStyleList;
#define VYX_CAD_DIMSTYLE_FIELD(type, name, def) type F##name = def;
    VYX_CAD_DIMSTYLE_VARS(VYX_CAD_DIMSTYLE_FIELD)
#undef VYX_CAD_DIMSTYLE_FIELD
};

// Lookups by name and handle ignore case; every lookup takes the first match. Bad indexes and
// refused deletions go to the document's notice handler (codes cNoticeIndexError and
// cNoticeCannotDelete); the table is then unchanged.
class TCAD_DimStyleList
{
public:
    explicit TCAD_DimStyleList(TCAD_Document* Document);
    ~TCAD_DimStyleList();
    TCAD_DimStyleList(const TCAD_DimStyleList&) = delete;
    TCAD_DimStyleList& operator=(const TCAD_DimStyleList&) = delete;

    TCAD_Document* doc() const { return FDocument; }
    std::int32_t UniObjectID() const { return -10; }
    int Count() const { return int(FDimStyles.size()); }
    std::int16_t DimStylelistflag() const { return FDimStylelistflag; }
    void SetDimStylelistflag(std::int16_t Value) { FDimStylelistflag = Value; }

    // Frees every style; with CreateStandardStyle adds "Standard" and makes it the document's
    // current style, else the document has none. Sets Changed.
    void Clear(bool CreateStandardStyle);
    // Appends a new style; -1 when the name exists (ignoring case), else its index.
    int NewDimStyle(const QString& DimStyle_Name);
    TCAD_DimStyle* NewDimStyleEx(const QString& DimStyle_Name);
    // A new entry named as DimStyle with a copy of its values (the entry keeps its own id);
    // -1 when the name exists. DimStyle stays the caller's.
    int Add(const TCAD_DimStyle& DimStyle);
    int Create_Or_Find_DimStyle(const QString& DimStyleName);
    // Refuses "Standard" and the document's current style (notice cNoticeCannotDelete).
    bool Delete(int Index);
    int Remove(const QString& DimStyle_Name);
    void Rename(TCAD_DimStyle* DimStyle, const QString& New_Name);
    TCAD_DimStyle* Get(int Index) const;
    void Put(int Index, std::unique_ptr<TCAD_DimStyle> Item);

    int IndexOfName(const QString& Name) const;
    int IndexOfHandle(const QString& Handle) const;
    int IndexOfID(std::int32_t ID) const;
    TCAD_DimStyle* GetDimStyle(const QString& Name) const { return GetDimStyle_ByName(Name); }
    TCAD_DimStyle* GetDimStyle_ByName(const QString& Name) const;
    TCAD_DimStyle* GetDimStyle_ByHandle(const QString& Handle) const;
    TCAD_DimStyle* GetDimStyle_ByID(std::int32_t ID) const;
    QString GetDimStyleNameByHandle(const QString& Handle) const;
    QString GetDimStyleNameByID(std::int32_t ID) const;
    QString GetDimStyleHandleByName(const QString& Name) const;
    // 0 for an empty table, else the smallest non-negative id that no style holds.
    std::int32_t GetLocalFree_DimStyleID() const;
    int GetSavesize() const;

    // A "dimstylelist" element with one "dimstyle" per style: name, handle, id, flag and every
    // dimension variable under its DXF name.
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName) const;
    // Empties the table and reads a "dimstylelist" element; "Standard" is added when the element
    // lacks it and becomes current. A second style of a name is left out. False for another
    // element (the table unchanged), a left-out style or a value out of range.
    bool LoadFromXML(const TXMLNode* aNode);

    bool Changed() const { return (FCustomStatus & 8) != 0; }
    void SetChanged(bool Value);
    bool Status_Changed() const { return (FStatusDef & 8) != 0; }
    void SetStatus_Changed(bool Value) { SetBit(FStatusDef, 8, Value); }
    bool Status_Deleted() const { return (FStatusDef & 16) != 0; }
    void SetStatus_Deleted(bool Value) { SetBit(FStatusDef, 16, Value); }

private:
    static void SetBit(std::uint8_t& aByte, std::uint8_t aBit, bool aValue)
    {
        aByte = aValue ? std::uint8_t(aByte | aBit) : std::uint8_t(aByte & ~aBit);
    }
    bool CheckIndex(int Index) const;

    std::vector<std::unique_ptr<TCAD_DimStyle>> FDimStyles;
    TCAD_Document* FDocument;
    std::uint8_t FStatusDef = 0;
    std::int32_t FCustomStatus = 8;
    std::int16_t FDimStylelistflag = 0;
};

} // namespace cad
