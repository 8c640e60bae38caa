// The branding data: everything that depends on the brand this edition of the program is built
// for (names, display formats, recipients, ribbon images, the material library).
#pragma once

#include "app/frame/brand_config.h"

#include <QString>

#include <cstdint>
#include <memory>

class QIcon;
class QPixmap;

namespace cad {
class TGLMaterialLibrary;
}

namespace engineering {
enum class TScrewType : std::uint8_t;
enum TTCD : std::uint8_t;
} // namespace engineering

namespace model {
class TNail;
class TNailArticle;
class TScrew;
class TScrewArticle;
} // namespace model

namespace app {

// Font styles of a text, as a set of flags.
enum TFontStyle : std::uint8_t
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
};

// Created at start-up after the data module and freed after the main window. Most of its data are
// class operations that need no instance.
class TdmBranding
{
public:
    TdmBranding();
    ~TdmBranding();
    TdmBranding(const TdmBranding&) = delete;
    TdmBranding& operator=(const TdmBranding&) = delete;

    // The program's display name, the first part of the main window's caption.
    static QString GetProgramName();

    // Names and display formats of fasteners; numbers in the program's locale. A value without a
    // text leaves its part empty, the separators stay. The combo formats write "ø", the article
    // formats "Ø"; "\r\n" breaks the lines of the image combo boxes.
    static QString GetScrewNameShort(const model::TScrew& aScrew);
    // The brand name of the screw's product line (line B), else the description of the line in the
    // language of the moment (the generic lines D and E); empty for a line with neither.
    static QString GetScrewName(const model::TScrew& aScrew);
    // "name / ø8.0 mm \r\nthread / head\r\nmaterial and surface".
    static QString GetScrewNameImageComboBox(const model::TScrew& aScrew);
    // "name / thread / head / material and surface".
    static QString GetScrewNameMultipleResult(const model::TScrew& aScrew);
    // "name / thread / head / drive / material and surface".
    static QString GetScrewNamePriceInquiry(const model::TScrew& aScrew);
    // "Ø 8.0 x 240 mm ": outer thread diameter and article length.
    static QString GetSchraubeUndArtikel(const model::TScrew& aScrew, const model::TScrewArticle& aArticle);
    static QString GetNailNameShort(const model::TNail& aNail);
    // "name (thread type)".
    static QString GetNailName(const model::TNail& aNail);
    // "name / ø4.0 mm  / thread\r\nhead\r\nmaterial and surface".
    static QString GetNailNameImageComboBox(const model::TNail& aNail);
    // "name / thread / head / material and surface".
    static QString GetNailNameMultipleResult(const model::TNail& aNail);
    // The same for price inquiries: nails have no drive.
    static QString GetNailNamePriceInquiry(const model::TNail& aNail);
    // "Ø 4.0 x 60 mm ": thread diameter and article length.
    static QString GetNailAndArticle(const model::TNail& aNail, const model::TNailArticle& aArticle);

    // Caption texts of the fastener pages, in the current language.
    static QString GetNailTypeText();
    static QString GetNailLengthText();
    static QString GetScrewTypeText();
    static QString GetScrewLengthText();
    static QString GetMultipleResultText();
    static QString GetDaemmstoffText();
    // The styles of result texts (TFontStyle flags): bold only.
    static std::uint8_t GetResultFontStyles();

    // The European Technical Assessment of a product line; empty for lines without one.
    static QString GetAssessment(engineering::TScrewType aScrewType);
    // The address price inquiries of a project with this design code go to: one each for France,
    // Italy, Switzerland and Austria, the general address for every other code.
    static QString GetPriceInquiryRecipient(engineering::TTCD aDesign);
    // The maker's contact data of the about box and the report footer.
    static TMakerContact GetMakerContact();
    // The developer firm's address of the about box.
    static TDeveloperContact GetDeveloperContact();
    // The shared data folder (catalogue files, load-zone tables), ending with '/'.
    static QString GetDataDir();

    // The user's options of the screw program: the customer logo of the report (a file path,
    // empty when none) and the report type (0 short, 1 long printout; the low byte of the value).
    static QString GetReportLogo();
    static void SetReportLogo(const QString& aValue);
    static int GetReportType();
    static void SetReportType(int aValue);
    // The name of the program's project files in the file dialogs: German only under German.
    static QString GetProjectName();

    // "Screw_Filter": hide implausible results of the multiple analysis (off when never stored).
    static bool GetScrewFilter();
    static void SetScrewFilter(bool aValue);

    // The image lists of the module ribbons: kRibbonImageCount images (ribbon_images.h) of 32 and of
    // 16 pixels; a null picture outside the list.
    QPixmap ilMain32(int aIndex) const;
    QPixmap ilMain16(int aIndex) const;
    // One ribbon image in both sizes, for a ribbon button.
    QIcon RibbonIcon(int aIndex) const;
    // The materials of the 3D drawings, which a module graphic hands to its CAD document and then
    // names as brushes: the brand's material table with the textures of the shared images folder,
    // read at the first call.
    cad::TGLMaterialLibrary& mlMain() const;

private:
    struct TComponents;
    std::unique_ptr<TComponents> FComponents;
};

// The one branding instance; empty until start-up creates it.
extern std::unique_ptr<TdmBranding> dmBranding;

} // namespace app
