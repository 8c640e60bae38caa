// The result panel of the on-rafter modules.
#include "modules/onrafter/forms/ad_result_form.h"

#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/screen.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace modules::onrafter {

namespace {

QString ScreenTip(std::int32_t aHeadingId, std::int32_t aDescriptionId)
{
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(model::GetLanguageText(aHeadingId).toHtmlEscaped(),
             model::GetLanguageText(aDescriptionId).toHtmlEscaped());
}

QLabel* NewLabel(QWidget* aParent, const char* aName)
{
    auto* label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aName));
    return label;
}

void AddColumn(QHBoxLayout* aRow, std::initializer_list<QLabel*> aItems, Qt::Alignment aAlignment)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (QLabel* item : aItems) {
        item->setAlignment(aAlignment);
        column->addWidget(item, 0, aAlignment);
    }
    column->addStretch(1);
    aRow->addLayout(column);
}

template <class R> void SummariseCommon(const R& aResult, TADFastenerSummary& aSummary)
{
    aSummary.IsPlausible = aResult.IsPlausible;
    aSummary.MaxAuslastungHolz = aResult.MaxAuslastungHolz;
    aSummary.MaxAuslastungHolzOK = aResult.MaxAuslastungHolzOK;
}

TADFastenerSummary Summarise(const model::ad::TADResultSchrauben& aResult)
{
    TADFastenerSummary summary;
    SummariseCommon(aResult, summary);
    summary.MaxAuslastungFastener = aResult.MaxAuslastungSchrauben;
    summary.MaxAuslastungFastenerOK = aResult.MaxAuslastungSchraubenOK;
    summary.Anzahl = aResult.AnzahlSchraubenGesamt;
    if (aResult.Screw != nullptr) {
        summary.Name = app::TdmBranding::GetScrewNameShort(*aResult.Screw);
        if (aResult.Article != nullptr)
            summary.Size = app::TdmBranding::GetSchraubeUndArtikel(*aResult.Screw, *aResult.Article);
    }
    return summary;
}

TADFastenerSummary Summarise(const model::adnail::TADNailResultNails& aResult)
{
    TADFastenerSummary summary;
    SummariseCommon(aResult, summary);
    summary.MaxAuslastungFastener = aResult.MaxAuslastungNails;
    summary.MaxAuslastungFastenerOK = aResult.MaxAuslastungNailsOK;
    summary.Anzahl = aResult.AnzahlNailsGesamt;
    if (aResult.Nail != nullptr) {
        summary.Name = app::TdmBranding::GetNailName(*aResult.Nail);
        if (aResult.Article != nullptr)
            summary.Size = app::TdmBranding::GetNailAndArticle(*aResult.Nail, *aResult.Article);
    }
    return summary;
}

template <class TPosition>
bool CurrentPairOf(TADFastenerSummary& aSchub, TADFastenerSummary& aSog, bool& aCommonPlausible)
{
    const auto* position = dynamic_cast<const TPosition*>(CurrentModulePosition<TPosition>());
    if (position == nullptr || position->CurrentResultSchub() == nullptr ||
        position->CurrentResultSog() == nullptr)
        return false;
    aSchub = Summarise(*position->CurrentResultSchub());
    aSog = Summarise(*position->CurrentResultSog());
    aCommonPlausible = position->Result().IsPlausible;
    return true;
}

} // namespace

QString FastenerLine(const TADFastenerSummary& aResult)
{
    const QString count = aResult.Anzahl >= 0 ? QString::number(aResult.Anzahl) : QStringLiteral("-");
    return QStringLiteral("%1 x %2 / %3").arg(count, aResult.Name, aResult.Size);
}

TfrmADCommonResult::TfrmADCommonResult(std::int32_t aFastenerHeaderId, bool aLinesAlways)
    : FFastenerHeaderId(aFastenerHeaderId), FLinesAlways(aLinesAlways)
{}

TfrmADCommonResult::~TfrmADCommonResult() = default;

void TfrmADCommonResult::PrepareForm()
{
    setObjectName(QStringLiteral("frmResult"));
    lblHolzHeader = NewLabel(this, "lblHolzHeader");
    lblHolzAuslastung = NewLabel(this, "lblHolzAuslastung");
    imgHolz = NewLabel(this, "imgHolz");
    lblSchraubenHeader = NewLabel(this, "lblSchraubenHeader");
    lblSchraubenAuslastung = NewLabel(this, "lblSchraubenAuslastung");
    imgSchrauben = NewLabel(this, "imgSchrauben");
    lblResultHeader = NewLabel(this, "lblResultHeader");
    lblResultAnzahlSchub = NewLabel(this, "lblResultAnzahlSchub");
    lblResultAnzahlSog = NewLabel(this, "lblResultAnzahlSog");

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    AddColumn(row, {lblHolzHeader, lblHolzAuslastung, imgHolz}, Qt::AlignHCenter);
    AddColumn(row, {lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben}, Qt::AlignHCenter);
    row->addStretch(1);
    AddColumn(row, {lblResultHeader, lblResultAnzahlSchub, lblResultAnzahlSog}, Qt::AlignRight);
    lgMain()->addLayout(row);

    // The placeholders until the first update.
    for (QLabel* label :
         {lblHolzAuslastung, lblSchraubenAuslastung, lblResultAnzahlSchub, lblResultAnzahlSog})
        label->setText(QStringLiteral("-"));
    for (QLabel* image : {imgHolz, imgSchrauben}) {
        image->setFixedSize(app::ResultImage(0).size());
        image->setPixmap(app::ResultImage(1));
    }
}

