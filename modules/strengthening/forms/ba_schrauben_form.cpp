// The screws page of the beam strengthening module.
#include "modules/strengthening/forms/ba_schrauben_form.h"

#include "app/frame/dm_branding.h"
#include "app/widgets/fitted_picture.h"
#include "app/widgets/image_combo_box.h"
#include "cad/document/universal_cad_list.h"
#include "model/catalogue/screw_list.h"
#include "model/common_utils.h"
#include "model/dm_skarvel.h"
#include "model/dx_gp_image.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "modules/strengthening/forms/ba_page_parts.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstring>

namespace modules::strengthening {

using namespace model::ba;

namespace {

// The screw-in angle of the module, degrees.
constexpr int cEinschraubwinkel = 45;

// Null without a beam strengthening position; every handler below checks this before writing.
model::TBASchrauben* Schrauben()
{
    model::TBAPosition* position = CurrentBAPosition();
    return position != nullptr ? &position->Schrauben() : nullptr;
}

// Only the two user check boxes map to a flag. Any other tag gives null, so the check box handlers
// leave it alone.
bool* SchraubenUserFlag(int aTag)
{
    model::TBASchrauben* s = Schrauben();
    if (s == nullptr)
        return nullptr;
    switch (aTag) {
    case tagIsUserTyp:
        return &s->FIsUserTyp;
    case tagIsUserLaenge:
        return &s->FIsUserLaenge;
    default:
        return nullptr;
    }
}

QString Millimetre(double aValue)
{
    // The value is rounded to whole millimetres with a trailing space, for example 120.4 gives
    // "120 mm ".
    return QStringLiteral("%1 %2").arg(QString::number(aValue, 'f', 0), QStringLiteral("mm "));
}

// The screw's picture fitted as the catalogue's image lists fit it (model::FitImageToSize, centred
// upright) on a transparent ground.
QImage FitScrewListPicture(const QImage& aPicture, const QSize& aSize)
{
    // Converting to 32-bit premultiplied ARGB lets each scan line be copied as whole 32-bit pixels
    // into the TdxGPImage buffer, whose rows are width pixels apart.
    const QImage source = aPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    model::TdxGPImage picture(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(picture.Bits() + qsizetype(y) * source.width(), source.constScanLine(y),
                    size_t(source.width()) * sizeof(std::uint32_t));
    picture.SetVerticalAlignment(model::vaCenter);
    model::FitImageToSize(picture, aSize.width(), aSize.height(), model::clNone);
    QImage fitted(aSize, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    // Pixels are copied back only when the fitted picture has exactly the target size; otherwise a
    // transparent image of that size is returned.
    if (picture.Width() == aSize.width() && picture.Height() == aSize.height())
        for (int y = 0; y < fitted.height(); ++y)
            std::memcpy(fitted.scanLine(y), picture.Bits() + qsizetype(y) * picture.Width(),
                        size_t(picture.Width()) * sizeof(std::uint32_t));
    return fitted;
}

} // namespace

QPixmap ScrewListPicture(const QString& aImagePng, const QSize& aSize)
{
    // The PNG name is looked up in the images folder and fitted by FitScrewListPicture.
    return app::FittedFolderPictureOrBlank(model::GetImagesFolder(), aImagePng, aSize, FitScrewListPicture);
}

// ---- editors

void TBASchraubenEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    // After the base setup, the box is set silently from the position's flag, so no click handler
    // writes back. Tags without a flag keep the base state.
    if (const bool* flag = SchraubenUserFlag(app::ControlTag(aCheckBox)))
        SilentCheck_Box(aCheckBox, *flag);
}

void TBASchraubenEditors::InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag)
{
    InitCxImageComboBox(aComboBox, aTag);
    // The blocker keeps clearing and refilling from firing the change handler, which would
    // otherwise write a type into the position.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->setIconSize(cPictureSize);
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewList() != nullptr)
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            if (screw->SuitableBA())
                aComboBox->AddImageItem(ScrewListPicture(screw->ImagePng(), cPictureSize),
                                        app::TdmBranding::GetScrewNameImageComboBox(*screw).replace(
                                            QLatin1String("\r\n"), QLatin1String("\n")),
                                        screw->GUID());
    const model::TBASchrauben* s = Schrauben();
    // The stored type is found by its GUID; without a position nothing is selected.
    SilentSetItemIndex_ImageCombo(aComboBox, s != nullptr ? GetItemIndex(aComboBox, s->FTyp) : -1);
}

