// Strict reader of report templates.
#include "reportlib/engine/report_template.h"

#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/sub_report.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>
#include <set>

namespace reportlib {

namespace {

constexpr double cMaxLength = 10000;  // mm: ten metres of paper
constexpr int cMaxComponents = 20000; // in one template
constexpr int cMaxDepth = 8;          // sub-reports inside sub-reports
constexpr int cMaxNameLength = 256;

struct TTemplateError
{
    QString Message;
};

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw TTemplateError{where.isEmpty() ? what : where + QStringLiteral(": ") + what};
}

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// One JSON object with its place in the template; refuses keys it does not know.
class TObject
{
public:
    TObject(const QJsonValue& value, QString where, std::initializer_list<const char*> keys)
        : FWhere(std::move(where))
    {
        if (!value.isObject())
            fail(FWhere, QStringLiteral("an object is expected"));
        FObject = value.toObject();
        for (auto it = FObject.begin(); it != FObject.end(); ++it) {
            bool known = false;
            for (const char* k : keys)
                known = known || it.key() == QLatin1String(k);
            if (!known)
                fail(FWhere, QStringLiteral("unknown key %1").arg(quoted(it.key())));
        }
    }

    const QString& where() const { return FWhere; }
    bool has(const char* key) const { return FObject.contains(QLatin1String(key)); }
    QJsonValue value(const char* key) const { return FObject.value(QLatin1String(key)); }

    double number(const char* key, double fallback, double lo, double hi) const
    {
        if (!has(key))
            return fallback;
        const QJsonValue v = value(key);
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            fail(FWhere, QStringLiteral("%1 must be a number").arg(quoted(QLatin1String(key))));
        const double d = v.toDouble();
        if (d < lo || d > hi)
            fail(FWhere, QStringLiteral("%1 is %2, outside %3 to %4")
                             .arg(quoted(QLatin1String(key)))
                             .arg(d)
                             .arg(lo)
                             .arg(hi));
        return d;
    }
    double requiredNumber(const char* key, double lo, double hi) const
    {
        require(key);
        return number(key, 0, lo, hi);
    }
    int integer(const char* key, int fallback, int lo, int hi) const
    {
        const double d = number(key, fallback, lo, hi);
        if (d != std::floor(d))
            fail(FWhere, QStringLiteral("%1 must be a whole number").arg(quoted(QLatin1String(key))));
        return int(d);
    }
    bool boolean(const char* key, bool fallback) const
    {
        if (!has(key))
            return fallback;
        if (!value(key).isBool())
            fail(FWhere, QStringLiteral("%1 must be true or false").arg(quoted(QLatin1String(key))));
        return value(key).toBool();
    }
    QString string(const char* key, const QString& fallback = QString()) const
    {
        if (!has(key))
            return fallback;
        if (!value(key).isString())
            fail(FWhere, QStringLiteral("%1 must be a string").arg(quoted(QLatin1String(key))));
        return value(key).toString();
    }
    QString requiredString(const char* key) const
    {
        require(key);
        return string(key);
    }
    // One of the given words.
    int choice(const char* key, int fallback, std::initializer_list<const char*> words) const
    {
        if (!has(key))
            return fallback;
        const QString s = string(key);
        int i = 0;
        for (const char* w : words) {
            if (s == QLatin1String(w))
                return i;
            ++i;
        }
        fail(FWhere,
             QStringLiteral("%1 is not a known value for %2").arg(quoted(s), quoted(QLatin1String(key))));
    }
    QJsonArray array(const char* key) const
    {
        if (!has(key))
            return QJsonArray();
        if (!value(key).isArray())
            fail(FWhere, QStringLiteral("%1 must be a list").arg(quoted(QLatin1String(key))));
        return value(key).toArray();
    }
    void require(const char* key) const
    {
        if (!has(key))
            fail(FWhere, QStringLiteral("%1 is missing").arg(quoted(QLatin1String(key))));
    }

private:
    QString FWhere;
    QJsonObject FObject;
};

QRgb readColor(const TObject& o, const char* key, QRgb fallback)
{
    if (!o.has(key))
        return fallback;
    const QString s = o.string(key);
    bool ok = false;
    const uint v = s.mid(1).toUInt(&ok, 16);
    if (!s.startsWith(QLatin1Char('#')) || !ok || (s.size() != 7 && s.size() != 9))
        fail(o.where(), QStringLiteral("%1 must be a colour \"#rrggbb\" or \"#aarrggbb\"")
                            .arg(quoted(QLatin1String(key))));
    return s.size() == 7 ? (0xff000000u | v) : v;
}

class TReader
{
public:
    explicit TReader(const TTemplateContext& context) : FContext(context) {}

