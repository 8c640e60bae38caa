// The hatch: outlines of the boundary paths, the generated pattern, copies, moves and storage.
#include "cad/entities/hatch.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/spline.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_node.h"
#include "cad/geometry/xml_values.h"
#include "core/objectstore/store_messages.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

constexpr double cTwoPi = 2 * 3.14159265358979323846;
// The number of points GetArcPoints is asked for on each boundary arc.
constexpr int cArcPoints = 32;
// The most dash elements LayDashes walks for one segment, so a tiny period against a long segment
// cannot run without end.
constexpr int cMaxDashElements = 1000;
// Bit of an arc's flag word: the arc runs counter-clockwise.
constexpr std::int32_t cCounterClockwise = 0x80;

// Shows a warning box with an OK button; used for skipped pattern records and for a pattern with
// too many lines.
void Warn(const QString& aText)
{
    objectstore::ShowUniListMessage(aText, objectstore::TMsgDlgType::mtWarning, objectstore::mbOK, 0);
}

// Appends aPoints in stored order, or from last to first when aBackwards is set, so an arc run or
// an outline can be added against its stored direction.
void AppendPoints(TPointList& aTarget, const TPointList& aPoints, bool aBackwards)
{
    if (aBackwards)
        aTarget.insert(aTarget.end(), aPoints.rbegin(), aPoints.rend());
    else
        aTarget.insert(aTarget.end(), aPoints.begin(), aPoints.end());
}

// The points where the unbounded line through P in direction V meets the edges of the closed
// polygon (XY), without repeating a point.
void IntersectLinePolygon(const TPoint3D& P, const TPoint3D& V, const TPointList& aPolygon, TPointList& aHits)
{
    // The closing edge from the last point back to the first is included through the modulo. An
    // empty polygon gives no hits; a one-point polygon gives a zero edge, which the parallel test
    // skips.
    const std::size_t n = aPolygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint3D& A = aPolygon[i];
        const TPoint3D& B = aPolygon[(i + 1) % n];
        const TPoint3D e = B - A;
        const double den = e.x * V.y - e.y * V.x;
        // Edges parallel to the line, including collinear ones, give no hit.
        if (std::fabs(den) < 1e-12)
            continue;
        // A + s e on the line: (A + s e - P) x V = 0, so s = ((P - A) x V) / (e x V).
        const double s = ((P.x - A.x) * V.y - (P.y - A.y) * V.x) / den;
        // The tolerance keeps edge ends, so a line through a vertex hits both edges there (s = 1
        // on one, s = 0 on the next); the duplicate test below stores that point once.
        if (s < -1e-12 || s > 1 + 1e-12)
            continue;
        // The hit lies in the XY plane: z is set to 0 whatever the polygon's z.
        const TPoint3D hit{A.x + s * e.x, A.y + s * e.y, 0};
        const bool known = std::any_of(aHits.begin(), aHits.end(), [&](const TPoint3D& h) {
            return std::fabs(h.x - hit.x) <= 1e-9 && std::fabs(h.y - hit.y) <= 1e-9;
        });
        if (!known)
            aHits.push_back(hit);
    }
}

// A list of fewer than three points is never treated as containing a point.
bool Inside(const TPoint3D& P, const TPointList& aPolygon)
{
    return aPolygon.size() >= 3 && PointInPolygonXY(P, aPolygon);
}

// Returns whether the field changed, so a setter notifies only on a real change; doubles are
// compared exactly.
template <class T> bool StoreIfChanged(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

// Keeps the document's current colour index and restores it on every exit.
class TColorIndexScope
{
public:
    // Sets the current colour index to 0 while pattern entities are added, and the destructor puts
    // the saved index back. With no document it does nothing.
    explicit TColorIndexScope(TCAD_Document* aDocument) : FDocument(aDocument)
    {
        if (FDocument != nullptr) {
            FSaved = FDocument->CurrentColIndex();
            FDocument->SetCurrentColIndex(0);
        }
    }
    ~TColorIndexScope()
    {
        if (FDocument != nullptr)
            FDocument->SetCurrentColIndex(FSaved);
    }
    TColorIndexScope(const TColorIndexScope&) = delete;
    TColorIndexScope& operator=(const TColorIndexScope&) = delete;

private:
    TCAD_Document* FDocument;
    std::int16_t FSaved = 0;
};

} // namespace

