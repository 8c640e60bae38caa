// The main window's project commands with real keys, drops and answered questions.
#include "app/frame/app_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/file_failure_texts.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/localisation/widget_texts.h"
#include "app/platform/folders.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/ribbon_application_menu.h"
#include "app/widgets/ribbon_bar.h"
#include "core/fileio/atomic_file.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "testsupport/file_size_limit.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace app {
namespace {

using model::TSkarvelApplication;

// Fixture for the main window's project commands. Each test builds its window only through
// createWindow, so a test can first write files into the temporary folder or pass command-line
// arguments. TearDown undoes SetUp in reverse order.
class ProjectCommands : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // File dialogs then open as Qt's own QFileDialog widgets. AnswerFileDialog depends on
        // this, because it can cast, steer and read only that kind of dialog.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // One fake module each for AL and AD, the two applications whose positions the tests open.
        // They last the whole test.
        for (TSkarvelApplication a : {TSkarvelApplication::AL, TSkarvelApplication::AD})
            modules.push_back(std::make_unique<testing::FakeModule>(a));
        // Every file the tests write goes inside this folder, and it is removed with the fixture.
        // If it could not be created, nothing after this can work.
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The window goes first, while the fake modules whose forms it may still hold are alive.
        window.reset();
        modules.clear();
        FrameTest::TearDown();
    }

    // aArguments reach the window's constructor as its command line. A failed ASSERT here only
    // leaves this helper, because gtest's ASSERT returns from the enclosing void function; the
    // calling test then goes on with whatever window exists.
    void createWindow(const QStringList& aArguments = {})
    {
        window = std::make_unique<TfrmSkarvelMain>(aArguments);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The project all windows and tests share. Its file name, positions and changed flag carry
    // over from one step of a test to the next.
    static model::TSkarvelProject* project() { return model::dmSkarvel->Project(); }

    // A project file of one position of the module, written through the model.
    QString projectFile(const QString& aName, TSkarvelApplication aApplication)
    {
        // A separate project, so writing the file leaves the shared project untouched. EXPECT is
        // used instead of ASSERT because this function returns a value.
        model::TSkarvelProject other;
        other.SetCurrentPosition(NewPosition(other.Positions(), aApplication));
        // aName may hold a subfolder, as "sub/a.vyx" does; that folder must already exist.
        const QString file = folder.filePath(aName);
        EXPECT_TRUE(other.SaveToFile(file));
        return file;
    }

    // Opens a module with a new position, as the chooser does.
    void chooseModule(TSkarvelApplication aApplication)
    {
        // This sets the position first and then queues the notification. The ASSERT checks that
        // the window reacted by opening a module form.
        project()->SetCurrentPosition(NewPosition(project()->Positions(), aApplication));
        project()->QueueNotifyChange(model::ccPositionChosen, true);
        ASSERT_NE(window->FormApp(), nullptr);
    }

    QTemporaryDir folder;
    std::vector<std::unique_ptr<testing::FakeModule>> modules;
    std::unique_ptr<TfrmSkarvelMain> window;
};

// Answers the next file dialog: notes the folder it opened in, then chooses the file, or cancels
// when there is none.
std::shared_ptr<QString> AnswerFileDialog(const QString& aFile)
{
    // The dialog's lambda runs later, once the triggered command opens the dialog. Sharing the
    // string lets the caller read the folder after the trigger returns. It stays empty if no
    // dialog came.
    auto openedIn = std::make_shared<QString>();
    testsupport::OnNextModal([openedIn, aFile](QWidget* aDialog) {
        auto* dialog = qobject_cast<QFileDialog*>(aDialog);
        // Any other modal is closed and marked as a failure, so the test goes on instead of
        // waiting on a dialog nobody answers.
        if (dialog == nullptr) {
            ADD_FAILURE() << "not a file dialog: " << aDialog->windowTitle().toStdString();
            aDialog->close();
            return;
        }
        *openedIn = dialog->directory().absolutePath() + QLatin1Char('/');
        // An empty aFile means the dialog is cancelled. Only the folder it opened in gets
        // recorded.
        if (aFile.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(aFile);
        static_cast<QDialog*>(dialog)->accept();
    });
    return openedIn;
}

TEST_F(ProjectCommands, FileDialogsOpenInTheDocumentsFolderThenInTheLastFolderUsed)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString file = projectFile(QStringLiteral("sub/a.vyx"), TSkarvelApplication::AL);
    createWindow();
    auto openedIn = AnswerFileDialog(file);
    window->actOpenProject->trigger();
    // No folder has been used yet in this window, so the dialog starts in the documents folder.
    EXPECT_EQ(*openedIn, DocumentsFolder());
    EXPECT_EQ(project()->FileName(), file);

    // A language change keeps the folder; "Save as" opens where "Open" went.
    window->actLang_en_GB->trigger();
    // The cancelled Save-as matters only for where it opened, which is the "sub" folder that Open
    // went to.
    openedIn = AnswerFileDialog(QString());
    window->actSaveProjectAs->trigger();
    EXPECT_EQ(*openedIn, folder.path() + QStringLiteral("/sub/"));

    // Saved elsewhere: the next dialog opens there.
    const QString saved = folder.filePath(QStringLiteral("b.vyx"));
    // The returned folder is not needed here; only the file being written matters.
    AnswerFileDialog(saved);
    window->actSaveProjectAs->trigger();
    ASSERT_TRUE(QFileInfo(saved).isFile());
    openedIn = AnswerFileDialog(QString());
    window->actOpenProject->trigger();
    // b.vyx went to the parent of "sub", so the next Open starts there.
    EXPECT_EQ(*openedIn, folder.path() + QLatin1Char('/'));
}

