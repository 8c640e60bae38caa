// The dimension base: measurement text, the owned block, rendering, extents, picking and storage.
#include "cad/annotations/dimension.h"

#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"

#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/glkrv_text.h"
#include "cad/entities/text.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace cad {

namespace {

std::optional<QLocale>& LocaleSlot()
{
    static std::optional<QLocale> locale;
    return locale;
}

// Up to 15 significant digits, no trailing zeros, an exponent only for very large or small values.
QString GeneralFormat(double aValue, const QLocale& aLocale)
{
    return aLocale.toString(aValue, 'g', 15);
}

// The text with "<>" replaced by aInner and the given padding on both sides of it; aPlain when
// the text has no "<>".
QString FillPlaceholder(const QString& aTemplate, const QString& aInner, const QString& aPad,
                        const QString& aPlain)
{
    const int k = aTemplate.indexOf(QLatin1String("<>"));
    if (k < 0)
        return aPlain;
    return aTemplate.left(k) + aPad + aInner + aPad + aTemplate.mid(k + 2);
}

} // namespace

void RenderOwnedBlock(TCAD_Entity& aOwner, TCAD_Block& aBlock, TRenderContextInfo& rci,
                      TParentDrawStates ParentDrawStates)
{
    TCAD_EntityList& list = *aBlock.EntityList();
    {
        TWriteBracket bracket(list);
        std::int32_t color = aOwner.ColIndex();
        const TCAD_Document* doc = aOwner.Document();
        if (color == 256 && doc != nullptr)
            if (const TCAD_Layer* layer = doc->Layers()->GetLayer_ByID(aOwner.LayerID()))
                color = layer->ColIndex();
        list.SetBlockColInx(color);
        const TCAD_EntityList* parent = aOwner.ParentEntityList();
        list.SetDrawStyle(parent != nullptr ? parent->DrawStyle() : sdLayer);
    }
    TParentDrawStates states = ParentDrawStates;
    if (!states.ParentChoosed && states.ParentRenderMode == rmAll)
        states.ParentChoosed = aOwner.Choosed();
    aBlock.Render(rci, states);
}

void SetDimensionLocale(const QLocale& aLocale)
{
    LocaleSlot() = aLocale;
}

QLocale DimensionLocale()
{
    QLocale locale = LocaleSlot().value_or(QLocale());
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString FormatDimMeasurement(const TCAD_DimStyle& aStyle, const QString& aOverride, double aValue,
                             const QLocale& aLocale)
{
    QLocale locale = aLocale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Half away from zero at DIMDEC decimals.
    const double step = std::pow(10.0, -double(aStyle.DIMDEC()));
    double q = aValue / step;
    q = std::trunc(q + (q < 0 ? -0.5 : 0.5));
    QString text = GeneralFormat(q * step, locale);
    if (!aStyle.DIMPOST().isEmpty())
        text = FillPlaceholder(aStyle.DIMPOST(), text, QStringLiteral(" "), text + aStyle.DIMPOST());
    if (aStyle.DIMALT() != 0 && !aStyle.DIMAPOST().isEmpty()) {
        // DIMADEC is the digits argument of the general format, which only sets the exponent's
        // digits: the alternate value keeps its 15 significant digits.
        const QString alt = GeneralFormat(aValue * aStyle.DIMALTF(), locale);
        text += FillPlaceholder(aStyle.DIMAPOST(), alt, QString(), alt + aStyle.DIMAPOST());
    }
    if (!aOverride.isEmpty())
        text = FillPlaceholder(aOverride, text, QString(), aOverride);
    return text;
}

TDimension_::TDimension_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                         std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                         std::uint8_t EntityKind_, const QString& Entityhandle, bool aMakeBlock)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_, EntityKind_,
                  Entityhandle)
{
    if (aMakeBlock)
        EnsureBlock();
}

TDimension_::~TDimension_()
{
    const TCAD_Document* doc = Document();
    if (doc == nullptr || doc->Blockliste() == nullptr || FBlockhandle.isEmpty())
        return;
    if (TCAD_Block* block = Block())
        std::unique_ptr<TCAD_Block> freed = doc->Blockliste()->Remove(block);
}