// The pattern entity list takes the parent list's document, or none without a parent; the hatch
// starts with no boundary paths.
THatch_::THatch_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle_, const TPoint3D& P1_, bool SolidFill_, const QString& Name_,
                 std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, Entityhandle),
      FName(Name_), FSolidFill(SolidFill_),
      FHatchentities(std::make_unique<TCAD_EntityList>(
          ParentEntityList_ != nullptr ? ParentEntityList_->Document() : nullptr, eltHatchlist))
{}

THatch_::~THatch_() = default;

// An index out of range gives nullptr.
TCAD_EntityList* THatch_::Path(int aIndex) const
{
    return aIndex >= 0 && aIndex < PathCount() ? FPathlistarray[std::size_t(aIndex)].get() : nullptr;
}

// Takes ownership of the new paths, drops the old ones and rebuilds the outlines and the pattern.
void THatch_::SetPathListArray(std::vector<std::unique_ptr<TCAD_EntityList>> Value)
{
    FPathlistarray = std::move(Value);
    NotifyChange(this);
}

// Does not notify, so outlines and pattern stay as they were until the next NotifyChange. The
// reference stays valid while the path is held, since the vector holds pointers and the list does
// not move.
TCAD_EntityList& THatch_::AddPath(std::int32_t aFlag)
{
    auto path = std::make_unique<TCAD_EntityList>(Document(), eltHatchlist);
    path->SetListFlag(aFlag);
    FPathlistarray.push_back(std::move(path));
    return *FPathlistarray.back();
}

// Each setter funnels through here, so any change rebuilds the outlines and the pattern.
void THatch_::StoreChanged()
{
    NotifyChange(this);
}

void THatch_::SetName(const QString& Value)
{
    if (StoreIfChanged(FName, Value))
        StoreChanged();
}

void THatch_::SetFlag41(double Value)
{
    if (StoreIfChanged(FFlag41, Value))
        StoreChanged();
}

void THatch_::SetFlag47(double Value)
{
    if (StoreIfChanged(FFlag47, Value))
        StoreChanged();
}

void THatch_::SetFlag52(double Value)
{
    if (StoreIfChanged(FFlag52, Value))
        StoreChanged();
}

void THatch_::SetSolidFill(bool Value)
{
    if (StoreIfChanged(FSolidFill, Value))
        StoreChanged();
}

void THatch_::SetFlag71(bool Value)
{
    if (StoreIfChanged(FFlag71, Value))
        StoreChanged();
}

void THatch_::SetFlag75(std::uint8_t Value)
{
    if (StoreIfChanged(FFlag75, Value))
        StoreChanged();
}

void THatch_::SetFlag76(std::uint8_t Value)
{
    if (StoreIfChanged(FFlag76, Value))
        StoreChanged();
}

void THatch_::SetFlag77(std::uint8_t Value)
{
    if (StoreIfChanged(FFlag77, Value))
        StoreChanged();
}

void THatch_::SetFlag78(std::uint8_t Value)
{
    if (StoreIfChanged(FFlag78, Value))
        StoreChanged();
}

// Unlike the scalar setters, this one and the next two rebuild even when the value is equal.
void THatch_::SetSeedPoints(const TPointList& Value)
{
    FSeedPoints = Value;
    StoreChanged();
}

void THatch_::SetPatternLineData(const THatchPatternDataArray& Value)
{
    FPatternLineData = Value;
    StoreChanged();
}

void THatch_::SetSourceBoundaries(const QStringList& Value)
{
    FSourceBoundaries = Value;
    StoreChanged();
}

// Rebuilds the outlines from the paths, then the pattern from the outlines, then hands the paths
// the hatch's thickness; the base notification runs every time, nested calls included.
void THatch_::NotifyChange(TGLNotifyAble* Sender)
{
    // Giving the path entities the thickness notifies them; that must not regenerate again.
    if (!FRegenerating) {
        // Set before any work, so notifications raised while the paths are changed below skip the
        // rebuild.
        FRegenerating = true;
        BuildBoundaryPoints();
        // The old pattern is dropped first; otherwise each rebuild would add to it.
        FHatchentities->Clear();
        // Without paths there is no pattern.
        if (!FPathlistarray.empty())
            BuildPatternEntities();
        for (const auto& path : FPathlistarray)
            for (const auto& e : *path) {
                e->SetThickness(FThickness);
                if (FThickness != 0)
                    e->SetMvxFlag(4);
            }
        FRegenerating = false;
    }
    TPoint_::NotifyChange(Sender);
}

