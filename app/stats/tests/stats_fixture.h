// The statistics tests' surroundings: the program's settings files and the user's folders lie in a
// folder of the test's own; the machine-wide values are written as an installer writes them.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app::testing {

class StatsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A value of the machine-wide file in its stored form ("dword:0", "string:https://…").
    void SetMachineValue(const QString& aKey, const QString& aName, const QString& aStored);
    // Collection on ("NoUpload" = false).
    void EnableCollection()
    {
        SetMachineValue(QStringLiteral("Software\\KRV\\Stats"), QStringLiteral("NoUpload"),
                        QStringLiteral("dword:0"));
    }
    // The files of the statistics folder, sorted by name.
    QStringList StatsFiles() const;
    QString StatsFolder() const;

    QTemporaryDir home;
};

} // namespace app::testing
