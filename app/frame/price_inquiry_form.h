// The price inquiry dialog: the text of an e-mail that asks the fastener maker for a price, which
// the user may edit, and the option to attach the project file. The module ribbon that shows it
// composes and sends the mail.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

// Tag 25: the check box that attaches the project file, bound to the program option.
class TSkarvelPriceInquiryEditors : public TSkarvelEditors
{
public:
    // The check box of tag 25 starts from the option, set silently.
    void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag) override;

protected:
    // A click stores the option at once (so Cancel keeps it); the project is not marked changed.
    void CheckBoxClick(QWidget* aSender) override;
};

class TfrmSkarvelPriceInquiry : public TfrmCustom
{
public:
    explicit TfrmSkarvelPriceInquiry(QWidget* aParent = nullptr);
    ~TfrmSkarvelPriceInquiry() override;

    void Init() override;
    void LoadResStrings() override;
    void InitEditors() override;
    void UpdateVisibilities() override;

    QLabel* lblHeader;
    QPlainTextEdit* mmoPriceInquiry;
    QCheckBox* chkAttachement;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    std::unique_ptr<TSkarvelPriceInquiryEditors> FEditors;
};

} // namespace app
