// The program's main window: the ribbon with the project, region and extras commands, and the main
// panel that hosts the module chooser or the open design module, to whose forms it routes every
// change code of the project.
#pragma once

#include "engineering/timber/design_types.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;

namespace app {

class TfrmApp;
class TfrmAppRibbon;
class TfrmBrandingSelectApp;
class TRibbonBar;

class TfrmSkarvelMain : public QMainWindow
{
    Q_OBJECT
public:
    // aArguments: the program's command-line arguments without the program itself.
    explicit TfrmSkarvelMain(const QStringList& aArguments = {});
    ~TfrmSkarvelMain() override;

    // The panel that hosts the chooser or the open module's main form.
    QWidget* pnlMain() const { return FMainPanel; }
    TRibbonBar* ribbonMain() const { return FRibbon; }
    TfrmBrandingSelectApp* FormSelectApp() const { return FFormSelectApp.get(); }
    TfrmApp* FormApp() const { return FFormApp.get(); }
    TfrmAppRibbon* FormAppRibbon() const { return FFormAppRibbon.get(); }
    // The ribbon's tabs.
    int rtStart() const { return FStartTab; }
    int rtBemessung() const { return FDesignTab; }

    // Module switch and change routing.
    void ShowModuleChooser();
    // Opens the module of the project's current position; the open module must be closed first.
    // A position whose module this program does not link leaves the chooser shown and says so;
    // false then, and when there is no current position.
    bool OpenModuleForm();
    // Frees the open module's ribbon form, then its main form, and empties the design tab.
    void CloseModuleForms();
    // The project's change handler: code 1 opens the module; every code then goes to the module's
    // main form and ribbon form, and the caption follows.
    void ProjectChanged(int aLastChangedItem);
    void UpdateCaption();

    // The design code of the program (EC becomes Germany): when it differs from the program
    // options' code, or aForce, the options take it and codes 8 and 9 are queued. A choice that
    // is not the user's own (the facade module's switch to Germany) is not kept as the code
    // stored at exit.
    void SetDesign(engineering::TTCD aDesign, bool aForce, bool aUserChoice = true);
    // The code stored when the program ends: the user's last own choice.
    engineering::TTCD UserDesign() const { return FUserDesign; }

    // Loads every text of the window in the current language.
    void LoadResStrings();

    // The actions of the window.
    QAction* actNewProject;
    QAction* actOpenProject;
    QAction* actSaveProject;
    QAction* actSaveProjectAs;
    QAction* actProjectInfo;
    QAction* actUpdate;
    QAction* actInfo;
    QAction* actLang_de_DE;
    QAction* actLang_en_GB;
    QAction* actLang_es_ES;
    QAction* actLang_fr_FR;
    QAction* actLang_it_IT;
    QAction* actDesignEC;
    QAction* actDesignDE;
    QAction* actDesignUK;
    QAction* actDesignFR;
    QAction* actDesignIT;
    QAction* actDesignCH;
    QAction* actDesignAT;
    QAction* actPrintPreview;
    QAction* actOptions;
    // The drop-down buttons of the region group, with their menus.
    QAction* btnLanguage;
    QAction* btnDesign;
    QMenu* pmLanguage;
    QMenu* pmDesign;

signals:
    // The window was shown (not by the window system, e.g. after being minimised).
    void shown();

protected:
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    void wheelEvent(QWheelEvent* aEvent) override;

private:
    void CreateActions();
    void CreateRibbon();
    void MergeRibbonTab(int aTarget);
    void ClearRibbonTab(int aTarget);
    QAction* DesignAction(engineering::TTCD aDesign) const;
    void UpdateDesignButton();

    TRibbonBar* FRibbon;
    QWidget* FMainPanel;
    int FStartTab = -1;
    int FDesignTab = -1;
    QStringList FArguments;
    engineering::TTCD FUserDesign = engineering::tcdEC_DE;
    std::unique_ptr<TfrmBrandingSelectApp> FFormSelectApp;
    std::unique_ptr<TfrmApp> FFormApp;
    std::unique_ptr<TfrmAppRibbon> FFormAppRibbon;
};

// The one main window while the program runs; null before and after.
extern TfrmSkarvelMain* frmSkarvelMain;

} // namespace app
