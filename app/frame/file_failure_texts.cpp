// File failures in the user's language.
#include "app/frame/file_failure_texts.h"

#include "app/platform/message_box.h"
#include "core/fileio/atomic_file.h"
#include "core/objectstore/registry_helper.h"
#include "core/persistence/json_value.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QDir>
#include <QStringList>

#include <utility>
#include <vector>

namespace app {

namespace {

using fileio::TFailureText;

// The text of each failure of core/fileio in the language library.
constexpr std::pair<TFailureText, std::int32_t> kFailureTexts[] = {
    {TFailureText::DiskFull, 20001251},
    {TFailureText::QuotaUsedUp, 20001252},
    {TFailureText::FileTooLarge, 20001253},
    {TFailureText::NoWritePermission, 20001254},
    {TFailureText::ReadOnlyFileSystem, 20001255},
    {TFailureText::InputOutputError, 20001256},
    {TFailureText::FolderNotCreated, 20001257},
    {TFailureText::FileNotCreated, 20001258},
    {TFailureText::NotWrittenCompletely, 20001259},
    {TFailureText::NotReplaced, 20001260},
    {TFailureText::FolderNotSynced, 20001261},
    {TFailureText::FileMissing, 20001262},
    {TFailureText::IsAFolder, 20001263},
    {TFailureText::NoReadPermission, 20001264},
    {TFailureText::NotReadable, 20001265},
};
constexpr std::int32_t kProjectNotLoadedText = 20001266;
constexpr std::int32_t kNewerFormatText = 20001267;
constexpr std::int32_t kOlderFormatText = 20001268;
constexpr std::int32_t kDamagedText = 20001269;
constexpr std::int32_t kSettingsNotReadText = 20001270;
constexpr std::int32_t kKeyTwiceText = 20001540;
constexpr std::int32_t kUnreadPositionText = 20001621;
constexpr std::int32_t kUnreadPositionsText = 20001622;
// Places of unread positions the message lists before it ends the list with "…".
constexpr std::size_t kUnreadPositionsListed = 10;

// The entries by their places as the user counts positions, from 1: "10", "3, 10", "1, 2, …, 10, …".
QString unreadPositionsText(const std::vector<int>& aPlaces)
{
    QStringList numbers;
    for (std::size_t i = 0; i < aPlaces.size() && i < kUnreadPositionsListed; ++i)
        numbers << QString::number(aPlaces[i] + 1);
    if (aPlaces.size() > kUnreadPositionsListed)
        numbers << QStringLiteral("…");
    return model::GetLanguageText(aPlaces.size() == 1 ? kUnreadPositionText : kUnreadPositionsText,
                                  {numbers.join(QStringLiteral(", "))});
}

} // namespace

void InstallFileFailureTexts()
{
    fileio::SetFailureTextProvider([](TFailureText aText) {
        // Asked before a library is bound, or of one that lacks the text: core/fileio's English.
        if (model::GlobalResources == nullptr)
            return QString();
        for (const auto& [text, id] : kFailureTexts) {
            if (text != aText)
                continue;
            QString translated = model::GlobalResources->GetRes(id);
            if (translated == QStringLiteral("?"))
                return QString();
            // The library's placeholder is "%s", core/fileio's "%1".
            return translated.replace(QStringLiteral("%s"), QStringLiteral("%1"));
        }
        return QString();
    });
}

QString ProjectNotLoadedText(const QString& aFile, model::TLoadProjectStatus aStatus,
                             const persistence::TKeyTwice* aKeyTwice,
                             const std::vector<int>* aUnreadPositions)
{
    QString reason;
    switch (aStatus) {
    case model::lpError_TooNew:
        reason = model::GetLanguageText(kNewerFormatText);
        break;
    case model::lpError_TooOld:
        reason = model::GetLanguageText(kOlderFormatText);
        break;
    default:
        reason = fileio::ReadFailureText(aFile);
        if (reason.isEmpty() && aKeyTwice != nullptr && !aKeyTwice->key.isEmpty())
            reason = model::GetLanguageText(
                kKeyTwiceText, {aKeyTwice->key, aKeyTwice->path.isEmpty()
                                                    ? aKeyTwice->key
                                                    : aKeyTwice->path + QLatin1Char('.') + aKeyTwice->key});
        if (reason.isEmpty() && aUnreadPositions != nullptr && !aUnreadPositions->empty())
            reason = unreadPositionsText(*aUnreadPositions);
        if (reason.isEmpty())
            reason = model::GetLanguageText(kDamagedText);
        break;
    }
    return model::GetLanguageText(kProjectNotLoadedText, {QDir::toNativeSeparators(aFile), reason});
}

void WarnOfUnreadSettings(QWidget* aParent)
{
    using objectstore::HKEY_CURRENT_USER;
    using objectstore::TRegistryHelper;
    if (TRegistryHelper::SettingsFileProblem(HKEY_CURRENT_USER).isEmpty())
        return;
    ShowMessage(
        aParent,
        model::GetLanguageText(kSettingsNotReadText,
                               {QDir::toNativeSeparators(TRegistryHelper::SettingsFile(HKEY_CURRENT_USER))}),
        TMsgDlgType::mtWarning);
}

} // namespace app