TEST_F(ProjectCommands, CtrlSOnANamedProjectWritesWithoutADialog)
{
    createWindow();
    chooseModule(TSkarvelApplication::AL);
    const QString file = folder.filePath(QStringLiteral("named.vyx"));
    project()->SetFileName(file);
    project()->SetChanged(true);
    const int recent = window->RecentFiles().Count();
    // A watcher with no answer. Its answered count must stay zero, which proves Ctrl+S asked
    // nothing.
    auto unexpected = testing::AnswerNextModal(QString(), 1500);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_FALSE(project()->Changed());
    EXPECT_EQ(window->RecentFiles().Count(), recent);
    // The short wait gives a late dialog time to appear before the watcher is checked.
    QTest::qWait(200);
    EXPECT_EQ(unexpected->answered, 0);
    // A title ending in '*' would mean changes are still unsaved.
    EXPECT_FALSE(window->windowTitle().endsWith('*'));
}

TEST_F(ProjectCommands, SaveAsAlwaysAsks)
{
    createWindow();
    chooseModule(TSkarvelApplication::AL);
    project()->SetFileName(folder.filePath(QStringLiteral("named.vyx")));
    // The dialog comes although the project already has a name. The named file is still absent
    // afterwards, so answering it wrote nothing.
    auto dialog = testing::AnswerNextModal(QString());
    window->actSaveProjectAs->trigger();
    EXPECT_EQ(dialog->answered, 1);
    EXPECT_FALSE(QFileInfo(project()->FileName()).exists());
}

TEST_F(ProjectCommands, ClosingWithChangesAsksAndCancelKeepsTheWindowOpen)
{
    createWindow();
    chooseModule(TSkarvelApplication::AL);
    project()->SetChanged(true);
    // The buttons read in the user's language (German here).
    const TVclResourceStrings& texts = TVclLanguageHelper::Current();
    // The label is taken from the German resource texts without its '&' accelerator marker, which
    // is how the answer is matched.
    auto cancel = testing::AnswerNextModal(texts.Text(SMsgDlgCancel).remove('&'));
    // close() returns false because the question's Cancel made the window ignore the close.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(cancel->answered, 1);
    // The question's text is exactly the language text that the resources hold under this id.
    EXPECT_EQ(cancel->seenText, model::GetLanguageText(20000133));
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->FormApp(), nullptr);

    // With No the changes are dropped and the window closes, so close() returns true.
    auto no = testing::AnswerNextModal(texts.Text(SMsgDlgNo).remove('&'));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(no->answered, 1);
}

TEST_F(ProjectCommands, DroppingThreeFilesOpensTheFirst)
{
    const QStringList files = {projectFile(QStringLiteral("a.vyx"), TSkarvelApplication::AD),
                               projectFile(QStringLiteral("b.vyx"), TSkarvelApplication::AL),
                               projectFile(QStringLiteral("c.vyx"), TSkarvelApplication::AL)};
    createWindow();
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1]), QUrl::fromLocalFile(files[2])});
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event must be accepted, or a real drag could not end in a drop on the window.
    QCoreApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    // Only the first file opens. Its AD position decides which module form appears, and it is the
    // only one added to the recent list.
    EXPECT_EQ(project()->FileName(), files[0]);
    ASSERT_NE(project()->CurrentPosition(), nullptr);
    EXPECT_EQ(project()->CurrentPosition()->Application(), TSkarvelApplication::AD);
    EXPECT_NE(window->FormApp(), nullptr);
    EXPECT_EQ(window->RecentFiles().Entries().first().Text, files[0]);
    EXPECT_EQ(window->RecentFiles().Count(), 1);
}

