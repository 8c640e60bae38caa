// Print modules: their templates, the component list, static values, sub-report copies bound to
// pipelines, printing and cleaning up.
#include "reportlib/print/custom_print_module.h"

#include "core/fileio/atomic_file.h"
#include "core/objectstore/picture.h"
#include "core/objectstore/pr_image.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "reportlib/archive/report_archive.h"
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/engine/report_printer.h"
#include "reportlib/engine/report_template.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/print/module_registry.h"
#include "reportlib/print/product_pictures.h"
#include "reportlib/print/uni_pipeline.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace reportlib {

namespace {

// Ids of the static-key and static-value objects of a sub-report object.
constexpr std::int32_t cStaticKeysID = -1;
constexpr std::int32_t cStaticValuesID = -2;
// The short property that holds the value of a static entry.
constexpr std::int32_t cStaticEntryValueID = 1;
// An object with this name becomes a container: its sub-report copy is placed like any other, then
// the objects of its child list are placed inside that copy instead of in the master report.
const QString cContainerName = QStringLiteral("SubReport_Container");

// The text of a short property of kind text; none for another kind or no property.
std::optional<QString> readText(const objectstore::TPropertyObject_Short* property)
{
    // Both checks must pass, so a text-class property that reports another kind also gives no
    // text.
    const auto* text = dynamic_cast<const objectstore::TPr_Text_Short*>(property);
    if (!text || property->PropertyKind() != objectstore::pkText)
        return std::nullopt;
    return text->Value_Text();
}

const objectstore::TPicture* readPicture(const objectstore::TPropertyObject_Short* property)
{
    // A null result here makes setPicture leave the component unchanged.
    const auto* image = dynamic_cast<const objectstore::TPr_Image_Short*>(property);
    if (!image || property->PropertyKind() != objectstore::pkImage)
        return nullptr;
    return image->Value_Image();
}

// A text into a label, memo or rich text; other components take none.
void setText(TReportComponent* component, const QString& text)
{
    // The static_cast relies on exactly these three kinds being text components; images,
    // sub-reports and data-aware kinds silently keep their content.
    const TComponentKind kind = component->Kind();
    if (kind == TComponentKind::Label || kind == TComponentKind::Memo || kind == TComponentKind::RichText)
        static_cast<TTextComponent*>(component)->Text = text;
}

// A picture into a plain image; an empty or unreadable picture changes nothing.
void setPicture(TReportComponent* component, const objectstore::TPicture* picture)
{
    if (component->Kind() != TComponentKind::Image || !picture || picture->Empty())
        return;
    // The picture is decoded from the stored bytes; bytes that do not decode leave the previous
    // picture in place rather than blanking it.
    const TReportPicture decoded = TReportPicture::FromData(picture->Image());
    if (!decoded.IsNull())
        static_cast<TImageComponent*>(component)->Picture = decoded;
}

// Every component of a band, those of its regions included, in order.
std::vector<TReportComponent*> bandComponents(const TBand& band)
{
    // Regions are opened one level deep, each region directly before its children: a band holding
    // A, region R with B and C, then D gives A, R, B, C, D.
    std::vector<TReportComponent*> all;
    for (TReportComponent* c : band.Components()) {
        all.push_back(c);
        if (c->Kind() == TComponentKind::Region)
            for (const auto& child : static_cast<TRegion*>(c)->Children())
                all.push_back(child.get());
    }
    return all;
}

double screenDpi()
{
    // A core application without a GUI, or a GUI without a primary screen, falls back to 96 dots
    // per inch.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInch();
    return 96;
}

} // namespace

TCustomPrintModule::TCustomPrintModule(TModuleRegistry& registry) : FRegistry(registry) {}

TCustomPrintModule::~TCustomPrintModule()
{
    // The module's copies and pipelines are released before its members go, so no band of another
    // report keeps a pointer to a freed copy.
    CleanUp();
}

void TCustomPrintModule::LoadTemplate(const QString& moduleName)
{
    // A folder of templates for tests and template work; a module it lacks takes the built-in one.
    const QString folder = qEnvironmentVariable("KW_PRINT_TEMPLATE_DIR");
    // With the variable set to "/tmp/t" and module "Dach", the candidate is "/tmp/t/Dach.json"; it
    // is only used if that file exists.
    const QString own =
        folder.isEmpty() ? QString() : QDir(folder).filePath(moduleName + QStringLiteral(".json"));
    const QString path = !own.isEmpty() && QFileInfo::exists(own)
                             ? own
                             : QStringLiteral(":/kw.print/templates/%1.json").arg(moduleName);
    TTemplateContext context;
    // Handler names in the template are resolved through the virtual BindHandler, so a derived
    // module's overrides take part when LoadTemplate runs in its constructor.
    context.BindEvent = [this](const QString& handler, TReportObject& object, const QString& event) {
        return BindHandler(handler, object, event);
    };
    context.BuiltinPicture = [](const QString& name) { return BuiltinReportPicture(name); };
    QString error;
    // A template loaded earlier is released here; components found in it are no longer valid.
    FReport = LoadReportTemplate(path, context, &error);
    if (!FReport)
        throw EReportError(
            QStringLiteral("the template of the module %1 cannot be read: %2").arg(moduleName, error));
}