    std::unique_ptr<TReport> readReport(const QJsonValue& value, const QString& where, int depth);
    // Links each shifted component to the component of its band that it names.
    void resolveShifts(const TReport& report);

private:
    void readEvents(const TObject& o, TReportObject& object);
    void readName(const TObject& o, TReportObject& object, bool isComponent);
    std::unique_ptr<TReportComponent> readComponent(const QJsonValue& value, const QString& where, int depth);
    void readComponentList(const TObject& o, const QString& where, int depth,
                           const std::function<void(std::unique_ptr<TReportComponent>)>& add);
    TArchiveFont readFont(const TObject& o);
    TReportPicture readPicture(const TObject& o);

    const TTemplateContext& FContext;
    QSet<QString> FNames;
    int FComponentCount = 0;
    // Shift links, resolved when the whole report is read: component, name, place.
    struct TShift
    {
        TReportComponent* Component;
        QString Target;
        QString Where;
    };
    std::vector<TShift> FShifts;
};

void TReader::readEvents(const TObject& o, TReportObject& object)
{
    if (!o.has("events"))
        return;
    const QJsonValue events = o.value("events");
    if (!events.isObject())
        fail(o.where(), QStringLiteral("\"events\" must be an object of event names and handlers"));
    const QJsonObject map = events.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().isString())
            fail(o.where(), QStringLiteral("the handler of %1 must be a string").arg(quoted(it.key())));
        const QString handler = it.value().toString();
        const bool isGetText = it.key() == QLatin1String("OnGetText");
        if (!isGetText && !object.HasEventName(it.key()))
            fail(o.where(), QStringLiteral("there is no event %1 here").arg(quoted(it.key())));
        if (!FContext.BindEvent || !FContext.BindEvent(handler, object, it.key()))
            fail(o.where(),
                 QStringLiteral("unknown handler %1 for %2").arg(quoted(handler), quoted(it.key())));
    }
}