TEST_F(ProjectCommands, TheFirstArgumentIsOpenedAndAMissingOneIgnored)
{
    const QString file = projectFile(QStringLiteral("arg.vyx"), TSkarvelApplication::AL);
    // The second argument is not opened, even though no file exists at that path.
    createWindow({file, QStringLiteral("/ignored/second.vyx")});
    EXPECT_EQ(project()->FileName(), file);
    EXPECT_NE(window->FormApp(), nullptr);
    window.reset();

    // The shared project is emptied so the second window does not find the position that arg.vyx
    // opened.
    project()->Positions().Clear();
    project()->SetCurrentPosition(nullptr);
    project()->SetFileName(QString());
    auto unexpected = testing::AnswerNextModal(QString(), 1000);
    // The missing file brings no message: the window just shows the chooser, as it does without a
    // project.
    createWindow({folder.filePath(QStringLiteral("missing.vyx"))});
    EXPECT_EQ(window->FormApp(), nullptr);
    EXPECT_TRUE(window->FormSelectApp()->isVisible());
    QTest::qWait(200);
    EXPECT_EQ(unexpected->answered, 0);
}

TEST_F(ProjectCommands, ATruncatedProjectFileIsReportedAndTheOpenProjectKept)
{
    const QString good = projectFile(QStringLiteral("good.vyx"), TSkarvelApplication::AD);
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString truncated = folder.filePath(QStringLiteral("truncated.vyx"));
    QFile damaged(truncated);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only the first half is kept. For example, a 2000-byte file leaves 1000 bytes, cut in the
    // middle of its content.
    damaged.write(bytes.left(bytes.size() / 2));
    damaged.close();

    createWindow();
    chooseModule(TSkarvelApplication::AL);
    const model::TSkarvelPosition* open = project()->CurrentPosition();
    TfrmApp* openForm = window->FormApp();
    // The open project is left unchanged, so no question to save comes before the open.
    project()->SetChanged(false);
    auto message = testing::AnswerNextModal(QStringLiteral("OK"));
    // The failed open reports the file by name. The project, its position, its module form and its
    // empty file name stay as they were, and the recent list gets no entry.
    EXPECT_FALSE(window->OpenProjectFile(truncated));
    EXPECT_EQ(message->answered, 1);
    EXPECT_TRUE(message->seenText.contains(QStringLiteral("truncated.vyx")))
        << message->seenText.toStdString();
    EXPECT_EQ(project()->CurrentPosition(), open);
    EXPECT_EQ(project()->Positions().Count(), 1);
    EXPECT_EQ(window->FormApp(), openForm);
    EXPECT_TRUE(project()->FileName().isEmpty());
    EXPECT_EQ(window->RecentFiles().Count(), 0);
}

