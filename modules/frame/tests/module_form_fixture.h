// The fixture of the tests that open a form of the module frame over the fake module: the data
// module, a German locale, and the project's change queue handed to the form as the main window does.
#pragma once

#include "app/tests/gui_fixture.h"
#include "app/tests/scoped_locale.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/fake_frame_module.h"
#include "modules/frame/tests/main_form_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>

#include <optional>

namespace modules::frame::testing {

class ModuleForm : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The user's locale, which the branding's formats take from the store.
        userLocale.emplace(app::testing::GermanLocale());
        FakeModule() = TFakeModuleData();
        project()->SetOnChange([this](std::int32_t aCode, bool aUser) {
            EXPECT_TRUE(aUser);
            queued << aCode;
            if (dispatch && form != nullptr) {
                FakeModule().Log << QStringLiteral("begin %1").arg(aCode);
                form->NotifyChange(aCode);
                FakeModule().Log << QStringLiteral("end %1").arg(aCode);
            }
        });
    }
    void TearDown() override
    {
        form.reset();
        project()->SetOnChange({});
        FakeModule() = TFakeModuleData();
        userLocale.reset();
        FrameTest::TearDown();
    }

    static model::TSkarvelProject* project() { return model::dmSkarvel->Project(); }

    // Creates, initialises and shows the form as the main window does; the codes Init queues are
    // handled at once.
    void open(const TModuleValues& aValues = TFakeModuleForm::AKValues())
    {
        form = app::TfrmCustom::Create<TFakeModuleForm>(aValues);
        form->resize(1024, 707);
        form->Init();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        FakeModule().Log.clear();
        queued.clear();
    }

    QStringList grid() const { return MessageRows(*form); }
    QString panelText(const char* aName) const
    {
        return form->FormResult()->findChild<QLabel*>(QLatin1String(aName))->text();
    }

    std::optional<app::testing::ScopedUserLocale> userLocale;
    std::unique_ptr<TFakeModuleForm> form;
    QList<int> queued;
    bool dispatch = true;
};

} // namespace modules::frame::testing