TCAD_Block* TDimension_::Block() const
{
    const TCAD_Document* doc = Document();
    if (doc == nullptr || doc->Blockliste() == nullptr || FBlockhandle.isEmpty())
        return nullptr;
    // Only a generated block: a stored name that meets a block of the drawing never takes it.
    TCAD_Block* block = doc->Blockliste()->GetBlockByName(FBlockhandle);
    return block != nullptr && (block->BlockFlag() & cGeneratedBlock) != 0 ? block : nullptr;
}

TCAD_Block* TDimension_::EnsureBlock()
{
    if (TCAD_Block* block = Block())
        return block;
    const TCAD_Document* doc = Document();
    if (doc == nullptr || doc->Blockliste() == nullptr)
        return nullptr;
    TCAD_BlockList& table = *doc->Blockliste();
    const bool nameFree = !FBlockhandle.isEmpty() && table.GetBlockByName(FBlockhandle) == nullptr;
    const QString name = nameFree ? FBlockhandle : table.GetUniqueName();
    TCAD_Block* block = table.NewItem();
    if (block == nullptr)
        return nullptr;
    block->SetBlockName(name);
    block->SetHandle(FBlockhandle);
    block->SetBlockFlag(cGeneratedBlock);
    FBlockhandle = name;
    SetEntityOption(eoExtentsDirty, true);
    SetEntityOption(eoOCSWCSDirty, true);
    return block;
}

void TDimension_::SetDimensionType(std::int16_t Value)
{
    StoreAndNotify(FDimensionType, Value);
}

void TDimension_::SetLineDefPoint(const TPoint3D& Value)
{
    SetPointField(Flinedefpt, Value);
}

void TDimension_::SetText(const QString& Value)
{
    StoreAndNotify(FText, Value);
}

void TDimension_::SetTextAngle(double Value)
{
    StoreAndNotify(FTextAngle, Value);
}

void TDimension_::SetTextMidPoint(const TPoint3D& Value)
{
    SetPointField(Ftextmidpt, Value);
}

TCAD_DimStyle* TDimension_::GetDimStyle() const
{
    const TCAD_Document* doc = Document();
    if (doc == nullptr)
        return nullptr;
    if (doc->DimStyles() != nullptr)
        if (TCAD_DimStyle* s = doc->DimStyles()->GetDimStyle_ByHandle(FStylehandle))
            return s;
    return doc->Globals() != nullptr ? &doc->Globals()->Dimstyle() : nullptr;
}

bool TDimension_::IsArrowBlock(const QString& aBlockHandle) const
{
    QString name;
    if (aBlockHandle != QLatin1String("00")) {
        const TCAD_Document* doc = Document();
        if (doc != nullptr && doc->Blockliste() != nullptr)
            if (const TCAD_Block* b = doc->Blockliste()->GetBlockByHandle(aBlockHandle))
                name = b->BlockName().toUpper();
    }
    static const QStringList cMarks = {"_NONE", "_ARCHTICK", "_OBLIQUE", "_INTEGRAL", "_DOTSMALL", "_SMALL"};
    return !cMarks.contains(name);
}

double TDimension_::FirstLineHeight(TMText_& aText)
{
    aText.TextAttributes();
    const TGLTextItemList* line = aText.DecodedText().GetItem(0);
    return line != nullptr ? MeasureTextLine(*line).Ascent : 0;
}

double TDimension_::FirstLineWidth(TMText_& aText)
{
    aText.TextAttributes();
    const TGLTextItemList* line = aText.DecodedText().GetItem(0);
    return line != nullptr ? MeasureTextLine(*line).Width * 1.25 : 0;
}

void TDimension_::FormatMeasurement(const TCAD_DimStyle& aStyle, QString& aText, double aValue) const
{
    aText = FormatDimMeasurement(aStyle, FText, aValue, DimensionLocale());
}