TEST_F(ProjectCommands, AFileThatCannotBeOpenedSaysWhyInTheUsersLanguage)
{
    InstallFileFailureTexts();
    const QString good = projectFile(QStringLiteral("good.vyx"), TSkarvelApplication::AD);
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString truncated = folder.filePath(QStringLiteral("truncated.vyx"));
    QFile damaged(truncated);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only the first 100 bytes of a valid file are written.
    damaged.write(source.readAll().left(100));
    damaged.close();
    const QString newer = folder.filePath(QStringLiteral("newer.vyx"));
    QFile future(newer);
    ASSERT_TRUE(future.open(QIODevice::WriteOnly));
    // The version field is higher than this program writes, which selects the "newer version"
    // reason.
    future.write(R"({"@Version":99,"@SkarvelProject":{"FPositions":[]}})");
    future.close();
    const QString subfolder = folder.filePath(QStringLiteral("folder.vyx"));
    // A folder with a project file's name, which can be opened only as a folder.
    ASSERT_TRUE(QDir().mkpath(subfolder));
    const QString twice = folder.filePath(QStringLiteral("twice.vyx"));
    QFile keyTwice(twice);
    ASSERT_TRUE(keyTwice.open(QIODevice::WriteOnly));
    // FHoehe appears twice in one object. The message names its path, with the position's index
    // counted from 0.
    keyTwice.write(
        R"({"@SkarvelProject":{"FPositions":[{"@Type":"ADClasses.TADPosition","FGebaeude":{"FHoehe":9,"FHoehe":0}}]}})");
    keyTwice.close();
    // The file as the program wrote it, then a byte after its packed stream.
    const QString tail = folder.filePath(QStringLiteral("tail.vyx"));
    QFile withTail(tail);
    ASSERT_TRUE(withTail.open(QIODevice::WriteOnly));
    // The readAll above left the file at its end, so it is rewound before the second read.
    ASSERT_TRUE(source.seek(0));
    // The whole valid file plus one NUL byte. That trailing byte alone makes it count as damaged.
    withTail.write(source.readAll() + '\0');
    withTail.close();
    // Entries of the position list that make no position, counted from 1 as the positions are.
    const QString position = R"({"@Type":"ADClasses.TADPosition"})";
    // Writes a project whose position list is the given JSON text. out closes when the lambda
    // returns, so the file is complete before it is opened.
    const auto entries = [&](const QString& aName, const QString& aPositions) {
        const QString file = folder.filePath(aName);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QStringLiteral(R"({"@SkarvelProject":{"FPositions":[%1]}})").arg(aPositions).toUtf8());
        return file;
    };
    // The list's entry 1 is a position and entry 2 is an array holding one, so the reason names
    // Position 2.
    const QString inList =
        entries(QStringLiteral("in_list.vyx"), position + QStringLiteral(",[") + position + QLatin1Char(']'));
    // "null" plus 11 pairs of position and "12" gives 23 entries. The bad ones stand at 1, 3, 5 …
    // 23, which is twelve places; the message lists the first ten (1 to 19) and then "…".
    QStringList many{QStringLiteral("null")};
    for (int i = 0; i < 11; ++i)
        many << position << QStringLiteral("12");
    const QString manyEntries = entries(QStringLiteral("many.vyx"), many.join(QLatin1Char(',')));

    // The user's language is German here.
    struct Case
    {
        QString file;
        QString reason;
    } cases[] = {
        {subfolder, QStringLiteral("es ist ein Ordner, keine Datei")},
        {truncated, QStringLiteral("die Datei ist beschädigt oder keine Projektdatei")},
        {newer, QStringLiteral("die Datei wurde mit einer neueren Version des Programms gespeichert")},
        {tail, QStringLiteral("die Datei ist beschädigt oder keine Projektdatei")},
        {inList,
         QStringLiteral("die Datei enthält einen Eintrag, der keine Position ist, die dieses Programm "
                        "lesen kann (Position 2); das Projekt wird ohne ihn nicht geöffnet, damit keine "
                        "Position verloren geht")},
        // The first ten places, then the list goes on.
        {manyEntries,
         QStringLiteral(
             "die Datei enthält Einträge, die keine Positionen sind, die dieses Programm lesen kann "
             "(Positionen 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, …); das Projekt wird ohne sie nicht "
             "geöffnet, damit keine Position verloren geht")},
        {twice,
         QStringLiteral("der Schlüssel „FHoehe“ steht zweimal in einem Objekt der Datei "
                        "(@SkarvelProject.FPositions[0].FGebaeude.FHoehe), und das Programm wählt nicht "
                        "zwischen seinen beiden Werten")},
        // Root may read any file, but not a write-only kernel setting.
        {QStringLiteral("/proc/sys/vm/compact_memory"),
         QStringLiteral("keine Berechtigung, die Datei zu lesen")},
    };
    createWindow();
    for (const Case& c : cases) {
        // A case whose file does not exist here is skipped. Only the kernel setting's path can be
        // missing, since the test writes the others.
        if (!QFileInfo::exists(c.file))
            continue;
        auto message = testing::AnswerNextModal(QStringLiteral("OK"));
        EXPECT_FALSE(window->OpenProjectFile(c.file));
        EXPECT_EQ(message->answered, 1);
        // Every case uses the same frame: the file's path, followed by the reason in German.
        EXPECT_EQ(message->seenText,
                  QStringLiteral("Das Projekt „%1“ konnte nicht geladen werden: %2").arg(c.file, c.reason));
    }
    fileio::SetFailureTextProvider({});
}