void TBASchraubenEditors::InitSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    model::TBASchrauben* s = Schrauben();
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    if (s == nullptr || model::dmSkarvel == nullptr || model::dmSkarvel->ScrewArticleList() == nullptr)
        return;
    for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
        if (!s->FTyp.isEmpty() && model::SameTextIgnoringAsciiCase(article->GUIDScrew(), s->FTyp))
            aComboBox->addItem(QStringLiteral("%1 mm").arg(QString::number(article->Length(), 'f', 0)),
                               article->GUID());
    int index = aComboBox->findData(s->FLaenge);
    if (index < 0 && aComboBox->count() > 0) {
        // An article of another screw: the screw's first length, without a change of the project.
        index = 0;
        // This writes the position directly, without SetChanged. With an empty list the index
        // stays -1 and FLaenge is left as it was.
        s->FLaenge = aComboBox->itemData(0).toString();
    }
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TBASchraubenEditors::ImageComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ImageComboBoxChange(aSender);
    auto* combo = dynamic_cast<app::TImageComboBox*>(aSender);
    model::TBASchrauben* s = Schrauben();
    // The base handler runs first. Only the type combo with a selected item goes on to write the
    // position.
    if (combo == nullptr || s == nullptr || app::ControlTag(aSender) != tagTyp || combo->currentIndex() < 0)
        return;
    s->FTyp = combo->Value(combo->currentIndex()).toString();
    SetChanged();
    // Choosing a result again is queued so that the results follow the new screw.
    QueueUserChange(model::ccChooseResult);
}

void TBASchraubenEditors::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TBASchrauben* s = Schrauben();
    if (combo == nullptr || s == nullptr || app::ControlTag(aSender) != tagLaenge ||
        combo->currentIndex() < 0)
        return;
    const QString article = combo->currentData().toString();
    // Picking the article already stored marks nothing as changed.
    if (article == s->FLaenge)
        return;
    s->FLaenge = article;
    SetChanged();
    QueueUserChange(model::ccChooseResult);
}

void TBASchraubenEditors::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* check = qobject_cast<QCheckBox*>(aSender);
    bool* flag = SchraubenUserFlag(app::ControlTag(aSender));
    // A click that leaves the flag as stored changes nothing.
    if (check == nullptr || flag == nullptr || check->isChecked() == *flag)
        return;
    *flag = check->isChecked();
    SetChanged();
    QueueUserChange(model::ccChooseResult);
}

// ---- page

TfrmBASchrauben::TfrmBASchrauben() : FEditors(std::make_unique<TBASchraubenEditors>())
{
    setObjectName(QStringLiteral("frmBASchrauben"));
}

TfrmBASchrauben::~TfrmBASchrauben() = default;

void TfrmBASchrauben::PrepareForm()
{
    // The page holds the header and three headed sections: screw selection, screw-in angle, and
    // the spacing list, which takes the spare height.
    FpnlHeader = strengthening::AddPageHeader(*this);
    QVBoxLayout* rows = frame::AddPageBody(*this, 1);
    QWidget* body = rows->parentWidget();

    FlblAuswahlHeader = AddPageHeading(body, rows);
    FchkSchraubenTyp = new QCheckBox(body);
    FchkSchraubenTyp->setObjectName(QStringLiteral("chkSchraubenTyp"));
    rows->addWidget(FchkSchraubenTyp);
    FicbSchraubenTyp = new app::TImageComboBox(body);
    FicbSchraubenTyp->setObjectName(QStringLiteral("icbSchraubenTyp"));
    FicbSchraubenTyp->setIconSize(TBASchraubenEditors::cPictureSize);
    rows->addWidget(FicbSchraubenTyp);
    FchkSchraubenLaenge = new QCheckBox(body);
    FchkSchraubenLaenge->setObjectName(QStringLiteral("chkSchraubenLaenge"));
    rows->addWidget(FchkSchraubenLaenge);
    FcmbSchraubenLaenge = new QComboBox(body);
    FcmbSchraubenLaenge->setObjectName(QStringLiteral("cmbSchraubenLaenge"));
    rows->addWidget(FcmbSchraubenLaenge);
    rows->addSpacing(8);

    FlblVerschraubungHeader = AddPageHeading(body, rows);
    auto* angle = new QHBoxLayout;
    FliEinschraubwinkelLeft = new QLabel(body);
    FliEinschraubwinkelRight = new QLabel(body);
    FliEinschraubwinkelRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    angle->addWidget(FliEinschraubwinkelLeft, 1);
    angle->addWidget(FliEinschraubwinkelRight);
    rows->addLayout(angle);
    rows->addSpacing(8);

    FlblAbstaendeHeader = AddPageHeading(body, rows);
    // The spacing list only displays values: it allows no selection and takes no focus.
    FgtvAbstaende = new QListWidget(body);
    FgtvAbstaende->setObjectName(QStringLiteral("gtvAbstaende"));
    FgtvAbstaende->setSelectionMode(QAbstractItemView::NoSelection);
    FgtvAbstaende->setFocusPolicy(Qt::NoFocus);
    FgtvAbstaende->setFrameShape(QFrame::NoFrame);
    FgtvAbstaende->setWordWrap(true);
    rows->addWidget(FgtvAbstaende, 1);
}

