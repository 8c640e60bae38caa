// Reading a material table (JSON) into a material library: per material its colours, blending,
// texture picture, texture mode, scale and mapping, so a program's materials live in a data file.
#pragma once

#include <QString>
#include <QStringList>

class QByteArray;

namespace cad {

class TGLMaterialLibrary;

// The table is an object with the list "Materials"; each entry is an object with
//   "Name" (a text, unique without regard to case),
//   "Blending" ("Opaque" or "Transparency"; "Opaque" when missing),
//   colours "FrontAmbient", "FrontDiffuse", "FrontSpecular", "FrontEmission" and the same with
//   "Back", each [red, green, blue, alpha] from 0 to 1 (a colour not named keeps its default),
//   "Texture" (the plain file name of a JPEG or PNG picture in aTextureFolder; no texture when
//   missing), "TextureMode" ("Decal", "Modulate", "Blend" or "Replace"; "Decal" when missing),
//   "TextureScale" (a number for all three coordinates; 1 when missing) and
//   "Mapping" ("Default" or "ObjectLinear"; "Default" when missing).
//
// A table that is not of this form adds nothing and returns false with the reasons in aProblems.
// Otherwise every material is added (or, when the library has one of that name, set) in the
// table's order and true is returned; a picture that is missing or cannot be read leaves its
// material without texture and adds a line to aProblems.
bool LoadMaterialTable(TGLMaterialLibrary& aLibrary, const QByteArray& aJson, const QString& aTextureFolder,
                       QStringList& aProblems);

} // namespace cad