TEST_F(ProjectCommands, AProjectWithoutPositionsOpensWithTheChooser)
{
    model::TSkarvelProject empty;
    const QString file = folder.filePath(QStringLiteral("empty.vyx"));
    // A project saved with no positions at all.
    ASSERT_TRUE(empty.SaveToFile(file));
    createWindow();
    chooseModule(TSkarvelApplication::AL);
    project()->SetChanged(false);
    auto unexpected = testing::AnswerNextModal(QString(), 1000);
    // The open succeeds and closes the module form. The file is named and recorded as recent, no
    // message comes, and the chooser is shown.
    EXPECT_TRUE(window->OpenProjectFile(file));
    EXPECT_EQ(project()->Positions().Count(), 0);
    EXPECT_EQ(window->FormApp(), nullptr);
    EXPECT_TRUE(window->FormSelectApp()->isVisible());
    EXPECT_EQ(project()->FileName(), file);
    EXPECT_EQ(window->RecentFiles().Entries().first().Text, file);
    QTest::qWait(200);
    EXPECT_EQ(unexpected->answered, 0);
}

// A file whose values had to be corrected says so once, names the position and the field, counts as
// changed, and the module's messages carry the note while the position is shown; a clean file says
// nothing.
TEST_F(ProjectCommands, AProjectWithCorrectedValuesSaysSoOnceAndCountsAsChanged)
{
    const QString file = folder.filePath(QStringLiteral("corrected.vyx"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // 1e308 is far above FBreite's range of 1 to 2500, so it is corrected to 2500.
    // @FCurrentPosition 1 makes the second entry current, and it is reported as Position 2.
    out.write(R"({"@SkarvelProject":{"FPositions":[{"@Type":"ADClasses.TADPosition"},
        {"@Type":"ALClasses.TALPosition","FTraeger":{"FBreite":1e308}}],"@FCurrentPosition":1}})");
    out.close();
    createWindow();
    auto message = testing::AnswerNextModal(QStringLiteral("OK"));
    EXPECT_TRUE(window->OpenProjectFile(file));
    EXPECT_EQ(message->answered, 1);
    // In the user's language, the field named as the members page names it.
    EXPECT_TRUE(message->seenText.contains(QStringLiteral(
        "Position 2\n  Träger – Breite [FBreite]: 1E308 liegt außerhalb von 1 bis 2500; es gilt 2500")))
        << message->seenText.toStdString();
    // The first position had nothing corrected, so the note does not name it.
    EXPECT_FALSE(message->seenText.contains(QStringLiteral("Position 1")));
    // The file on disk still holds the uncorrected value, and the changed flag says so.
    EXPECT_TRUE(project()->Changed());
    ASSERT_NE(window->FormApp(), nullptr);
    window->FormApp()->ShowMessages({QStringLiteral("a message of the design")});
    QListWidget* messages = window->FormApp()->grdMessages();
    // The correction note comes first and the module's own message second.
    ASSERT_EQ(messages->count(), 2);
    EXPECT_TRUE(messages->item(0)->text().contains(QStringLiteral("(Träger – Breite [FBreite])")))
        << messages->item(0)->text().toStdString();
    EXPECT_EQ(messages->item(1)->text(), QStringLiteral("a message of the design"));

    const QString clean = projectFile(QStringLiteral("clean.vyx"), TSkarvelApplication::AL);
    auto unexpected = testing::AnswerNextModal(QString(), 1000);
    project()->SetChanged(false);
    // The clean file brings no message and stays unchanged. The module's list then holds only the
    // design message.
    EXPECT_TRUE(window->OpenProjectFile(clean));
    EXPECT_FALSE(project()->Changed());
    window->FormApp()->ShowMessages({QStringLiteral("a message of the design")});
    EXPECT_EQ(window->FormApp()->grdMessages()->count(), 1);
    QTest::qWait(200);
    EXPECT_EQ(unexpected->answered, 0);
}

