// The about box.
#include "app/frame/skarvel_info_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/main_icons.h"
#include "app/frame/modal_form.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/desktop.h"
#include "app/platform/program_version.h"
#include "model/get_resources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace app {

namespace {

// Builds and fills the about dialog. The top row holds the maker's five address lines, a mail link
// and a web link beside a fixed-size logo area. A second row holds the developer's lines, followed
// by a version line and one close button. The constructor only lays out empty widgets; Init then
// draws the logo and LoadResStrings fills every text from the branding data and the language
// texts, so Execute runs Init before showing the dialog modally. The link labels never open their
// target themselves: a click rebuilds a mailto or https address from the maker's contact and hands
// it to OpenLink.
constexpr auto kSkarvelInfoFormModalResultClose = objectstore::TModalResult(8);
constexpr QSize kLogoArea(249, 167);
constexpr QSize kLogoSize(148, 150);

QLabel* NewLabel(QWidget* aParent, const QString& aName)
{
    auto* label = new QLabel(aParent);
    label->setObjectName(aName);
    return label;
}

// A label that shows one link and hands its click to aClick.
QLabel* NewLinkLabel(QWidget* aParent, const char* aName, std::function<void()> aClick)
{
    QLabel* label = NewLabel(aParent, QLatin1String(aName));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, the label emits linkActivated instead, and that click is routed
    // to aClick.
    label->setOpenExternalLinks(false);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // The accent colour is used for both link states, so a visited link looks the same as a fresh
    // one.
    palette.setColor(QPalette::Link, kAccentColor);
    palette.setColor(QPalette::LinkVisited, kAccentColor);
    label->setPalette(palette);
    // The label is the connection's context object, so the moved click function lives exactly as
    // long as the label.
    QObject::connect(label, &QLabel::linkActivated, label, [click = std::move(aClick)] { click(); });
    return label;
}

QString LinkText(const QString& aText)
{
    // The text is HTML-escaped so that characters such as & or < in an address show literally
    // inside the rich-text anchor.
    return QStringLiteral("<a href=\"#\">%1</a>").arg(aText.toHtmlEscaped());
}

} // namespace

TfrmSkarvelInfo::TfrmSkarvelInfo(QWidget* aParent) : TfrmCustom(aParent)
{
    setObjectName(QStringLiteral("frmSkarvelInfo"));
    SetWhiteBackground(*this);

    auto* lgMain1 = new QHBoxLayout;
    lgMain1->setContentsMargins(25, 35, 15, 0);
    auto* lgCompany = new QVBoxLayout;
    lgCompany->setSpacing(2);
    // Five labels, lblCompany1 to lblCompany5; LoadResStrings fills exactly these five entries.
    for (int i = 0; i < 5; ++i) {
        lblCompany[i] = NewLabel(this, QStringLiteral("lblCompany%1").arg(i + 1));
        lgCompany->addWidget(lblCompany[i]);
    }
    lblCompanyMail1 = NewLinkLabel(this, "lblCompanyMail1", [this] { lblCompanyMail1Click(); });
    lblCompanyLink1 = NewLinkLabel(this, "lblCompanyLink1", [this] { lblCompanyLink1Click(); });
    lgCompany->addWidget(lblCompanyMail1);
    lgCompany->addWidget(lblCompanyLink1);
    lgCompany->addStretch(1);
    lgMain1->addLayout(lgCompany, 1);
    imgLogo = NewLabel(this, QStringLiteral("imgLogo"));
    // The fixed 249 x 167 area is larger than the 148 x 150 pixmap that InitLogo draws; centre
    // alignment puts the pixmap in the middle of the area.
    imgLogo->setFixedSize(kLogoArea);
    imgLogo->setAlignment(Qt::AlignCenter);
    lgMain1->addWidget(imgLogo, 0, Qt::AlignTop);
    lgMain()->addLayout(lgMain1);

    auto* lgMain2 = new QHBoxLayout;
    lgMain2->setContentsMargins(25, 30, 15, 0);
    auto* lgDeveloper = new QVBoxLayout;
    lgDeveloper->setSpacing(2);
    for (int i = 0; i < 5; ++i) {
        lblDeveloper[i] = NewLabel(this, QStringLiteral("lblDeveloper%1").arg(i + 1));
        lgDeveloper->addWidget(lblDeveloper[i]);
    }
    lgMain2->addLayout(lgDeveloper, 1);
    lgMain()->addLayout(lgMain2);
    // The stretch pushes the version row and the button row to the bottom of the dialog.
    lgMain()->addStretch(1);

    liVersion = NewLabel(this, QStringLiteral("liVersion"));
    auto* versionRow = new QHBoxLayout;
    versionRow->setContentsMargins(25, 0, 15, 11);
    versionRow->addWidget(liVersion, 1, Qt::AlignBottom);
    lgMain()->addLayout(versionRow);

    // Only one button is requested, so first() is the close button, tied to the dialog's close
    // modal result.
    btnClose = AddDialogButtons(*this, true, {{"btnClose", kSkarvelInfoFormModalResultClose}}).first();
    btnClose->setFixedSize(75, 25);
    resize(684, 485);
}

