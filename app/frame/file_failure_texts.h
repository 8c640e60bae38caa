// The texts of files that could not be saved or read, in the user's language: the reasons that
// core/fileio gives, why a project could not be loaded, and the warning of a settings file that is
// not read.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace model {
enum TLoadProjectStatus : std::uint8_t;
}
namespace persistence {
struct TKeyTwice;
}

namespace app {

// Lets core/fileio name the failures of saving and reading files in the language of the bound
// language library (English while none is bound).
void InstallFileFailureTexts();

// "The project "<file>" could not be loaded: <reason>", the reason by the status: a newer or an older
// format, or what keeps the file from being read (missing, a folder, no permission), a key that an
// object of the file holds twice (aKeyTwice, when it names one), the entries of the position list that
// are no positions (aUnreadPositions, their places from 0, when it holds any), or a damaged file.
QString ProjectNotLoadedText(const QString& aFile, model::TLoadProjectStatus aStatus,
                             const persistence::TKeyTwice* aKeyTwice = nullptr,
                             const std::vector<int>* aUnreadPositions = nullptr);

// Warns once when the user's settings file is not read (it cannot be read, or it is far larger than
// any the program writes): the program then works with its defaults and leaves the file alone.
void WarnOfUnreadSettings(QWidget* aParent);

} // namespace app
