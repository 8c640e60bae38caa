// A design module for tests: its ribbon form and main form record what the frame does to them in
// one log, and it registers itself for any module value while it lives.
#pragma once

#include "app/frame/app_form.h"
#include "app/frame/app_ribbon_form.h"
#include "model/project/skarvel_position.h"

#include <QStringList>

class QAction;

namespace app::testing {

// What the fake forms did, in order: "ribbon created", "main PrepareForm", "main Init",
// "main NotifyChange 1", "ribbon NotifyChange 1", "main freed", "ribbon freed", ...
QStringList& FakeModuleLog();

// The fake module's report body: a heading, this many proof lines and the summary, written with the
// report writer base. Each FakeModule sets it to 3 (one page); about 60 fill a second page.
int& FakeReportProofLines();

class FakeRibbonForm : public TfrmAppRibbon
{
public:
    // The on-rafter and facade modules open their building page first (code 5), the others their
    // members page (code 2).
    explicit FakeRibbonForm(model::TSkarvelApplication aApplication = model::TSkarvelApplication::AL);
    ~FakeRibbonForm() override;

    QAction* FirstPageAction() const override { return FFirstPage; }
    void PrepareForm() override;
    void Init() override;
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;

    // Open the building, members and loads pages: queue codes 5, 2 and 3 like a real module's.
    QAction* actGebaeude;
    QAction* actBauteile;
    QAction* actLasten;
    // In a group with tag -1, which the design tab hides.
    QAction* actHidden;

private:
    QAction* FFirstPage;
};

class FakeAppForm : public TfrmApp
{
public:
    FakeAppForm();
    ~FakeAppForm() override;

    void ReportFillContent() override;
    QString GetAppName() const override { return QStringLiteral("Fake module"); }
    void DoFormMouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, const QPoint& aMousePos,
                          bool& aHandled) override;
    void PrepareForm() override;
    void Init() override;
    void NotifyChange(int aLastChangedItem) override;
    void LoadResStrings() override;
};

// Registers the fake module for aApplication while it lives; clears the log.
class FakeModule
{
public:
    explicit FakeModule(model::TSkarvelApplication aApplication);
    ~FakeModule();
    FakeModule(const FakeModule&) = delete;
    FakeModule& operator=(const FakeModule&) = delete;

private:
    model::TSkarvelApplication FApplication;
};

} // namespace app::testing
