// What the input pages of the beam strengthening module share.
#include "modules/strengthening/forms/ba_page_parts.h"

#include "app/editors/skarvel_editors.h"
#include "app/frame/custom_form.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace modules::strengthening {

QColor PageHeaderColor()
{
    return {38, 125, 212};
}

QLabel* AddPageHeader(app::TfrmCustom& aForm)
{
    aForm.setAutoFillBackground(true);
    QPalette white = aForm.palette();
    white.setColor(QPalette::Window, Qt::white);
    aForm.setPalette(white);
    auto* header = new QLabel(&aForm);
    header->setObjectName(QStringLiteral("pnlHeader"));
    QFont font = header->font();
    const double dpi = aForm.screen() != nullptr ? aForm.screen()->logicalDotsPerInch() : 96;
    font.setPointSize(int(std::ceil(std::max(font.pointSizeF(), 8.0) * dpi / 96)));
    header->setFont(font);
    header->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 4px; }")
                              .arg(PageHeaderColor().name()));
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

QLabel* AddPageRow(QWidget* aParent, QVBoxLayout* aLayout, QWidget* aEditor, int aEditorWidth)
{
    auto* line = new QHBoxLayout;
    auto* caption = new QLabel(aParent);
    aEditor->setFixedWidth(aEditorWidth);
    line->addWidget(caption, 1);
    line->addWidget(aEditor);
    aLayout->addLayout(line);
    return caption;
}

void QueueUserChange(std::int32_t aCode)
{
    if (model::TSkarvelProject* project = app::TSkarvelEditors::Project())
        project->QueueNotifyChange(aCode, true);
}

model::TBAPosition* CurrentBAPosition()
{
    model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? dynamic_cast<model::TBAPosition*>(project->CurrentPosition()) : nullptr;
}

engineering::TTCD CurrentDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

} // namespace modules::strengthening