// Fills one outline per path, in path order, from the path's entities in list order; entity kinds
// not handled below add nothing. A line adds both ends, so two lines sharing an end repeat that
// point.
void THatch_::BuildBoundaryPoints()
{
    FPointListarray.assign(FPathlistarray.size(), TPointList());
    for (std::size_t i = 0; i < FPathlistarray.size(); ++i) {
        TPointList& outline = FPointListarray[i];
        for (const auto& e : *FPathlistarray[i]) {
            switch (e->EntityKind()) {
            case 2: {
                const auto& line = static_cast<const TLine_&>(*e);
                outline.push_back(line.P1());
                outline.push_back(line.P2());
                break;
            }
            case 4: {
                const auto& arc = static_cast<const TArc_&>(*e);
                const bool ccw = (arc.MvxFlag() & cCounterClockwise) != 0;
                // Clockwise arcs take mirrored angles and their points are appended reversed.
                // Example: Angle 0.5, EndAngle 1.0, clockwise: points from 2π − 1.0 ≈ 5.28 to 2π −
                // 0.5 ≈ 5.78, then appended last to first.
                const double start = ccw ? arc.Angle() : cTwoPi - arc.EndAngle();
                const double end = ccw ? arc.EndAngle() : cTwoPi - arc.Angle();
                AppendPoints(outline,
                             TPointUtils::GetArcPoints(arc.P1(), arc.Radius(), start, end, cArcPoints), !ccw);
                break;
            }
            case 8: {
                const auto& ellipse = static_cast<const TEllipse_&>(*e);
                const bool ccw = (ellipse.MvxFlag() & cCounterClockwise) != 0;
                double start = ccw ? ellipse.Angle() : cTwoPi - ellipse.EndAngle();
                double end = ccw ? ellipse.EndAngle() : cTwoPi - ellipse.Angle();
                // The start is pulled below the end so the sweep is positive, and equal angles
                // mean a full turn. Example: start 5, end 1 gives start 5 − 2π ≈ −1.28, a sweep of
                // about 2.28; start 0, end 0 gives end 2π.
                while (start > end)
                    start -= cTwoPi;
                if (start == end)
                    end += cTwoPi;
                AppendPoints(outline,
                             GetEllipseArcPointsAt(ellipse.P1(), ellipse.P2(), ellipse.Radius(), start, end),
                             !ccw);
                break;
            }
            case 19: {
                // Cast without const because GetSplinePoints is called on a non-const spline.
                auto& spline = static_cast<TSpline_&>(*e);
                const TPointList& points = spline.GetSplinePoints();
                outline.insert(outline.end(), points.begin(), points.end());
                break;
            }
            case 12: {
                // The evaluated points, bulges included, in the plane of the elevation.
                const auto& polyline = static_cast<const TLWPolyline_&>(*e);
                for (TPoint3D p : polyline.VirtualPoints()) {
                    p.z = polyline.Flag38();
                    outline.push_back(p);
                }
                break;
            }
            default:
                break;
            }
        }
    }
}

// Joins the first k outlines into one point list: each odd-indexed outline is reversed when its
// first point lies inside the one before, then the first points of outlines k − 2 down to 0 are
// appended to walk back. Example k = 3: outlines 0, 1, 2, then the first points of 1 and 0. k must
// not exceed the outline count.
TPointList THatch_::JoinBoundaries(int k) const
{
    TPointList joined;
    bool forward = true;
    for (int i = 0; i < k; ++i) {
        const TPointList& outline = FPointListarray[std::size_t(i)];
        // At i = 0 forward is true, so the short-circuit keeps index i − 1 from being read.
        const bool backwards =
            !forward && !outline.empty() && Inside(outline.front(), FPointListarray[std::size_t(i) - 1]);
        AppendPoints(joined, outline, backwards);
        forward = !forward;
    }
    for (int i = k - 2; i >= 0; --i)
        if (!FPointListarray[std::size_t(i)].empty())
            joined.push_back(FPointListarray[std::size_t(i)].front());
    return joined;
}