void TDimension_::BuildDimension()
{
    // However the build ends, the flag is cleared and the extents, which frame the block, are out
    // of date.
    struct TClearDirty
    {
        TDimension_& dimension;
        ~TClearDirty()
        {
            dimension.FDimOptions &= TDimensionOptions(~doDimensionDirty);
            dimension.SetEntityOption(eoExtentsDirty, true);
        }
    } clear{*this};
    TCAD_Block* block = EnsureBlock();
    const TCAD_DimStyle* style = GetDimStyle();
    if (block == nullptr || style == nullptr)
        return;
    TCAD_EntityList& list = *block->EntityList();
    TWriteBracket bracket(list);
    list.Clear();
    FTextFramePoints.clear();
    TDimBuild b;
    PlaceText(*style, list, b);
    AddDefinitionPoints(*style);
    AddExtensionLines(*style);
    // Reversed points turn the arrows round, so that they still point outwards.
    AddArrowHeads(*style, ((b.Fit & cArrowsOutside) != 0) != PointsReversed());
    AddDimensionLines(*style, b.Offsets, b.TextLength, b.TextInLine, b.Arrows, b.Fit);
    AddTextFrame(*style);
}

void TDimension_::NotifyChange(TGLNotifyAble* Sender)
{
    TCAD_Entity::NotifyChange(Sender);
    if (const TCAD_Block* block = Block())
        for (const auto& e : *block->EntityList())
            e->StructureChanged();
}

void TDimension_::EnableLightning(bool Value)
{
    TCAD_Entity::EnableLightning(Value);
    if (const TCAD_Block* block = Block())
        for (const auto& e : *block->EntityList())
            e->EnableLightning(Value);
}

void TDimension_::BuildList(TRenderContextInfo& /*rci*/, TParentDrawStates /*ParentDrawStates*/) {}

void TDimension_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                           TParentDrawStates ParentDrawStates)
{
    if ((FDimOptions & doDimensionDirty) != 0) {
        BuildDimension();
        FDimOptions &= TDimensionOptions(~doDimensionDirty);
    }
    TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    // Colour 0 (by block) has no block around a dimension: it is drawn, and kept, as 7.
    if (FColIndex == 0)
        SetColIndex(7);
    if (TCAD_Block* block = Block())
        RenderOwnedBlock(*this, *block, rci, ParentDrawStates);
    gl.glPopMatrix();
}

void TDimension_::DefinitionExtents()
{
    TPoint3D bMax = cEmptyMaxExtent, bMin = cEmptyMinExtent;
    auto widen = [&](const TPoint3D& p) {
        bMax = {std::max(bMax.x, p.x), std::max(bMax.y, p.y), std::max(bMax.z, p.z)};
        bMin = {std::min(bMin.x, p.x), std::min(bMin.y, p.y), std::min(bMin.z, p.z)};
    };
    // Not the text mid point: the build places it.
    for (const TPoint3D& p : {Fp2, Fp3, Flinedefpt})
        widen(p);
    for (const TPoint3D& p : FTextFramePoints)
        widen(p);
    for (const TPoint3D& p : GetBoxPointsTransformed(bMin, bMax, GetOCS_WCS()))
        WidenExtents(p);
    SetEntityOption(eoExtentsDirty, false);
}

void TDimension_::RebuildExtents()
{
    // Without its block (a drawing being read may bring it only later) the extents stay out of
    // date. The drawn geometry frames the dimension, so a dimension that waits for its build is
    // built now (its texts measure without a GL context).
    TCAD_Block* block = Block();
    if (block == nullptr) {
        SetEntityOption(eoExtentsDirty, true);
        return;
    }
    if ((FDimOptions & doDimensionDirty) != 0)
        BuildDimension();
    const Matrix m = GetOCS_WCS();
    TPoint3D bMax = cEmptyMaxExtent, bMin = cEmptyMinExtent;
    if (block->EntityList()->Count() == 0 || !block->EntityList()->max_min_extents(bMax, bMin)) {
        // A build that drew nothing (no style): the definition gives the box.
        DefinitionExtents();
        return;
    }
    for (const TPoint3D& p : GetBoxPointsTransformed(bMin, bMax, m))
        WidenExtents(p);
    SetEntityOption(eoExtentsDirty, false);
}

namespace {
// The entity's matrix combined with the context's.
Matrix Combined(TCAD_Entity& aEntity, const TFangContextInfo& FCI)
{
    const Matrix& own = aEntity.GetOCS_WCS();
    return MatrixCombine(&own, FCI.OCS).value();
}
} // namespace

bool TDimension_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                const QPoint& RectP2)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return false;
    const Matrix m = Combined(*this, FangContext);
    TFangContextInfo inner = FangContext;
    inner.OCS = &m;
    for (const auto& e : *block->EntityList())
        if (e->IsTouchRect3D(inner, RectP1, RectP2))
            return true;
    return false;
}

