// The words of the catalogue documents in German and English: from the language table where it has
// them, else from the catalogue's own list.
#pragma once

#include "engineering/timber/common_base_screw_types.h"
#include "model/catalogue/catalogue_fields.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace docgen {

enum class TCatalogueLanguage : std::uint8_t
{
    German,
    English
};

// The texts the language table has no line for.
enum class TOwnText : std::uint8_t
{
    Subtitle,        // "Screws and nails"
    Introduction,    // what the values are and where they come from
    DensityNote,     // the densities of the strength parameters
    Contents,        // the overview's heading
    ProductLine,     // "product line %1"
    DiameterOuter,   // d
    DiameterInner,   // d_1
    HeadLength,      // the head's length along the axis
    TipLength,       // the length of the point
    Drive,           // drive text
    MaterialSurface, // material and surface
    CharacteristicValues,
    WithdrawalParameter,      // f_ax,k
    HeadPullThroughParameter, // f_head,k
    YieldMoment,              // M_y,k
    ThreadLength,             // of a screw article: the thread at the tip
    ThreadLengthHead,         // of a double-threaded screw article: the thread below the head
    ProfiledLength,           // of a nail article
    Packaging,
    None,             // for a document the type does not have
    ServiceClassUpTo, // "up to %1"
    Continued,        // "%1 (continued)": a type whose articles go on on the next page
    Footer,
};

class TCatalogueTexts
{
public:
    // Reads the language table (tab-separated, a header naming the columns "id", "en_gb" and
    // "de_de"). False with a message when the file cannot be read or its header lacks a column.
    bool Load(const QString& fileName, QStringList& errors);

    // The table's text of that id, empty when it has none.
    QString Text(std::int32_t id, TCatalogueLanguage language) const;
    QString Own(TOwnText text, TCatalogueLanguage language) const;

    // Enumeration texts, as the program shows them.
    QString ScrewThread(engineering::TScrewThreadType value, TCatalogueLanguage language) const;
    QString NailThread(model::TNailThreadType value, TCatalogueLanguage language) const;
    // Screws and nails name their heads and surfaces from lists of their own.
    QString ScrewHead(engineering::TFastenerHeadType value, TCatalogueLanguage language) const;
    QString NailHead(engineering::TFastenerHeadType value, TCatalogueLanguage language) const;
    QString Drive(engineering::TScrewDriveType value, TCatalogueLanguage language) const;
    QString ScrewSurface(engineering::TFastenerMaterialSurfaceType value, TCatalogueLanguage language) const;
    QString NailSurface(engineering::TFastenerMaterialSurfaceType value, TCatalogueLanguage language) const;

private:
    QHash<std::int32_t, QString> FGerman;
    QHash<std::int32_t, QString> FEnglish;
};

// Numbers as the language writes them (decimal comma in German), independent of the machine.
QLocale LocaleOf(TCatalogueLanguage language);

} // namespace docgen
