// The kind table, filled with the classes of the entity kinds.
#include "cad/entities/entity_kinds.h"

#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"
#include "cad/annotations/leader.h"

#include "cad/entities/arrow.h"
#include "cad/entities/attrib.h"
#include "cad/entities/circle.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/hatch.h"
#include "cad/entities/insert.h"
#include "cad/entities/lens_flare.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_circle.h"
#include "cad/entities/plane.h"
#include "cad/entities/point.h"
#include "cad/entities/shadow_plane.h"
#include "cad/entities/sphere.h"
#include "cad/entities/spline.h"
#include "cad/entities/text.h"
#include "cad/entities/viewport.h"
#include "cad/geometry/xml_values.h"

#include <array>

namespace cad {

namespace detail {
// Rows of the kinds in outline_kinds.cpp.
void AddOutlineKinds(std::array<TEntityKindInfo, 256>& table);
} // namespace detail

namespace {

using TKindTable = std::array<TEntityKindInfo, 256>;

// One row per kind that has a class: the kind code, its creator and whether NewItem makes it
// (kinds 26, 27, 33 and 36 to 39 are made only by their factories).
TKindTable StandardKinds()
{
    // The table is value-initialised, so every row that is not set here or by AddOutlineKinds
    // stays default-constructed.
    TKindTable table{};
    // Each creator builds a default entity of its class, owned by the returned pointer, and passes
    // the list and a kind code to the constructor. Every row here passes its own index as that
    // code, so keep the two equal when adding a row.
    table[1] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TPoint_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, 0, 0, 0, l, 1,
                                                     QString());
                },
                true};
    table[2] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TLine_>(1, 1, true, cZAxis, 0, cOrigin3D, cOrigin3D, 0, 0, 0, l,
                                                    2, QString());
                },
                true};
    table[5] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TText_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, cOrigin3D, QString(),
                                                    QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, l, 5, QString());
                },
                true};
    table[6] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TAttrib_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, cOrigin3D,
                                                      QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, l, 6, QString());
                },
                true};
    table[7] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TAttdef_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, cOrigin3D,
                                                      QString(), QString(), QString(), QString(), 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, l, 7, QString());
                },
                true};
    table[9] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TInsert_>(1, 1, true, cZAxis, 0, cOrigin3D, TPoint3D{1, 1, 1}, 0,
                                                      0, 0, 0, 1, 1, QString(), 0, 0, 0, l, 9, QString());
                },
                true};
    table[17] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TMText_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, cOrigin3D,
                                                      QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, l, 17, QString());
                 },
                 true};
    table[18] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TRay_>(1, 1, true, cZAxis, 0, cOrigin3D, cOrigin3D, 0, 0, 0, l,
                                                    18, QString());
                 },
                 true};
    table[19] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TSpline_>(1, 1, true, cZAxis, cOrigin3D, cOrigin3D, 3, 0, 0, 0,
                                                       0, l, 19, QString());
                 },
                 true};
    table[20] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<THatch_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, false, QString(),
                                                      0, 0, 0, l, 20, QString());
                 },
                 true};
    table[24] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TRoundArrow_>(1, 1, true, cZAxis, 0, 0, 0, 0, 0, 0, 0, cOrigin3D,
                                                           0, 0, 0, l, 24, QString());
                 },
                 true};
    table[25] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TArrow_>(1, 1, true, cZAxis, 0, 0, 0, 0, 0, cOrigin3D, 0, 0, 0,
                                                      l, 25, QString());
                 },
                 true};
    // A light made by kind (a drawing being read) starts dark; its stored values follow.
    table[26] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     // The three colour arguments are all clBlack, which is how the light starts
                     // dark before its stored values are read.
                     return std::make_unique<TLight_>(1, 1, true, cZAxis, cOrigin3D, false, 0, 0, 180, 0, 1,
                                                      clBlack, clBlack, clBlack, lsOmni, TPoint3D{0, 0, -1},
                                                      0, 0, 0, l, 26, QString());
                 },
                 false};
    table[29] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TViewport_>(1, 1, true, cZAxis, QString(), 0, 0, 0, l, 29,
                                                         QString());
                 },
                 true};
    table[33] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TLensFlare_>(true, cOrigin3D, 0, 0, 0, l, 33, QString());
                 },
                 false};
    table[34] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TPlane_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, 0, 0, 0, l, 34,
                                                      QString());
                 },
                 true};
    table[35] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TShadowPlane_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, 0, 0, 0, l,
                                                            35, QString());
                 },
                 true};
    table[37] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TXLine_>(1, 1, true, cZAxis, 0, cOrigin3D, cOrigin3D, 0, 0, 0, l,
                                                      37, QString());
                 },
                 false};
    // Rows are assigned by index, so the order of the assignments does not matter; kinds 3, 4 and
    // 8 may come after 37.
    table[3] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TCircle_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, 0, 0, 0, 0, l, 3,
                                                      QString());
                },
                true};
    table[4] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TArc_>(1, 1, true, cZAxis, 0, 0, 0, cOrigin3D, 0, 0, 0, 0, l, 4,
                                                   QString());
                },
                true};
    table[8] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                    return std::make_unique<TEllipse_>(1, 1, true, cZAxis, 0, 0, 0, cOrigin3D, cOrigin3D, 0,
                                                       0, 0, 0, l, 8, QString());
                },
                true};
    table[36] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TSphere_>(1, 1, true, cZAxis, cOrigin3D, 32, 0, 0, 0, l, 36,
                                                       QString());
                 },
                 false};
    table[38] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TLWCircle_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, 0, 0, 0, 0, l,
                                                         38, QString());
                 },
                 false};
    table[39] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TDisc_>(1, 1, true, cZAxis, 0, 0, cOrigin3D, 0, 0, 0, 0, 0, l,
                                                     39, QString());
                 },
                 false};
    // Both dimensions share kind 27; a copy takes the source's class, a stored one its
    // "DimensionClass". Their blocks are found or made by name when they are first built.
    table[27] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     // The row's plain creator makes the linear dimension; the third member picks
                     // the aligned class instead when the source or node asks for it.
                     return std::make_unique<TDimensionLinear_>(1, 1, true, cZAxis, 0, 0, 0, l, 27, QString(),
                                                                false);
                 },
                 false,
                 [](const TCAD_Entity* source, const TXMLNode* node) -> TEntityCreator {
                     // The source's class decides first, and a DimensionClass child in the node
                     // overrides it either way. Only the exact text aligned selects the aligned
                     // class; any other text gives the linear one.
                     bool aligned = dynamic_cast<const TDimensionAligned_*>(source) != nullptr;
                     if (const TXMLNode* c = XMLNamedChild(node, QStringLiteral("DimensionClass")))
                         aligned = XMLReadStr(c, QString()) == QLatin1String("aligned");
                     // Returning nullptr gives no replacement creator; only the aligned case
                     // returns one.
                     if (!aligned)
                         return nullptr;
                     // The returned creator builds the aligned class with the same kind code, 27.
                     return [](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                         return std::make_unique<TDimensionAligned_>(1, 1, true, cZAxis, 0, 0, 0, l, 27,
                                                                     QString(), false);
                     };
                 }};
    table[31] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TLeader_>(1, 1, true, cZAxis, 0, 0, 0, l, 31, QString());
                 },
                 true};
    // AddOutlineKinds runs last, so any row it sets for a code already filled above replaces that
    // row.
    detail::AddOutlineKinds(table);
    return table;
}

TKindTable& Table()
{
    // The table is built once, on the first call from either function below, and a function-local
    // static is initialised thread-safely. RegisterEntityKind later edits this same table.
    static TKindTable table = StandardKinds();
    return table;
}

} // namespace

TEntityKindInfo EntityKindInfo(std::uint8_t aKind)
{
    // The kind is a uint8_t and the table has 256 rows, so every code indexes a row. The row comes
    // back as a copy, so a later RegisterEntityKind does not change it.
    return Table()[aKind];
}

TEntityKindInfo RegisterEntityKind(std::uint8_t aKind, const TEntityKindInfo& aInfo)
{
    // The previous row is copied out before the slot is overwritten, so a caller can restore it by
    // registering it back. Registering replaces any existing row, standard rows included.
    TEntityKindInfo previous = Table()[aKind];
    Table()[aKind] = aInfo;
    return previous;
}

} // namespace cad
