// The result panel: its columns, texts, pictures and screen tips.
#include "modules/frame/module_result_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/vyx_skin.h"
#include "app/widgets/elided_label.h"
#include "model/get_resources.h"
#include "modules/frame/result_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace modules::frame {

namespace {

// Both language texts are HTML-escaped before they go into the rich-text pattern, so a "<" or "&"
// in a translation shows as typed instead of being read as markup.
QString ScreenTip(std::int32_t aHeadingId, std::int32_t aDescriptionId)
{
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(model::GetLanguageText(aHeadingId).toHtmlEscaped(),
             model::GetLanguageText(aDescriptionId).toHtmlEscaped());
}

// The labels must exist, since none is checked for null. Each label is centred in a new column
// with no margins and 2 pixels between items, and the column is appended to the row in call order.
QVBoxLayout* AddColumn(QHBoxLayout* aRow, std::initializer_list<QLabel*> aItems)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (QLabel* item : aItems) {
        item->setAlignment(Qt::AlignCenter);
        column->addWidget(item, 0, Qt::AlignHCenter);
    }
    aRow->addLayout(column);
    return column;
}

} // namespace

// Columns are added left to right, and the stretch pushes the result column to the right edge.
// Without the members column its three pointers stay null, so the later methods test them before
// use.
TfrmModuleResult::TfrmModuleResult(const TResultPanelValues& aValues) : FValues(aValues)
{
    setObjectName(QStringLiteral("frmResult"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(12);
    if (FValues.MembersColumn) {
        lblHolzHeader = AddLabel("lblHolzHeader");
        lblHolzAuslastung = AddLabel("lblHolzAuslastung");
        imgHolz = AddLabel("imgHolz");
        AddColumn(row, {lblHolzHeader, lblHolzAuslastung, imgHolz});
    }
    lblSchraubenHeader = AddLabel("lblSchraubenHeader");
    lblSchraubenAuslastung = AddLabel("lblSchraubenAuslastung");
    imgSchrauben = AddLabel("imgSchrauben");
    AddColumn(row, {lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben});
    row->addStretch(1);
    lblResultHeader = AddLabel("lblResultHeader");
    // The elided label is created here rather than through AddLabel, because it is not a plain
    // QLabel, so its object name is set here as well.
    lblResultTyp = new app::TElidedLabel(this);
    lblResultTyp->setObjectName(QStringLiteral("lblResultTyp"));
    lblResultAnzahl = AddLabel("lblResultAnzahl");
    AddColumn(row, {lblResultHeader, lblResultTyp, lblResultAnzahl});
    lgMain()->addLayout(row);

    // Until the first UpdateResult, the utilisation texts show "-" rather than staying empty.
    for (QLabel* label : {lblHolzAuslastung, lblSchraubenAuslastung})
        if (label != nullptr)
            label->setText(QStringLiteral("-"));
    // The image labels are fixed to the size of result image 0, so they keep one size before they
    // have a pixmap and whichever image they show later.
    for (QLabel* image : {imgHolz, imgSchrauben})
        if (image != nullptr)
            image->setFixedSize(app::ResultImage(0).size());
}

TfrmModuleResult::~TfrmModuleResult() = default;

// The form is the parent, so the label is deleted with it; the name is read as Latin-1.
QLabel* TfrmModuleResult::AddLabel(const char* aName)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(aName));
    return label;
}

// The steps run in this order: the base init, the header style, the optional result font styles,
// the background and the screen-tip filters. The texts come last, so the screen tips exist before
// the first ToolTip event reaches eventFilter.
void TfrmModuleResult::Init()
{
    TfrmCustom::Init();
    // Only the members header can be null here; the other two are always created.
    for (QLabel* header : {lblHolzHeader, lblSchraubenHeader, lblResultHeader}) {
        if (header == nullptr)
            continue;
        QPalette palette = header->palette();
        palette.setColor(QPalette::WindowText, app::kAccentColor);
        header->setPalette(palette);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
    }
    // Each flag of the branding's style bits sets or clears its font attribute. For example, bold
    // plus underline gives bold and underlined text with italic and strike-out cleared, whatever
    // the label's font had.
    if (FValues.BoldResults) {
        const std::uint8_t styles = app::TdmBranding::GetResultFontStyles();
        for (QLabel* label :
             std::initializer_list<QLabel*>{lblSchraubenAuslastung, lblResultTyp, lblResultAnzahl}) {
            QFont font = label->font();
            font.setBold(styles & app::fsBold);
            font.setItalic(styles & app::fsItalic);
            font.setUnderline(styles & app::fsUnderline);
            font.setStrikeOut(styles & app::fsStrikeOut);
            label->setFont(font);
        }
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, app::kLightBlueColor);
    setPalette(palette);
    // Without auto-fill, the Window colour set above is not painted behind the form.
    setAutoFillBackground(true);
    // Every control of a column shows the column's screen tip.
    for (QLabel* control : {lblHolzHeader, lblHolzAuslastung, imgHolz, lblSchraubenHeader,
                            lblSchraubenAuslastung, imgSchrauben})
        if (control != nullptr)
            control->installEventFilter(this);
    // Loading the texts here also builds FScreenTipHolz and FScreenTipSchrauben, which eventFilter
    // shows.
    LoadResStrings();
}