TfrmSkarvelInfo::~TfrmSkarvelInfo() = default;

void TfrmSkarvelInfo::Init()
{
    TfrmCustom::Init();
    // The separator above the button is three pixels high here.
    if (auto* line = findChild<QWidget*>(QStringLiteral("pnlBottomLine")))
        line->setFixedHeight(3);
    // The logo comes first; LoadResStrings only sets texts and never touches the logo label.
    InitLogo();
    LoadResStrings();
}

void TfrmSkarvelInfo::InitLogo()
{
    // The brand's logo is the program's own picture, drawn at the logo's size.
    QPixmap logo(kLogoSize);
    // A transparent fill keeps the space around the icon see-through against the white background.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    // The icon is drawn as a centred square: side = min(148, 150) = 148, so it starts at x = (148
    // - 148) / 2 = 0 and y = (150 - 148) / 2 = 1.
    const int side = std::min(kLogoSize.width(), kLogoSize.height());
    ProgramIcon().paint(
        &painter,
        QRect(QPoint((kLogoSize.width() - side) / 2, (kLogoSize.height() - side) / 2), QSize(side, side)));
    painter.end();
    imgLogo->setPixmap(logo);
}

QString TfrmSkarvelInfo::VersionLine()
{
    // Three parts, joined by " - " and a space: the program name, a language text looked up by its
    // id, and the version string.
    return QStringLiteral("%1 - %2 %3")
        .arg(TdmBranding::GetProgramName(), model::GetLanguageText(20000272), ProgramVersion());
}

void TfrmSkarvelInfo::LoadResStrings()
{
    TfrmCustom::LoadResStrings();
    setWindowTitle(model::GetLanguageText(20000173));
    const TMakerContact maker = TdmBranding::GetMakerContact();
    // Phone and fax get the fixed prefixes "Tel.: " and "Fax: " in every language; an empty number
    // still shows its prefix.
    const QString company[5] = {maker.CompanyName, maker.Street, maker.PostcodeAndTown,
                                QStringLiteral("Tel.: ") + maker.Phone, QStringLiteral("Fax: ") + maker.Fax};
    for (int i = 0; i < 5; ++i)
        lblCompany[i]->setText(company[i]);
    lblCompanyMail1->setText(LinkText(maker.EMail));
    lblCompanyLink1->setText(LinkText(maker.Web));
    const TDeveloperContact developer = TdmBranding::GetDeveloperContact();
    // Only three developer lines carry data; the last two labels are set to empty text.
    const QString developerLines[5] = {developer.Name, developer.Street, developer.PostcodeAndTown, QString(),
                                       QString()};
    for (int i = 0; i < 5; ++i)
        lblDeveloper[i]->setText(developerLines[i]);
    liVersion->setText(VersionLine());
    btnClose->setText(model::GetLanguageText(20000132));
}

void TfrmSkarvelInfo::lblCompanyMail1Click()
{
    // A link the desktop cannot open is ignored.
    OpenLink(QUrl(QStringLiteral("mailto:") + TdmBranding::GetMakerContact().EMail));
}

void TfrmSkarvelInfo::lblCompanyLink1Click()
{
    // The scheme is added here, and the contact's Web value is appended to it as it stands.
    OpenLink(QUrl(QStringLiteral("https://") + TdmBranding::GetMakerContact().Web));
}

void TfrmSkarvelInfo::Execute(QWidget* aParent)
{
    // Init must run before the dialog is shown, because the constructor leaves every text and the
    // logo empty.
    const auto form = TfrmCustom::Create<TfrmSkarvelInfo>();
    form->Init();
    ShowModalForm(*form, aParent);
}

} // namespace app
