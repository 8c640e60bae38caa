// The result panel of the modules with a pair of shear and suction fasteners.
#include "modules/frame/schub_sog_result_form.h"

#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/screen.h"
#include "app/widgets/elided_label.h"
#include "model/get_resources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace modules::frame {

namespace {

// Heading in bold over the description; both texts are HTML-escaped so that a "<" or "&" in a
// translation shows as written instead of being read as rich-text markup by the tool tip.
QString ResultPanelScreenTip(std::int32_t aHeadingId, std::int32_t aDescriptionId)
{
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(model::GetLanguageText(aHeadingId).toHtmlEscaped(),
             model::GetLanguageText(aDescriptionId).toHtmlEscaped());
}

// The label is a child of aParent, so Qt frees it with the form; the object name lets it be found
// with findChild and matched by style sheets.
QLabel* ResultPanelLabel(QWidget* aParent, const char* aName)
{
    auto* label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aName));
    return label;
}

// Stacks the labels top-down in a column with no margins and 2 px spacing. Each label gets the
// alignment both for its text and for its place in the column. The closing stretch pushes the
// labels to the top, so the three columns line up at their headers.
void AddResultPanelColumn(QHBoxLayout* aRow, std::initializer_list<QLabel*> aItems, Qt::Alignment aAlignment)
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

} // namespace

// The same text that ShowFastenerLine splits into three parts, so the two must stay in step. Only
// a negative count becomes "-": a count of 0 shows "0 x …".
QString FastenerLine(const TFastenerSummary& aResult)
{
    const QString count = aResult.Anzahl >= 0 ? QString::number(aResult.Anzahl) : QStringLiteral("-");
    return QStringLiteral("%1 x %2 / %3").arg(count, aResult.Name, aResult.Size);
}

namespace {

// A fastener line in its label: the count and the size whole, the product name shortened when the
// panel is too narrow for the whole line; "-" alone for no line.
void ShowFastenerLine(app::TElidedLabel* aLabel, const TFastenerSummary* aResult)
{
    // No summary leaves only "-" in the first part, with empty name and size parts.
    if (aResult == nullptr) {
        aLabel->SetParts(QStringLiteral("-"), QString(), QString());
        return;
    }
    const QString count = aResult->Anzahl >= 0 ? QString::number(aResult->Anzahl) : QStringLiteral("-");
    // The separators go with the count and the size, so the name is the only middle part and the
    // only one the label shortens.
    aLabel->SetParts(count + QStringLiteral(" x "), aResult->Name, QStringLiteral(" / ") + aResult->Size);
}

} // namespace

// The header id is read in LoadResStrings, and the flag in UpdateResult.
TfrmSchubSogResult::TfrmSchubSogResult(std::int32_t aFastenerHeaderId, bool aLinesAlways)
    : FFastenerHeaderId(aFastenerHeaderId), FLinesAlways(aLinesAlways)
{}

TfrmSchubSogResult::~TfrmSchubSogResult() = default;

