// The header look of the module pages.
#include "modules/frame/page_header.h"

#include "app/frame/custom_form.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace modules::frame {

// The one colour shared by the header panel and the headings, so the two always match.
QColor PageHeaderColor()
{
    return {38, 125, 212};
}

QLabel* AddPageHeader(app::TfrmCustom& aForm)
{
    // The form paints its palette's Window colour only while auto-fill is on; a copy of its
    // palette is changed and set back so its other roles stay as they were.
    aForm.setAutoFillBackground(true);
    QPalette white = aForm.palette();
    white.setColor(QPalette::Window, Qt::white);
    aForm.setPalette(white);
    auto* header = new QLabel(&aForm);
    QFont font = header->font();
    // A form not yet on a screen is scaled as if at 96 dpi, a factor of 1.
    const double dpi = aForm.screen() != nullptr ? aForm.screen()->logicalDotsPerInch() : 96;
    // A 9 pt font at 144 dpi gives ceil(9 × 144 / 96) = ceil(13.5) = 14 pt; a font under 8 pt, or
    // one sized in pixels (pointSizeF −1), counts as 8 pt.
    font.setPointSize(int(std::ceil(std::max(font.pointSizeF(), 8.0) * dpi / 96)));
    header->setFont(font);
    header->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 4px; }")
                              .arg(PageHeaderColor().name()));
    // Appended to the form's root layout, so the header sits on top only when it is added before
    // the rest of the page.
    aForm.lgMain()->addWidget(header);
    return header;
}

QLabel* AddPageHeading(QWidget* aParent, QVBoxLayout* aLayout)
{
    auto* label = new QLabel(aParent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(PageHeaderColor().name()));
    aLayout->addWidget(label);
    return label;
}

} // namespace modules::frame
