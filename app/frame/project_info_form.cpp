// The project information dialog.
#include "app/frame/project_info_form.h"

#include "app/frame/modal_form.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The modal result of the dialog's only button.
constexpr auto kModalResultClose = objectstore::TModalResult(8);

// The project text of a field's tag; null for another tag.
QString* ProjectText(int aTag)
{
    // The project is looked up on every call. Without a project no field is filled or stored,
    // though the handlers still call SetChanged.
    model::TSkarvelProject* project = TSkarvelEditors::Project();
    if (project == nullptr)
        return nullptr;
    model::TSkarvelProjectInfo& info = project->ProjectInfo();
    // The tags are the ones InitEditors gives, 50 to 56 in field order. The returned pointer
    // points into the project's info, so writing through it changes the project at once.
    switch (aTag) {
    case 50:
        return &info.FBauvorhaben;
    case 51:
        return &info.FPlaner;
    case 52:
        return &info.FAnschrift;
    case 53:
        return &info.FTelefon;
    case 54:
        return &info.FFax;
    case 55:
        return &info.FEMail;
    case 56:
        return &info.FBemerkungen;
    default:
        return nullptr;
    }
}

} // namespace

void TSkarvelProjectInfoEditors::InitCxTextEdit(QLineEdit* aTextEdit, int aTag)
{
    TSkarvelEditors::InitCxTextEdit(aTextEdit, aTag);
    // The tag is read back from the control with ControlTag, not taken from aTag.
    if (const QString* text = ProjectText(ControlTag(aTextEdit)))
        aTextEdit->setText(*text);
}

void TSkarvelProjectInfoEditors::InitCxMemo(QPlainTextEdit* aMemo, int aTag)
{
    TSkarvelEditors::InitCxMemo(aMemo, aTag);
    if (const QString* text = ProjectText(ControlTag(aMemo)))
        aMemo->setPlainText(*text);
}

void TSkarvelProjectInfoEditors::TextEditChange(QWidget* aSender)
{
    TSkarvelEditors::TextEditChange(aSender);
    // Only a QLineEdit with a known tag writes its text. Any other sender stores nothing, but the
    // project is still marked changed.
    if (auto* edit = qobject_cast<QLineEdit*>(aSender)) {
        if (QString* text = ProjectText(ControlTag(edit)))
            *text = edit->text();
    }
    SetChanged();
}

void TSkarvelProjectInfoEditors::MemoExit(QWidget* aSender)
{
    TSkarvelEditors::MemoExit(aSender);
    // A memo stores its plain text, line breaks included. As with the line edits, SetChanged runs
    // even when nothing was stored.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(aSender)) {
        if (QString* text = ProjectText(ControlTag(memo)))
            *text = memo->toPlainText();
    }
    SetChanged();
}

TfrmSkarvelProjectInfo::TfrmSkarvelProjectInfo(QWidget* aParent)
    : TfrmCustom(aParent), FEditors(std::make_unique<TSkarvelProjectInfoEditors>())
{
    setObjectName(QStringLiteral("frmSkarvelProjectInfo"));
    SetWhiteBackground(*this);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(12, 12, 12, 12);
    fields->setHorizontalSpacing(10);
    // Captions sit in column 0 and editors in column 1. Only column 1 stretches, so wider dialogs
    // widen the editors.
    fields->setColumnStretch(1, 1);
    edBauvorhaben = new QLineEdit(this);
    edPlaner = new QLineEdit(this);
    moAnschrift = new QPlainTextEdit(this);
    edTelefon = new QLineEdit(this);
    edFax = new QLineEdit(this);
    edEMail = new QLineEdit(this);
    moBemerkungen = new QPlainTextEdit(this);
    // Row order ties together the editors, their object names, the captions and the text ids in
    // LoadResStrings. Reordering one array means reordering all of them.
    QWidget* const editors[] = {edBauvorhaben, edPlaner, moAnschrift,  edTelefon,
                                edFax,         edEMail,  moBemerkungen};
    const char* const names[] = {"edBauvorhaben", "edPlaner", "moAnschrift",  "edTelefon",
                                 "edFax",         "edEMail",  "moBemerkungen"};
    for (int row = 0; row < 7; ++row) {
        editors[row]->setObjectName(QLatin1String(names[row]));
        FCaptions[row] = new QLabel(this);
        // The buddy lets a caption's mnemonic move focus to its editor.
        FCaptions[row]->setBuddy(editors[row]);
        const bool memo = qobject_cast<QPlainTextEdit*>(editors[row]) != nullptr;
        // Memo captions align to the top because the memo is several lines tall. Line-edit
        // captions are centred vertically.
        fields->addWidget(FCaptions[row], row, 0, memo ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignVCenter);
        fields->addWidget(editors[row], row, 1);
    }
    for (QPlainTextEdit* memo : {moAnschrift, moBemerkungen}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab leaves the memo instead of typing a tab, so Tab still walks through the fields.
        memo->setTabChangesFocus(true);
        // Four text lines plus 10 pixels. With a line spacing of 16 that is 74 pixels.
        memo->setFixedHeight(fontMetrics().lineSpacing() * 4 + 10);
    }
    lgMain()->addLayout(fields, 1);

    // The single button closes with kModalResultClose. AddDialogButtons returns a list, and its
    // first element is that button.
    btnClose = AddDialogButtons(*this, true, {{"btnClose", kModalResultClose}}).first();
    // The width is fixed at 480. The height is whatever the layout asks for.
    resize(480, sizeHint().height());
}

TfrmSkarvelProjectInfo::~TfrmSkarvelProjectInfo() = default;

void TfrmSkarvelProjectInfo::PrepareForm()
{
    TfrmCustom::PrepareForm();
    // Enter moves within this dialog.
    FEditors->OnGetWindowHandle = [this] { return static_cast<QWidget*>(this); };
    // The captions are set before InitEditors, so they have their texts before the fields are
    // filled.
    LoadResStrings();
    InitEditors();
}

void TfrmSkarvelProjectInfo::LoadResStrings()
{
    // One text id per caption, in row order.
    const int ids[] = {20000125, 20000126, 20000127, 20000128, 20000129, 20000130, 20000131};
    for (int row = 0; row < 7; ++row)
        FCaptions[row]->setText(model::GetLanguageText(ids[row]));
    btnClose->setText(model::GetLanguageText(20000132));
    setWindowTitle(model::GetLanguageText(20000163));
}

void TfrmSkarvelProjectInfo::InitEditors()
{
    TfrmCustom::InitEditors();
    // The tags must match ProjectText's switch. A different tag leaves that field unfilled and
    // unsaved.
    FEditors->InitCxTextEdit(edBauvorhaben, 50);
    FEditors->InitCxTextEdit(edPlaner, 51);
    FEditors->InitCxMemo(moAnschrift, 52);
    FEditors->InitCxTextEdit(edTelefon, 53);
    FEditors->InitCxTextEdit(edFax, 54);
    FEditors->InitCxTextEdit(edEMail, 55);
    FEditors->InitCxMemo(moBemerkungen, 56);
}

void TfrmSkarvelProjectInfo::Execute(QWidget* aParent)
{
    // The form is freed when it goes out of scope. The modal result is ignored because each field
    // was already written when the user left it.
    const auto form = TfrmCustom::Create<TfrmSkarvelProjectInfo>();
    form->Init();
    ShowModalForm(*form, aParent);
}

} // namespace app