// The members header is set only when that column exists. The screws header's text id comes from
// the panel values, and both screen tips are rebuilt with the texts.
void TfrmModuleResult::LoadResStrings()
{
    TfrmCustom::LoadResStrings();
    if (lblHolzHeader != nullptr)
        lblHolzHeader->setText(model::GetLanguageText(20000014));
    lblSchraubenHeader->setText(model::GetLanguageText(FValues.SchraubenHeaderTextId));
    lblResultHeader->setText(model::GetLanguageText(20000122));
    FScreenTipHolz = ScreenTip(20000746, 20000747);
    FScreenTipSchrauben = ScreenTip(20000748, 20000749);
}

// A null text label means the members column is absent, and its image is then null too, so the one
// check guards both. Image 0 shows only when the value is shown and OK. For example, aShown true
// with a NaN value gives "-" and image 1.
void TfrmModuleResult::ShowUtilisation(QLabel* aText, QLabel* aImage, bool aShown, double aValue, bool aOK)
{
    if (aText == nullptr)
        return;
    // A utilisation that is not a number never holds.
    const bool shown = aShown && std::isfinite(aValue);
    aText->setText(shown ? app::FormatUtilisation(aValue) : QStringLiteral("-"));
    aImage->setPixmap(app::ResultImage(shown && aOK ? 0 : 1));
}

void TfrmModuleResult::UpdateResult(const TResultView* aResult)
{
    // A missing or implausible result shows "-" and image 1 in both utilisation columns. The
    // members value also needs the result to carry one at all.
    const bool plausible = aResult != nullptr && aResult->IsPlausible;
    const bool holz = plausible && aResult->MaxAuslastungHolz.has_value();
    // When nothing is shown, the value passed is 0, which is never formatted.
    ShowUtilisation(lblHolzAuslastung, imgHolz, holz, holz ? *aResult->MaxAuslastungHolz : 0,
                    holz && aResult->MaxAuslastungHolzOK);
    ShowUtilisation(lblSchraubenAuslastung, imgSchrauben, plausible,
                    plausible ? aResult->MaxAuslastungSchrauben : 0,
                    plausible && aResult->MaxAuslastungSchraubenOK);
    // Only a missing result clears the type and size; an implausible one goes on below.
    if (aResult == nullptr) {
        lblResultTyp->SetParts(QString(), QString(), QString());
        lblResultAnzahl->clear();
        return;
    }
    // The count and the fastener are shown for an implausible result too.
    QString name;
    QString size;
    if (aResult->Screw != nullptr) {
        name = app::TdmBranding::GetScrewNameShort(*aResult->Screw);
        if (aResult->ScrewArticle != nullptr)
            size = app::TdmBranding::GetSchraubeUndArtikel(*aResult->Screw, *aResult->ScrewArticle);
    } else if (aResult->Nail != nullptr) {
        name = app::TdmBranding::GetNailNameShort(*aResult->Nail);
        if (aResult->NailArticle != nullptr)
            size = app::TdmBranding::GetNailAndArticle(*aResult->Nail, *aResult->NailArticle);
    }
    // The count whole, the name shortened when the panel is too narrow.
    lblResultTyp->SetParts(QStringLiteral("%1 x ").arg(aResult->Anzahl), name, QString());
    lblResultAnzahl->setText(size);
}

// Any watched control other than the three members controls gets the screws tip. Returning true
// keeps the default tooltip from showing as well, and the tip stays up for kScreenTipMs
// milliseconds.
bool TfrmModuleResult::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::ToolTip) {
        const bool holz = aWatched == lblHolzHeader || aWatched == lblHolzAuslastung || aWatched == imgHolz;
        auto* help = static_cast<QHelpEvent*>(aEvent);
        auto* widget = static_cast<QWidget*>(aWatched);
        QToolTip::showText(help->globalPos(), holz ? FScreenTipHolz : FScreenTipSchrauben, widget, QRect(),
                           kScreenTipMs);
        return true;
    }
    return TfrmCustom::eventFilter(aWatched, aEvent);
}

} // namespace modules::frame
