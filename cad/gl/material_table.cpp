// Reading a material table into a material library.
#include "cad/gl/material_table.h"

#include "cad/gl/material.h"
#include "core/objectstore/jpeg_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace cad {

namespace {

// Keys of the colours and the face property each sets.
enum class TFace : std::uint8_t
{
    // The two faces a colour key can write; Channel picks the front or back face properties of the
    // material by this value.
    Front,
    Back
};
// The four colour terms of a face. Channel maps each one to the TGLKRVFaceProperties colour of the
// same name.
enum class TChannel : std::uint8_t
{
    Ambient,
    Diffuse,
    Specular,
    Emission
};
// Ties one JSON key to the face and channel it sets. ReadRow stores a pointer into cColorKeys,
// which is static, so the pointer stays valid in rows that outlive ReadRow.
struct TColorKey
{
    const char* Key;
    TFace Face;
    TChannel Channel;
};
// There are eight keys, front and back for each channel. ReadRow walks them in this order, so a
// row's Colors follow this order and not the order in the JSON text.
constexpr TColorKey cColorKeys[] = {
    {"FrontAmbient", TFace::Front, TChannel::Ambient},   {"FrontDiffuse", TFace::Front, TChannel::Diffuse},
    {"FrontSpecular", TFace::Front, TChannel::Specular}, {"FrontEmission", TFace::Front, TChannel::Emission},
    {"BackAmbient", TFace::Back, TChannel::Ambient},     {"BackDiffuse", TFace::Back, TChannel::Diffuse},
    {"BackSpecular", TFace::Back, TChannel::Specular},   {"BackEmission", TFace::Back, TChannel::Emission}};

// One checked table entry, built completely by ReadRow before the library is touched. The field
// defaults equal those used for a missing key, and Colors holds only the colours the entry names,
// so the other colours keep the material's own values.
struct TMaterialRow
{
    QString Name;
    TBlendingMode Blending = bmOpaque;
    std::vector<std::pair<const TColorKey*, TVector4f>> Colors;
    QString Texture;
    TTextureMode TextureMode = tmDecal;
    // LoadMaterialTable copies this value into all three coordinates of the material's
    // TextureScale.
    float TextureScale = 1;
    TTextureMappingMode Mapping = tmmUser;
};

// A name as it appears in the JSON, paired with the enum value it selects, for ByName's lookup
// tables.
template <class E> struct TNamed
{
    const char* Name;
    E Value;
};

// A missing key gives aDefault, and a string equal to one of aNames gives that value. Anything
// else adds a problem and returns nullopt: a non-string (which toString reads as empty) or a name
// in the wrong case, such as "opaque" for "Opaque". The caller then keeps the row's default, and
// the added problem makes ReadRow drop the row.
template <class E, std::size_t N>
std::optional<E> ByName(const QJsonObject& aEntry, const char* aKey, const TNamed<E> (&aNames)[N], E aDefault,
                        const QString& aWhere, QStringList& aProblems)
{
    const QJsonValue value = aEntry.value(QLatin1String(aKey));
    if (value.isUndefined())
        return aDefault;
    for (const TNamed<E>& named : aNames)
        if (value.toString() == QLatin1String(named.Name))
            return named.Value;
    aProblems << QStringLiteral("%1: \"%2\" is not one of its names").arg(aWhere, QLatin1String(aKey));
    return std::nullopt;
}

// "Default" in the mapping table selects tmmUser.
constexpr TNamed<TBlendingMode> cBlendings[] = {{"Opaque", bmOpaque}, {"Transparency", bmTransparency}};
constexpr TNamed<TTextureMode> cTextureModes[] = {
    {"Decal", tmDecal}, {"Modulate", tmModulate}, {"Blend", tmBlend}, {"Replace", tmReplace}};
constexpr TNamed<TTextureMappingMode> cMappings[] = {{"Default", tmmUser}, {"ObjectLinear", tmmObjectLinear}};

// Checks one element of "Materials". aIndex counts from 0 but the messages count from 1. Each
// fault is appended and checking goes on, so one pass reports every fault of the entry; nullopt is
// returned when any was added.
std::optional<TMaterialRow> ReadRow(const QJsonValue& aValue, int aIndex, QStringList& aProblems)
{
    const QString where = QStringLiteral("material %1").arg(aIndex + 1);
    if (!aValue.isObject()) {
        aProblems << where + QStringLiteral(": not an object");
        return std::nullopt;
    }
    const QJsonObject entry = aValue.toObject();
    // ByName reports into the same list, so comparing the list's size at the end catches its
    // faults as well as the ones found here.
    const qsizetype problemsBefore = aProblems.size();
    TMaterialRow row;
    row.Name = entry.value(QLatin1String("Name")).toString().trimmed();
    if (row.Name.isEmpty())
        aProblems << where + QStringLiteral(": no \"Name\"");
    // Once a name is known, messages carry it, e.g. material 3 "Steel"; without one they give only
    // the number.
    const QString named = row.Name.isEmpty() ? where : QStringLiteral("%1 \"%2\"").arg(where, row.Name);
    if (auto blending = ByName(entry, "Blending", cBlendings, bmOpaque, named, aProblems))
        row.Blending = *blending;
    for (const TColorKey& key : cColorKeys) {
        const QJsonValue value = entry.value(QLatin1String(key.Key));
        if (value.isUndefined())
            continue;
        // A non-array gives an empty array here, so the size test below fails it.
        const QJsonArray parts = value.toArray();
        bool valid = value.isArray() && parts.size() == 4;
        float rgba[4] = {};
        for (int i = 0; valid && i < 4; ++i) {
            // The -1 default puts a non-number outside the range, so [1, 0.5, 0, 1] passes while
            // [255, 0, 0, 1] or [1, 0.5, 0] fail. The loop stops at the first bad part.
            const double part = parts[i].toDouble(-1);
            valid = parts[i].isDouble() && part >= 0 && part <= 1;
            rgba[i] = float(part);
        }
        if (!valid)
            aProblems << QStringLiteral("%1: \"%2\" is not four numbers from 0 to 1")
                             .arg(named, QLatin1String(key.Key));
        else
            row.Colors.push_back({&key, TVector4f{rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
    const QJsonValue texture = entry.value(QLatin1String("Texture"));
    if (!texture.isUndefined()) {
        // A non-string value reads as an empty text, which the check below refuses.
        row.Texture = texture.toString();
        // A name from data stays inside the texture folder.
        const bool plain =
            !row.Texture.isEmpty() && QFileInfo(row.Texture).fileName() == row.Texture &&
            row.Texture != QLatin1String("..") &&
            (row.Texture.endsWith(QLatin1String(".jpg")) || row.Texture.endsWith(QLatin1String(".png")));
        // fileName() equals the whole text only when there is no folder part, so "sub/a.png" and
        // "../a.png" are refused. The suffix test is case-sensitive, so "A.JPG" is refused as
        // well.
        if (!plain)
            aProblems << QStringLiteral("%1: \"Texture\" is not a plain .jpg or .png file name").arg(named);
    }
    if (auto mode = ByName(entry, "TextureMode", cTextureModes, tmDecal, named, aProblems))
        row.TextureMode = *mode;
    const QJsonValue scale = entry.value(QLatin1String("TextureScale"));
    if (!scale.isUndefined()) {
        // A non-number reads as 0 and fails too. The value is stored even when faulty, but the
        // added problem drops the whole row anyway.
        if (!scale.isDouble() || !(scale.toDouble() > 0))
            aProblems << QStringLiteral("%1: \"TextureScale\" is not a positive number").arg(named);
        row.TextureScale = float(scale.toDouble());
    }
    if (auto mapping = ByName(entry, "Mapping", cMappings, tmmUser, named, aProblems))
        row.Mapping = *mapping;
    // Any problem from this entry, including those from ByName, discards the whole row.
    if (aProblems.size() != problemsBefore)
        return std::nullopt;
    return row;
}

// A JPEG through libjpeg, a PNG through Qt; a null image when the file cannot be read.
QImage ReadPicture(const QString& aPath)
{
    // Only the exact suffix ".jpg" goes to the JPEG decoder; every other path is read by Qt as
    // PNG, which covers the two suffixes ReadRow accepts.
    if (!aPath.endsWith(QLatin1String(".jpg")))
        return QImage(aPath, "PNG");
    QFile file(aPath);
    objectstore::TRgbImage rgb;
    if (!file.open(QIODevice::ReadOnly) || !objectstore::DecodeJpeg(file.readAll(), rgb))
        return QImage();
    // The view wraps rgb's pixel buffer, which is destroyed on return; copy() gives the result its
    // own pixels. Rows are Width*3 bytes with no padding between them.
    const QImage view(reinterpret_cast<const uchar*>(rgb.Pixels.constData()), rgb.Width, rgb.Height,
                      rgb.Width * 3, QImage::Format_RGB888);
    return view.copy();
}

// The Emission case breaks out of the switch to the final return, so every path returns a colour,
// even for a value outside the enum.
TGLKRVColor& Channel(TGLLibMaterial& aMaterial, const TColorKey& aKey)
{
    TGLKRVFaceProperties& face = aKey.Face == TFace::Front ? aMaterial.Material().FrontProperties()
                                                           : aMaterial.Material().BackProperties();
    switch (aKey.Channel) {
    case TChannel::Ambient:
        return face.Ambient();
    case TChannel::Diffuse:
        return face.Diffuse();
    case TChannel::Specular:
        return face.Specular();
    case TChannel::Emission:
        break;
    }
    return face.Emission();
}

} // namespace

// Works in two passes. First every entry is read and checked and the names are compared, so a
// faulty table leaves the library untouched; only then are materials added. Lines already in
// aProblems on entry do not count as faults.
bool LoadMaterialTable(TGLMaterialLibrary& aLibrary, const QByteArray& aJson, const QString& aTextureFolder,
                       QStringList& aProblems)
{
    const qsizetype problemsBefore = aProblems.size();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(aJson, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        aProblems << parseError.errorString();
        return false;
    }
    const QJsonValue list = document.object().value(QLatin1String("Materials"));
    if (!list.isArray()) {
        aProblems << QStringLiteral("no list \"Materials\"");
        return false;
    }
    std::vector<TMaterialRow> rows;
    const QJsonArray entries = list.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        std::optional<TMaterialRow> row = ReadRow(entries[i], i, aProblems);
        if (!row)
            continue;
        // Names are compared without regard to case, so "STEEL" after "steel" is a duplicate. The
        // duplicate is still kept, so a third copy is reported once against each earlier one: two
        // lines.
        for (const TMaterialRow& earlier : rows)
            if (earlier.Name.compare(row->Name, Qt::CaseInsensitive) == 0)
                aProblems << QStringLiteral("material %1: \"%2\" is named twice").arg(i + 1).arg(row->Name);
        rows.push_back(std::move(*row));
    }
    // From here on the table is known to be valid, and only texture pictures can still add
    // problems.
    if (aProblems.size() != problemsBefore)
        return false;

    const QDir folder(aTextureFolder);
    for (const TMaterialRow& row : rows) {
        // Settings are applied in the table's order. Colours the row does not name are left as Add
        // supplies them.
        TGLLibMaterial& material = *aLibrary.Add(row.Name);
        TGLMaterial& m = material.Material();
        m.SetBlendingMode(row.Blending);
        for (const auto& [key, color] : row.Colors)
            Channel(material, *key).SetColor(color);
        material.TextureScale = {row.TextureScale, row.TextureScale, row.TextureScale};
        TGLTexture& texture = m.Texture();
        texture.SetTextureMode(row.TextureMode);
        texture.SetMappingMode(row.Mapping);
        // Without a texture, its mode and mapping are still set, but the texture is switched off.
        if (row.Texture.isEmpty()) {
            texture.SetEnabled(false);
            continue;
        }
        const QImage picture = ReadPicture(folder.filePath(row.Texture));
        // An unreadable picture is reported but does not fail the load: the null image is set, the
        // texture is disabled and true is still returned.
        if (picture.isNull())
            aProblems << QStringLiteral("%1: the texture %2 cannot be read")
                             .arg(row.Name, folder.filePath(row.Texture));
        texture.SetImage(picture);
        texture.SetEnabled(!picture.isNull());
    }
    return true;
}

} // namespace cad
