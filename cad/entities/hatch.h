// The hatch (kind 20): a plane area bounded by closed boundary paths, filled solid or with a line
// pattern generated from its pattern-line records.
#pragma once

#include "cad/entities/point.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace cad {

// One family of pattern lines: line i passes through base point + i x offset in the direction of
// the angle (radians, from the OCS X axis).
struct THatchpatterndata
{
    double PatternLineAngle = 0;
    TPoint2D PatternLineBasePoint;
    TPoint2D PatternLineOffset;
    // Entries of DashLength in use; 0 = continuous lines.
    std::int16_t NumberOfDashLengthItems = 0;
    // A dash (positive), a gap (negative, its absolute length) or a dot (0), repeating.
    std::vector<double> DashLength;
};
using THatchPatternDataArray = std::vector<THatchpatterndata>;

// Everything lies in the object coordinate system. Every change derives the outlines of the paths
// again and generates the pattern as lines and points in a list of its own.
class THatch_ : public TPoint_
{
public:
    // More pattern lines than this in one hatch: the hatch is drawn as its outline only.
    static constexpr long long cMaxPatternLines = 100000;

    THatch_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
            const TPoint3D& P1_, bool SolidFill_, const QString& Name_, std::int16_t ColIndex,
            std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
            std::uint8_t EntityKind_, const QString& Entityhandle);
    ~THatch_() override;

    // The boundary paths; a path's list flag carries bit 1 for an external path and bit 16 for
    // the outermost one.
    int PathCount() const { return int(FPathlistarray.size()); }
    TCAD_EntityList* Path(int aIndex) const;
    // Takes the paths over and regenerates.
    void SetPathListArray(std::vector<std::unique_ptr<TCAD_EntityList>> Value);
    // A new empty path with the flag, appended; fill it and call PathsChanged.
    TCAD_EntityList& AddPath(std::int32_t aFlag);
    // Regenerates after the paths' entities changed.
    void PathsChanged() { NotifyChange(this); }
    // The closed outline of each path, in path order.
    const std::vector<TPointList>& PointListArray() const { return FPointListarray; }

    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    double Flag41() const { return FFlag41; }
    void SetFlag41(double Value);
    double Flag47() const { return FFlag47; }
    void SetFlag47(double Value);
    double Flag52() const { return FFlag52; }
    void SetFlag52(double Value);
    bool SolidFill() const { return FSolidFill; }
    void SetSolidFill(bool Value);
    bool Flag71() const { return FFlag71; }
    void SetFlag71(bool Value);
    // Hatch style: 0 normal, 1 outer, 2 ignore islands.
    std::uint8_t Flag75() const { return FFlag75; }
    void SetFlag75(std::uint8_t Value);
    std::uint8_t Flag76() const { return FFlag76; }
    void SetFlag76(std::uint8_t Value);
    std::uint8_t Flag77() const { return FFlag77; }
    void SetFlag77(std::uint8_t Value);
    std::uint8_t Flag78() const { return FFlag78; }
    void SetFlag78(std::uint8_t Value);
    const TPointList& SeedPoints() const { return FSeedPoints; }
    void SetSeedPoints(const TPointList& Value);
    const THatchPatternDataArray& PatternLineData() const { return FPatternLineData; }
    void SetPatternLineData(const THatchPatternDataArray& Value);
    // Names of the source boundaries; a copy is kept.
    const QStringList& SourceBoundaries() const { return FSourceBoundaries; }
    void SetSourceBoundaries(const QStringList& Value);
    // The generated pattern: lines and points with colour index 0.
    const TCAD_EntityList& HatchEntities() const { return *FHatchentities; }

    // Derives the outlines and the pattern, gives the path entities the hatch's thickness.
    void NotifyChange(TGLNotifyAble* Sender) override;
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // The hatch is a candidate when touched; it offers no snap point.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    // Moves the insertion point, the boundary paths and the pattern base points.
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 80; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    void BuildBoundaryPoints();
    // The outlines 0 .. k - 1 joined into one polygon whose islands are holes.
    TPointList JoinBoundaries(int k) const;
    void BuildPatternEntities();
    void ClipPatternLine(TPointList& aPoints, const TPointList& aPolygon, const THatchpatterndata& aRecord,
                         const TPoint3D& aLinePoint, double aLength);
    void LayDashes(const TPoint3D& S, const TPoint3D& E, const THatchpatterndata& aRecord, const TPoint3D& O,
                   double aLength);
    void TessellateSolidFill(TRenderContextInfo& rci, const std::vector<const TPointList*>& aContours) const;
    void StoreChanged();

    std::vector<std::unique_ptr<TCAD_EntityList>> FPathlistarray;
    QString FName;
    std::vector<TPointList> FPointListarray;
    double FFlag41 = 0;
    double FFlag47 = 0;
    double FFlag52 = 0;
    bool FSolidFill = false;
    bool FFlag71 = false;
    std::uint8_t FFlag75 = 0;
    std::uint8_t FFlag76 = 0;
    std::uint8_t FFlag77 = 0;
    std::uint8_t FFlag78 = 0;
    TPointList FSeedPoints;
    THatchPatternDataArray FPatternLineData;
    QStringList FSourceBoundaries;
    std::unique_ptr<TCAD_EntityList> FHatchentities;
    bool FRegenerating = false;
};

} // namespace cad
