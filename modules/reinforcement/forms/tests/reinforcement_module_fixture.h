// What the end-to-end tests of the reinforcement modules share: the frame's fixture with the
// project's change queue handed to the module's main form, a project file with one new position of
// the module opened as the main window opens it, the module's form made by the registered factory,
// its report printed against goldens, the check that a saved project saves again to the same
// bytes, and the design-code switch against the file opened under the new code.
#pragma once

#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/report/tests/report_pdf.h"
#include "app/tests/gui_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/print_dll.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"
#include "model/project/skarvel_project_info.h"
#include "modules/frame/tests/design_switch.h"
#include "modules/reinforcement/register_module.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace modules::reinforcement::testing {

template <class TForm> class ReinforcementModuleTest : public app::testing::FrameTest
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
        for (const auto application :
             {model::TSkarvelApplication::AK, model::TSkarvelApplication::AV, model::TSkarvelApplication::HN})
            app::TModuleRegistry::Instance().Unregister(application);
        FrameTest::TearDown();
    }

    static model::TSkarvelProject& project() { return *model::dmSkarvel->Project(); }
    static QByteArray bytes(const QString& aFile)
    {
        QFile file(aFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Registers the modules, writes a project file with one new position at its defaults, opens it
    // and makes the form with the module's registered factory, initialised and shown (Init designs
    // every result and queues 10 and 24). Returns the position read from the file.
    template <class TPosition>
    TPosition* Open(TPosition* (model::TSkarvelPositionList::*aNewPosition)(),
                    model::TSkarvelApplication aApplication)
    {
        RegisterModule();
        const app::TModuleDescriptor* module = app::TModuleRegistry::Instance().Find(aApplication);
        if (module == nullptr)
            return nullptr;
        const QString first = folder.filePath(QStringLiteral("first.vyx"));
        TPosition* created = (project().Positions().*aNewPosition)();
        created->InitDefaultValues();
        project().SetCurrentPosition(created);
        if (!project().SaveToFile(first) || project().LoadFromFile(first) != model::lpSuccess)
            return nullptr;
        if (!OpenForm(*module))
            return nullptr;
        return dynamic_cast<TPosition*>(project().CurrentPosition());
    }

    // The module's form on the current position, made by the registered factory, initialised and
    // shown.
    bool OpenForm(const app::TModuleDescriptor& aModule)
    {
        std::unique_ptr<app::TfrmApp> made = aModule.CreateMainForm();
        form.reset(dynamic_cast<TForm*>(made.release()));
        if (form == nullptr)
            return false;
        form->resize(1024, 707);
        form->Init();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return true;
    }

    // The project file of Open opened under aFrom, the code switched to aTo and the position
    // designed again: as the same file opened under aTo.
    template <class TPosition>
    void ExpectDesignSwitchAsOpening(TPosition* (model::TSkarvelPositionList::*aNewPosition)(),
                                     model::TSkarvelApplication aApplication, engineering::TTCD aFrom,
                                     engineering::TTCD aTo)
    {
        ASSERT_NE(Open(aNewPosition, aApplication), nullptr);
        form.reset();
        const app::TModuleDescriptor* module = app::TModuleRegistry::Instance().Find(aApplication);
        frame::testing::ExpectSwitchDesignsAsOpening(frame::testing::SwitchDesignCode(
            folder.filePath(QStringLiteral("first.vyx")), aFrom, aTo,
            [this, module] { ASSERT_TRUE(OpenForm(*module)); }, [this] { form.reset(); },
            [this] { return frame::testing::DesignShown(*form); }));
    }

    // Saved with its results, read and saved again: the same bytes.
    void ExpectSavedAgainUnchanged()
    {
        const QString second = folder.filePath(QStringLiteral("second.vyx"));
        const QString third = folder.filePath(QStringLiteral("third.vyx"));
        ASSERT_TRUE(project().SaveToFile(second));
        form.reset();
        ASSERT_EQ(project().LoadFromFile(second), model::lpSuccess);
        ASSERT_TRUE(project().SaveToFile(third));
        EXPECT_FALSE(bytes(second).isEmpty());
        EXPECT_EQ(bytes(second), bytes(third));
    }

    // The form's report through the report library, every page at 60 dpi against its golden
    // "<aGoldenPrefix>_<page>.png" (a path from the repository root); aText takes the text of all pages.
    void PrintAgainstGoldens(const char* aGoldenPrefix, QString& aText)
    {
        QBuffer pdf;
        QPdfDocument document;
        app::testing::PrintReportPdf(*form, pdf, document);
        ASSERT_GT(document.pageCount(), 0);
        app::testing::ExpectPdfMatchesGoldens(document, aGoldenPrefix);
        for (int page = 0; page < document.pageCount(); ++page)
            aText += document.getAllText(page).text();
    }

    QTemporaryDir folder;
    std::unique_ptr<TForm> form;
    QList<int> codes;
};

// The same for tests that print: English texts, no report logo and the project information at its
// defaults; the report data discarded after each test.
template <class TForm> class ReinforcementPrintingModuleTest : public ReinforcementModuleTest<TForm>
{
protected:
    void SetUp() override
    {
        ReinforcementModuleTest<TForm>::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        app::TdmBranding::SetReportLogo(QString());
        this->project().ProjectInfo().InitDefaultValues();
    }
    void TearDown() override
    {
        this->form.reset();
        model::dmSkarvel->PrintDLL()->DiscardData();
        model::GlobalResources.reset();
        ReinforcementModuleTest<TForm>::TearDown();
    }
};

} // namespace modules::reinforcement::testing