bool TCustomPrintModule::BindHandler(const QString& handlerName, TReportObject& object,
                                     const QString& eventName)
{
    // The title-band handler binds only to the before-print event; under any other event name it
    // falls through and is reported as not bound.
    if (handlerName == QLatin1String("SubReportTitleBandBeforePrint") && eventName == cBeforePrint)
        return object.SetEvent(eventName,
                               [this](TReportObject* sender) { SubReportTitleBandBeforePrint(sender); });
    // The event name is captured so that the dispatcher can later find the entry by both the
    // sender's key and this event.
    if (handlerName == QLatin1String("DispatchEvent"))
        return object.SetEvent(
            eventName, [this, eventName](TReportObject* sender) { DispatchEvent(sender, eventName); });
    return false;
}

void TCustomPrintModule::InitModule()
{
    // The list is built before DoInitModule, so FindComponent already answers inside it; values
    // are cleared after it, so any text it leaves in a component is cleared before printing.
    BuildComponentList();
    DoInitModule();
    ClearComponentValues();
    ApplyStyles();
}

void TCustomPrintModule::BuildComponentList()
{
    FComponentList.clear();
    FComponentNames.clear();
    for (TReportComponent* c : FReport->AllComponents()) {
        // Components in FIgnoreList are left out of both the lookup and the constants file.
        if (std::find(FIgnoreList.begin(), FIgnoreList.end(), c) != FIgnoreList.end())
            continue;
        // Two names that differ only in case share one key: the later component wins the lookup,
        // while both names stay in FComponentNames.
        FComponentList.insert(c->Name().toLower(), c);
        FComponentNames << c->Name();
    }
    FComponentNames.sort(Qt::CaseInsensitive);
}

void TCustomPrintModule::ClearComponentValues()
{
    // std::as_const keeps the QHash from detaching; only text and image components are cleared,
    // other kinds keep their settings.
    for (TReportComponent* c : std::as_const(FComponentList)) {
        if (c->IsText())
            static_cast<TTextComponent*>(c)->Text.clear();
        else if (c->IsImage())
            static_cast<TImageComponent*>(c)->Picture = TReportPicture();
    }
}

void TCustomPrintModule::ApplyStyles()
{
    FStyleList.StyleAll();
}

TReportComponent* TCustomPrintModule::FindComponent(const QString& aName) const
{
    // "Header_Title" and "header_title" find the same component; an unknown name gives null.
    return FComponentList.value(aName.toLower(), nullptr);
}

QStringList TCustomPrintModule::ComponentNames() const
{
    return FComponentNames;
}

int TCustomPrintModule::AssignStaticValues(const objectstore::TUniversalList* aUniList)
{
    // Without a list the result is -1; with one it is always 0, even when no object matched a
    // component.
    if (!aUniList)
        return -1;
    for (int i = 0; i < aUniList->Count(); ++i) {
        const objectstore::TUniversalObject* object = aUniList->Get(i);
        // Objects that name no component, or carry no property with the value id, are skipped
        // without error.
        TReportComponent* component = FindComponent(object->Name());
        if (!component)
            continue;
        const objectstore::TPropertyObject_Short* value = object->FindShortProperty(cStaticEntryValueID);
        if (!value)
            continue;
        // A text kind that cannot be read as text prints "Error: Header_Title" for a component
        // named Header_Title, so the miss shows in the output; kinds other than text and picture
        // are ignored.
        if (value->PropertyKind() == objectstore::pkText)
            setText(component, readText(value).value_or(QStringLiteral("Error: ") + component->Name()));
        else if (value->PropertyKind() == objectstore::pkImage)
            setPicture(component, readPicture(value));
    }
    return 0;
}

