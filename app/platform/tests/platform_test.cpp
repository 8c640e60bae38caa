// The font substitutions, the resolution scaling, the user's folders and the message boxes of the
// platform layer.
#include "app/localisation/widget_texts.h"
#include "app/platform/folders.h"
#include "app/platform/message_box.h"
#include "app/platform/screen.h"
#include "app/tests/gui_fixture.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app {
namespace {

// Each family named in the forms must come back from the font matcher as a free family that is
// shipped with the program. QFontInfo reports the family it actually matched, not the one asked
// for, and the requested name is streamed so that a failure shows which case broke.
TEST(Platform, FontsOfTheFormsResolveToTheShippedFreeFonts)
{
    struct Case
    {
        const char* named;
        const char* resolved;
    } const cases[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Tahoma", "DejaVu Sans"},
        {"Segoe UI", "DejaVu Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(c.named))).family(), QString::fromUtf8(c.resolved))
            << c.named;
}

// Each case is value times ppi divided by 96, and any fraction is rounded up. For example, 129 at
// 144 gives 193.5 and so 194, and 10 at 120 gives 12.5 and so 13; 8 at 96 stays 8, and 0 stays 0.
TEST(Platform, SizesScaleWithTheResolutionRoundedUp)
{
    struct Case
    {
        int value, ppi, scaled;
    } const cases[] = {
        {8, 96, 8},    {8, 120, 10},  {8, 144, 12},  {129, 144, 194},
        {55, 144, 83}, {11, 144, 17}, {10, 120, 13}, {0, 144, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleToPixelsPerInch(c.value, c.ppi), c.scaled) << c.value << " at " << c.ppi;

    SetPixelsPerInch(144);
    EXPECT_EQ(PixelsPerInch(), 144);
    // Zero is not kept as a resolution: after it, the getter reports the screen's own value.
    SetPixelsPerInch(0);
    EXPECT_EQ(PixelsPerInch(), 96); // Xvfb's screen
}

// The data folder ends with a slash, and EnsureFolder must create both missing levels, a and b, in
// one call. The tree is removed afterwards so that the home is left as it was.
TEST(Platform, UserFoldersLieBelowTheHome)
{
    EXPECT_EQ(UserDataFolder(), testing::TestHome() + QStringLiteral("/data/Vyx/"));
    const QString nested = testing::TestHome() + QStringLiteral("/data/Vyx/a/b");
    EXPECT_TRUE(EnsureFolder(nested));
    EXPECT_TRUE(QDir(nested).exists());
    QDir(testing::TestHome() + QStringLiteral("/data/Vyx")).removeRecursively();
}

TEST(Platform, TheDocumentsFolderIsTheDesktopsOwnWhenItExistsElseTheHome)
{
    const QString home = testing::TestHome();
    // The desktop names its folders in the user's XDG configuration.
    const QString userDirs = home + QStringLiteral("/config/user-dirs.dirs");
    struct Case
    {
        const char* what;
        const char* named; // the line of user-dirs.dirs, or none
        const char* made;  // the folder that exists below the home, or none
        const char* expected;
    } const cases[] = {
        {"~/Documents", nullptr, "Documents", "/Documents/"},
        {"no ~/Documents", nullptr, nullptr, "/"},
        {"a folder the desktop names", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente", "/Dokumente/"},
        {"a named folder that is missing", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Documents", "/"},
    };
    // Each case starts from a home with neither candidate folder and no user-dirs.dirs, so nothing
    // made by an earlier case leaks into the next one.
    for (const Case& c : cases) {
        for (const char* folder : {"Documents", "Dokumente"})
            QDir(home + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
        QFile::remove(userDirs);
        if (c.named != nullptr) {
            QFile file(userDirs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.named);
        }
        if (c.made != nullptr) {
            ASSERT_TRUE(QDir(home).mkdir(QString::fromLatin1(c.made)));
        }
        // In the last case the named folder is missing while ~/Documents exists, and the answer is
        // still the home: a named entry replaces the default name instead of falling back to it.
        EXPECT_EQ(DocumentsFolder(), home + QString::fromLatin1(c.expected)) << c.what;
    }
    // The user-dirs file and the other folder are removed and ~/Documents is made again, leaving
    // the home with ~/Documents present and no user-dirs file.
    QFile::remove(userDirs);
    QDir(home + QStringLiteral("/Dokumente")).removeRecursively();
    QDir(home).mkpath(QStringLiteral("Documents"));
}

TEST(Platform, FileDialogsOpenInTheLastFolderUsedWhileItExists)
{
    // The remembered folder is the parent of the chosen file, with a trailing slash, even though
    // sub/a.vyx was never created. An empty path leaves it as it was, and once the folder is gone
    // the dialogs fall back to the documents folder.
    auto last = std::make_unique<QTemporaryDir>();
    const QString chosen = last->filePath(QStringLiteral("sub/a.vyx"));
    ASSERT_TRUE(QDir(last->path()).mkdir(QStringLiteral("sub")));
    // A file chosen in one dialog need not exist yet (Save as).
    SetFileDialogFolderOf(chosen);
    EXPECT_EQ(FileDialogFolder(), last->path() + QStringLiteral("/sub/"));
    SetFileDialogFolderOf(QString());
    EXPECT_EQ(FileDialogFolder(), last->path() + QStringLiteral("/sub/"));
    // Resetting the pointer deletes the QTemporaryDir, which removes its folder from the disk.
    last.reset();
    EXPECT_EQ(FileDialogFolder(), DocumentsFolder());
}

TEST(Platform, MessageBoxesAnswerWithTheButtonChosen)
{
    // The English titles: no widget texts of another language applied, and the English buttons (a test
    // before may have applied another language).
    TVclLanguageHelper::ApplyVclResourceStrings(TVclLanguageHelper::DefaultRow());
    SetMessageTitleProvider({});
    // Closing a box with Yes, No and Cancel gives mrCancel, while closing one with only Yes and No
    // gives mrNo. An error box given no buttons still offers OK.
    struct Case
    {
        objectstore::TMsgDlgType type;
        objectstore::TMsgDlgButtons buttons;
        const char* click; // "" closes the box
        TModalResult result;
        const char* title;
    } const cases[] = {
        {TMsgDlgType::mtConfirmation, objectstore::mbYes | objectstore::mbNo | objectstore::mbCancel, "Yes",
         objectstore::mrYes, "Confirm"},
        {TMsgDlgType::mtConfirmation, objectstore::mbYes | objectstore::mbNo | objectstore::mbCancel, "No",
         objectstore::mrNo, "Confirm"},
        {TMsgDlgType::mtConfirmation, objectstore::mbYes | objectstore::mbNo | objectstore::mbCancel, "",
         objectstore::mrCancel, "Confirm"},
        {TMsgDlgType::mtWarning, objectstore::mbYes | objectstore::mbNo, "", objectstore::mrNo, "Warning"},
        {TMsgDlgType::mtError, 0, "OK", objectstore::mrOk, "Error"},
        {TMsgDlgType::mtInformation, objectstore::mbOK, "", objectstore::mrOk, "Information"},
    };
    for (const Case& c : cases) {
        // AnswerNextModal arms a click on the button with that text for the next modal box. The
        // checks after ShowMessage confirm that exactly one box was answered and that it showed
        // the given text.
        auto answer = testing::AnswerNextModal(QString::fromUtf8(c.click));
        EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Text"), c.type, c.buttons), c.result) << c.click;
        EXPECT_EQ(answer->answered, 1);
        EXPECT_EQ(answer->seenText, "Text");
        EXPECT_EQ(MessageTitle(c.type), QString::fromUtf8(c.title));
    }
}

} // namespace
} // namespace app