// Two centred utilisation columns, a stretch, then the right-aligned result column; when the panel
// widens, only the gap before the result column grows.
void TfrmSchubSogResult::PrepareForm()
{
    setObjectName(QStringLiteral("frmResult"));
    lblHolzHeader = ResultPanelLabel(this, "lblHolzHeader");
    lblHolzAuslastung = ResultPanelLabel(this, "lblHolzAuslastung");
    imgHolz = ResultPanelLabel(this, "imgHolz");
    lblSchraubenHeader = ResultPanelLabel(this, "lblSchraubenHeader");
    lblSchraubenAuslastung = ResultPanelLabel(this, "lblSchraubenAuslastung");
    imgSchrauben = ResultPanelLabel(this, "imgSchrauben");
    lblResultHeader = ResultPanelLabel(this, "lblResultHeader");
    // The fastener lines are elided labels rather than plain QLabels, so ResultPanelLabel cannot
    // build them.
    lblResultAnzahlSchub = new app::TElidedLabel(this);
    lblResultAnzahlSchub->setObjectName(QStringLiteral("lblResultAnzahlSchub"));
    lblResultAnzahlSog = new app::TElidedLabel(this);
    lblResultAnzahlSog->setObjectName(QStringLiteral("lblResultAnzahlSog"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    AddResultPanelColumn(row, {lblHolzHeader, lblHolzAuslastung, imgHolz}, Qt::AlignHCenter);
    AddResultPanelColumn(row, {lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben}, Qt::AlignHCenter);
    row->addStretch(1);
    AddResultPanelColumn(row, {lblResultHeader, lblResultAnzahlSchub, lblResultAnzahlSog}, Qt::AlignRight);
    lgMain()->addLayout(row);

    // The placeholders until the first update.
    for (QLabel* label : {lblHolzAuslastung, lblSchraubenAuslastung})
        label->setText(QStringLiteral("-"));
    for (app::TElidedLabel* label : {lblResultAnzahlSchub, lblResultAnzahlSog})
        ShowFastenerLine(label, nullptr);
    for (QLabel* image : {imgHolz, imgSchrauben}) {
        // The fixed size comes from picture 0, so switching between pictures 0 and 1 never shifts
        // the layout. The images start on picture 1, which matches the initial FImageHolz and
        // FImageSchrauben.
        image->setFixedSize(app::ResultImage(0).size());
        image->setPixmap(app::ResultImage(1));
    }
}

void TfrmSchubSogResult::Init()
{
    // The base's Init runs first; the header colour and bold face are applied on top of what it
    // sets.
    app::TfrmCustom::Init();
    for (QLabel* header : {lblHolzHeader, lblSchraubenHeader, lblResultHeader}) {
        QPalette palette = header->palette();
        palette.setColor(QPalette::WindowText, app::kAccentColor);
        header->setPalette(palette);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
    }
    // A bit set; each flag is tested on its own, so any combination of bold, italic, underline and
    // strike-out can apply.
    const std::uint8_t styles = app::TdmBranding::GetResultFontStyles();
    for (QLabel* label : std::initializer_list<QLabel*>{lblHolzAuslastung, lblSchraubenAuslastung,
                                                        lblResultAnzahlSchub, lblResultAnzahlSog}) {
        QFont font = label->font();
        font.setBold(styles & app::fsBold);
        font.setItalic(styles & app::fsItalic);
        font.setUnderline(styles & app::fsUnderline);
        font.setStrikeOut(styles & app::fsStrikeOut);
        // The fastener lines name count, product and size in the panel's fixed width: in the
        // narrower Arial face, the message list's size.
        if (label == lblResultAnzahlSchub || label == lblResultAnzahlSog) {
            font.setFamily(QStringLiteral("Arial"));
            // The message font size is scaled to the screen's pixels per inch, so the line keeps
            // its size relative to the panel on high-DPI screens.
            font.setPointSize(app::ScaleToPixelsPerInch(app::kMessageFontPointSize, app::PixelsPerInch()));
        }
        label->setFont(font);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, app::kLightBlueColor);
    setPalette(palette);
    // Without auto-fill, the light-blue window colour set in the palette would not be painted
    // behind the labels.
    setAutoFillBackground(true);
    // The texts are loaded last, after the fonts are final.
    LoadResStrings();
}

void TfrmSchubSogResult::LoadResStrings()
{
    app::TfrmCustom::LoadResStrings();
    lblHolzHeader->setText(model::GetLanguageText(20000014));
    // The only header whose text the derived module chooses; the member and result headers are
    // fixed.
    lblSchraubenHeader->setText(model::GetLanguageText(FFastenerHeaderId));
    lblResultHeader->setText(model::GetLanguageText(20000122));
    const QString tipHolz = ResultPanelScreenTip(20000746, 20000747);
    const QString tipSchrauben = ResultPanelScreenTip(20000748, 20000749);
    // The same tip goes on the header, the value and the image, so hovering anywhere in a column
    // shows it.
    for (QLabel* control : {lblHolzHeader, lblHolzAuslastung, imgHolz}) {
        control->setToolTip(tipHolz);
        control->setToolTipDuration(kScreenTipMs);
    }
    for (QLabel* control : {lblSchraubenHeader, lblSchraubenAuslastung, imgSchrauben}) {
        control->setToolTip(tipSchrauben);
        control->setToolTipDuration(kScreenTipMs);
    }
}

// The index is written through aIndex into FImageHolz or FImageSchrauben, which is what
// ImageHolz() and ImageSchrauben() report. For example, aShown true, aValue 85 and aOK true give
// the formatted 85 and picture 0; aValue NaN or infinity gives "-" and picture 1 even when aOK is
// true.
void TfrmSchubSogResult::ShowUtilisation(QLabel* aText, QLabel* aImage, int& aIndex, bool aShown,
                                         double aValue, bool aOK)
{
    // A utilisation that is not a finite number (no admissible spacing) never holds.
    const bool shown = aShown && std::isfinite(aValue);
    aText->setText(shown ? app::FormatUtilisation(aValue) : QStringLiteral("-"));
    aIndex = shown && aOK ? 0 : 1;
    aImage->setPixmap(app::ResultImage(aIndex));
}

void TfrmSchubSogResult::UpdateResult()
{
    TFastenerSummary schub;
    TFastenerSummary sog;
    bool commonPlausible = false;
    // With no pair, nothing is reset: the labels and picture indexes keep their last contents.
    if (!CurrentPair(schub, sog, commonPlausible))
        return;
    // Both fastener results and the position's common result must be plausible; otherwise both
    // utilisations show "-".
    const bool plausible = schub.IsPlausible && sog.IsPlausible && commonPlausible;
    // The larger of the two values as stored; a value that is not a number shows "-".
    const auto larger = [](double a, double b) {
        // std::max alone returns its first argument when either is NaN, so max(NaN, 5) gives NaN
        // but max(5, NaN) gives 5. The explicit test makes a NaN on either side win. An infinity
        // passes through max and then shows "-" through the isfinite test.
        return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b);
    };
    // The verdict needs both results' OK flags. With shear at 80 (OK) and suction at 105 (not OK),
    // the panel shows 105 with picture 1.
    ShowUtilisation(lblHolzAuslastung, imgHolz, FImageHolz, plausible,
                    larger(schub.MaxAuslastungHolz, sog.MaxAuslastungHolz),
                    schub.MaxAuslastungHolzOK && sog.MaxAuslastungHolzOK);
    ShowUtilisation(lblSchraubenAuslastung, imgSchrauben, FImageSchrauben, plausible,
                    larger(schub.MaxAuslastungFastener, sog.MaxAuslastungFastener),
                    schub.MaxAuslastungFastenerOK && sog.MaxAuslastungFastenerOK);
    // When the pair is not plausible and the module did not ask for lines always, both lines show
    // only "-".
    const bool lines = plausible || FLinesAlways;
    ShowFastenerLine(lblResultAnzahlSchub, lines ? &schub : nullptr);
    ShowFastenerLine(lblResultAnzahlSog, lines ? &sog : nullptr);
}

} // namespace modules::frame
