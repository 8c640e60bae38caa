// The project information dialog: the seven header texts of the project that the report prints.
// There is no OK or Cancel: each field is written into the project when the user leaves it.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace app {

// Tags 50 to 56: the planned construction, engineer, address, phone, fax, e-mail and comments.
class TSkarvelProjectInfoEditors : public TSkarvelEditors
{
public:
    void InitCxTextEdit(QLineEdit* aTextEdit, int aTag) override;
    void InitCxMemo(QPlainTextEdit* aMemo, int aTag) override;

protected:
    // Leaving a field stores its whole text (untrimmed) and marks the project changed, also when
    // nothing was typed.
    void TextEditChange(QWidget* aSender) override;
    void MemoExit(QWidget* aSender) override;
};

class TfrmSkarvelProjectInfo : public TfrmCustom
{
public:
    explicit TfrmSkarvelProjectInfo(QWidget* aParent = nullptr);
    ~TfrmSkarvelProjectInfo() override;

    void PrepareForm() override;
    void LoadResStrings() override;
    void InitEditors() override;

    // Creates the dialog, shows it modally over aParent and frees it.
    static void Execute(QWidget* aParent);

    QLineEdit* edBauvorhaben;
    QLineEdit* edPlaner;
    QPlainTextEdit* moAnschrift;
    QLineEdit* edTelefon;
    QLineEdit* edFax;
    QLineEdit* edEMail;
    QPlainTextEdit* moBemerkungen;
    QPushButton* btnClose;

private:
    QLabel* FCaptions[7];
    std::unique_ptr<TSkarvelProjectInfoEditors> FEditors;
};

} // namespace app
