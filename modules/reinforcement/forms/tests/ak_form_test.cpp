// The notch module end to end: registered with the frame, opened by the main window's factory on a
// position read from a project file, designed, shown with its result, its pages and its drawing,
// and saved again so that a further save gives the same bytes.
#include "app/frame/module_registry.h"
#include "app/tests/gui_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/forms/ak_form.h"
#include "modules/reinforcement/forms/ak_pages.h"
#include "modules/reinforcement/forms/ak_ribbon_form.h"
#include "modules/reinforcement/graphics/ak_graphic.h"
#include "modules/reinforcement/register_module.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace modules::reinforcement {
namespace {

class AKModule : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        project().SetOnChange([this](std::int32_t aCode, bool) {
            codes << aCode;
            if (form != nullptr)
                form->NotifyChange(aCode);
        });
    }
    void TearDown() override
    {
        form.reset();
        project().SetOnChange({});
        app::TModuleRegistry::Instance().Unregister(model::TSkarvelApplication::AK);
        FrameTest::TearDown();
    }

    static model::TSkarvelProject& project() { return *model::dmSkarvel->Project(); }
    static QByteArray bytes(const QString& aFile)
    {
        QFile file(aFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TfrmAK> form;
    QList<int> codes;
};

TEST_F(AKModule, OpensFromAProjectFileDesignsAndSavesAgainUnchanged)
{
    RegisterModule();
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::AK);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmAKRibbon*>(module->CreateRibbonForm().get()), nullptr);

    // A project file with one notch position at its defaults.
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.vyx"));
    {
        model::TAKPosition* position = project().Positions().NewAKPosition();
        position->InitDefaultValues();
        project().SetCurrentPosition(position);
        ASSERT_TRUE(project().SaveToFile(first));
    }
    ASSERT_EQ(project().LoadFromFile(first), model::lpSuccess);
    auto* position = dynamic_cast<model::TAKPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);

    // The main window's factory; Init designs every result and queues 10 and 24.
    std::unique_ptr<app::TfrmApp> created = module->CreateMainForm();
    form.reset(dynamic_cast<TfrmAK*>(created.release()));
    ASSERT_NE(form, nullptr);
    form->resize(1024, 707);
    form->Init();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_GT(position->ResultList().Count(), 0);
    ASSERT_NE(position->CurrentResult(), nullptr);
    EXPECT_TRUE(codes.contains(11));
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000012));
    const int n = position->CurrentResult()->AnzahlSchrauben;
    EXPECT_TRUE(form->FormResult()
                    ->findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                    ->text()
                    .startsWith(QStringLiteral("%1 x ").arg(n)));
    // The members column shows the members' utilisation.
    EXPECT_NE(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblHolzAuslastung")), nullptr);

    // The screws page with the chosen result's spacings.
    form->NotifyChange(model::ccShowFasteners);
    auto* screws = dynamic_cast<TfrmAKSchrauben*>(form->Page(frame::ipSchrauben));
    ASSERT_NE(screws, nullptr);
    EXPECT_TRUE(screws->isVisible());
    EXPECT_EQ(screws->Abstaende()->count(), n > 1 ? 6 : 4);
    EXPECT_EQ(form->AKGraphic()->GraphicInput(), giSchrauben);
    // Code 20 shows the front view.
    form->NotifyChange(model::ccViewFront);
    EXPECT_EQ(form->AKGraphic()->GraphicView(), gv2DVorn);

    // Saved with its results, read and saved again: the same bytes.
    const QString second = folder.filePath(QStringLiteral("second.vyx"));
    const QString third = folder.filePath(QStringLiteral("third.vyx"));
    ASSERT_TRUE(project().SaveToFile(second));
    form.reset();
    ASSERT_EQ(project().LoadFromFile(second), model::lpSuccess);
    ASSERT_TRUE(project().SaveToFile(third));
    EXPECT_FALSE(bytes(second).isEmpty());
    EXPECT_EQ(bytes(second), bytes(third));
}

} // namespace
} // namespace modules::reinforcement
