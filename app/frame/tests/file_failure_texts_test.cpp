// File failures in the user's language: core/fileio's reasons in the bound language, and the
// warning of a settings file that is not read.
#include "app/frame/file_failure_texts.h"

#include "app/tests/gui_fixture.h"
#include "core/fileio/atomic_file.h"
#include "core/objectstore/registry_helper.h"
#include "model/get_resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

namespace app {
namespace {

class FileFailureTexts : public testing::FrameTest
{
protected:
    void TearDown() override
    {
        fileio::SetFailureTextProvider({});
        FrameTest::TearDown();
    }
};

TEST_F(FileFailureTexts, TheReasonsOfCoreFileioReadInTheUsersLanguage)
{
    const int count = int(fileio::TFailureText::NotReadable) + 1;
    QStringList english;
    for (int text = 0; text < count; ++text)
        english << fileio::FailureText(fileio::TFailureText(text), QStringLiteral("/x"));
    // The language library of a fresh user: German.
    model::TGetResources::CreateResClass();
    InstallFileFailureTexts();
    EXPECT_EQ(fileio::WriteFailureText(ENOSPC), QStringLiteral("der Datenträger ist voll"));
    EXPECT_EQ(fileio::FailureText(fileio::TFailureText::FolderNotCreated, QStringLiteral("/x")),
              QStringLiteral("der Ordner /x kann nicht angelegt werden"));
    EXPECT_EQ(fileio::ReadFailureText(QDir::tempPath()), QStringLiteral("es ist ein Ordner, keine Datei"));
    // Every text has its own in the library.
    for (int text = 0; text < count; ++text) {
        const QString translated = fileio::FailureText(fileio::TFailureText(text), QStringLiteral("/x"));
        EXPECT_NE(translated, english[text]) << text;
        EXPECT_FALSE(translated.contains(QStringLiteral("%"))) << text;
    }
}

TEST_F(FileFailureTexts, AnOversizedSettingsFileIsReportedOnce)
{
    using objectstore::HKEY_CURRENT_USER;
    using objectstore::TRegistryHelper;
    const QString file = TRegistryHelper::SettingsFile(HKEY_CURRENT_USER);
    // A readable file of the program's own: no message.
    ASSERT_TRUE(TRegistryHelper::SetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Test"),
                                          QStringLiteral("A"), 1));
    auto none = testing::AnswerNextModal(QStringLiteral("OK"), 300);
    WarnOfUnreadSettings(nullptr);
    EXPECT_EQ(none->answered, 0);
    QTest::qWait(400);

    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Append));
        out.write("[Padding]\n");
        for (int i = 0; i < 20000; ++i)
            out.write("key" + QByteArray::number(i) + "=string:" + QByteArray(60, 'p') + '\n');
    }
    ASSERT_GT(QFileInfo(file).size(), 1 << 20);
    const QByteArray before = [&file] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    auto warning = testing::AnswerNextModal(QStringLiteral("OK"));
    WarnOfUnreadSettings(nullptr);
    EXPECT_EQ(warning->answered, 1);
    EXPECT_EQ(warning->seenText,
              QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gelesen werden oder ist weit "
                             "größer als jede Einstellungsdatei dieses Programms. Das Programm "
                             "startet mit seinen Standardeinstellungen und lässt die Datei "
                             "unverändert.")
                  .arg(file));
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

} // namespace
} // namespace app