void THatch_::BuildPatternEntities()
{
    TColorIndexScope colour(FHatchentities->Document());
    TPointList joined;
    // FFlag75 of 0 or 1 joins all outlines, 2 only the first; any other value leaves the list
    // empty and no pattern is built.
    if (FFlag75 == 0 || FFlag75 == 1)
        joined = JoinBoundaries(PathCount());
    else if (FFlag75 == 2)
        joined = JoinBoundaries(1);
    if (joined.empty())
        return;

    // Refused records and the bound on the number of lines.
    std::vector<const THatchpatterndata*> records;
    // Counts the lines of every kept record, summed, against cMaxPatternLines.
    long long lines = 0;
    struct Range
    {
        long long first, last;
        double d, L;
    };
    std::vector<Range> ranges;
    for (const THatchpatterndata& r : FPatternLineData) {
        const double a = r.PatternLineAngle;
        // d is the offset's part across the line direction, sign included: the spacing between
        // successive lines. Example: angle 0, offset (0, 2) gives d = −2.
        const double d = std::sin(a) * r.PatternLineOffset.x - std::cos(a) * r.PatternLineOffset.y;
        // An offset along the lines, or a non-finite one, would put every line on one place; such
        // a record is skipped with a warning.
        if (std::fabs(d) < 1e-12 || !std::isfinite(d)) {
            Warn(QStringLiteral(
                     "Hatch \"%1\": a pattern line record whose offset runs along its lines is skipped.")
                     .arg(FName));
            continue;
        }
        // A dash count that is negative or above the stored dash lengths is skipped, so the dash
        // loops never index past DashLength.
        if (r.NumberOfDashLengthItems < 0 || std::size_t(r.NumberOfDashLengthItems) > r.DashLength.size()) {
            Warn(QStringLiteral("Hatch \"%1\": a pattern line record with a dash count of %2 is skipped.")
                     .arg(FName)
                     .arg(r.NumberOfDashLengthItems));
            continue;
        }
        double L = 0;
        // L, the pattern period, is the sum of absolute dash lengths; without dashes or with a
        // zero total it is 10.
        for (int k = 0; k < r.NumberOfDashLengthItems; ++k)
            L += std::fabs(r.DashLength[std::size_t(k)]);
        if (r.NumberOfDashLengthItems < 1 || L <= 0)
            L = 10.0;
        // c0 is the base point's value of the same linear form, so f tells how many offsets a
        // point lies from the base line. The joined list is not empty, so the sentinels are
        // replaced.
        const double c0 = std::sin(a) * r.PatternLineBasePoint.x - std::cos(a) * r.PatternLineBasePoint.y;
        double fMin = 2147483647.0, fMax = -2147483647.0;
        for (const TPoint3D& p : joined) {
            const double f = (std::sin(a) * p.x - std::cos(a) * p.y - c0) / d;
            fMin = std::min(fMin, f);
            fMax = std::max(fMax, f);
        }
        const double first = std::ceil(fMin), last = std::floor(fMax);
        if (last >= first)
            lines += static_cast<long long>(last - first) + 1;
        // A record with no line in range is still kept; its first exceeds its last, so the drawing
        // loop skips it.
        records.push_back(&r);
        ranges.push_back({static_cast<long long>(first), static_cast<long long>(last), d, L});
    }
    // Over the bound no pattern entity is added; the outlines stay built.
    if (lines > cMaxPatternLines) {
        Warn(QStringLiteral("Hatch \"%1\" would need %2 pattern lines; it is drawn as its outline only.")
                 .arg(FName)
                 .arg(lines));
        return;
    }

    for (std::size_t n = 0; n < records.size(); ++n) {
        const THatchpatterndata& r = *records[n];
        const double a = r.PatternLineAngle;
        const TPoint3D dir{std::cos(a), std::sin(a), 0};
        for (long long i = ranges[n].first; i <= ranges[n].last; ++i) {
            // Line i passes through the base point moved by i offsets.
            const TPoint3D P{r.PatternLineBasePoint.x + double(i) * r.PatternLineOffset.x,
                             r.PatternLineBasePoint.y + double(i) * r.PatternLineOffset.y, 0};
            TPointList hits;
            // Hits are collected over the outlines in order. An outline whose first point is not
            // inside the previous one starts a new group: the hits so far are clipped against the
            // previous outline and collection restarts. The last group is clipped against the
            // joined outline.
            for (std::size_t j = 0; j < FPointListarray.size(); ++j) {
                const TPointList& outline = FPointListarray[j];
                if (j > 0 && !outline.empty() && !Inside(outline.front(), FPointListarray[j - 1])) {
                    ClipPatternLine(hits, FPointListarray[j - 1], r, P, ranges[n].L);
                    hits.clear();
                }
                IntersectLinePolygon(P, dir, outline, hits);
            }
            ClipPatternLine(hits, joined, r, P, ranges[n].L);
        }
    }
}

