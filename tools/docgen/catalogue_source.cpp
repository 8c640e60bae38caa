// Reading the screw and nail types and their articles from the catalogue sources.
#include "tools/docgen/catalogue_source.h"

#include "tools/datagen/data_record.h"
#include "tools/datagen/data_table.h"
#include "tools/datagen/source_reader.h"

#include <QFile>
#include <QHash>

#include <limits>

namespace docgen {

namespace {

// The catalogue sources are a few kilobytes; anything larger is not one of them.
constexpr qint64 cMaxSourceBytes = 16 * 1024 * 1024;

// The records of one catalogue table, keys of references left as they are in the source.
bool readTable(const QString& dataDir, const QString& fileName, QList<datagen::TDataRecord>& records,
               QStringList& errors)
{
    // Without a known layout for the name, none of its source files can be read.
    const datagen::TDataTable* table = datagen::FindTable(fileName);
    if (!table) {
        errors.append(QStringLiteral("no layout for %1").arg(fileName));
        return false;
    }
    bool ok = true;
    // A table may come from several source files, and all of them append to the same records. A
    // failing file adds its message and the loop goes on to the next file.
    for (const QString& sourceFile : table->sourceFiles) {
        QFile file(dataDir + u'/' + sourceFile);
        if (!file.open(QIODevice::ReadOnly)) {
            errors.append(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
            ok = false;
            continue;
        }
        // The size is checked after opening and before readAll, so an oversized file is never
        // loaded into memory.
        if (file.size() > cMaxSourceBytes) {
            errors.append(
                QStringLiteral("%1: larger than %2 bytes").arg(file.fileName()).arg(cMaxSourceBytes));
            ok = false;
            continue;
        }
        // The file is read before "&& ok", so a table with an earlier fault still has its later
        // files read and their faults reported.
        ok = datagen::ReadSourceText(*table, sourceFile, file.readAll(), records, errors) && ok;
    }
    return ok;
}

// Reads the values of one record by column name.
class TRecordValues
{
public:
    // Holds references to the layout and the record, so the record must outlive this object.
    TRecordValues(const QString& fileName, const datagen::TDataRecord& record)
        : FTable(*datagen::FindTable(fileName)), FRecord(record)
    {}

    // A missing column, or a record with fewer values than the layout, reads as an empty string.
    QString text(const char* name) const
    {
        const QVariant v = value(name);
        return v.isValid() ? v.toString() : QString();
    }
    // A missing value reads as NaN rather than 0, so an absent number stays distinguishable from
    // zero.
    double number(const char* name) const
    {
        const QVariant v = value(name);
        return v.isValid() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN();
    }
    // Enumerations by ordinal; a missing one reads as the first value, as the program reads it.
    int ordinal(const char* name) const
    {
        const QVariant v = value(name);
        return v.isValid() ? v.toInt() : 0;
    }
    // An invalid QVariant converts to false, so a missing flag reads as not set.
    bool flag(const char* name) const { return value(name).toBool(); }

private:
    // FieldIndex gives a negative index for an unknown column. A record shorter than the layout
    // also yields an invalid QVariant instead of an out-of-range access.
    QVariant value(const char* name) const
    {
        const int index = FTable.FieldIndex(QLatin1String(name));
        return index >= 0 && index < FRecord.values.size() ? FRecord.values[index] : QVariant();
    }

    const datagen::TDataTable& FTable;
    const datagen::TDataRecord& FRecord;
};

// A picture name must lie inside the images folder: a plain name, no folder, not hidden.
bool isPlainPngName(const QString& name)
{
    // For example, "a.png" passes. ".png" fails both on length and on the leading dot, and
    // "x/a.png" or "x\a.png" fails on the separator.
    return name.endsWith(QLatin1String(".png")) && name.size() > 4 && !name.startsWith(u'.') &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// Checks the ImagePng cell of a type against its key.
void checkPicture(const datagen::TDataRecord& record, const QString& imagePng, QStringList& errors)
{
    // Only messages are added here; the record is still taken into the source, and the fault makes
    // ReadCatalogueSource return false.
    const QString expected = PictureFileName(record.key);
    if (!isPlainPngName(expected))
        errors.append(QStringLiteral("%1 line %2: the key \"%3\" gives no plain picture file name")
                          .arg(record.source)
                          .arg(record.line)
                          .arg(record.key));
    else if (imagePng != expected)
        errors.append(QStringLiteral("%1 line %2: ImagePng is \"%3\", the painted picture is \"%4\"")
                          .arg(record.source)
                          .arg(record.line)
                          .arg(imagePng, expected));
}

// The ordinal is cast as it stands, so a missing cell becomes the enumerator with value 0.
template <class E> E enumOf(const TRecordValues& values, const char* name)
{
    return static_cast<E>(values.ordinal(name));
}

// Maps one Screws.db record by column name. Missing texts become empty and missing numbers become
// NaN.
TScrewSource screwOf(const datagen::TDataRecord& record)
{
    using namespace engineering;
    const TRecordValues v(QStringLiteral("Screws.db"), record);
    TScrewSource s;
    s.Key = record.key;
    s.Name = v.text("Name");
    s.ImagePng = v.text("ImagePng");
    s.ScrewType = enumOf<TScrewType>(v, "ScrewType");
    s.HeadType = enumOf<TFastenerHeadType>(v, "HeadType");
    s.ThreadType = enumOf<TScrewThreadType>(v, "ThreadType");
    s.DriveType = enumOf<TScrewDriveType>(v, "DriveType");
    s.MaterialSurfaceType = enumOf<TFastenerMaterialSurfaceType>(v, "MaterialSurfaceType");
    s.DiameterHead = v.number("DiameterHead");
    s.DiameterOuterThread = v.number("DiameterOuterThread");
    s.DiameterInnerThread = v.number("DiameterInnerThread");
    s.LengthTip = v.number("LengthTip");
    s.LengthHead = v.number("LengthHead");
    s.TensileCapacity = v.number("TensileCapacity");
    s.HeadPullThrough = v.number("HeadPullThrough");
    s.Withdrawal = v.number("Withdrawal");
    s.YieldMoment = v.number("YieldMoment");
    s.ApprovalDeutsch = v.text("ApprovalDeutsch");
    s.ApprovalEnglish = v.text("ApprovalEnglish");
    s.DeclarationOfPerformance = v.text("DeclarationOfPerformance");
    return s;
}

TScrewArticleSource screwArticleOf(const datagen::TDataRecord& record)
{
    const TRecordValues v(QStringLiteral("Article.db"), record);
    TScrewArticleSource a;
    a.Key = record.key;
    a.ArticleNumber = v.text("ArticleNumber");
    a.Packages = v.text("Packages");
    a.Length = v.number("Length");
    a.LengthThreadTip = v.number("LengthThreadTip");
    a.LengthThreadHead = v.number("LengthThreadHead");
    a.OnRequest = v.flag("OnRequest");
    return a;
}

TNailSource nailOf(const datagen::TDataRecord& record)
{
    using namespace engineering;
    const TRecordValues v(QStringLiteral("Nails.db"), record);
    TNailSource n;
    n.Key = record.key;
    n.Name = v.text("Name");
    n.ImagePng = v.text("ImagePng");
    n.NailType = enumOf<model::TNailType>(v, "NailType");
    n.ThreadType = enumOf<model::TNailThreadType>(v, "ThreadType");
    n.HeadType = enumOf<TFastenerHeadType>(v, "HeadType");
    n.MaterialSurfaceType = enumOf<TFastenerMaterialSurfaceType>(v, "MaterialSurfaceType");
    n.DiameterHead = v.number("DiameterHead");
    n.DiameterThread = v.number("DiameterThread");
    n.HeadPullThrough = v.number("HeadPullThrough");
    n.Withdrawal = v.number("Withdrawal");
    n.YieldMoment = v.number("YieldMoment");
    // nkl1 to nkl3 are stored as 0 to 2.
    n.ServiceClass = v.text("ServiceClassType").isEmpty() ? 0 : v.ordinal("ServiceClassType") + 1;
    n.DoP = v.text("DoP");
    return n;
}

TNailArticleSource nailArticleOf(const datagen::TDataRecord& record)
{
    const TRecordValues v(QStringLiteral("NailArticle.db"), record);
    TNailArticleSource a;
    a.Key = record.key;
    a.ArticleNumber = v.text("ArticleNumber");
    a.Packages = v.text("Packages");
    a.Length = v.number("Length");
    a.LengthThreadTip = v.number("LengthThreadTip");
    a.OnRequest = v.flag("OnRequest");
    return a;
}

// The tables are read and key-checked in this order.
constexpr const char* cTables[] = {"Screws.db", "Article.db", "Nails.db", "NailArticle.db"};

// The generator's checks of keys and references; the records themselves keep the keys they name.
void checkKeys(const datagen::TDataSet& data, QStringList& errors)
{
    // ResolveTable works on a copy because data is const here. Only the errors it reports are
    // kept.
    for (const char* fileName : cTables) {
        QList<datagen::TDataRecord> copy = data.value(QLatin1String(fileName));
        datagen::ResolveTable(*datagen::FindTable(QLatin1String(fileName)), copy, data, errors);
    }
}

} // namespace

// The picture name is the key with ".png" appended; checkPicture requires every ImagePng cell to
// equal it.
QString PictureFileName(const QString& key)
{
    return key + QStringLiteral(".png");
}

bool ReadCatalogueSource(const QString& dataDir, TCatalogueSource& source, QStringList& errors)
{
    // The source is reset first, so a reused object keeps no types from an earlier read.
    source = TCatalogueSource();
    // The errors list may already hold messages from the caller, so only messages added from here
    // on count as faults.
    const qsizetype errorsBefore = errors.size();
    datagen::TDataSet data;
    for (const char* fileName : cTables)
        readTable(dataDir, QLatin1String(fileName), data[QLatin1String(fileName)], errors);
    // Key checks and record mapping run only when every table was read without fault.
    if (errors.size() > errorsBefore)
        return false;
    // Key faults do not stop the mapping; they only make the final result false.
    checkKeys(data, errors);

    QHash<QString, qsizetype> screwIndex;
    for (const datagen::TDataRecord& record : data.value(QStringLiteral("Screws.db"))) {
        TScrewSource screw = screwOf(record);
        checkPicture(record, screw.ImagePng, errors);
        // The index is the type's position in source.Screws. With a repeated key, the index points
        // to the last type that has it.
        screwIndex.insert(screw.Key, source.Screws.size());
        source.Screws.append(screw);
    }
    const datagen::TDataTable& screwArticles = *datagen::FindTable(QStringLiteral("Article.db"));
    for (const datagen::TDataRecord& record : data.value(QStringLiteral("Article.db"))) {
        // Articles are attached by their GUIDScrew cell. An article naming no known screw is
        // skipped here, and the articles keep their source order.
        const QString screwKey =
            record.values[screwArticles.FieldIndex(QStringLiteral("GUIDScrew"))].toString();
        if (const auto it = screwIndex.constFind(screwKey); it != screwIndex.constEnd())
            source.Screws[*it].Articles.append(screwArticleOf(record));
    }

    QHash<QString, qsizetype> nailIndex;
    for (const datagen::TDataRecord& record : data.value(QStringLiteral("Nails.db"))) {
        TNailSource nail = nailOf(record);
        checkPicture(record, nail.ImagePng, errors);
        nailIndex.insert(nail.Key, source.Nails.size());
        source.Nails.append(nail);
    }
    const datagen::TDataTable& nailArticles = *datagen::FindTable(QStringLiteral("NailArticle.db"));
    for (const datagen::TDataRecord& record : data.value(QStringLiteral("NailArticle.db"))) {
        // Nail articles are attached through GUIDNail in the same way as screw articles; an
        // article with an unknown nail key is skipped.
        const QString nailKey = record.values[nailArticles.FieldIndex(QStringLiteral("GUIDNail"))].toString();
        if (const auto it = nailIndex.constFind(nailKey); it != nailIndex.constEnd())
            source.Nails[*it].Articles.append(nailArticleOf(record));
    }
    // True only when nothing was added during this call, including picture and key faults. Source
    // is filled either way.
    return errors.size() == errorsBefore;
}

} // namespace docgen
