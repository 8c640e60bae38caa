// The brand configuration of this edition (contact and developer data, price-inquiry recipients,
// the assessments of the product lines), read from the brand file compiled into the program.
#pragma once

#include <QString>

#include <array>

class QByteArray;

namespace app {

// The maker's contact data of the about box and the report footer.
struct TMakerContact
{
    QString CompanyName;
    QString EMail;
    // Host name without scheme ("www.example.invalid").
    QString Web;
    QString Street;
    QString Phone;
    QString PostcodeAndTown;
    QString Fax;
};

// The developer firm's address of the about box.
struct TDeveloperContact
{
    QString Name;
    QString Street;
    QString PostcodeAndTown;
};

struct TBrandConfig
{
    TMakerContact Maker;
    TDeveloperContact Developer;
    // Recipients of price inquiries: the general address and those of the French, Italian, Swiss
    // and Austrian design codes.
    QString PriceInquiryGeneral;
    QString PriceInquiryFR;
    QString PriceInquiryIT;
    QString PriceInquiryCH;
    QString PriceInquiryAT;
    // The European Technical Assessment of the product lines A, B and C ("ETA-yy/nnnn"); empty for a
    // line without one.
    std::array<QString, 3> Assessments;
};

// Reads a brand file; false with the reason in aError when the text is not a JSON object with every
// key of the layout, a value is not a text, an address lacks its "@", the web address carries a
// scheme or an assessment is neither empty nor of the form "ETA-yy/nnnn".
bool ParseBrandConfig(const QByteArray& aJson, TBrandConfig& aConfig, QString& aError);

// The edition's brand configuration, read once from the program's resources; all empty (and a
// warning logged) when the compiled-in file cannot be read.
const TBrandConfig& BrandConfig();
// Replaces the configuration of the running program (tests of texts that show it).
void SetBrandConfig(const TBrandConfig& aConfig);

} // namespace app
