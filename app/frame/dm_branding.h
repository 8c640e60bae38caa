// The branding data: everything that depends on the brand this edition of the program is built
// for (names, display formats, recipients, ribbon images, the material library).
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace engineering {
enum class TScrewType : std::uint8_t;
}

namespace model {
class TNail;
class TNailArticle;
class TScrew;
class TScrewArticle;
} // namespace model

namespace app {

// The maker's contact data printed in the report footer.
struct TMakerContact
{
    QString CompanyName;
    QString EMail;
    QString Web;
    QString Street;
    QString Phone;
    QString PostcodeAndTown;
    QString Fax;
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

    // Names and display formats of fasteners; numbers in the program's locale.
    static QString GetScrewNameShort(const model::TScrew& aScrew);
    // The brand name of the screw's product line; empty for lines without one.
    static QString GetScrewName(const model::TScrew& aScrew);
    // "Ø 8.0 x 240 mm ": outer thread diameter and article length.
    static QString GetSchraubeUndArtikel(const model::TScrew& aScrew, const model::TScrewArticle& aArticle);
    static QString GetNailNameShort(const model::TNail& aNail);
    // "name (thread type)".
    static QString GetNailName(const model::TNail& aNail);
    // "Ø 4.0 x 60 mm ": thread diameter and article length.
    static QString GetNailAndArticle(const model::TNail& aNail, const model::TNailArticle& aArticle);
    // The European Technical Assessment of a product line; empty for lines without one.
    static QString GetAssessment(engineering::TScrewType aScrewType);

    // The maker's contact data of the report footer.
    static TMakerContact GetMakerContact();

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
};

// The one branding instance; empty until start-up creates it.
extern std::unique_ptr<TdmBranding> dmBranding;

} // namespace app
