// The kind-table rows of the outline and surface kinds: polylines, faces, solids and meshes.
#include "cad/entities/entity_kinds.h"
#include "cad/entities/face.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/mesh.h"
#include "cad/entities/polyline.h"

#include <array>

namespace cad::detail {

// Each row's factory makes a default entity whose kind number matches its index: line weight 1,
// line-type scale 1, visible, extrusion along Z, points at the origin and an empty handle.
void AddOutlineKinds(std::array<TEntityKindInfo, 256>& table)
{
    table[12] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TLWPolyline_>(1, 1, true, cZAxis, 0, TPointList(), TBulgeList(),
                                                           0, 0, 0, 0, 0, 0, l, 12, QString());
                 },
                 true};
    table[13] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<T3DFace_>(1, 1, cZAxis, true, cOrigin3D, cOrigin3D, cOrigin3D,
                                                       cOrigin3D, 0, 0, 0, 0, l, 13, QString());
                 },
                 true};
    table[14] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TSolid_>(1, 1, true, cOrigin3D, cOrigin3D, cOrigin3D, cOrigin3D,
                                                      cZAxis, 0, 0, 0, 0, l, 14, QString());
                 },
                 true};
    // Null vertex lists and counts of 0 give meshes with no points and, for the polyface, no
    // faces.
    table[15] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TPolyface_mesh_>(1, 1, true, cZAxis, nullptr, 0, 0, 0, 0, 0, 0,
                                                              0, 0, l, 15, QString());
                 },
                 true};
    // All five grid counts are 0, so GridM and GridN are 0.
    table[16] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TPolygon_mesh_>(1, 1, true, cZAxis, cOrigin3D, nullptr, 0, 0, 0,
                                                             0, 0, 0, 0, 0, 0, l, 16, QString());
                 },
                 true};
    // Kind 21 is the plain polyline, with its point at the origin.
    table[21] = {[](TCAD_EntityList* l) -> std::unique_ptr<TCAD_Entity> {
                     return std::make_unique<TPolyline_>(1, 1, true, cZAxis, cOrigin3D, 0, nullptr, 0, 0, 0,
                                                         0, 0, 0, l, 21, QString());
                 },
                 true};
}

} // namespace cad::detail
