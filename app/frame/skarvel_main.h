// The program's main window: the ribbon with the project, region and extras commands, and the main
// panel that hosts the module chooser or the open design module, to whose forms it routes every
// change code of the project.
#pragma once

#include "app/frame/recent_files.h"
#include "engineering/timber/design_types.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace app {

class TfrmApp;
class TfrmAppRibbon;
class TfrmBrandingSelectApp;
class TRibbonBar;

// What the window's commands run that other parts of the frame provide: the dialogs, the update
// client, the print preview and the usage statistics. Each is set once at start-up (AddFrameUnits);
// one that is not set does nothing.
struct TMainWindowServices
{
    std::function<void(QWidget* aParent)> ShowInfo;
    std::function<void(QWidget* aParent)> ShowOptions;
    std::function<void()> StartUpdate;
    // Prepares the open module's report and shows it; true when a report was shown.
    std::function<bool(QWidget* aParent, TfrmApp& aModule)> PrintPreview;
    // A statistics session per opened module or project; the session follows the language and
    // design code; a printed report is counted.
    std::function<void()> StartSession;
    std::function<void()> UpdateSession;
    std::function<void()> ReportPrinted;
};
TMainWindowServices& MainWindowServices();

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

    // The user-interface language (a Windows language id of the language library): when it differs
    // from the current one, or aForce, binds that language's library, stores it and reloads the texts
    // of the window, the chooser and the open module without recreating a form. The language button
    // always shows the current language afterwards.
    void SetLanguage(std::int32_t aLanguageID, bool aForce);
    // Loads every text of the window in the current language: Qt's own widget texts, the file
    // dialogs' filter, the caption and the ribbon.
    void LoadResStrings();

    // Project commands.
    // True when the project may be replaced: it is unchanged, or the user saved it or chose not to.
    bool CanDiscardProject();
    // Closes the module, empties the project and shows the chooser.
    void NewProject();
    // Opens a project file; true only when it was loaded. A missing file is ignored without a
    // message; a file that cannot be loaded is reported and the project and module stay as they were.
    bool OpenProjectFile(const QString& aFile);
    // Saves under the project's name, or asks for one (always with aSaveAs); false when cancelled or
    // the file could not be written.
    bool SaveProject(bool aSaveAs);
    // The recent-file list, saved when the window is destroyed.
    const TRecentFiles& RecentFiles() const { return FRecentFiles; }
    TRecentFiles& RecentFiles() { return FRecentFiles; }
    void AddRecentFile(const QString& aFile);
    // Lowers the minimum size to the work area and maximises the window when the work area is lower
    // or narrower than the window.
    void FitToWorkArea(const QRect& aWorkArea);
    // The file dialogs' filter ("...;;All files (*)"); they open in FileDialogFolder().
    QString FileFilter() const { return FFileFilter; }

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
    void closeEvent(QCloseEvent* aEvent) override;
    void dragEnterEvent(QDragEnterEvent* aEvent) override;
    void dropEvent(QDropEvent* aEvent) override;

private:
    void CreateActions();
    void ConnectProjectCommands();
    void ShowRecentFiles();
    void OpenRecentFile(int aIndex);
    void PrintPreview();
    QString AskFile(bool aSave);
    void CreateRibbon();
    void MergeRibbonTab(int aTarget);
    void ClearRibbonTab(int aTarget);
    QAction* DesignAction(engineering::TTCD aDesign) const;
    QAction* LanguageAction(std::int32_t aLanguageID) const;
    void UpdateDesignButton();
    void UpdateLanguageButton();
    void InitFileDialogs();

    TRibbonBar* FRibbon;
    QWidget* FMainPanel;
    int FStartTab = -1;
    int FDesignTab = -1;
    QStringList FArguments;
    TRecentFiles FRecentFiles;
    QString FFileFilter;
    engineering::TTCD FUserDesign = engineering::tcdEC_DE;
    std::unique_ptr<TfrmBrandingSelectApp> FFormSelectApp;
    std::unique_ptr<TfrmApp> FFormApp;
    std::unique_ptr<TfrmAppRibbon> FFormAppRibbon;
};

// The one main window while the program runs; null before and after.
extern TfrmSkarvelMain* frmSkarvelMain;

} // namespace app