// Sorts the hits along the line, on X when the direction has a clear X part, else on Y, and turns
// each neighbouring pair whose midpoint is inside aPolygon into a solid or dashed segment.
// Example: hits at x = 0, 2, 5, 7 give the midpoints 1, 3.5 and 6 to test. aPoints is sorted in
// place.
void THatch_::ClipPatternLine(TPointList& aPoints, const TPointList& aPolygon,
                              const THatchpatterndata& aRecord, const TPoint3D& aLinePoint, double aLength)
{
    const double dx = std::cos(aRecord.PatternLineAngle) * aLength;
    const double dy = std::sin(aRecord.PatternLineAngle) * aLength;
    auto before = [&](const TPoint3D& p, const TPoint3D& q) {
        if (dx > 1e-8)
            return p.x < q.x;
        if (dx < -1e-8)
            return p.x > q.x;
        if (dy > 0)
            return p.y < q.y;
        if (dy < 0)
            return p.y > q.y;
        // A zero direction orders nothing; the stable sort keeps the hits as found.
        return false;
    };
    std::stable_sort(aPoints.begin(), aPoints.end(), before);
    if (aPoints.empty())
        return;
    // A lone hit becomes a zero-length line at that point.
    if (aPoints.size() == 1) {
        FHatchentities->AddLine(1, 1, 0, cZAxis, 0, aPoints[0], aPoints[0]);
        return;
    }
    for (std::size_t k = 0; k + 1 < aPoints.size(); ++k) {
        const TPoint3D mid = (aPoints[k] + aPoints[k + 1]) * 0.5;
        if (!Inside(mid, aPolygon))
            continue;
        // Records reaching here have 0 to the stored count of dashes, so 0 means a solid line.
        if (aRecord.NumberOfDashLengthItems != 0)
            LayDashes(aPoints[k], aPoints[k + 1], aRecord, aLinePoint, aLength);
        else
            FHatchentities->AddLine(1, 1, 0, cZAxis, 0, aPoints[k], aPoints[k + 1]);
    }
}

// Lays the dash pattern from S to E, phased from O: C starts at the last period start at or before
// S, t runs the pattern from C, positive dashes draw, negative ones are gaps, zero ones are
// points. Example: period 10, dashes [5, −5], S 3 and E 12 past C: a line from S to C + 5, a gap,
// then a line from C + 10 to E.
void THatch_::LayDashes(const TPoint3D& S, const TPoint3D& E, const THatchpatterndata& aRecord,
                        const TPoint3D& O, double aLength)
{
    const double a = aRecord.PatternLineAngle;
    const TPoint3D dir{std::cos(a), std::sin(a), 0};
    const double dx = dir.x * aLength, dy = dir.y * aLength;
    // The period is stepped along X unless the direction has no X part, then along Y.
    const double n = std::fabs(dx) <= 1e-12 ? std::floor((S.y - O.y) / dy) : std::floor((S.x - O.x) / dx);
    TPoint3D C = O + TPoint3D{dx, dy, 0} * n;
    const double d1 = S.Distance(C), d2 = E.Distance(C);
    double t = 0;
    int k = 0;
    for (int count = 0; t < d2 && count < cMaxDashElements; ++count) {
        const double e = aRecord.DashLength[std::size_t(k)];
        TPoint3D A = C;
        C = A + dir * std::fabs(e);
        // The dash that straddles S starts at S, not at C.
        if (t < d1 && d1 < t + std::fabs(e))
            A = S;
        t += std::fabs(e);
        if (t > d1) {
            // Only a drawn dash running past E is cut at E; the loop then ends, since t exceeds
            // d2.
            if (t > d2 && e > 0) {
                C = E;
                FHatchentities->AddLine(1, 1, 0, cZAxis, 0, A, C);
            } else if (t <= d2) {
                if (e == 0)
                    FHatchentities->AddPoint(1, 0, cZAxis, 0, 0, C);
                else if (e > 0)
                    FHatchentities->AddLine(1, 1, 0, cZAxis, 0, A, C);
            }
        }
        // Cycles through the dashes; the count is above zero here, since only records with dashes
        // reach this call.
        k = (k + 1) % aRecord.NumberOfDashLengthItems;
    }
}

