// What the input pages of the beam strengthening module share beside the frame's page base.
#include "modules/strengthening/forms/ba_page_parts.h"

#include "model/positions/strengthening/ba_position.h"

namespace modules::strengthening {

QLabel* AddPageHeader(app::TfrmCustom& aForm)
{
    return frame::AddPageHeader(aForm, {1.0, false, 0});
}

model::TBAPosition* CurrentBAPosition()
{
    return frame::CurrentPositionAs<model::TBAPosition>();
}

engineering::TTCD CurrentDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

} // namespace modules::strengthening
