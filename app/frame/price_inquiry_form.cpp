// The price inquiry dialog.
#include "app/frame/price_inquiry_form.h"

#include "app/frame/modal_form.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr int kTagAttachement = 25;

} // namespace

void TSkarvelPriceInquiryEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (ControlTag(aCheckBox) == kTagAttachement) {
        if (model::TSkarvelProject* project = Project())
            SilentCheck_Box(aCheckBox, project->ProgramOptions().Attachement());
    }
}

void TSkarvelPriceInquiryEditors::CheckBoxClick(QWidget* aSender)
{
    TSkarvelEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    model::TSkarvelProject* project = Project();
    if (box == nullptr || project == nullptr || ControlTag(box) != kTagAttachement)
        return;
    if (box->isChecked() != project->ProgramOptions().Attachement())
        project->ProgramOptions().SetAttachement(box->isChecked());
}

TfrmSkarvelPriceInquiry::TfrmSkarvelPriceInquiry(QWidget* aParent)
    : TfrmCustom(aParent), FEditors(std::make_unique<TSkarvelPriceInquiryEditors>())
{
    setObjectName(QStringLiteral("frmSkarvelPriceInquiry"));
    SetWhiteBackground(*this);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 12, 12, 12);
    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setWordWrap(true);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    lblHeader->setFont(bold);
    QPalette red = lblHeader->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblHeader->setPalette(red);
    content->addWidget(lblHeader);
    mmoPriceInquiry = new QPlainTextEdit(this);
    mmoPriceInquiry->setObjectName(QStringLiteral("mmoPriceInquiry"));
    mmoPriceInquiry->setMinimumSize(520, 300);
    content->addWidget(mmoPriceInquiry, 1);
    chkAttachement = new QCheckBox(this);
    chkAttachement->setObjectName(QStringLiteral("chkAttachement"));
    content->addWidget(chkAttachement);
    lgMain()->addLayout(content, 1);

    const QList<QPushButton*> buttons =
        AddDialogButtons(*this, true, {{"btnOk", objectstore::mrOk}, {"btnCancel", objectstore::mrCancel}});
    btnOk = buttons[0];
    btnCancel = buttons[1];
}

TfrmSkarvelPriceInquiry::~TfrmSkarvelPriceInquiry() = default;

void TfrmSkarvelPriceInquiry::Init()
{
    TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmSkarvelPriceInquiry::LoadResStrings()
{
    lblHeader->setText(model::GetLanguageText(20000896) + QLatin1Char('\n') +
                       model::GetLanguageText(20001193));
    chkAttachement->setText(model::GetLanguageText(20001192));
    btnOk->setText(model::GetLanguageText(20000123));
    btnCancel->setText(model::GetLanguageText(20000124));
    setWindowTitle(model::GetLanguageText(20000894));
}

void TfrmSkarvelPriceInquiry::InitEditors()
{
    TfrmCustom::InitEditors();
    FEditors->InitCxCheckBox(chkAttachement, kTagAttachement);
}

void TfrmSkarvelPriceInquiry::UpdateVisibilities()
{
    TfrmCustom::UpdateVisibilities();
    chkAttachement->setVisible(true);
}

} // namespace app
