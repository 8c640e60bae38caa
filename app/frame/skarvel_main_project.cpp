// The main window's project commands: new, open, save, save as, the recent-file list, dropped files,
// the close question, the fit to the work area and the commands other parts of the frame provide.
#include "app/frame/skarvel_main.h"

#include "app/frame/app_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/file_failure_texts.h"
#include "app/frame/project_info_form.h"
#include "app/platform/folders.h"
#include "app/platform/message_box.h"
#include "app/widgets/ribbon_application_menu.h"
#include "app/widgets/ribbon_bar.h"
#include "core/persistence/json_value.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "model/read_corrections.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>

#include <vector>

namespace app {

namespace {

model::TSkarvelProject* CurrentProject()
{
    return model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
}

// The texts of the project commands.
constexpr int kSaveChangesText = 20000133;
constexpr int kNotSavedText = 20001233;

// The first local file of a drop, or "".
QString FirstDroppedFile(const QMimeData* aData)
{
    if (aData == nullptr || !aData->hasUrls() || aData->urls().isEmpty())
        return {};
    const QUrl first = aData->urls().first();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}

} // namespace

TMainWindowServices& MainWindowServices()
{
    static TMainWindowServices services;
    return services;
}

void TfrmSkarvelMain::ConnectProjectCommands()
{
    connect(actNewProject, &QAction::triggered, this, [this] {
        if (CanDiscardProject())
            NewProject();
    });
    connect(actOpenProject, &QAction::triggered, this, [this] {
        if (!CanDiscardProject())
            return;
        const QString file = AskFile(false);
        if (!file.isEmpty())
            OpenProjectFile(file);
    });
    connect(actSaveProject, &QAction::triggered, this, [this] { SaveProject(false); });
    connect(actSaveProjectAs, &QAction::triggered, this, [this] { SaveProject(true); });
    connect(actProjectInfo, &QAction::triggered, this, [this] { TfrmSkarvelProjectInfo::Execute(this); });
    connect(actInfo, &QAction::triggered, this, [this] {
        if (MainWindowServices().ShowInfo)
            MainWindowServices().ShowInfo(this);
    });
    connect(actOptions, &QAction::triggered, this, [this] {
        if (MainWindowServices().ShowOptions)
            MainWindowServices().ShowOptions(this);
    });
    connect(actUpdate, &QAction::triggered, this, [] {
        if (MainWindowServices().StartUpdate)
            MainWindowServices().StartUpdate();
    });
    connect(actPrintPreview, &QAction::triggered, this, [this] { PrintPreview(); });

    TRibbonApplicationMenu* menu = FRibbon->ApplicationMenu();
    connect(menu, &TRibbonApplicationMenu::recentEntryClicked, this,
            [this](int aIndex) { OpenRecentFile(aIndex); });
    connect(menu, &TRibbonApplicationMenu::recentEntryPinned, this,
            [this](int aIndex, bool aPinned) { FRecentFiles.SetPinned(aIndex, aPinned); });
}

bool TfrmSkarvelMain::CanDiscardProject()
{
    const auto* project = CurrentProject();
    if (project == nullptr || !project->Changed())
        return true;
    switch (ShowMessage(this, model::GetLanguageText(kSaveChangesText), TMsgDlgType::mtConfirmation,
                        objectstore::mbYes | objectstore::mbNo | objectstore::mbCancel)) {
    case objectstore::mrYes:
        return SaveProject(false);
    case objectstore::mrNo:
        return true;
    default:
        return false;
    }
}

void TfrmSkarvelMain::NewProject()
{
    auto* project = CurrentProject();
    CloseModuleForms();
    project->Positions().Clear();
    project->SetCurrentPosition(nullptr);
    project->ProjectInfo().InitDefaultValues();
    project->SetFileName(QString());
    project->SetChanged(false);
    UpdateCaption();
    FFormSelectApp->show();
    FFormSelectApp->InitApplication();
    actSaveProject->setEnabled(false);
    actSaveProjectAs->setEnabled(false);
}

bool TfrmSkarvelMain::OpenProjectFile(const QString& aFile)
{
    // A file that does not exist is ignored without a message; anything else that cannot be read
    // (a folder, no permission, a damaged file) says why.
    if (!QFileInfo::exists(aFile))
        return false;
    auto* project = CurrentProject();
    FRibbon->SetCurrentTab(FStartTab);
    // The module's forms go once the file has been read, before the project takes its positions,
    // so that no form shows positions that are gone; a file that cannot be read leaves them open.
    persistence::TKeyTwice keyTwice;
    std::vector<int> unreadPositions;
    const model::TLoadProjectStatus status = project->LoadFromFile(
        aFile, nullptr, nullptr, [this] { CloseModuleForms(); }, &keyTwice, &unreadPositions);
    if (status != model::lpSuccess) {
        ShowMessage(this, ProjectNotLoadedText(aFile, status, &keyTwice, &unreadPositions),
                    TMsgDlgType::mtError);
        return false;
    }
    project->SetFileName(aFile);
    // A project without positions shows the module chooser, as a new one does.
    if (!OpenModuleForm()) {
        FFormSelectApp->show();
        FFormSelectApp->InitApplication();
        actSaveProject->setEnabled(false);
        actSaveProjectAs->setEnabled(false);
    }
    // Values the file held that were corrected are not what the file holds: the project counts as
    // changed, and the user learns once which they are (each design of such a position says so too).
    const QString corrections = model::CorrectionMessage(*project);
    project->SetChanged(!corrections.isEmpty());
    UpdateCaption();
    AddRecentFile(aFile);
    if (!corrections.isEmpty())
        ShowMessage(this, corrections, TMsgDlgType::mtWarning);
    return true;
}

QString TfrmSkarvelMain::AskFile(bool aSave)
{
    QFileDialog dialog(this);
    dialog.setObjectName(aSave ? QStringLiteral("dlgSave") : QStringLiteral("dlgOpen"));
    dialog.setNameFilter(FFileFilter);
    dialog.setDefaultSuffix(QStringLiteral("vyx"));
    dialog.setDirectory(FileDialogFolder());
    dialog.setAcceptMode(aSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(aSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString file = dialog.selectedFiles().first();
    // The next dialog opens where the user went, whether or not the file then opens or saves.
    SetFileDialogFolderOf(file);
    return file;
}

bool TfrmSkarvelMain::SaveProject(bool aSaveAs)
{
    auto* project = CurrentProject();
    QString file = project->FileName();
    const bool asked = aSaveAs || file.isEmpty();
    if (asked) {
        file = AskFile(true);
        if (file.isEmpty()) {
            UpdateCaption();
            return false;
        }
    }
    QString reason;
    if (!project->SaveToFile(file, &reason)) {
        ShowMessage(this, model::GetLanguageText(kNotSavedText, {QDir::toNativeSeparators(file), reason}),
                    TMsgDlgType::mtError);
        UpdateCaption();
        return false;
    }
    project->SetFileName(file);
    project->SetChanged(false);
    if (asked)
        AddRecentFile(file);
    UpdateCaption();
    return true;
}

void TfrmSkarvelMain::AddRecentFile(const QString& aFile)
{
    FRecentFiles.Add(aFile);
    ShowRecentFiles();
}

void TfrmSkarvelMain::ShowRecentFiles()
{
    FRibbon->ApplicationMenu()->SetRecentEntries(FRecentFiles.Entries());
}

void TfrmSkarvelMain::OpenRecentFile(int aIndex)
{
    if (aIndex < 0 || aIndex >= FRecentFiles.Count() || !CanDiscardProject())
        return;
    if (!OpenProjectFile(FRecentFiles.Entries()[aIndex].Text)) {
        // Opened neither way: the entry leads nowhere.
        FRecentFiles.Remove(aIndex);
        ShowRecentFiles();
    }
}

void TfrmSkarvelMain::PrintPreview()
{
    actPrintPreview->setEnabled(false);
    const auto enable = qScopeGuard([this] { actPrintPreview->setEnabled(true); });
    if (FFormApp == nullptr || !MainWindowServices().PrintPreview)
        return;
    if (MainWindowServices().PrintPreview(this, *FFormApp) && MainWindowServices().ReportPrinted)
        MainWindowServices().ReportPrinted();
}

void TfrmSkarvelMain::FitToWorkArea(const QRect& aWorkArea)
{
    QSize minimum = minimumSize();
    minimum.setHeight(std::min(minimum.height(), aWorkArea.height()));
    minimum.setWidth(std::min(minimum.width(), aWorkArea.width()));
    setMinimumSize(minimum);
    if (aWorkArea.height() < height()) {
        resize(width(), aWorkArea.height());
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (aWorkArea.width() < width()) {
        resize(aWorkArea.width(), height());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TfrmSkarvelMain::closeEvent(QCloseEvent* aEvent)
{
    if (CanDiscardProject())
        aEvent->accept();
    else
        aEvent->ignore();
}

void TfrmSkarvelMain::dragEnterEvent(QDragEnterEvent* aEvent)
{
    if (!FirstDroppedFile(aEvent->mimeData()).isEmpty())
        aEvent->acceptProposedAction();
}

void TfrmSkarvelMain::dropEvent(QDropEvent* aEvent)
{
    // Only the first file counts; the others are ignored.
    const QString file = FirstDroppedFile(aEvent->mimeData());
    if (file.isEmpty())
        return;
    aEvent->acceptProposedAction();
    if (CanDiscardProject())
        OpenProjectFile(file);
}

} // namespace app
