// Small types shared by the entities, their lists and the document: list types, draw styles,
// snap-mode bits, the snap context and result, and the change event.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <vector>

namespace cad {

class TCAD_Entity;
class TGLLibMaterial;
class TGLMaterialLibrary;

// A material bound by name: the library and the material (nil when the name is not in it).
struct TMaterialInfo
{
    TGLMaterialLibrary* MaterialLibrary = nullptr;
    TGLLibMaterial* LibMaterial = nullptr;
};

// A change event; Sender is the object that changed (an entity, a list, ...).
using TNotifyEvent = std::function<void(const void* Sender)>;

// How the entities of a list are coloured.
enum TSelectDrawStyle : std::uint8_t
{
    sdLayer,
    sdSelected,
    sdHighlighted
};
constexpr int cLastSelectDrawStyle = sdHighlighted;

// The kind of container an entity list belongs to.
enum TEntityListType : std::uint8_t
{
    eltStandard,
    eltBlock,
    eltLinetype,
    eltHatchlist,
    eltDimension,
    eltAttrib
};
constexpr int cLastEntityListType = eltAttrib;

// Object-snap mode bits of the globals' OSMode; a snap result records the bit that produced it.
enum TOSModeBit : std::int32_t
{
    osEndPoint = 1,
    osMidPoint = 2,
    osCenter = 4,
    osNode = 8,
    osQuadrant = 16,
    osIntersection = 32,
    osInsertion = 64,
    osPerpendicular = 128
};

// Cache state of an entity, as bits.
enum TEntityOption : std::uint8_t
{
    eoExtentsDirty = 1,
    eoOCSWCSDirty = 2,
    eoNoLightning = 4,
    // Drawn in the last pass, over every other entity (the texts of dimensions and loads).
    eoInFront = 8
};
using TEntityOptions = std::uint8_t;

// The view's drawing-to-screen conversion: P through the optional extra matrix OCS to a screen
// point whose y counts from the top of the view.
using coord_convert = std::function<QPoint(const TPoint3D& P, pMatrix OCS)>;

// The context of a snap or selection search.
struct TFangContextInfo
{
    // Side of the snap square in pixels.
    std::uint8_t Fangrectwidth = 0;
    coord_convert map_fn;
    // The block reference's matrix inside a block, else the view's current OCS; may be nil.
    pMatrix OCS = nullptr;
    const TPoint3D* P = nullptr;
    std::int32_t Tag = 0;
    // Not collected into the result's candidates.
    const TCAD_Entity* ExcludeEntity = nullptr;
};

// The result of a snap search.
struct TFangResult
{
    // World point of the best snap so far.
    TPoint3D closest_vertex;
    std::int32_t OsModeFlag = 0;
    // Squared pixel distance of the best snap; the search starts it large.
    double SquareDistance = 2147483647.0;
    // Every entity whose shape touches the snap square; not owned. Sorted with
    // TCADEntityComparer before the intersection pass.
    std::vector<TCAD_Entity*> EntityList;
    TCAD_Entity* Entity = nullptr;
};

} // namespace cad