int TCustomPrintModule::CreatePipelines(const objectstore::TUniversalList* aUniList, TSubReport* aContainer)
{
    if (!aUniList)
        return -2;
    for (int i = 0; i < aUniList->Count(); ++i) {
        const objectstore::TUniversalObject* object = aUniList->Get(i);
        // A pipeline is made for every object, before the name is checked; TUniPipeline::FreeAll
        // in CleanUp releases them.
        TUniPipeline* pipeline = TUniPipeline::Create(this);
        pipeline->SetUniObject(object);
        TReportComponent* component = FindComponent(object->Name());
        if (!component || component->Kind() != TComponentKind::SubReport)
            continue;
        TSubReport* clone = CloneSubReport(static_cast<TSubReport*>(component));
        clone->ChildReport()->DataPipeline = pipeline;

        // Copies go into the container's child report when one is given, otherwise into the master
        // report; a missing master raises instead of dropping the copy.
        TReport* target = aContainer ? aContainer->ChildReport() : FRegistry.MasterReport();
        if (!target)
            throw EReportError(
                QStringLiteral("there is no master report to place %1 in").arg(object->Name()));
        // The registry keeps separate chains for the master report and for the active container,
        // so each copy shifts below the previous copy of its own chain.
        TSubReport*& last = aContainer ? FRegistry.LastContainerSubReport : FRegistry.LastSubReport;
        clone->Box.moveTop(0);
        clone->Visible = true;
        clone->ShiftRelativeTo = last;
        // Each copy gets a new detail band of its own; its vertical place comes from
        // ShiftRelativeTo, not from its box.
        target->AddBand(TBandKind::Detail)->Place(clone);
        last = clone;

        if (object->Name() == cContainerName) {
            // The container's content: module objects whose sub-reports go into the container's
            // detail band, one below the other from its top. Nothing after the container is read.
            TSubReport* const outerContainer = FRegistry.ActiveContainer;
            // The outer state is saved and restored around the content, so a container inside a
            // container returns its caller to the outer chain and the outer "last" copy.
            TSubReport* const outerLast = FRegistry.LastContainerSubReport;
            FRegistry.ActiveContainer = clone;
            FRegistry.LastContainerSubReport = nullptr;
            if (const objectstore::TUniversalList* content = object->ChildList())
                FRegistry.DispatchCreatePipelines(*content, clone);
            FRegistry.ActiveContainer = outerContainer;
            FRegistry.LastContainerSubReport = outerLast;
            return 0;
        }
        // Only objects with a child list have fields or static keys; without one the copy prints
        // with its template layout.
        if (object->ChildList()) {
            bindFields(clone, object, pipeline);
            assignStaticKeys(clone, object);
        }
    }
    return 0;
}

void TCustomPrintModule::bindFields(TSubReport* clone, const objectstore::TUniversalObject* object,
                                    TUniPipeline* pipeline)
{
    const objectstore::TUniversalList* children = object->ChildList();
    for (const TBand* band : clone->ChildReport()->Bands())
        for (TReportComponent* c : bandComponents(*band)) {
            // Only data-aware components with a user name can take a field; the name must equal a
            // child object's name exactly, case included.
            if (!c->IsDataAware() || c->UserName().isEmpty())
                continue;
            for (int i = 0; i < children->Count(); ++i) {
                const objectstore::TUniversalObject* child = children->Get(i);
                if (child->Name() != c->UserName())
                    continue;
                // A static key or value object with a matching name stops the search but binds
                // nothing.
                if (child->ID() != cStaticKeysID && child->ID() != cStaticValuesID) {
                    c->DataPipeline = pipeline;
                    c->DataField = pipeline->GetFieldName(child->Name());
                }
                // Only the first child with the matching name is used.
                break;
            }
        }
}

void TCustomPrintModule::assignStaticKeys(TSubReport* clone, const objectstore::TUniversalObject* object)
{
    const objectstore::TUniversalList* children = object->ChildList();
    const objectstore::TUniversalObject* keys = nullptr;
    const objectstore::TUniversalObject* values = nullptr;
    // The first key object and the first value object are kept; the loop ends as soon as both are
    // found.
    for (int i = 0; i < children->Count() && !(keys && values); ++i) {
        const objectstore::TUniversalObject* child = children->Get(i);
        if (child->ID() == cStaticKeysID && !keys)
            keys = child;
        else if (child->ID() == cStaticValuesID && !values)
            values = child;
    }
    // Missing either object, or either property list, leaves every static component of the copy
    // untouched.
    if (!keys || !values || !keys->ShortProps() || !values->ShortProps())
        return;
    const objectstore::TPropertyList_Short& keyProps = *keys->ShortProps();
    const objectstore::TPropertyList_Short& valueProps = *values->ShortProps();
    // Kinds are taken by position, texts and pictures by id: the writer gives each property the id
    // of its position.
    for (int i = 0; i < keyProps.Count(); ++i) {
        // Non-text keys are skipped, as are keys without a value at their position: with three
        // keys and two values, the third key is ignored.
        if (keyProps.Get(i)->PropertyKind() != objectstore::pkText || i >= valueProps.Count())
            continue;
        const std::optional<QString> key = readText(keys->FindShortProperty(i));
        if (!key)
            continue;
        // The key names a component of this copy by user name, not by the name used in the
        // component list.
        TReportComponent* component = FindComponentByUserName(clone, *key);
        if (!component)
            continue;
        const objectstore::TPropertyKind kind = valueProps.Get(i)->PropertyKind();
        if (kind == objectstore::pkText)
            setText(component, readText(values->FindShortProperty(i))
                                   .value_or(QStringLiteral("Error: ") + component->Name()));
        else if (kind == objectstore::pkImage)
            setPicture(component, readPicture(values->FindShortProperty(i)));
    }
}