// The base values are copied first; a source that is not a hatch, or the hatch itself, stops
// there. The pattern entities are not copied but rebuilt by the NotifyChange at the end.
void THatch_::Assign(const TGLKRVSceneObject& Source)
{
    TPoint_::Assign(Source);
    const auto* s = dynamic_cast<const THatch_*>(&Source);
    if (s == nullptr || s == this)
        return;
    // Deep copies: the target owns everything it holds, and its own old paths are freed.
    FPathlistarray.clear();
    for (const auto& path : s->FPathlistarray) {
        auto copy = std::make_unique<TCAD_EntityList>(Document(), eltHatchlist);
        copy->assign(path.get());
        copy->SetListFlag(path->ListFlag());
        FPathlistarray.push_back(std::move(copy));
    }
    FName = s->FName;
    FPointListarray = s->FPointListarray;
    FSeedPoints = s->FSeedPoints;
    FPatternLineData = s->FPatternLineData;
    FFlag41 = s->FFlag41;
    FFlag47 = s->FFlag47;
    FFlag52 = s->FFlag52;
    FSolidFill = s->FSolidFill;
    FFlag71 = s->FFlag71;
    FFlag75 = s->FFlag75;
    FFlag76 = s->FFlag76;
    FFlag77 = s->FFlag77;
    FFlag78 = s->FFlag78;
    FSourceBoundaries = s->FSourceBoundaries;
    NotifyChange(this);
}

