// The about box: program name and version, logo, the maker's contact block with mail and web links,
// and the developer's address.
#pragma once

#include "app/frame/custom_form.h"

class QLabel;
class QPushButton;

namespace app {

class TfrmSkarvelInfo : public TfrmCustom
{
public:
    explicit TfrmSkarvelInfo(QWidget* aParent = nullptr);
    ~TfrmSkarvelInfo() override;

    void Init() override;
    void LoadResStrings() override;
    // The brand's logo; the area stays empty without one.
    void InitLogo();

    // Creates the dialog, shows it modally over aParent and frees it.
    static void Execute(QWidget* aParent);

    // "program name - Version 1.0.2": the version the build stamps.
    static QString VersionLine();

    QLabel* lblCompany[5];
    QLabel* lblCompanyMail1;
    QLabel* lblCompanyLink1;
    QLabel* imgLogo;
    QLabel* lblDeveloper[5];
    QLabel* liVersion;
    QPushButton* btnClose;

private:
    void lblCompanyMail1Click();
    void lblCompanyLink1Click();
};

} // namespace app
