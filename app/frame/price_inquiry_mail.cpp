// The price inquiry command: its text, its dialog and the mail.
#include "app/frame/price_inquiry_mail.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/frame/price_inquiry_form.h"
#include "app/platform/desktop.h"
#include "app/platform/folders.h"
#include "app/platform/message_box.h"
#include "core/fileio/atomic_file.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace app {

namespace {

// Text ids for model::GetLanguageText. kPieces follows the packaging in an article line, and
// kCheckTotal goes in parentheses after the total. kProjectNotSaved takes the file and the error
// as its two arguments.
constexpr std::int32_t kSalutation = 20001187;
constexpr std::int32_t kRequest = 20001188;
constexpr std::int32_t kPieces = 20000140;
constexpr std::int32_t kTotal = 20000895;
constexpr std::int32_t kCheckTotal = 20000896;
constexpr std::int32_t kThanks = 20000897;
constexpr std::int32_t kPriceInquiry = 20000894;
constexpr std::int32_t kAddProjectFile = 20001192;
constexpr std::int32_t kProjectNotSaved = 20001233;
constexpr std::int32_t kNoMailProgram = 20001490;

// The current project, or null while model::dmSkarvel is not set. SendPriceInquiry then returns
// false without any message.
model::TSkarvelProject* Project()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

// The project in the attachment file, which only its user may read: a file that is not there yet
// is created empty for the user alone first, so that the save (which keeps the permissions of the
// file it replaces) never leaves it readable by others, not even for a moment.
bool SaveAttachment(const model::TSkarvelProject& aProject, const QString& aFile, QString& aError)
{
    // An existing file gets owner-only read and write before the save, because the save keeps the
    // permissions it finds.
    if (QFileInfo::exists(aFile))
        QFile::setPermissions(aFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    else if (!fileio::SaveFileAtomically(aFile, QByteArrayView(), &aError, fileio::TNewFileAccess::OwnerOnly))
        return false;
    // The reason from either the empty create or this save lands in aError, which SendPriceInquiry
    // shows in its error message.
    return aProject.SaveToFile(aFile, &aError);
}

// A dialog of a form that is never shown itself (a ribbon form) stands over the active window.
QWidget* DialogParent(QWidget* aOwner)
{
    // A visible owner window is the parent. Otherwise the application's active window is used,
    // which is null when no window of the application is active.
    if (aOwner != nullptr && aOwner->window()->isVisible())
        return aOwner->window();
    return QApplication::activeWindow();
}

} // namespace

QStringList PriceInquiryOpening()
{
    return {model::GetLanguageText(kSalutation), QString(), model::GetLanguageText(kRequest)};
}

QString PriceInquiryArticleLine(const QString& aArticleNumber, const QString& aPackages)
{
    // With no packaging the article number stands alone, e.g. "4711". Otherwise it becomes "4711
    // (100 " followed by the kPieces text and ")".
    if (aPackages.isEmpty())
        return aArticleNumber;
    return QStringLiteral("%1 (%2 %3)").arg(aArticleNumber, aPackages, model::GetLanguageText(kPieces));
}

QStringList PriceInquiryLines(const model::TScrew& aScrew, const model::TScrewArticle& aArticle)
{
    return {TdmBranding::GetScrewNamePriceInquiry(aScrew),
            TdmBranding::GetSchraubeUndArtikel(aScrew, aArticle),
            PriceInquiryArticleLine(aArticle.ArticleNumber(), aArticle.Packages())};
}

QStringList PriceInquiryLines(const model::TNail& aNail, const model::TNailArticle& aArticle)
{
    return {TdmBranding::GetNailNamePriceInquiry(aNail), TdmBranding::GetNailAndArticle(aNail, aArticle),
            PriceInquiryArticleLine(aArticle.ArticleNumber(), aArticle.Packages())};
}

QString PriceInquiryCountLine(int aCount, bool aReminder)
{
    // Example: aCount 12 gives the total text, ": 12". With aReminder it continues with " (" + the
    // check text + ")".
    const QString line = QStringLiteral("%1: %2").arg(model::GetLanguageText(kTotal)).arg(aCount);
    if (!aReminder)
        return line;
    return QStringLiteral("%1 (%2)").arg(line, model::GetLanguageText(kCheckTotal));
}

QString PriceInquiryClosing()
{
    return model::GetLanguageText(kThanks);
}

QString PriceInquiryAttachmentFile()
{
    // The folder is joined without a separator, so UserDataFolder() must end with one. The name
    // never changes, so each inquiry overwrites the last one's file.
    return UserDataFolder() + QStringLiteral("Project.vyx");
}

bool SendPriceInquiry(QWidget* aParent, const QString& aBody, TPriceInquiryAttachment aAttachment)
{
    const model::TSkarvelProject* project = Project();
    if (project == nullptr)
        return false;
    TMail mail;
    // The recipient depends on the design code in the project's program options.
    mail.to << TdmBranding::GetPriceInquiryRecipient(project->ProgramOptions().Design());
    mail.subject = model::GetLanguageText(kPriceInquiry) + QLatin1Char(' ') + TdmBranding::GetProgramName();
    mail.body = aBody;
    // The file is attached only when the caller allows it and the program option is set.
    // TPriceInquiryAttachment::None never attaches, whatever the option says.
    const bool attach =
        aAttachment == TPriceInquiryAttachment::AsOptionSays && project->ProgramOptions().Attachement();
    if (attach) {
        const QString file = PriceInquiryAttachmentFile();
        QString error;
        // A failed save shows the native path and the reason, then returns before any mail is
        // handed over.
        if (!SaveAttachment(*project, file, error)) {
            ShowMessage(DialogParent(aParent),
                        model::GetLanguageText(kProjectNotSaved, {QDir::toNativeSeparators(file), error}),
                        TMsgDlgType::mtError);
            return false;
        }
        mail.attachments << file;
    }
    bool byLink = false;
    // byLink is set when SendMail had to fall back to a mailto: link.
    if (!SendMail(mail, &byLink)) {
        // Neither xdg-email nor a mailto: handler took the mail: without a word the command would
        // seem to do nothing.
        ShowMessage(DialogParent(aParent), model::GetLanguageText(kNoMailProgram), TMsgDlgType::mtError);
        return false;
    }
    // A mailto: link carries no attachment, so the user is given the saved file's path to attach
    // by hand. front() is the one file added above.
    if (attach && byLink)
        ShowMessage(DialogParent(aParent),
                    model::GetLanguageText(kAddProjectFile) + QStringLiteral(":\n") +
                        QDir::toNativeSeparators(mail.attachments.front()),
                    TMsgDlgType::mtInformation);
    return true;
}

bool RunPriceInquiry(QWidget* aOwner, const QStringList& aLines)
{
    // The dialog gets aOwner as its owner. The lines go into its memo joined with line breaks, one
    // inquiry line per memo line.
    auto dialog = TfrmCustom::Create<TfrmSkarvelPriceInquiry>(aOwner);
    dialog->Init();
    dialog->mmoPriceInquiry->setPlainText(aLines.join(QLatin1Char('\n')));
    // Resolved once: the same window parents the modal dialog and any message of SendPriceInquiry.
    QWidget* parent = DialogParent(aOwner);
    if (ShowModalForm(*dialog, parent) != objectstore::mrOk)
        return false;
    // The memo text is read before reset() frees the dialog and its memo.
    const QString body = dialog->mmoPriceInquiry->toPlainText();
    dialog.reset();
    return SendPriceInquiry(parent, body);
}

} // namespace app
