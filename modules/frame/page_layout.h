// The look every module input page shares: the header panel, accent-blue headings and captioned
// rows built into a form's root layout, and the helpers the pages' editors share (queuing a change
// code as the user's, the project's current position as a module's position class, the program's
// design code).
#pragma once

#include "app/editors/skarvel_editors.h"
#include "model/project/skarvel_project.h"

#include <QLatin1String>
#include <QVBoxLayout>

#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace app {
class TfrmCustom;
}

namespace modules::frame {

// Queues the code as a user action on the project.
void QueueUserChange(std::int32_t aCode);

// The project's current position when it is of the class TPosition; null otherwise.
template <class TPosition> TPosition* CurrentPositionAs()
{
    model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? dynamic_cast<TPosition*>(project->CurrentPosition()) : nullptr;
}

// The program's design code of the moment (code 8 changes it while a module is open); tcdEC_DE
// without a project.
inline engineering::TTCD ProgramDesignCode()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC_DE;
}

// How a page's header panel looks: its font is the form's scaled by fontScale and by the screen's
// pixels per inch (over 96), bold or not, at least minimumHeight pixels high (0: no minimum).
struct THeaderLook
{
    double fontScale = 1.2;
    bool bold = true;
    int minimumHeight = 28;
};

// The header panel "pnlHeader" at the top of the form: white text on the accent blue; the form itself
// white.
QLabel* AddPageHeader(app::TfrmCustom& aForm, const THeaderLook& aLook = {});
// The body of a page below its header: a widget with a margin of 8 in the form's root layout (with
// the stretch factor); returns its layout, which takes the rows.
QVBoxLayout* AddPageBody(app::TfrmCustom& aForm, int aStretch = 0);
// A bold heading in the accent blue, added to the layout.
QLabel* AddPageHeading(QWidget* aParent, QVBoxLayout* aLayout);
// The message line "lblMessage" of a page (what a site lookup could not take from the load-zone
// table, a document that is missing): dark red, wrapped, hidden until the page shows it.
QLabel* NewPageMessage(QWidget* aParent);
// A row of a caption and an input at least aInputWidth wide, added to the layout (app::TFieldRowLayout:
// side by side while both fit whole, else the caption above the input); returns the caption.
QLabel* AddPageRow(QWidget* aParent, QVBoxLayout* aLayout, QWidget* aInput, int aInputWidth = 110);
// A new input of the class TInput named aName in such a row of a page body's layout; its caption
// goes to aCaption.
template <class TInput>
TInput* AddNamedPageRow(QVBoxLayout* aLayout, const char* aName, QLabel*& aCaption, int aInputWidth = 110)
{
    QWidget* parent = aLayout->parentWidget();
    auto* input = new TInput(parent);
    input->setObjectName(QLatin1String(aName));
    aCaption = AddPageRow(parent, aLayout, input, aInputWidth);
    return input;
}

// The look of a page: the header panel, accent-blue headings and one row per input with its caption
// (app::TFieldRowLayout), built into the form's root layout. Groups (BeginGroup/EndGroup, which nest)
// are widgets a page shows or hides as a whole.
class TPageLayout
{
public:
    // The least width of an input; a wider text widens it.
    static constexpr int kInputWidth = 110;

    struct TRow
    {
        int tag = 0;
        QWidget* input = nullptr;
        QWidget* row = nullptr;
        QLabel* caption = nullptr; // none for a check box, whose own text is the caption
        int captionId = 0;
    };

    explicit TPageLayout(app::TfrmCustom& aForm, const THeaderLook& aLook = {});

    QLabel* Header() const { return FHeader; }
    void SetTitleId(int aTextId) { FTitleId = aTextId; }
    QLabel* AddHeading(const char* aName, int aTextId);
    QWidget* BeginGroup(const char* aName);
    void EndGroup();
    // A row of the caption (text id, 0 for none) and the input; a check box carries its caption.
    QWidget* AddRow(int aTag, QWidget* aInput, int aCaptionId);
    // A row whose input takes the page's whole width under its caption (a place name that may be long).
    QWidget* AddWideRow(int aTag, QWidget* aInput, int aCaptionId);
    // A widget of its own (a label, a button, a second input at least aLeastWidth wide) beside the
    // last row's input.
    void AddBesideLastInput(QWidget* aWidget, int aLeastWidth = 0);
    // A widget in place of a row's caption label (which is hidden), such as a check box.
    void ReplaceCaption(int aTag, QWidget* aCaption);
    void AddStretch();

    // The caption of a row, chosen anew (the next LoadResStrings shows it).
    void SetCaptionId(int aTag, int aTextId);
    // Header "  title", headings and captions from the language library.
    void LoadResStrings();
    // The headings in the accent blue.
    void ColourHeadings();

    const std::vector<TRow>& Rows() const { return FRows; }
    const TRow* Find(int aTag) const;
    QWidget* Input(int aTag) const;
    QWidget* Row(int aTag) const;
    QLabel* Caption(int aTag) const;

private:
    QVBoxLayout* Current() const { return FStack.back(); }
    QWidget* Host() const;

    app::TfrmCustom& FForm;
    QLabel* FHeader;
    int FTitleId = 0;
    std::vector<QVBoxLayout*> FStack;
    std::vector<std::pair<QLabel*, int>> FHeadings;
    std::vector<TRow> FRows;
};

} // namespace modules::frame