bool TDimension_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return false;
    const Matrix m = Combined(*this, FangContext);
    TFangContextInfo inner = FangContext;
    inner.OCS = &m;
    for (const auto& e : *block->EntityList())
        if (e->Is_Point_Inside_Object3D(aPoint, inner))
            return true;
    return false;
}

bool TDimension_::IsInsideRect3D(const TFangContextInfo& /*FangContext*/, const QPoint& /*RectP1*/,
                                 const QPoint& /*RectP2*/)
{
    return false;
}

void TDimension_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    if (!IsSnapModeOn(osInsertion))
        return;
    const Matrix C = Combined(*this, FCI);
    const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
    const Matrix world =
        inBlock ? GetOCS_WCS().MatrixMultiply(FParentEntityList->parentMatrix()) : GetOCS_WCS();
    for (const TPoint3D& p : {Flinedefpt, Ftextmidpt, Fp2, Fp3})
        if (Check_closest_vertex(FCI.map_fn(p, &C), P_, Fangresult, osInsertion,
                                 Point3DTransformProjective(p, world)))
            Fangresult.Entity = this;
}

void TDimension_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    if (const auto* s = dynamic_cast<const TDimension_*>(&Source); s != nullptr && s != this) {
        // The definition; the copy keeps (or makes) a block of its own.
        Flinedefpt = s->Flinedefpt;
        Ftextmidpt = s->Ftextmidpt;
        FTextAngle = s->FTextAngle;
        FText = s->FText;
        FStylehandle = s->FStylehandle;
        FDimensionType = s->FDimensionType;
        FTextFramePoints = s->FTextFramePoints;
        Fcloneinspt = s->Fcloneinspt;
        Fp2 = s->Fp2;
        Fp3 = s->Fp3;
        if (FBlockhandle.isEmpty() || FBlockhandle == s->FBlockhandle)
            FBlockhandle.clear();
        EnsureBlock();
        FDimOptions |= doDimensionDirty;
    }
    NotifyChange(this);
}

void TDimension_::Move_(const TPoint3D& Relativ_dPoint)
{
    // The definition points are object coordinates; the move is a world vector.
    const TPoint3D d = Point3DWcsToOcs(FExtrusion, Relativ_dPoint) - Point3DWcsToOcs(FExtrusion, cOrigin3D);
    for (TPoint3D* p : {&Flinedefpt, &Fp2, &Fp3, &Fcloneinspt})
        *p = *p + d;
    Ftextmidpt = Ftextmidpt + Relativ_dPoint;
    for (TPoint3D& p : FTextFramePoints)
        p = p + d;
    FDimOptions |= doDimensionDirty;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

bool TDimension_::UsesDimStyle(const QString& aStyleHandle) const
{
    return FStylehandle == aStyleHandle;
}

double TDimension_::GetDimensionAngle() const
{
    return VectorAngleXY(GetDimensionDirection()) * M_PI / 180.0;
}

double TDimension_::GetTextFrameLength() const
{
    const TPoint3D d = GetDimensionDirection();
    double lo = 0, hi = 0;
    bool first = true;
    for (const TPoint3D& p : FTextFramePoints) {
        const double t = p.Dot(d);
        lo = first ? t : std::min(lo, t);
        hi = first ? t : std::max(hi, t);
        first = false;
    }
    return hi - lo;
}

TDimFit TDimension_::FitTextInLine(const TCAD_DimStyle& aStyle, bool& aTextInLine, double M, double T,
                                   double A)
{
    if (aStyle.DIMATFIT() < 0 || aStyle.DIMATFIT() > 3)
        return 0;
    const double G2 = 2 * std::fabs(aStyle.DIMGAP()) * aStyle.DIMSCALE();
    const double G4 = 4 * std::fabs(aStyle.DIMGAP()) * aStyle.DIMSCALE();
    const TDimFit both = cArrowsOutside | cTextOutside;
    aTextInLine = true;
    const bool tight = M < G4 + T + A;
    TDimFit fit = 0;
    switch (aStyle.DIMATFIT()) {
    case 0:
        return tight ? both : 0;
    case 1:
        if (tight)
            fit = cArrowsOutside;
        if (M < G2 + T)
            fit = both;
        return fit;
    case 2:
        if (tight)
            fit = cTextOutside;
        if (M < G2 + A)
            fit = both;
        return fit;
    default:
        if (T == A)
            return tight ? both : 0;
        if (!tight)
            return 0;
        if (A < T) {
            fit = cArrowsOutside;
            if (M < G2 + T)
                fit = M >= G2 + A ? cTextOutside : both;
        } else {
            fit = cTextOutside;
            if (M < G2 + A)
                fit = M >= G2 + T ? cArrowsOutside : both;
        }
        return fit;
    }
}

// ---- storage

void TDimension_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWriteStr(IsAligned() ? QStringLiteral("aligned") : QStringLiteral("linear"), aNode,
                QStringLiteral("DimensionClass"));
    XMLWritePoint3D(Flinedefpt, aNode, QStringLiteral("Flinedefpt"));
    XMLWritePoint3D(Ftextmidpt, aNode, QStringLiteral("Ftextmidpt"));
    XMLWriteFloat(aNode, QStringLiteral("FTextAngle"), FTextAngle);
    XMLWriteStr(FText, aNode, QStringLiteral("FText"));
    XMLWriteStr(FBlockhandle, aNode, QStringLiteral("FBlockhandle"));
    XMLWriteStr(FStylehandle, aNode, QStringLiteral("FStylehandle"));
    XMLWriteInt(FDimensionType, aNode, QStringLiteral("FDimensionType"));
    XMLWritePoint3D(Fcloneinspt, aNode, QStringLiteral("Fcloneinspt"));
    XMLWritePoint3D(Fp2, aNode, QStringLiteral("Fp2"));
    XMLWritePoint3D(Fp3, aNode, QStringLiteral("Fp3"));
}