TSubReport* TCustomPrintModule::CloneSubReport(const TSubReport* aTemplate)
{
    if (!aTemplate)
        return nullptr;
    auto clone = std::make_unique<TSubReport>();
    clone->AssignSettings(*aTemplate);
    // The copy gets its own child report, so binding pipelines or fields on it never changes the
    // template sub-report.
    clone->SetChildReport(aTemplate->ChildReport()->CloneLayout());
    clone->Box.moveTop(0);
    // Placement is reset here; CreatePipelines sets both again for the chain it places the copy
    // in.
    clone->ShiftRelativeTo = nullptr;
    FSubReportCache.push_back(std::move(clone));
    // The pointer stays valid until CleanUp clears the cache; it does not move when later copies
    // are added.
    return FSubReportCache.back().get();
}

TReportComponent* TCustomPrintModule::FindComponentByUserName(const TSubReport* aSubReport,
                                                              const QString& aName)
{
    if (!aSubReport || !aSubReport->ChildReport())
        return nullptr;
    return aSubReport->ChildReport()->FindComponentByUserName(aName);
}

int TCustomPrintModule::GetReport(TReportArchive& archive)
{
    TReport* master = FRegistry.MasterReport();
    if (!master)
        throw EReportError(QStringLiteral("there is no master report"));
    // The archive's earlier content is replaced by the printer's output.
    archive = TReportPrinter(*master).Print();
    return 0;
}

void TCustomPrintModule::CleanUp()
{
    // Pipelines go first; the copies that point to them are taken out and released in the
    // following steps.
    TUniPipeline::FreeAll();
    // Out of their bands first, while every copy (and the container that may hold another) lives.
    for (const auto& clone : FSubReportCache)
        if (TBand* band = clone->Band())
            band->Remove(clone.get());
    // Every pointer returned by CloneSubReport is invalid from here on.
    FSubReportCache.clear();
    // The template's texts and pictures are emptied, so the next run starts from blank components.
    ClearComponentValues();
}

int TCustomPrintModule::GetPictureDimensions(const QString& strPictureName, int& intHeight,
                                             int& intWidth) const
{
    // The sizes are written only on success; -2 and -1 leave both arguments as they were.
    const TReportComponent* component = FindComponent(strPictureName);
    if (!component)
        return -2;
    if (!component->IsImage())
        return -1;
    // Whole millimetres, then pixels of the screen: mm x 0.03937 inch per mm x pixels per inch.
    const double dpi = screenDpi();
    // A box 50.4 mm wide at 96 dpi gives 50, then 50 × 0.03937 × 96 = 188.98, so 189 pixels.
    intWidth = int(std::lround(std::lround(component->Box.width()) * 0.03937 * dpi));
    intHeight = int(std::lround(std::lround(component->Box.height()) * 0.03937 * dpi));
    return 0;
}

QString TCustomPrintModule::PadConstName(const QString& aName)
{
    constexpr int cPaddedLength = 41;
    // A 10-character name becomes 41 characters plus two leading spaces, 43 in all; names of 40
    // characters or more are not padded.
    const QString padded = aName.size() < 40 ? aName.leftJustified(cPaddedLength, QLatin1Char(' ')) : aName;
    return QStringLiteral("  ") + padded;
}

QString TCustomPrintModule::FileBaseName(const QString& aPath)
{
    // "/out/ModDach.pas" gives "ModDach", which becomes the unit's name.
    return QFileInfo(aPath).completeBaseName();
}

