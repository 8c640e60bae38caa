// The price inquiry command of the module ribbons: its dialog, the mail handed to the desktop and
// the project file it attaches; and the module's say over the ribbon's print-preview button.
#include "app/frame/app_ribbon_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/price_inquiry_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/platform/desktop.h"
#include "app/tests/desktop_recorder.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/scene_readers.h"
#include "engineering/timber/design_types.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace app {
namespace {

model::TSkarvelProject* priceInquiryMailProject()
{
    return model::dmSkarvel->Project();
}

// The desktop's hands replaced by recorders; xdg-email is "installed" unless a test says otherwise.
class PriceInquiry : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageGerman);
        priceInquiryMailProject()->ProgramOptions().SetDesign(engineering::tcdEC_FR);
        priceInquiryMailProject()->SetFileName(QStringLiteral("/somewhere/Dach.vyx"));
        priceInquiryMailProject()->SetChanged(true);
    }

    static QString attachment() { return PriceInquiryAttachmentFile(); }
    // Mode 0600: the owner reads and writes, nobody else anything.
    static bool userAlone()
    {
        const QFileDevice::Permissions permissions = QFile::permissions(attachment());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        return (permissions & others) == 0 && permissions.testFlag(QFileDevice::ReadOwner) &&
               permissions.testFlag(QFileDevice::WriteOwner);
    }

    testing::DesktopRecorder desktop;
};

