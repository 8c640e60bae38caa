// The update tests' configuration and Qt application.
#include "app/update/tests/update_fixture.h"

#include "app/update/update_config.h"

#include <QCoreApplication>

#include <memory>

namespace app::testing {

namespace {

// The network tests run the event loop of a Qt application.
class UpdateEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // QCoreApplication keeps references to argc and argv for its whole life, so both are
        // static.
        static int argc = 1;
        static char name[] = "app_update_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    std::unique_ptr<QCoreApplication> application;
};

// Registering during static initialization makes Google Test run this environment around all
// tests; Google Test takes ownership of the object.
const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new UpdateEnvironment);

} // namespace

void UpdateTest::SetUp()
{
    StatsTest::SetUp();
    // Restores the product's configuration class after the base setup and drops any instance an
    // earlier test left, so the next UpdateConfig call builds a fresh one.
    SetUpdateConfigClass(nullptr);
}

void UpdateTest::TearDown()
{
    // Runs before the base teardown, so no configuration outlives the test.
    SetUpdateConfigClass(nullptr);
    StatsTest::TearDown();
}

void UpdateTest::InstallCipherKey()
{
    // The same 16-character key the proxy tests pass explicitly; EncryptValue without a key
    // argument relies on it.
    SetMachineValue(QStringLiteral("Software\\Vyx\\Update"), QStringLiteral("ProxyCipherKey"),
                    QStringLiteral("string:PurpleOtterJump?"));
}

} // namespace app::testing