void TReader::readName(const TObject& o, TReportObject& object, bool isComponent)
{
    if (o.has("name")) {
        const QString name = o.string("name");
        if (!IsValidComponentName(name) || name.size() > cMaxNameLength)
            fail(o.where(), QStringLiteral("%1 is not a valid name").arg(quoted(name)));
        if (FNames.contains(name.toLower()))
            fail(o.where(), QStringLiteral("the name %1 is used twice").arg(quoted(name)));
        FNames.insert(name.toLower());
        object.SetName(name);
        // Component name and user name are the same unless the template says otherwise.
        object.SetUserName(name);
    } else if (isComponent) {
        object.SetUserName(QString());
    }
    if (o.has("userName")) {
        const QString user = o.string("userName");
        if (user.size() > cMaxNameLength)
            fail(o.where(), QStringLiteral("the user name is too long"));
        object.SetUserName(user);
    }
    object.SetTag(o.integer("tag", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TArchiveFont TReader::readFont(const TObject& parent)
{
    TArchiveFont font;
    if (!parent.has("font"))
        return font;
    const TObject o(parent.value("font"), parent.where() + QStringLiteral("/font"),
                    {"family", "size", "bold", "italic", "underline"});
    font.Family = o.string("family", font.Family);
    if (font.Family.isEmpty() || font.Family.size() > cMaxNameLength)
        fail(o.where(), QStringLiteral("the font family must be a name"));
    font.PointSize = o.number("size", font.PointSize, 1, 200);
    font.Bold = o.boolean("bold", false);
    font.Italic = o.boolean("italic", false);
    font.Underline = o.boolean("underline", false);
    return font;
}

TReportPicture TReader::readPicture(const TObject& parent)
{
    if (!parent.has("picture"))
        return TReportPicture();
    const TObject o(parent.value("picture"), parent.where() + QStringLiteral("/picture"), {"builtin", "png"});
    if (o.has("builtin") == o.has("png"))
        fail(o.where(), QStringLiteral("give either \"builtin\" or \"png\""));
    TReportPicture picture;
    if (o.has("builtin")) {
        const QString name = o.string("builtin");
        if (FContext.BuiltinPicture)
            picture = FContext.BuiltinPicture(name);
        if (picture.IsNull())
            fail(o.where(), QStringLiteral("unknown built-in picture %1").arg(quoted(name)));
    } else {
        const auto decoded = QByteArray::fromBase64Encoding(o.string("png").toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            picture = TReportPicture::FromData(*decoded);
        if (picture.IsNull())
            fail(o.where(), QStringLiteral("\"png\" is not a picture in base64"));
    }
    return picture;
}

void TReader::readComponentList(const TObject& o, const QString& where, int depth,
                                const std::function<void(std::unique_ptr<TReportComponent>)>& add)
{
    const QJsonArray list = o.array("components");
    for (qsizetype i = 0; i < list.size(); ++i)
        add(readComponent(list[i], where + QStringLiteral("/components[%1]").arg(i), depth));
}

std::unique_ptr<TReportComponent> TReader::readComponent(const QJsonValue& value, const QString& whereIn,
                                                         int depth)
{
    if (++FComponentCount > cMaxComponents)
        fail(whereIn, QStringLiteral("more than %1 components").arg(cMaxComponents));
    if (!value.isObject())
        fail(whereIn, QStringLiteral("an object is expected"));
    const QString kindName = value.toObject().value(QLatin1String("kind")).toString();
    QString where = whereIn;
    const QString name = value.toObject().value(QLatin1String("name")).toString();
    if (!name.isEmpty())
        where += QStringLiteral(" (%1)").arg(name);

    static const QHash<QString, TComponentKind> kinds = {
        {QStringLiteral("label"), TComponentKind::Label},
        {QStringLiteral("memo"), TComponentKind::Memo},
        {QStringLiteral("richText"), TComponentKind::RichText},
        {QStringLiteral("dbText"), TComponentKind::DBText},
        {QStringLiteral("dbMemo"), TComponentKind::DBMemo},
        {QStringLiteral("systemVariable"), TComponentKind::SystemVariable},
        {QStringLiteral("image"), TComponentKind::Image},
        {QStringLiteral("dbImage"), TComponentKind::DBImage},
        {QStringLiteral("line"), TComponentKind::Line},
        {QStringLiteral("region"), TComponentKind::Region},
        {QStringLiteral("subReport"), TComponentKind::SubReport},
    };
    if (!kinds.contains(kindName))
        fail(where, QStringLiteral("unknown component kind %1").arg(quoted(kindName)));
    const TComponentKind kind = kinds.value(kindName);

#define VYX_COMMON_KEYS                                                                                      \
    "kind", "name", "userName", "tag", "left", "top", "width", "height", "visible", "bottomOffset",          \
        "shiftRelativeTo", "events"
    std::unique_ptr<TReportComponent> component;
    std::unique_ptr<TObject> o;
    switch (kind) {
    case TComponentKind::Label:
    case TComponentKind::Memo:
    case TComponentKind::RichText:
    case TComponentKind::DBText:
    case TComponentKind::DBMemo:
    case TComponentKind::SystemVariable: {
        o = std::make_unique<TObject>(value, where,
                                      std::initializer_list<const char*>{VYX_COMMON_KEYS, "stretch", "font",
                                                                         "color", "alignment", "wordWrap",
                                                                         "ellipsis", "transparent", "text",
                                                                         "variable", "dataField"});
        auto text = std::make_unique<TTextComponent>(kind);
        text->Font = readFont(*o);
        text->Color = readColor(*o, "color", 0xff000000);
        text->Align = TArchiveAlign(o->choice("alignment", 0, {"left", "center", "right"}));
        text->WordWrap = o->boolean("wordWrap", text->WordWrap);
        text->Ellipsis = o->boolean("ellipsis", false);
        text->Transparent = o->boolean("transparent", true);
        text->Text = o->string("text");
        text->Stretch = o->boolean("stretch", false);
        if (o->has("variable") && kind != TComponentKind::SystemVariable)
            fail(where, QStringLiteral("only a system variable has \"variable\""));
        if (kind == TComponentKind::SystemVariable) {
            o->require("variable");
            text->Variable = TSystemVariableKind(o->choice("variable", 0, {"pageNumber", "pageCount"}));
        }
        component = std::move(text);
        break;
    }
    case TComponentKind::Image:
    case TComponentKind::DBImage: {
        o = std::make_unique<TObject>(value, where,
                                      std::initializer_list<const char*>{
                                          VYX_COMMON_KEYS, "stretch", "keepAspect", "center", "alignRight",
                                          "alignBottom", "autoSize", "transparent", "picture", "dataField"});
        auto image = std::make_unique<TImageComponent>(kind);
        image->StretchPicture = o->boolean("stretch", false);
        image->MaintainAspectRatio = o->boolean("keepAspect", false);
        image->Center = o->boolean("center", false);
        image->AlignRight = o->boolean("alignRight", false);
        image->AlignBottom = o->boolean("alignBottom", false);
        image->AutoSize = o->boolean("autoSize", false);
        image->Transparent = o->boolean("transparent", true);
        image->Picture = readPicture(*o);
        component = std::move(image);
        break;
    }
    case TComponentKind::Line: {
        o = std::make_unique<TObject>(
            value, where, std::initializer_list<const char*>{VYX_COMMON_KEYS, "weight", "position", "color"});
        auto line = std::make_unique<TLineComponent>();
        line->WeightPt = o->number("weight", 0.75, 0, 100);
        line->Position = TLinePosition(o->choice("position", 0, {"top", "bottom", "left", "right"}));
        line->Color = readColor(*o, "color", 0xff000000);
        component = std::move(line);
        break;
    }
    case TComponentKind::Region: {
        o = std::make_unique<TObject>(value, where,
                                      std::initializer_list<const char*>{VYX_COMMON_KEYS, "stretch",
                                                                         "keepTogether", "transparent",
                                                                         "border", "components"});
        auto region = std::make_unique<TRegion>();
        region->Stretch = o->boolean("stretch", false);
        region->KeepTogether = o->boolean("keepTogether", true);
        region->Transparent = o->boolean("transparent", true);
        region->Border = o->boolean("border", false);
        TRegion* raw = region.get();
        readComponentList(*o, where, depth, [&](std::unique_ptr<TReportComponent> child) {
            if (child->Kind() == TComponentKind::SubReport || child->Kind() == TComponentKind::Region)
                fail(where, QStringLiteral("a region holds no sub-reports or regions"));
            raw->Add(std::move(child));
        });
        component = std::move(region);
        break;
    }
    case TComponentKind::SubReport: {
        o = std::make_unique<TObject>(value, where,
                                      std::initializer_list<const char*>{
                                          VYX_COMMON_KEYS, "keepTogether", "keepWithNext", "overflowOffset",
                                          "traverseAllData", "expandAll", "newPrintJob", "createOutline",
                                          "resetPageNumber", "parentWidth", "report"});
        auto sub = std::make_unique<TSubReport>();
        sub->KeepTogether = o->boolean("keepTogether", false);
        sub->KeepWithNext = o->boolean("keepWithNext", false);
        sub->OverflowOffset = o->number("overflowOffset", 0, 0, cMaxLength);
        sub->TraverseAllData = o->boolean("traverseAllData", false);
        sub->ExpandAll = o->boolean("expandAll", false);
        sub->NewPrintJob = o->boolean("newPrintJob", false);
        sub->CreateOutline = o->boolean("createOutline", true);
        sub->ResetPageNumber = o->boolean("resetPageNumber", false);
        sub->ParentWidth = o->boolean("parentWidth", false);
        o->require("report");
        if (depth + 1 > cMaxDepth)
            fail(where, QStringLiteral("sub-reports nest deeper than %1").arg(cMaxDepth));
        sub->SetChildReport(readReport(o->value("report"), where + QStringLiteral("/report"), depth + 1));
        component = std::move(sub);
        break;
    }
    }
#undef VYX_COMMON_KEYS

    readName(*o, *component, true);
    component->Box =
        QRectF(o->number("left", 0, -cMaxLength, cMaxLength), o->number("top", 0, -cMaxLength, cMaxLength),
               o->number("width", 0, 0, cMaxLength), o->number("height", 0, 0, cMaxLength));
    component->Visible = o->boolean("visible", true);
    component->BottomOffset = o->number("bottomOffset", 0, 0, cMaxLength);
    if (o->has("dataField")) {
        if (!component->IsDataAware())
            fail(where, QStringLiteral("only data-aware components have \"dataField\""));
        component->DataField = o->string("dataField");
    }
    if (o->has("shiftRelativeTo"))
        FShifts.push_back(TShift{component.get(), o->string("shiftRelativeTo"), where});
    readEvents(*o, *component);
    return component;
}

void TReader::resolveShifts(const TReport& report)
{
    QHash<QString, TReportComponent*> byName;
    for (TReportComponent* c : report.AllComponents())
        byName.insert(c->Name(), c);
    for (const TShift& shift : FShifts) {
        TReportComponent* target = byName.value(shift.Target);
        if (!target || target == shift.Component || target->Band() != shift.Component->Band() ||
            !target->Band())
            fail(shift.Where, QStringLiteral("\"shiftRelativeTo\" names no other component of its band: %1")
                                  .arg(quoted(shift.Target)));
        shift.Component->ShiftRelativeTo = target;
    }
}

std::unique_ptr<TReport> TReader::readReport(const QJsonValue& value, const QString& where, int depth)
{
    const TObject o(value, where,
                    {"name", "userName", "tag", "units", "paper", "margins", "passes", "printer",
                     "columnWidth", "parentPrinterSetup", "bands", "events"});
    auto report = std::make_unique<TReport>();
    readName(o, *report, false);
    if (o.string("units", QStringLiteral("mm")) != QLatin1String("mm"))
        fail(where, QStringLiteral("only \"mm\" units are known"));
    if (o.has("paper")) {
        const TObject paper(o.value("paper"), where + QStringLiteral("/paper"), {"width", "height", "name"});
        report->PaperSize = QSizeF(paper.requiredNumber("width", 1, cMaxLength),
                                   paper.requiredNumber("height", 1, cMaxLength));
        report->PaperName = paper.string("name", report->PaperName);
    }
    if (o.has("margins")) {
        const TObject m(o.value("margins"), where + QStringLiteral("/margins"),
                        {"left", "top", "right", "bottom"});
        report->Margins =
            QMarginsF(m.number("left", 0, 0, cMaxLength), m.number("top", 0, 0, cMaxLength),
                      m.number("right", 0, 0, cMaxLength), m.number("bottom", 0, 0, cMaxLength));
    }
    if (report->Margins.left() + report->Margins.right() >= report->PaperSize.width() ||
        report->Margins.top() + report->Margins.bottom() >= report->PaperSize.height())
        fail(where, QStringLiteral("the margins leave no room on the paper"));
    report->Passes = o.integer("passes", 1, 1, 2);
    report->PrinterName = o.string("printer", report->PrinterName);
    report->ColumnWidth = o.number("columnWidth", 0, 0, cMaxLength);
    report->ParentPrinterSetup = o.boolean("parentPrinterSetup", depth > 0);

    static const char* const bandKinds[] = {"title", "header", "detail", "summary", "footer"};
    const QJsonArray bands = o.array("bands");
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const QString bandWhere = where + QStringLiteral("/bands[%1]").arg(i);
        const TObject b(bands[i], bandWhere,
                        {"kind", "name", "userName", "tag", "height", "grows", "bottomOffset", "visible",
                         "events", "components"});
        b.require("kind");
        const auto kind = TBandKind(
            b.choice("kind", 0, {bandKinds[0], bandKinds[1], bandKinds[2], bandKinds[3], bandKinds[4]}));
        if (report->Band(kind))
            fail(bandWhere,
                 QStringLiteral("a second %1 band").arg(quoted(QLatin1String(bandKinds[int(kind)]))));
        TBand* band = report->AddBand(kind);
        readName(b, *band, false);
        band->Height = b.number("height", 0, 0, cMaxLength);
        band->Grows = b.boolean("grows", false);
        band->BottomOffset = b.number("bottomOffset", 0, 0, cMaxLength);
        band->Visible = b.boolean("visible", true);
        readEvents(b, *band);
        readComponentList(b, bandWhere, depth,
                          [band](std::unique_ptr<TReportComponent> c) { band->Add(std::move(c)); });
    }
    readEvents(o, *report);
    return report;
}

} // namespace

std::unique_ptr<TReport> ReadReportTemplate(const QByteArray& json, const TTemplateContext& context,
                                            QString* error)
{
    try {
        if (json.size() > cMaxTemplateBytes)
            fail(QString(), QStringLiteral("the template is larger than %1 bytes").arg(cMaxTemplateBytes));
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            fail(QString(), QStringLiteral("JSON error at byte %1: %2")
                                .arg(parseError.offset)
                                .arg(parseError.errorString()));
        const TObject top(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(),
                          QStringLiteral("template"), {"format", "version", "report"});
        if (top.requiredString("format") != QLatin1String("kw.print template"))
            fail(top.where(), QStringLiteral("\"format\" is not \"kw.print template\""));
        const int version = top.integer("version", 0, 0, std::numeric_limits<int>::max());
        if (version != 1)
            fail(top.where(), QStringLiteral("version %1 is not known (1 is)").arg(version));
        top.require("report");
        TReader reader(context);
        std::unique_ptr<TReport> report = reader.readReport(top.value("report"), QStringLiteral("report"), 0);
        reader.resolveShifts(*report);
        return report;
    } catch (const TTemplateError& e) {
        if (error)
            *error = e.Message;
        return nullptr;
    }
}

std::unique_ptr<TReport> LoadReportTemplate(const QString& path, const TTemplateContext& context,
                                            QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return nullptr;
    }
    if (file.size() > cMaxTemplateBytes) {
        if (error)
            *error =
                QStringLiteral("%1: the template is larger than %2 bytes").arg(path).arg(cMaxTemplateBytes);
        return nullptr;
    }
    const QByteArray bytes = file.read(cMaxTemplateBytes + 1);
    QString message;
    std::unique_ptr<TReport> report = ReadReportTemplate(bytes, context, &message);
    if (!report && error)
        *error = QStringLiteral("%1: %2").arg(path, message);
    return report;
}

} // namespace reportlib
