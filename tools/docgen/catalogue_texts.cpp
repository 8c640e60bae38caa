// The language table's texts of the catalogue and the catalogue's own words.
#include "tools/docgen/catalogue_texts.h"

#include <QFile>

#include <array>

namespace docgen {

namespace {

// The language table is some hundred kilobytes.
constexpr qint64 cMaxTableBytes = 16 * 1024 * 1024;

struct TOwnPair
{
    const char16_t* German;
    const char16_t* English;
};

// In the order of TOwnText. "_{…}" sets a subscript.
constexpr std::array<TOwnPair, 23> cOwnTexts{{
    {u"Schrauben und Nägel", u"Screws and nails"},
    {u"Die generischen Produktlinien des Programms mit ihren Abmessungen, charakteristischen Werten und "
     u"lieferbaren Längen. Die charakteristischen Werte sind aus den Formeln der EN\u00a01995-1-1:2004 + "
     u"A1:2008 + A2:2014 abgeleitet und auf 0,01 abgerundet; sie sind keine Werte einer Zulassung. Für "
     u"diese Produktlinien gibt es weder eine Zulassung noch eine Leistungserklärung.",
     u"The generic product lines of the program with their dimensions, characteristic values and available "
     u"lengths. The characteristic values are derived from the formulae of EN 1995-1-1:2004 + A1:2008 + "
     u"A2:2014 and rounded down to 0.01; they are not values of an approval. These product lines have "
     u"neither an approval nor a declaration of performance."},
    {u"Ausziehparameter f_{ax,k} und Kopfdurchziehparameter f_{head,k} gelten für Schrauben bei der "
     u"Rohdichte ρ_{a}\u00a0=\u00a0350\u00a0kg/m³, für Nägel bei ρ_{k}\u00a0=\u00a0290\u00a0kg/m³ (C14). "
     u"Längen und Durchmesser in mm.",
     u"The withdrawal parameter f_{ax,k} and the head pull-through parameter f_{head,k} hold for screws at "
     u"the density ρ_{a}\u00a0=\u00a0350\u00a0kg/m³, for nails at ρ_{k}\u00a0=\u00a0290\u00a0kg/m³ (C14). "
     u"Lengths and diameters in mm."},
    {u"Übersicht", u"Overview"},
    {u"Produktlinie %1", u"Product line %1"},
    {u"Gewindeaußendurchmesser d", u"Outer thread diameter d"},
    {u"Kerndurchmesser d_{1}", u"Core diameter d_{1}"},
    {u"Kopfhöhe", u"Head height"},
    {u"Länge der Spitze", u"Length of the tip"},
    {u"Antrieb", u"Drive"},
    {u"Material und Oberfläche", u"Material and surface"},
    {u"Charakteristische Werte", u"Characteristic values"},
    {u"Ausziehparameter f_{ax,k}", u"Withdrawal parameter f_{ax,k}"},
    {u"Kopfdurchziehparameter f_{head,k}", u"Head pull-through parameter f_{head,k}"},
    {u"Fließmoment M_{y,k}", u"Yield moment M_{y,k}"},
    {u"Gewindelänge", u"Thread length"},
    {u"Kopfgewinde", u"Head thread"},
    {u"Profilierte Länge", u"Profiled length"},
    {u"Verpackung", u"Packaging"},
    {u"keine", u"none"},
    {u"bis %1", u"up to %1"},
    {u"%1 (Fortsetzung)", u"%1 (continued)"},
    {u"Generische Produktlinien · charakteristische Werte aus den Formeln der EN 1995-1-1",
     u"Generic product lines · characteristic values from the formulae of EN 1995-1-1"},
}};
static_assert(cOwnTexts.size() == std::size_t(TOwnText::Footer) + 1);

// Enumeration values by ordinal: a text id, a text that is the same in every language, or neither.
struct TEnumText
{
    std::int32_t Id = 0;
    const char16_t* Fixed = nullptr;
};
constexpr TEnumText id(std::int32_t textId)
{
    return {textId, nullptr};
}
constexpr TEnumText fixed(const char16_t* text)
{
    return {0, text};
}
constexpr TEnumText none{};

// The program's own lists of these texts.
constexpr std::array<TEnumText, 3> cScrewThread{id(20000001), id(20000002), id(20000723)};
constexpr std::array<TEnumText, 3> cNailThread{id(20000900), id(20000901), id(20001057)};
// Countersunk, wafer, pan, cylinder, round, D, hexalobular.
constexpr std::array<TEnumText, 7> cScrewHead{id(20000003), id(20000004), id(20000796), id(20000801),
                                              none,         none,         none};
constexpr std::array<TEnumText, 7> cNailHead{id(20000003), id(20000004), id(20000796), id(20000801),
                                             id(20000905), id(20001059), none};
constexpr std::array<TEnumText, 9> cDrive{id(20000728),   id(20000729),   fixed(u"TX30"),
                                          fixed(u"TX40"), fixed(u"TX50"), fixed(u"SIT"),
                                          none,           none,           none};
// Zinc plated, stainless, bare, yellow and blue passivated, hot-dip galvanized, EFP.
constexpr std::array<TEnumText, 7> cScrewSurface{id(20000794), id(20000795), id(20000902), id(20001032),
                                                 id(20001033), id(20001034), fixed(u"EFP")};
constexpr std::array<TEnumText, 7> cNailSurface{id(20000794), id(20000795), id(20000902), none,
                                                none,         id(20001034), none};

} // namespace

bool TCatalogueTexts::Load(const QString& fileName, QStringList& errors)
{
    FGerman.clear();
    FEnglish.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        errors.append(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
        return false;
    }
    if (file.size() > cMaxTableBytes) {
        errors.append(QStringLiteral("%1: larger than %2 bytes").arg(fileName).arg(cMaxTableBytes));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList header = lines.value(0).trimmed().split(u'\t');
    const qsizetype idColumn = header.indexOf(QStringLiteral("id"));
    const qsizetype englishColumn = header.indexOf(QStringLiteral("en_gb"));
    const qsizetype germanColumn = header.indexOf(QStringLiteral("de_de"));
    if (idColumn < 0 || englishColumn < 0 || germanColumn < 0) {
        errors.append(QStringLiteral("%1: the header names no columns id, en_gb and de_de").arg(fileName));
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        bool ok = false;
        const std::int32_t textId = cells.value(idColumn).toInt(&ok);
        if (!ok)
            continue;
        FEnglish.insert(textId, cells.value(englishColumn));
        FGerman.insert(textId, cells.value(germanColumn));
    }
    return true;
}

QString TCatalogueTexts::Text(std::int32_t id, TCatalogueLanguage language) const
{
    return (language == TCatalogueLanguage::German ? FGerman : FEnglish).value(id);
}

QString TCatalogueTexts::Own(TOwnText text, TCatalogueLanguage language) const
{
    const TOwnPair& pair = cOwnTexts[std::size_t(text)];
    return QString::fromUtf16(language == TCatalogueLanguage::German ? pair.German : pair.English);
}

namespace {

template <std::size_t N, class E>
QString lookup(const TCatalogueTexts& texts, const std::array<TEnumText, N>& table, E value,
               TCatalogueLanguage language)
{
    const auto ordinal = std::size_t(value);
    if (ordinal >= N)
        return QString();
    const TEnumText& entry = table[ordinal];
    if (entry.Id != 0)
        return texts.Text(entry.Id, language);
    return entry.Fixed ? QString::fromUtf16(entry.Fixed) : QString();
}

} // namespace

QString TCatalogueTexts::ScrewThread(engineering::TScrewThreadType value, TCatalogueLanguage language) const
{
    return lookup(*this, cScrewThread, value, language);
}

QString TCatalogueTexts::NailThread(model::TNailThreadType value, TCatalogueLanguage language) const
{
    return lookup(*this, cNailThread, value, language);
}

QString TCatalogueTexts::ScrewHead(engineering::TFastenerHeadType value, TCatalogueLanguage language) const
{
    return lookup(*this, cScrewHead, value, language);
}

QString TCatalogueTexts::NailHead(engineering::TFastenerHeadType value, TCatalogueLanguage language) const
{
    return lookup(*this, cNailHead, value, language);
}

QString TCatalogueTexts::Drive(engineering::TScrewDriveType value, TCatalogueLanguage language) const
{
    return lookup(*this, cDrive, value, language);
}

QString TCatalogueTexts::ScrewSurface(engineering::TFastenerMaterialSurfaceType value,
                                      TCatalogueLanguage language) const
{
    return lookup(*this, cScrewSurface, value, language);
}

QString TCatalogueTexts::NailSurface(engineering::TFastenerMaterialSurfaceType value,
                                     TCatalogueLanguage language) const
{
    return lookup(*this, cNailSurface, value, language);
}

QLocale LocaleOf(TCatalogueLanguage language)
{
    return language == TCatalogueLanguage::German ? QLocale(QLocale::German, QLocale::Germany)
                                                  : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace docgen