TEST_F(ProjectCommands, ASaveThatFailsSaysWhyInTheUsersLanguage)
{
    InstallFileFailureTexts();
    createWindow();
    chooseModule(TSkarvelApplication::AL);
    const QString file = folder.filePath(QStringLiteral("named.vyx"));
    project()->SetFileName(file);
    project()->SetChanged(true);
    auto message = testing::AnswerNextModal(QStringLiteral("OK"));
    {
        // The file-size limit applies only inside these braces, small enough that the save cannot
        // finish. Once it is lifted, later writes work again.
        const ::testsupport::TFileSizeLimit limit(10);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(message->answered, 1);
    EXPECT_EQ(
        message->seenText,
        QStringLiteral("Das Projekt \"%1\" konnte nicht gespeichert werden: die Datei ist zu groß für das "
                       "Dateisystem oder die Größengrenze für Dateien")
            .arg(file));
    // The failed save leaves the project changed and leaves no file at the name.
    EXPECT_TRUE(project()->Changed());
    EXPECT_FALSE(QFileInfo::exists(file));
    fileio::SetFailureTextProvider({});
}

TEST_F(ProjectCommands, ARecentEntryThatCannotBeOpenedIsRemoved)
{
    const QString good = projectFile(QStringLiteral("good.vyx"), TSkarvelApplication::AL);
    createWindow();
    window->AddRecentFile(folder.filePath(QStringLiteral("gone.vyx")));
    // good.vyx, added last, stands first in the menu, so button 1 belongs to gone.vyx.
    window->AddRecentFile(good);
    TRibbonApplicationMenu* menu = window->ribbonMain()->ApplicationMenu();
    ASSERT_EQ(menu->RecentEntries().size(), 2);
    // A click on the missing file's entry removes it from both the list and the menu.
    QTest::mouseClick(static_cast<QWidget*>(menu->RecentButton(1)), Qt::LeftButton);
    EXPECT_EQ(window->RecentFiles().Count(), 1);
    EXPECT_EQ(menu->RecentEntries().size(), 1);
    QTest::mouseClick(static_cast<QWidget*>(menu->RecentButton(0)), Qt::LeftButton);
    EXPECT_EQ(project()->FileName(), good);

    // The list is written when the window goes, pins included.
    QTest::mouseClick(static_cast<QWidget*>(menu->PinButton(0)), Qt::LeftButton);
    window.reset();
    TRecentFiles stored;
    // The list is read back from the file the window wrote when it was destroyed.
    stored.Load(TRecentFiles::DefaultFile());
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored.Entries()[0].Text, good);
    EXPECT_TRUE(stored.Entries()[0].Pinned);
}

TEST_F(ProjectCommands, NewClosesTheModuleAndShowsTheChooser)
{
    createWindow();
    chooseModule(TSkarvelApplication::AL);
    project()->SetFileName(folder.filePath(QStringLiteral("x.vyx")));
    project()->ProjectInfo().FPlaner = QStringLiteral("Anna");
    // Ctrl+N empties the project: its positions, file name, project info and changed flag. It also
    // closes the module form and disables Save.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window->FormApp(), nullptr);
    EXPECT_EQ(project()->Positions().Count(), 0);
    EXPECT_TRUE(project()->FileName().isEmpty());
    EXPECT_TRUE(project()->ProjectInfo().FPlaner.isEmpty());
    EXPECT_FALSE(project()->Changed());
    EXPECT_TRUE(window->FormSelectApp()->isVisible());
    EXPECT_FALSE(window->actSaveProject->isEnabled());
    // The title is the part before the first " - ", so it no longer shows a file.
    EXPECT_EQ(window->windowTitle(), window->windowTitle().section(QStringLiteral(" - "), 0, 0));
}

TEST_F(ProjectCommands, ALowWorkAreaLowersTheMinimumAndMaximises)
{
    createWindow();
    // A work area 728 pixels high: the minimum height drops to fit it, the minimum width stays
    // 1024, and the window is maximised.
    window->FitToWorkArea(QRect(0, 0, 1366, 728));
    EXPECT_EQ(window->minimumHeight(), 728);
    EXPECT_EQ(window->minimumWidth(), 1024);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(ProjectCommands, TheActionsCarryTheirShortcutsAndImages)
{
    createWindow();
    const std::pair<QAction*, const char*> shortcuts[] = {
        {window->actNewProject, "Ctrl+N"},  {window->actOpenProject, "Ctrl+O"},
        {window->actSaveProject, "Ctrl+S"}, {window->actSaveProjectAs, "Ctrl+Alt+S"},
        {window->actProjectInfo, "Ctrl+P"},
    };
    // Each shortcut is compared as a QKeySequence parsed from its text, so "Ctrl+Alt+S" matches
    // however the action stored it.
    for (const auto& [action, keys] : shortcuts)
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(keys))) << keys;
    EXPECT_FALSE(window->actLang_es_ES->isVisible());
    EXPECT_TRUE(window->actLang_it_IT->isVisible());
    EXPECT_FALSE(window->actOptions->isVisible());
    // No update client is installed beside the test program.
    EXPECT_FALSE(window->actUpdate->isVisible());
    EXPECT_FALSE(window->actNewProject->icon().isNull());
    EXPECT_FALSE(window->actDesignCH->icon().isNull());
}

} // namespace
} // namespace app
