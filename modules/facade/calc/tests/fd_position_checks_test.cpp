// Two project files whose facade position (the third) holds input that the on-rafter modules refuse:
// loads by place without a place, and a supporting-batten strength class that the catalogue does not
// hold. The facade refuses them with the same messages and designs the position once it is mended.
#include "calculation/calc_messages.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "core/objectstore/registry_helper.h"
#include "model/positions/facade/fd_position.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project.h"
#include "modules/facade/calc/fd_calculation.h"
#include "testsupport/test_data.h"

#include <QTemporaryDir>

#include <functional>

namespace modules::facade {
namespace {

class FDPositionChecks : public calculation::testing::ShippedCatalogueTest
{
protected:
    void SetUp() override
    {
        ShippedCatalogueTest::SetUp();
        ASSERT_TRUE(settings.isValid());
        objectstore::TRegistryHelper::SetConfigFolders(settings.filePath(QStringLiteral("user")),
                                                       settings.filePath(QStringLiteral("machine")));
        model::RegisterPositionClasses();
    }
    void TearDown() override { objectstore::TRegistryHelper::SetConfigFolders(QString(), QString()); }

    model::TFDPosition* open(const char* aFile)
    {
        QString reason;
        EXPECT_EQ(project.LoadFromFile(testsupport::TestDataPath(aFile), &reason), model::lpSuccess)
            << reason.toStdString();
        return dynamic_cast<model::TFDPosition*>(project.Positions().Get(2));
    }

    QTemporaryDir settings;
    model::TSkarvelProject project;
};

TEST_F(FDPositionChecks, InputTheOnRafterModulesRefuseIsNotDesignedAsMet)
{
    const struct
    {
        const char* file;
        calculation::TCalcMessage message;
        calculation::TCalcMessage other;
        std::function<void(model::TFDPosition&)> mend;
    } cases[] = {
        // The page offers no loads by place; a file may still hold them, without the place.
        {"modules/facade/calc/tests/data/by_place_without_place.json", calculation::msgKeinOrt,
         calculation::msgFestigkeitsklasseFehlt,
         [](model::TFDPosition& p) { p.Belastung().FLasteingabe = engineering::leZonen; }},
        {"modules/facade/calc/tests/data/batten_class_unknown.json", calculation::msgFestigkeitsklasseFehlt,
         calculation::msgKeinOrt,
         [](model::TFDPosition& p) { p.Traglattung().FFestigkeitsklasse = QStringLiteral("C24"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        model::TFDPosition* position = open(c.file);
        ASSERT_NE(position, nullptr);
        EXPECT_TRUE(position->ReadNotes().isEmpty()) << "every value lies within its limits";
        TFDCalculation calc(catalogue(), *position, engineering::tcdEC_DE);
        calc.InitResults();
        calc.Calc();
        calc.SelectFinalResult();
        const model::TMessageList& messages = position->Result().FMessageList;
        EXPECT_TRUE(messages.HasMessage(c.message));
        EXPECT_FALSE(messages.HasMessage(c.other));
        EXPECT_FALSE(position->Result().IsPlausible);
        // No pair of the multiple design is met either.
        ASSERT_GT(calc.ScrewResults().Count(), 0);
        for (const TCalcResult& pair : calc.ScrewResults())
            EXPECT_FALSE(pair.IsPlausible);

        // Mended, the two files hold the same position, which designs as met.
        c.mend(*position);
        calc.Calc();
        calc.SelectFinalResult();
        for (const auto& m : messages)
            ADD_FAILURE() << "position message " << m.MessageID();
        EXPECT_TRUE(position->Result().IsPlausible);
    }
}

} // namespace
} // namespace modules::facade