int TCustomPrintModule::CreateConstFile(const QString& strFilePath) const
{
    const QString module = GetModuleName();
    // The lines form a Pascal unit that declares one string constant per component name, plus one
    // for the module.
    QStringList lines;
    lines << QStringLiteral("unit %1;").arg(FileBaseName(strFilePath)) << QString() << QStringLiteral("//")
          << QStringLiteral("// Konstanten für Komponentennamen aus der Print DLL (Modul = %1)").arg(module)
          << QStringLiteral("//") << QString() << QStringLiteral("interface") << QString()
          << QStringLiteral("const") << QString();
    lines << PadConstName(QStringLiteral("Module_") + module) + QStringLiteral(" = '%1';").arg(module)
          << QString();

    QStringList subReports, texts, dbTexts, others;
    for (const QString& name : FComponentNames) {
        // Every name here was inserted into the lookup, so the component is found; for names that
        // differ only in case, both lines take the kind of the component that won the lookup.
        const TReportComponent* c = FindComponent(name);
        // Module "Dach" and component "sr_Eingaben" give the padded "  Dach_sr_Eingaben" followed
        // by " = 'sr_Eingaben';".
        const QString line =
            PadConstName(module + QLatin1Char('_') + name) + QStringLiteral(" = '%1';").arg(name);
        // Rich text, images, regions and every other kind go into the last section.
        switch (c->Kind()) {
        case TComponentKind::SubReport:
            subReports << line;
            break;
        case TComponentKind::Memo:
        case TComponentKind::Label:
            texts << line;
            break;
        case TComponentKind::DBMemo:
        case TComponentKind::DBText:
            dbTexts << line;
            break;
        default:
            others << line;
        }
    }
    // The sections keep this fixed order; each is sorted on its own and written with its header
    // even when it is empty.
    const std::pair<const char*, QStringList*> sections[] = {{"\t// SubReports", &subReports},
                                                             {"\t// Textkomponenten", &texts},
                                                             {"\t// DB Textkomponenten", &dbTexts},
                                                             {"\t// Andere Komponenten", &others}};
    for (const auto& [header, entries] : sections) {
        entries->sort(Qt::CaseInsensitive);
        lines << QString::fromUtf8(header) << *entries << QString();
    }
    lines << QStringLiteral("implementation") << QString() << QStringLiteral("end.");

    // The file goes into a folder that exists; a tool that names a missing one has mistyped it.
    const QString folder = QFileInfo(strFilePath).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw EReportError(QStringLiteral("%1: the folder %2 does not exist").arg(strFilePath, folder));
    QString error;
    // The text ends with a newline and is written as UTF-8 in one atomic save, so a failed write
    // raises without leaving a half-written file.
    if (!fileio::SaveFileAtomically(strFilePath, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                                    &error))
        throw EReportError(QStringLiteral("%1: %2").arg(strFilePath, error));
    return 0;
}

int TCustomPrintModule::SetOptions(const QByteArray& aStream)
{
    // The list is only loaded to test the bytes and is discarded afterwards; no option is stored.
    objectstore::TUniversalList list;
    try {
        if (list.LoadFrom_OleVariant(aStream, QString()) != objectstore::ulsOk)
            return -2;
    } catch (const std::exception&) {
        // A load that throws counts the same as one that reports failure.
        return -2;
    }
    return list.Count() > 0 ? 0 : -1;
}

void TCustomPrintModule::DispatchEvent(TReportObject* Sender, const QString& aEventName)
{
    // The registry's dispatcher finds the entry by the sender's key and this event name, and runs
    // its method.
    FRegistry.EventDispatcher().ExecuteEvent(Sender, aEventName);
}

void TCustomPrintModule::SubReportTitleBandBeforePrint(TReportObject* Sender)
{
    auto* band = dynamic_cast<TBand*>(Sender);
    // The handler only acts on title bands; any other sender leaves every flag unchanged.
    if (!band || band->Kind() != TBandKind::Title)
        return;
    // The band's report belongs to a sub-report; sub-reports that keep together, or a missing
    // master, leave OutOfSpace as it was.
    const TSubReport* sub = band->Report() ? band->Report()->ParentComponent() : nullptr;
    const TReport* master = FRegistry.MasterReport();
    if (!sub || sub->KeepTogether || !master)
        return;
    // A sub-report does not begin in the last 50 mm above the footer.
    const double available = master->PaperSize.height() - sub->PrintTop;
    double needed = 50;
    if (const TBand* detail = master->Band(TBandKind::Detail))
        needed += detail->BottomOffset;
    if (const TBand* footer = master->Band(TBandKind::Footer))
        needed += footer->Height;
    constexpr double cEpsilon = 1e-9;
    // The epsilon makes space exactly equal to the need count as enough, despite rounding in the
    // sums.
    band->OutOfSpace = available < needed - cEpsilon;
}

} // namespace reportlib