void TfrmBASchrauben::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();
    // The editors are set before UpdateVisibilities, which reads the same flags.
    InitEditors();
    UpdateVisibilities();
    // The spacings wait for the first chosen result (code 11).
}

void TfrmBASchrauben::LoadResStrings()
{
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000052)));
    FlblAuswahlHeader->setText(model::GetLanguageText(20000057));
    FchkSchraubenTyp->setText(model::GetLanguageText(20000058));
    FchkSchraubenLaenge->setText(model::GetLanguageText(20000059));
    FlblVerschraubungHeader->setText(model::GetLanguageText(20000060));
    FliEinschraubwinkelLeft->setText(model::GetLanguageText(20000055));
    FliEinschraubwinkelRight->setText(
        QStringLiteral("%1 %2").arg(cEinschraubwinkel).arg(QString::fromUtf8("° ")));
    FlblAbstaendeHeader->setText(model::GetLanguageText(20000062));
}

void TfrmBASchrauben::InitEditors()
{
    FEditors->InitCxCheckBox(FchkSchraubenTyp, tagIsUserTyp);
    FEditors->InitSchraubenTyp(FicbSchraubenTyp, tagTyp);
    FEditors->InitCxCheckBox(FchkSchraubenLaenge, tagIsUserLaenge);
    FEditors->InitSchraubenLaenge(FcmbSchraubenLaenge, tagLaenge);
}

void TfrmBASchrauben::NotifyChange(int aLastChangedItem)
{
    switch (aLastChangedItem) {
    // A shown result refills every editor, because lengths and flags may have changed, and lists
    // the new spacings.
    case model::ccShowResult:
        InitEditors();
        InitAbstaende();
        break;
    case tagIsUserTyp:
    case tagTyp:
        // A fixed length belongs to the screw it was fixed for.
        if (model::TBASchrauben* s = Schrauben())
            s->FIsUserLaenge = false;
        // Only the length check box is set again here; it now shows the cleared flag.
        FEditors->InitCxCheckBox(FchkSchraubenLaenge, tagIsUserLaenge);
        break;
    default:
        break;
    }
    // The enabled states are refreshed after every notification, whatever its code.
    UpdateVisibilities();
}

void TfrmBASchrauben::UpdateVisibilities()
{
    const model::TBASchrauben* s = Schrauben();
    // Updates stay off while the three widgets change, so the page repaints once.
    setUpdatesEnabled(false);
    const bool userTyp = s != nullptr && s->FIsUserTyp;
    // The type combo and the length check box follow the user-type flag, and the length list
    // follows the user-length flag.
    FicbSchraubenTyp->setEnabled(userTyp);
    FchkSchraubenLaenge->setEnabled(userTyp);
    FcmbSchraubenLaenge->setEnabled(s != nullptr && s->FIsUserLaenge);
    setUpdatesEnabled(true);
}

void TfrmBASchrauben::InitAbstaende()
{
    FgtvAbstaende->clear();
    const model::TBAPosition* position = CurrentBAPosition();
    const TBAResult* r = position != nullptr ? position->CurrentResult() : nullptr;
    // Without a current result the old result's spacings would mislead: the grid stays empty.
    if (r == nullptr)
        return;
    QFont title = FgtvAbstaende->font();
    title.setBold(true);
    // Each pair adds two list rows: a bold title on a pale ground, and its value in millimetres.
    const auto pair = [&](const QString& aTitle, double aValue) {
        auto* head = new QListWidgetItem(aTitle, FgtvAbstaende);
        head->setFont(title);
        head->setBackground(QColor(235, 242, 250));
        new QListWidgetItem(Millimetre(aValue), FgtvAbstaende);
    };
    pair(model::GetLanguageText(20000179), r->Abstand_a_E90_VT);
    // The spacing between screw rows is listed only when there is more than one row. The second
    // area's spacing along the beam is listed only when that area has screws.
    if (r->AnzahlSchraubenreihen > 1)
        pair(model::GetLanguageText(20000177), r->Abstand_a_S90_VT);
    pair(model::GetLanguageText(20000257), r->Montagemass_a_MD);
    const QString along = model::GetLanguageText(20000178);
    pair(QStringLiteral("%1 (%2)").arg(along, model::GetLanguageText(20000342)), r->Abstand_a_S0[0]);
    if (r->AnzahlSchraubenBereich[1] > 0)
        pair(QStringLiteral("%1 (%2)").arg(along, model::GetLanguageText(20000343)), r->Abstand_a_S0[1]);
}

void TfrmBASchrauben::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr)
        return;
    // The CAD object's sort order serves as its id. Only ids from idMontagemass through
    // idAbstandReihen clear the drawing's highlight; others are ignored.
    const int id = aConstruction->SortOrder();
    if (id >= TBAGraphic::idMontagemass && id <= TBAGraphic::idAbstandReihen)
        FGraphic->ClearHighlight(true);
}

} // namespace modules::strengthening