TEST_F(PriceInquiry, TheMailGoesToTheDesignCodesRecipientWithSubjectAndTheMemoAsTyped)
{
    priceInquiryMailProject()->ProgramOptions().SetAttachement(false);
    testsupport::OnNextModal([](QWidget* aDialog) {
        auto* form = aDialog->findChild<TfrmSkarvelPriceInquiry*>();
        form->mmoPriceInquiry->appendPlainText(QStringLiteral("Bitte bis Freitag."));
        form->btnOk->click();
    });
    EXPECT_TRUE(RunPriceInquiry(nullptr, {QStringLiteral("Zeile 1"), QString(), QStringLiteral("Zeile 3")}));

    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].front(), "/usr/bin/xdg-email");
    EXPECT_EQ(desktop.argument(QStringLiteral("--subject")), "Preisanfrage Vyx engineering software");
    EXPECT_EQ(desktop.argument(QStringLiteral("--body")), "Zeile 1\n\nZeile 3\nBitte bis Freitag.");
    // The French sales office, not the general address.
    EXPECT_EQ(desktop.started[0].back(), TdmBranding::GetPriceInquiryRecipient(engineering::tcdEC_FR));
    EXPECT_NE(desktop.started[0].back(), TdmBranding::GetPriceInquiryRecipient(engineering::tcdEC_DE));
    EXPECT_FALSE(desktop.started[0].contains(QStringLiteral("--attach")));
    EXPECT_FALSE(QFileInfo::exists(attachment()));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PriceInquiry, WithTheAttachmentTheProjectIsSavedForTheUserAloneAndKeepsItsNameAndChangedFlag)
{
    priceInquiryMailProject()->ProgramOptions().SetAttachement(true);
    ASSERT_TRUE(SendPriceInquiry(nullptr, QStringLiteral("text")));

    ASSERT_EQ(desktop.argument(QStringLiteral("--attach")), attachment());
    EXPECT_EQ(QFileInfo(attachment()).fileName(), "Project.vyx");
    EXPECT_EQ(QFileInfo(attachment()).absolutePath() + '/',
              QDir::cleanPath(testing::TestHome()) + "/data/Vyx/");
    EXPECT_TRUE(userAlone());
    EXPECT_GT(QFileInfo(attachment()).size(), 0);
    EXPECT_EQ(priceInquiryMailProject()->FileName(), "/somewhere/Dach.vyx");
    EXPECT_TRUE(priceInquiryMailProject()->Changed());

    // A second inquiry overwrites the file; one that others could read is made the user's alone.
    QFile::setPermissions(attachment(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    ASSERT_TRUE(SendPriceInquiry(nullptr, QStringLiteral("text")));
    EXPECT_TRUE(userAlone());
}

TEST_F(PriceInquiry, AFailedSaveIsReportedAndOpensNoMail)
{
    priceInquiryMailProject()->ProgramOptions().SetAttachement(true);
    // A folder where the file should go: it cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(attachment()));
    const auto answer = testing::AnswerNextModal(QStringLiteral("OK"));
    EXPECT_FALSE(SendPriceInquiry(nullptr, QStringLiteral("text")));
    EXPECT_EQ(answer->answered, 1);
    EXPECT_TRUE(answer->seenText.contains(QDir::toNativeSeparators(attachment())))
        << answer->seenText.toStdString();
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PriceInquiry, WithoutXdgEmailTheMailtoLinkGoesAndAMessageNamesTheFileToAttach)
{
    // xdg-email is not installed.
    DesktopHooks().findExecutable = [](const QString&) { return QString(); };
    priceInquiryMailProject()->ProgramOptions().SetAttachement(true);
    const auto answer = testing::AnswerNextModal(QStringLiteral("OK"));
    EXPECT_TRUE(SendPriceInquiry(nullptr, QStringLiteral("Sehr geehrte Damen und Herren,")));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0].scheme(), "mailto");
    EXPECT_EQ(QUrlQuery(desktop.opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              "Preisanfrage Vyx engineering software");
    EXPECT_EQ(answer->answered, 1);
    EXPECT_TRUE(answer->seenText.contains(QDir::toNativeSeparators(attachment())));
    EXPECT_TRUE(QFileInfo::exists(attachment()));

    // Without an attachment there is nothing to say.
    priceInquiryMailProject()->ProgramOptions().SetAttachement(false);
    EXPECT_TRUE(SendPriceInquiry(nullptr, QStringLiteral("text")));
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(PriceInquiry, WhenNoMailProgramTakesTheMailAMessageSaysSoInTheUsersLanguage)
{
    // Neither xdg-email nor a handler of mailto: links.
    DesktopHooks().findExecutable = [](const QString&) { return QString(); };
    DesktopHooks().openUrl = [](const QUrl&) { return false; };
    for (const auto& [language, text] :
         {std::pair{model::kLanguageGerman,
                    "Die Preisanfrage konnte keinem E-Mail-Programm übergeben werden"},
          std::pair{model::kLanguageFrench, "La demande de prix n'a pu être transmise"},
          std::pair{model::kLanguageSpanish, "La solicitud de presupuesto no se ha podido pasar"},
          std::pair{model::kLanguageEnglishUK, "The quote request could not be handed to a mail program"}}) {
        testing::ScopedLanguage scoped(language);
        const auto answer = testing::AnswerNextModal(QStringLiteral("OK"));
        EXPECT_FALSE(SendPriceInquiry(nullptr, QStringLiteral("text")));
        EXPECT_EQ(answer->answered, 1) << language;
        EXPECT_TRUE(answer->seenText.contains(QString::fromUtf8(text))) << answer->seenText.toStdString();
    }
    // Sent from a form that is never shown itself (the facade's ribbon form), the message stands over
    // the active window, not over the hidden form somewhere off the program's window.
    QWidget ribbon;
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    QWidget* parent = nullptr;
    testsupport::OnNextModal([&parent](QWidget* aDialog) {
        parent = aDialog->parentWidget();
        aDialog->close();
    });
    EXPECT_FALSE(SendPriceInquiry(&ribbon, QStringLiteral("text")));
    EXPECT_EQ(parent, &mainWindow);
}

TEST_F(PriceInquiry, CancelInTheDialogSendsAndWritesNothing)
{
    priceInquiryMailProject()->ProgramOptions().SetAttachement(true);
    testsupport::OnNextModal(
        [](QWidget* aDialog) { aDialog->findChild<QPushButton*>("btnCancel")->click(); });
    EXPECT_FALSE(RunPriceInquiry(nullptr, {QStringLiteral("Zeile")}));
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(attachment()));
}

TEST_F(PriceInquiry, TheArticleLineNamesThePackagingOnlyWhenThereIsOne)
{
    EXPECT_EQ(PriceInquiryArticleLine(QStringLiteral("0123"), QString()), "0123");
    EXPECT_EQ(PriceInquiryArticleLine(QStringLiteral("0123"), QStringLiteral("100")),
              QString::fromUtf8("0123 (100 Stück)"));
    EXPECT_EQ(PriceInquiryCountLine(12), "Anzahl gesamt: 12");
    EXPECT_EQ(PriceInquiryOpening().size(), 3);
    EXPECT_EQ(PriceInquiryOpening()[1], "");
}

// A ribbon with its print-preview button bound to a main window's action.
class PrintPreviewRibbon : public TfrmAppRibbon
{
public:
    QAction* FirstPageAction() const override { return nullptr; }
};

TEST(PrintPreviewFlag, TheButtonNeedsBothTheMainWindowsActionAndTheModule)
{
    PrintPreviewRibbon ribbon;
    QAction target;
    int previews = 0;
    QObject::connect(&target, &QAction::triggered, [&previews] { ++previews; });
    ribbon.BindPrintPreview(&target);
    EXPECT_TRUE(ribbon.btnDruckvorschau()->isEnabled());

    ribbon.SetPrintPreviewAllowed(false);
    EXPECT_FALSE(ribbon.btnDruckvorschau()->isEnabled());
    // The main window enables its action again after every preview and language switch.
    target.setEnabled(false);
    target.setEnabled(true);
    target.setText(QStringLiteral("Print preview"));
    EXPECT_FALSE(ribbon.btnDruckvorschau()->isEnabled());
    EXPECT_EQ(ribbon.btnDruckvorschau()->text(), "Print preview");
    // Even a button that something else enabled does not preview.
    ribbon.btnDruckvorschau()->setEnabled(true);
    ribbon.btnDruckvorschau()->trigger();
    EXPECT_EQ(previews, 0);

    ribbon.SetPrintPreviewAllowed(true);
    EXPECT_TRUE(ribbon.btnDruckvorschau()->isEnabled());
    ribbon.btnDruckvorschau()->trigger();
    EXPECT_EQ(previews, 1);
    // The main window's own state still counts.
    target.setEnabled(false);
    EXPECT_FALSE(ribbon.btnDruckvorschau()->isEnabled());
}

} // namespace
} // namespace app
