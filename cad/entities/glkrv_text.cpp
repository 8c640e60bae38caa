// The formatted-text model, its binary description record and its measures.
#include "cad/entities/glkrv_text.h"

#include "cad/entities/gl_text_ac_text_parser.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/render_context.h"
#include "core/objectstore/store_stream.h"

#include <algorithm>
#include <climits>

namespace cad {

// ---- line space

void TGLTextLineSpace::Changed()
{
    if (OnChange)
        OnChange();
}

void TGLTextLineSpace::SetSpaceStyle(TGLTextLineSpaceStyle Value)
{
    if (Value == FSpaceStyle)
        return;
    FSpaceStyle = Value;
    switch (Value) {
    case lssOne:
        FSpaceValue = 1.0;
        break;
    case lssOneAndAHalf:
        FSpaceValue = 1.5;
        break;
    case lssTwo:
        FSpaceValue = 2.0;
        break;
    case lssAsDefinied:
        break;
    }
    Changed();
}

void TGLTextLineSpace::SetSpaceValue(double x)
{
    if (x == FSpaceValue)
        return;
    FSpaceValue = x;
    FSpaceStyle = x == 1.0 ? lssOne : x == 1.5 ? lssOneAndAHalf : x == 2.0 ? lssTwo : lssAsDefinied;
    Changed();
}

void TGLTextLineSpace::SetSpaceType(TGLTextLineSpaceType Value)
{
    if (Value == FSpaceType)
        return;
    FSpaceType = Value;
    Changed();
}

void TGLTextLineSpace::Assign(const TGLTextLineSpace& Source)
{
    FSpaceValue = Source.FSpaceValue;
    FSpaceStyle = Source.FSpaceStyle;
}

// ---- adjust

void TGLTextAdjust::SetHorz(TGLTextHorzAdjust Value)
{
    if (Value == FHorz)
        return;
    FHorz = Value;
    if (OnChange)
        OnChange();
}

void TGLTextAdjust::SetVert(TGLTextVertAdjust Value)
{
    if (Value == FVert)
        return;
    FVert = Value;
    if (OnChange)
        OnChange();
}

void TGLTextAdjust::Assign(const TGLTextAdjust& Source)
{
    FHorz = Source.FHorz;
    FVert = Source.FVert;
    if (OnChange)
        OnChange();
}

// ---- description

void TGLTextDescription::Changed()
{
    if (OnChanged)
        OnChanged();
}

void TGLTextDescription::SetFontname(const QString& Value)
{
    if (Value == FFontName)
        return;
    FFontName = Value;
    Changed();
}

void TGLTextDescription::SetTextStyle(TFontStyles Value)
{
    if (Value == FTextStyles)
        return;
    FTextStyles = Value;
    Changed();
}

void TGLTextDescription::SetTextHeight(double Value)
{
    if (Value == FTextHeight)
        return;
    FTextHeight = Value;
    Changed();
}

void TGLTextDescription::SetVertAdjust(TGLTextVertAdjust Value)
{
    if (Value == FVertAdjust)
        return;
    FVertAdjust = Value;
    Changed();
}

void TGLTextDescription::SetFontColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TGLTextDescription::Assign(const TGLTextDescription& Source)
{
    FFontName = Source.FFontName;
    FTextStyles = Source.FTextStyles;
    FTextHeight = Source.FTextHeight;
    FVertAdjust = Source.FVertAdjust;
    FVerticalOffset = Source.FVerticalOffset;
    Changed();
}

namespace {
constexpr std::int32_t cDescriptionVersion = 1;
} // namespace

void TGLTextDescription::WriteData(objectstore::TStoreWriter& w) const
{
    w.writeI32(cDescriptionVersion);
    w.writeU8(std::uint8_t(FTextStyles.Bits()));
    w.writeI32(std::int32_t(FFontName.size() * 2));
    for (QChar c : FFontName)
        w.writeU16(c.unicode());
    w.writeF64(FTextHeight);
    w.writeU8(FVertAdjust);
    w.writeI32(std::int32_t(FColor));
}

bool TGLTextDescription::ReadData(objectstore::TStoreReader& r, QString* aError)
{
    auto refuse = [&](const QString& reason) {
        if (aError != nullptr)
            *aError = reason;
        return false;
    };
    const std::int32_t version = r.readI32();
    if (r.failed())
        return refuse(QStringLiteral("The text description ends before its version."));
    if (version != cDescriptionVersion)
        return true;
    const std::uint8_t styles = r.readU8();
    const std::int32_t nameBytes = r.readI32();
    if (r.failed())
        return refuse(QStringLiteral("The text description ends before its font name."));
    if (nameBytes < 0 || nameBytes % 2 != 0 || nameBytes > r.bytesLeft())
        return refuse(
            QStringLiteral("The text description's font name length %1 is invalid.").arg(nameBytes));
    QString name;
    name.reserve(nameBytes / 2);
    for (std::int32_t i = 0; i < nameBytes / 2; ++i)
        name.append(QChar(r.readU16()));
    const double height = r.readF64();
    const std::uint8_t vert = r.readU8();
    const std::int32_t color = r.readI32();
    if (r.failed())
        return refuse(QStringLiteral("The text description ends early."));
    if (vert > vaBaseLine)
        return refuse(QStringLiteral("The text description's vertical adjustment %1 is invalid.").arg(vert));
    TFontStyles s;
    for (TFontStyle f : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        if ((styles & (1u << f)) != 0)
            s.Include(f);
    FFontName = name;
    FTextStyles = s;
    FTextHeight = height;
    FVertAdjust = TGLTextVertAdjust(vert);
    FColor = TColor(color);
    Changed();
    return true;
}

// ---- item

TGLTextItem::TGLTextItem()
{
    FTextDescription.OnChanged = [this] { Changed(); };
}

TGLTextItem::~TGLTextItem() = default;

void TGLTextItem::Changed()
{
    if (OnChange)
        OnChange();
}

void TGLTextItem::SetText(const QString& Value)
{
    if (Value == FString)
        return;
    FString = Value;
    Changed();
}

void TGLTextItem::SetExtrusion(float Value)
{
    if (Value == FExtrusion)
        return;
    FExtrusion = Value;
    Changed();
}

void TGLTextItem::SetTextDescription(const TGLTextDescription& Value)
{
    if (&Value != &FTextDescription)
        FTextDescription.Assign(Value);
}

TGLTextCharRange TGLTextItem::CharRange() const
{
    TGLTextCharRange r{INT_MAX, -INT_MAX};
    for (QChar c : FString) {
        r.FirstChar = std::min<std::int32_t>(r.FirstChar, c.unicode());
        r.LastChar = std::max<std::int32_t>(r.LastChar, c.unicode());
    }
    return r;
}

void TGLTextItem::Assign(const TGLTextItem& Source)
{
    FTextDescription.Assign(Source.FTextDescription);
    FTextDescription.SetFontColor(Source.FTextDescription.FontColor());
    Release();
    FString = Source.FString;
    Changed();
}

void TGLTextItem::Prepare(TFontManager* aFontManager)
{
    if (FString.isEmpty() || aFontManager == nullptr || FTextFontEntry != nullptr)
        return;
    FTextFontEntry =
        aFontManager->GetFontBase(FTextDescription.Fontname(), FString, 0, 0, FTextDescription.TextStyle());
}

double TGLTextItem::Advance() const
{
    double w = 0;
    if (FTextFontEntry != nullptr)
        for (QChar c : FString)
            if (const TGlyphMetrics* m = FTextFontEntry->Metrics(c.unicode()))
                w += m->Advance();
    return w;
}

double TGLTextItem::Ascent() const
{
    double a = 0;
    if (FTextFontEntry != nullptr)
        for (QChar c : FString)
            if (const TGlyphMetrics* m = FTextFontEntry->Metrics(c.unicode()))
                a = std::max(a, m->Ascent());
    return a;
}

double TGLTextItem::Descent() const
{
    double d = 0;
    if (FTextFontEntry != nullptr)
        for (QChar c : FString)
            if (const TGlyphMetrics* m = FTextFontEntry->Metrics(c.unicode()))
                d = std::min(d, m->Descent());
    return d;
}

void TGLTextItem::BuildList(TRenderContextInfo& rci) const
{
    if (FString.isEmpty() || FTextFontEntry == nullptr)
        return;
    DrawGlyphRun(rci, *FTextFontEntry, FString, FTextDescription.VerticalOffset());
}

void DrawGlyphRun(TRenderContextInfo& rci, TFontEntry& aEntry, const QString& aText, double aVerticalOffset)
{
    GLFunctions& gl = rci.gl();
    if (rci.GLStates != nullptr)
        rci.GLStates->PushAttrib(GL_POLYGON_BIT);
    else
        gl.glPushAttrib(GL_POLYGON_BIT);
    for (QChar c : aText) {
        const TGlyphMetrics* m = aEntry.Metrics(c.unicode());
        if (m == nullptr)
            continue;
        const double raise = aVerticalOffset * m->BlackBoxY;
        if (raise != 0)
            gl.glTranslated(0, raise, 0);
        aEntry.CallGlyph(gl, c.unicode());
        if (raise != 0)
            gl.glTranslated(0, -raise, 0);
    }
    if (rci.GLStates != nullptr)
        rci.GLStates->PopAttrib();
    else
        gl.glPopAttrib();
}

// ---- lists

void TGLTextItemList::PrepareAll(TFontManager* aFontManager)
{
    for (const auto& item : *this)
        item->Prepare(aFontManager);
}

void TGLTextItemList::ReleaseAll()
{
    for (const auto& item : *this)
        item->Release();
}

void TGLTextLines::PrepareAll(TFontManager* aFontManager)
{
    for (const auto& line : *this)
        line->PrepareAll(aFontManager);
}

void TGLTextLines::ReleaseAll()
{
    for (const auto& line : *this)
        line->ReleaseAll();
}

// ---- measures

TGLTextLineMeasures MeasureTextLine(const TGLTextItemList& aLine)
{
    TGLTextLineMeasures m;
    for (const auto& item : aLine) {
        if (item->TextFontEntry() == nullptr)
            continue;
        const double h = item->TextDescription().TextHeight();
        m.Width += h * item->Advance();
        m.Ascent = std::max(m.Ascent, h * item->Ascent());
        m.Descent = std::min(m.Descent, h * item->Descent());
        m.Depth = std::max(m.Depth, double(item->Extrusion()));
    }
    return m;
}

TGLTextBlackBox MeasureTextBlock(const TGLTextLines& aLines, double aSpaceValue)
{
    TGLTextBlackBox box;
    const int n = aLines.Count();
    if (n == 0)
        return box;
    double a0 = 0, dLast = 0;
    for (int i = 0; i < n; ++i) {
        const TGLTextLineMeasures m = MeasureTextLine(*aLines.GetItem(i));
        box.Width = std::max(box.Width, m.Width);
        box.Depth = std::max(box.Depth, m.Depth);
        if (i == 0)
            a0 = m.Ascent;
        if (i == n - 1)
            dLast = m.Descent;
    }
    box.Height = a0 + (n - 1) * a0 * cLinePitchFactor * aSpaceValue - dLast;
    return box;
}

void MeasureFormattedText(TPoint3D& boxMin, TPoint3D& boxMax, const TGLTextAdjust* Adjust,
                          TFontManager* aFontManager, const QString& aText, double aSpaceValue,
                          double aXScale, double aAngle, double aStartHeight)
{
    if (Adjust == nullptr)
        return;
    TGLTextLines lines;
    {
        TGLTextACTextParser parser;
        parser.Parse(aText, aStartHeight, &lines);
    }
    lines.PrepareAll(aFontManager);
    TGLTextBlackBox box = MeasureTextBlock(lines, aSpaceValue);
    box.Depth = 0;
    const double W = box.Width, H = box.Height, D = box.Depth;

    Matrix m;
    if (Adjust->Vert() == vaCenter)
        m = m.MatrixMultiply(TMatrixUtils::TranslateMatrix({0, -H / 2, 0}));
    else if (Adjust->Vert() == vaTop)
        m = m.MatrixMultiply(TMatrixUtils::TranslateMatrix({0, -H, 0}));
    if (Adjust->Horz() == haRight)
        m = m.MatrixMultiply(TMatrixUtils::TranslateMatrix({-W, 0, 0}));
    else if (Adjust->Horz() == haCenter)
        m = m.MatrixMultiply(TMatrixUtils::TranslateMatrix({-W / 2, 0, 0}));
    m = m.MatrixMultiply(TMatrixUtils::ScaleMatrix(TPoint3D{aXScale, 1, 1}));
    m = m.MatrixMultiply(TMatrixUtils::RotateMatrix(aAngle, cZAxis));
    for (const TPoint3D& corner :
         {TPoint3D{0, 0, D}, TPoint3D{0, 0, 0}, TPoint3D{W, 0, D}, TPoint3D{W, 0, 0}, TPoint3D{W, H, D},
          TPoint3D{W, H, 0}, TPoint3D{0, H, D}, TPoint3D{0, H, 0}}) {
        const TPoint3D p = Point3DTransformProjective(corner, m);
        boxMax = {std::max(boxMax.x, p.x), std::max(boxMax.y, p.y), std::max(boxMax.z, p.z)};
        boxMin = {std::min(boxMin.x, p.x), std::min(boxMin.y, p.y), std::min(boxMin.z, p.z)};
    }
}

} // namespace cad