void TfrmADCommonResult::Init()
{
    app::TfrmCustom::Init();
    for (QLabel* header : {lblHolzHeader, lblSchraubenHeader, lblResultHeader}) {
        QPalette palette = header->palette();
        palette.setColor(QPalette::WindowText, app::kAccentColor);
        header->setPalette(palette);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
    }
    const std::uint8_t styles = app::TdmBranding::GetResultFontStyles();
    for (QLabel* label :
         {lblHolzAuslastung, lblSchraubenAuslastung, lblResultAnzahlSchub, lblResultAnzahlSog}) {
        QFont font = label->font();
        font.setBold(styles & app::fsBold);
        font.setItalic(styles & app::fsItalic);
        font.setUnderline(styles & app::fsUnderline);
        font.setStrikeOut(styles & app::fsStrikeOut);
        // The fastener lines name count, product and size in the panel's fixed width: in the
        // narrower Arial face, the message list's size.
        if (label == lblResultAnzahlSchub || label == lblResultAnzahlSog) {
            font.setFamily(QStringLiteral("Arial"));
            font.setPointSize(app::ScaleToPixelsPerInch(app::kMessageFontPointSize, app::PixelsPerInch()));
        }
        label->setFont(font);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, app::kLightBlueColor);
    setPalette(palette);
    setAutoFillBackground(true);
    LoadResStrings();
}

void TfrmADCommonResult::LoadResStrings()
{
    app::TfrmCustom::LoadResStrings();
    lblHolzHeader->setText(model::GetLanguageText(20000014));
    lblSchraubenHeader->setText(model::GetLanguageText(FFastenerHeaderId));
    lblResultHeader->setText(model::GetLanguageText(20000122));
    const QString tipHolz = ScreenTip(20000746, 20000747);
    const QString tipSchrauben = ScreenTip(20000748, 20000749);
    for (QLabel* control : {lblHolzHeader, lblHolzAuslastung, imgHolz}) {
        control->setToolTip(tipHolz);
        control->setToolTipDuration(kScreenTipMs);
    }
    for (QLabel* control : {lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben}) {
        control->setToolTip(tipSchrauben);
        control->setToolTipDuration(kScreenTipMs);
    }
}

void TfrmADCommonResult::ShowUtilisation(QLabel* aText, QLabel* aImage, int& aIndex, bool aShown,
                                         double aValue, bool aOK)
{
    // A utilisation that is not a finite number (no admissible spacing) never holds.
    const bool shown = aShown && std::isfinite(aValue);
    aText->setText(shown ? app::FormatUtilisation(aValue) : QStringLiteral("-"));
    aIndex = shown && aOK ? 0 : 1;
    aImage->setPixmap(app::ResultImage(aIndex));
}

void TfrmADCommonResult::UpdateResult()
{
    TADFastenerSummary schub;
    TADFastenerSummary sog;
    bool commonPlausible = false;
    if (!CurrentPair(schub, sog, commonPlausible))
        return;
    const bool plausible = schub.IsPlausible && sog.IsPlausible && commonPlausible;
    // The larger of the two values as stored; a value that is not a number shows "-".
    const auto larger = [](double a, double b) {
        return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b);
    };
    ShowUtilisation(lblHolzAuslastung, imgHolz, FImageHolz, plausible,
                    larger(schub.MaxAuslastungHolz, sog.MaxAuslastungHolz),
                    schub.MaxAuslastungHolzOK && sog.MaxAuslastungHolzOK);
    ShowUtilisation(lblSchraubenAuslastung, imgSchrauben, FImageSchrauben, plausible,
                    larger(schub.MaxAuslastungFastener, sog.MaxAuslastungFastener),
                    schub.MaxAuslastungFastenerOK && sog.MaxAuslastungFastenerOK);
    const bool lines = plausible || FLinesAlways;
    lblResultAnzahlSchub->setText(lines ? FastenerLine(schub) : QStringLiteral("-"));
    lblResultAnzahlSog->setText(lines ? FastenerLine(sog) : QStringLiteral("-"));
}

TfrmADResult::TfrmADResult() : TfrmADCommonResult(20000052, false) {}

bool TfrmADResult::CurrentPair(TADFastenerSummary& aSchub, TADFastenerSummary& aSog,
                               bool& aCommonPlausible) const
{
    return CurrentPairOf<model::TADPosition>(aSchub, aSog, aCommonPlausible);
}

TfrmADNailResult::TfrmADNailResult() : TfrmADCommonResult(20000904, true) {}

bool TfrmADNailResult::CurrentPair(TADFastenerSummary& aSchub, TADFastenerSummary& aSog,
                                   bool& aCommonPlausible) const
{
    return CurrentPairOf<model::TADNailPosition>(aSchub, aSog, aCommonPlausible);
}

} // namespace modules::onrafter
