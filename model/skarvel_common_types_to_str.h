// The words in which the design and catalogue enumerations are shown: one function per
// enumeration, in the language of the moment. The zone and terrain labels of the snow and wind
// loads depend on the design code, since every national annex numbers them in its own way.
#pragma once

#include "engineering/loads/schneelast.h"
#include "engineering/loads/windlast.h"
#include "engineering/timber/common_base_screw_types.h"
#include "engineering/timber/design_types.h"
#include "model/catalogue/catalogue_fields.h"

#include <QString>

namespace model {

class TScrew;
class TNail;

// Every function gives the empty text for a value (or a value and design code) it has no text for.
// Most texts come by text id from the language library; drive sizes, service classes, zone labels
// and altitude steps are the same in every language.

// Fastener properties, by value and of a catalogue record.
QString ScrewThreadTypeToStr(engineering::TScrewThreadType aValue);
QString NailThreadTypeToStr(TNailThreadType aValue);
QString ScrewHeadTypeToStr(engineering::TFastenerHeadType aValue);
QString NailHeadTypeToStr(engineering::TFastenerHeadType aValue);
QString ScrewDriveTypeToStr(engineering::TScrewDriveType aValue);
QString ScrewMaterialSurfaceTypeToStr(engineering::TFastenerMaterialSurfaceType aValue);
QString NailMaterialSurfaceTypeToStr(engineering::TFastenerMaterialSurfaceType aValue);

QString ScrewThreadTypeToStr(const TScrew& aScrew);
QString NailThreadTypeToStr(const TNail& aNail);
QString ScrewHeadTypeToStr(const TScrew& aScrew);
QString NailHeadTypeToStr(const TNail& aNail);
QString ScrewDriveTypeToStr(const TScrew& aScrew);
QString ScrewMaterialSurfaceTypeToStr(const TScrew& aScrew);
QString NailMaterialSurfaceTypeToStr(const TNail& aNail);

// The description of a screw product line of the shipped catalogue, which the product block of a
// report prints and the catalogues give beside the line: its text id, 0 for a line without one.
std::int32_t ScrewLineDescriptionTextId(engineering::TScrewType aLine);
QString ScrewLineDescriptionToStr(const TScrew& aScrew);

// Members, loads and inputs.
QString TimberOrSteelToStr(engineering::TBM aValue);
QString NKLToStr(engineering::TNKL aValue);
QString KLEDToStr(engineering::TKLED aValue);
QString AnordnungToStr(engineering::TAnordnung aValue);
QString FastenerAlignmentToStr(engineering::TFastenerAlignment aValue);
QString AuflagerToStr(engineering::TAuflager aValue);
QString GebaeudeToStr(engineering::TGebaeude aValue);
QString LasteingabeToStr(engineering::TLasteingabe aValue);

// Zones and categories by design code.
QString WindlastZoneToStr(engineering::TWindlastZone aValue, engineering::TTCD aDesign);
QString GelaendekategorieToStr(engineering::TGelaendekategorie aValue, engineering::TTCD aDesign);
QString KorrekturToStr(engineering::TKorrektur aValue, engineering::TTCD aDesign);
QString WindExpositionToStr(engineering::TWindExposition aValue, engineering::TTCD aDesign);
QString SchneelastZoneToStr(engineering::TSchneelastZone aValue, engineering::TTCD aDesign);
QString UmgebungToStr(engineering::TUmgebung aValue, engineering::TTCD aDesign);

} // namespace model
