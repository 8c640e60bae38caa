// The price inquiry as one command that every module ribbon uses: the lines of the inquiry text,
// the dialog in which the user edits them, and the hand-over of the mail to the user's mail program
// with the project file attached when the user wants it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace model {
class TNail;
class TNailArticle;
class TScrew;
class TScrewArticle;
} // namespace model

namespace app {

// The salutation, an empty line and the request, as the first three lines of the inquiry.
QStringList PriceInquiryOpening();
// The fastener's three lines: its name for inquiries, its size, and the article: "number (packaging
// Stück)", or the number alone when the article has no packaging text.
QStringList PriceInquiryLines(const model::TScrew& aScrew, const model::TScrewArticle& aArticle);
QStringList PriceInquiryLines(const model::TNail& aNail, const model::TNailArticle& aArticle);
QString PriceInquiryArticleLine(const QString& aArticleNumber, const QString& aPackages);
// "Anzahl gesamt: 12"; with aReminder the request to check the total behind it in parentheses
// (20000896), as the facade's inquiry asks.
QString PriceInquiryCountLine(int aCount, bool aReminder = false);
// "Vielen Dank.".
QString PriceInquiryClosing();

// The file a price inquiry attaches: "Project.vyx" in the user's data folder, overwritten by every
// inquiry.
QString PriceInquiryAttachmentFile();

// Whether an inquiry may attach the project: as the program option "attachment" says, or never.
enum class TPriceInquiryAttachment
{
    AsOptionSays,
    None
};

// Hands the inquiry to the user's mail program: to the recipient of the project's design code, the
// subject "Preisanfrage" with the program's name, aBody as the text. With the program option
// "attachment" (and aAttachment AsOptionSays) the project is first saved to PriceInquiryAttachmentFile()
// (readable by the user only; the project's own file name and changed flag stay as they are) and attached;
// when that save fails a message says why and no mail is opened. When the mail can only go as a mailto: link,
// which carries no attachment, a message names the saved file so the user can attach it. True when a
// mail was handed over.
bool SendPriceInquiry(QWidget* aParent, const QString& aBody,
                      TPriceInquiryAttachment aAttachment = TPriceInquiryAttachment::AsOptionSays);

// The whole command of a module ribbon: the price-inquiry dialog, owned by aOwner, with the lines in
// its memo; on OK the memo as the user left it goes to SendPriceInquiry. Anything but OK sends and
// writes nothing. True when a mail was handed over.
bool RunPriceInquiry(QWidget* aOwner, const QStringList& aLines);

} // namespace app
