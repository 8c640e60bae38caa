// What the input pages of the beam strengthening module share beside the frame's page base.
#include "modules/strengthening/forms/ba_page_parts.h"

#include "app/widgets/number_edit.h"
#include "model/positions/strengthening/ba_position.h"

#include <QComboBox>

namespace modules::strengthening {

QLabel* AddPageHeader(app::TfrmCustom& aForm)
{
    // All of the module's pages get the frame's page header with one fixed set of arguments.
    return frame::AddPageHeader(aForm, {1.0, false, 0});
}

model::TBAPosition* CurrentBAPosition()
{
    // The result is null both without a current position and with one of another kind.
    return frame::CurrentPositionAs<model::TBAPosition>();
}

engineering::TTCD CurrentDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    // The project's options decide the design code; with no project open it falls back to tcdEC.
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

QVBoxLayout* TfrmBAPage::AddHeaderAndBody(int aStretch)
{
    // The header is kept in FpnlHeader so that each page's LoadResStrings can set its text.
    FpnlHeader = strengthening::AddPageHeader(*this);
    return frame::AddPageBody(*this, aStretch);
}

void TfrmBAPage::AddNumberRow(QVBoxLayout* aRows, int aTag, const char* aName)
{
    // FCaptions[aTag] creates the caption's slot for the row call. Reusing a tag replaces the
    // earlier edit in FEdits.
    FEdits[aTag] = frame::AddNamedPageRow<app::TNumberEdit>(aRows, aName, FCaptions[aTag]);
}

void TfrmBAPage::AddListRow(QVBoxLayout* aRows, int aTag, const char* aName, int aWidth)
{
    FCombos[aTag] = frame::AddNamedPageRow<QComboBox>(aRows, aName, FCaptions[aTag], aWidth);
}

app::TNumberEdit* TfrmBAPage::Editor(int aTag) const
{
    const auto it = FEdits.find(aTag);
    // find is used rather than operator[] so that looking up an unknown tag adds no null entry to
    // the map.
    return it != FEdits.end() ? it->second : nullptr;
}

QComboBox* TfrmBAPage::ComboBox(int aTag) const
{
    const auto it = FCombos.find(aTag);
    return it != FCombos.end() ? it->second : nullptr;
}

} // namespace modules::strengthening