bool TDimension_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = true;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Flinedefpt")))
        Flinedefpt = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Ftextmidpt")))
        Ftextmidpt = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FTextAngle")))
        FTextAngle = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FText")))
        FText = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FStylehandle")))
        FStylehandle = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FDimensionType")))
        ok = XMLReadIntInRange(c, -32768, 32767, FDimensionType) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Fcloneinspt")))
        Fcloneinspt = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Fp2")))
        Fp2 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Fp3")))
        Fp3 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FBlockhandle"))) {
        // The stored block comes with the block table (before or after the entities); a block
        // this dimension made for itself before it was read gives way to it.
        const QString stored = XMLReadStr(c, QString());
        if (stored != FBlockhandle) {
            if (TCAD_Block* own = Block()) {
                const TCAD_Document* doc = Document();
                std::unique_ptr<TCAD_Block> freed = doc->Blockliste()->Remove(own);
            }
            FBlockhandle = stored;
        }
    }
    FDimOptions |= doDimensionDirty;
    return ok;
}

// ---- factories

namespace {
template <class D>
D* AddDimensionOf(TCAD_EntityList& aList, const TPoint3D& P2_, const TPoint3D& P3_,
                  const TPoint3D& LineDefPoint_, const QString& DimStyleHandle_, const QString& Text_)
{
    return aList.AddNew<D>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            auto e = std::make_unique<D>(1, 1.0, true, cZAxis, col, layer, ltype, &aList, 27, handle, true);
            e->SetP2(P2_);
            e->SetP3(P3_);
            e->SetLineDefPoint(LineDefPoint_);
            e->SetStyleHandle(DimStyleHandle_);
            e->SetText(Text_);
            return e;
        });
}
} // namespace

TDimensionLinear_* TCAD_EntityList::AddDimensionLinear(const TPoint3D& P2_, const TPoint3D& P3_,
                                                       const TPoint3D& LineDefPoint_,
                                                       const QString& DimStyleHandle_, const QString& Text_)
{
    return AddDimensionOf<TDimensionLinear_>(*this, P2_, P3_, LineDefPoint_, DimStyleHandle_, Text_);
}

TDimensionAligned_* TCAD_EntityList::AddDimensionAligned(const TPoint3D& P2_, const TPoint3D& P3_,
                                                         const TPoint3D& LineDefPoint_,
                                                         const QString& DimStyleHandle_, const QString& Text_)
{
    return AddDimensionOf<TDimensionAligned_>(*this, P2_, P3_, LineDefPoint_, DimStyleHandle_, Text_);
}

} // namespace cad