void THatch_::Move_(const TPoint3D& Relativ_dPoint)
{
    // P1 is taken to world coordinates, moved there, and taken back into the object's plane.
    SetP1((Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
    // The boundaries and the pattern are in object coordinates: they move by the delta taken into
    // the object's plane.
    const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
    for (const auto& path : FPathlistarray)
        path->Move_AllEntities(d);
    for (THatchpatterndata& r : FPatternLineData) {
        r.PatternLineBasePoint.x += d.x;
        r.PatternLineBasePoint.y += d.y;
    }
    NotifyChange(nullptr);
}

// Scalars are written by name, then the seed points, paths, pattern records and source boundaries
// as named lists. Base point and offset are written as points with z 0, and every stored dash
// length is written, even beyond the dash count.
void THatch_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteStr(FName, aNode, QStringLiteral("FName"));
    XMLWriteFloat(aNode, QStringLiteral("FFlag41"), FFlag41);
    XMLWriteFloat(aNode, QStringLiteral("FFlag47"), FFlag47);
    XMLWriteFloat(aNode, QStringLiteral("FFlag52"), FFlag52);
    XMLWriteBool(FSolidFill, aNode, QStringLiteral("FSolidFill"));
    XMLWriteBool(FFlag71, aNode, QStringLiteral("FFlag71"));
    XMLWriteInt(FFlag75, aNode, QStringLiteral("FFlag75"));
    XMLWriteInt(FFlag76, aNode, QStringLiteral("FFlag76"));
    XMLWriteInt(FFlag77, aNode, QStringLiteral("FFlag77"));
    XMLWriteInt(FFlag78, aNode, QStringLiteral("FFlag78"));
    TXMLNode* seeds = aNode->AddChild(QStringLiteral("list"));
    XMLSetName(seeds, QStringLiteral("FSeedPoints"));
    for (const TPoint3D& p : FSeedPoints)
        XMLWritePoint3D(p, seeds, QString());
    TXMLNode* paths = aNode->AddChild(QStringLiteral("list"));
    XMLSetName(paths, QStringLiteral("FPathlistarray"));
    for (const auto& path : FPathlistarray)
        path->SaveToXML(paths, QString());
    TXMLNode* records = aNode->AddChild(QStringLiteral("list"));
    XMLSetName(records, QStringLiteral("FPatternLineData"));
    for (const THatchpatterndata& r : FPatternLineData) {
        TXMLNode* node = records->AddChild(QStringLiteral("pattern"));
        XMLWriteFloat(node, QStringLiteral("PatternLineAngle"), r.PatternLineAngle);
        XMLWritePoint3D({r.PatternLineBasePoint.x, r.PatternLineBasePoint.y, 0}, node,
                        QStringLiteral("PatternLineBasePoint"));
        XMLWritePoint3D({r.PatternLineOffset.x, r.PatternLineOffset.y, 0}, node,
                        QStringLiteral("PatternLineOffset"));
        XMLWriteInt(r.NumberOfDashLengthItems, node, QStringLiteral("NumberOfDashLengthItems"));
        TXMLNode* dashes = node->AddChild(QStringLiteral("list"));
        XMLSetName(dashes, QStringLiteral("DashLength"));
        for (double v : r.DashLength)
            XMLWriteFloat(dashes, QString(), v);
    }
    TXMLNode* sources = aNode->AddChild(QStringLiteral("list"));
    XMLSetName(sources, QStringLiteral("FSourceBoundaries"));
    for (const QString& name : FSourceBoundaries)
        XMLWriteStr(name, sources, QString());
}

// A scalar missing from the node keeps its current value, while the lists are cleared even when
// missing. Each failed read clears ok but reading goes on; the result is false if any part failed.
bool THatch_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FName")))
        FName = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag41")))
        FFlag41 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag47")))
        FFlag47 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag52")))
        FFlag52 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSolidFill")))
        FSolidFill = XMLReadBool(c, false);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag71")))
        FFlag71 = XMLReadBool(c, false);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag75")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag75) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag76")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag76) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag77")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag77) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag78")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag78) && ok;
    FSeedPoints.clear();
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSeedPoints")))
        for (int i = 0; i < c->ChildCount(); ++i)
            FSeedPoints.push_back(XMLReadPoint3D(c->Child(i)));
    FPathlistarray.clear();
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FPathlistarray")))
        for (int i = 0; i < c->ChildCount(); ++i) {
            auto path = std::make_unique<TCAD_EntityList>(Document(), eltHatchlist);
            ok = path->LoadFromXML(c->Child(i)) && ok;
            FPathlistarray.push_back(std::move(path));
        }
    FPatternLineData.clear();
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FPatternLineData")))
        for (int i = 0; i < c->ChildCount(); ++i) {
            const TXMLNode* node = c->Child(i);
            THatchpatterndata r;
            if (const TXMLNode* v = XMLNamedChild(node, QStringLiteral("PatternLineAngle")))
                r.PatternLineAngle = XMLReadFloat(v, 0);
            if (const TXMLNode* v = XMLNamedChild(node, QStringLiteral("PatternLineBasePoint"))) {
                const TPoint3D p = XMLReadPoint3D(v);
                r.PatternLineBasePoint = {p.x, p.y};
            }
            if (const TXMLNode* v = XMLNamedChild(node, QStringLiteral("PatternLineOffset"))) {
                const TPoint3D p = XMLReadPoint3D(v);
                r.PatternLineOffset = {p.x, p.y};
            }
            if (const TXMLNode* v = XMLNamedChild(node, QStringLiteral("NumberOfDashLengthItems")))
                ok = XMLReadIntInRange(v, -32768, 32767, r.NumberOfDashLengthItems) && ok;
            if (const TXMLNode* v = XMLNamedChild(node, QStringLiteral("DashLength")))
                for (int k = 0; k < v->ChildCount(); ++k)
                    r.DashLength.push_back(XMLReadFloat(v->Child(k), 0));
            FPatternLineData.push_back(std::move(r));
        }
    FSourceBoundaries.clear();
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSourceBoundaries")))
        for (int i = 0; i < c->ChildCount(); ++i)
            FSourceBoundaries.push_back(XMLReadStr(c->Child(i), QString()));
    // The outlines and the pattern follow the values read.
    NotifyChange(this);
    return ok;
}

// ---- factory

THatch_* TCAD_EntityList::AddHatch(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, const QString& Namestr, double Angle_,
                                   const TPoint3D& P1_, std::uint8_t Solidfill_)
{
    return AddNew<THatch_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // A Visibility_ of 0 makes the hatch visible and only a Solidfill_ of 1 makes it
            // solid; the thickness starts at 0 and the list is the parent.
            return std::make_unique<THatch_>(LW, LineTypeScale_, Visibility_ == 0, Extrusion_, 0, Angle_, P1_,
                                             Solidfill_ == 1, Namestr, col, layer, ltype, this, 20, handle);
        });
}

} // namespace cad
