// The base of the on-rafter loads pages, one page per design code: the sections and rows of the
// inputs, their binding to the current position's load record, the reactions to the change codes,
// the lookup through the postcode search and the load-map documents.
#pragma once

#include "app/frame/custom_form.h"
#include "calculation/postcode_lookup.h"
#include "engineering/timber/design_types.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace app {
class TNumberEdit;
class TSiteButton;
} // namespace app

namespace model {
class TISBelastung;
}

namespace modules::onrafter {

class TADCommonBelastungEditors;

class TfrmADCommonBelastung : public app::TfrmCustom
{
public:
    ~TfrmADCommonBelastung() override;

    // Captions, binding, visibility; the section labels in the accent colour.
    void Init() override;
    // The header "  Belastung", every caption and screen tip by text id.
    void LoadResStrings() override;
    // Binds every input in page order.
    void InitEditors() override;
    // 9: the computed fields are shown again; 701: the lookup mode opens the search at once; 702: the
    // chosen site's loads are looked up and shown. A released page ignores every code.
    void NotifyChange(int aLastChangedItem) override;
    // The inputs of the input mode; in the lookup mode the site (none where the design code's table
    // does not hold it) and the note under it.
    void UpdateVisibilities() override;

    // The page is being replaced: it takes no further change code and is deleted later.
    void Release();
    bool Released() const { return FReleased; }

    engineering::TTCD Design() const { return FDesign; }
    // The postcode or place search (lookup button): the dialog over the current load record, then
    // 702 and 9 queued as user actions, whatever the dialog's result.
    void LookupClick();
    // Opens a load-map document of the shared document folder; says so on the page when it cannot.
    void OpenDocument(const QString& aFileName);

    // The input of a tag, its row (caption, input, info, document button) and the lookup group.
    QWidget* Input(int aTag) const;
    QWidget* RowOf(int aTag) const;
    QWidget* lgLookup = nullptr;
    app::TSiteButton* btnLookup = nullptr;
    // Under the site: a site the design code's table does not hold, or what the last lookup could not
    // take from the table; hidden while empty.
    QLabel* lblSiteNote = nullptr;
    QLabel* lblHeader;
    // A load-map document that could not be opened; hidden while empty.
    QLabel* lblMessage;

protected:
    TfrmADCommonBelastung(engineering::TTCD aDesign, QWidget* aParent);

    TADCommonBelastungEditors& Editors() const { return *FEditors; }

    // Page building, in page order. The New… operations make a named input for AddInput.
    app::TNumberEdit* NewNumber(const char* aName);
    QComboBox* NewChoice(const char* aName);
    QCheckBox* NewCheck(const char* aName);
    void AddSection(const char* aName, int aTextId);
    // An input with its caption (0: none) in a row of its own, or beside the previous row's input.
    QWidget* AddInput(int aTag, QWidget* aInput, int aCaptionId, bool aBesidePrevious = false);
    // The empty place of a row's info mark, at the row's end.
    static QLabel* NewInfoPlace(QWidget* aRow);
    // The lookup group with its caption (postcode and place, or place); its button shows the chosen
    // place and opens the search.
    void AddLookup(const char* aGroupName, const char* aButtonName, int aCaptionId);
    // A screen tip on the input and its info mark: a header and descriptions with an empty line
    // between them.
    void AddTip(int aTag, int aHeaderId, std::vector<int> aDescriptionIds = {});
    // A button right of the input that opens a load-map document; its hint by text id (0: none).
    QPushButton* AddDocument(int aTag, const char* aName, const QString& aFileName, int aHintId = 0);

    // Binds one input again, so that it shows the stored value.
    void Bind(int aTag);
    // The inputs whose fields the calculation writes back (shown again on 9) and those the lookup
    // fills (shown again on 702).
    void SetComputedTags(std::vector<int> aTags) { FComputedTags = std::move(aTags); }
    void SetLookupTags(std::vector<int> aTags) { FLookupTags = std::move(aTags); }

    // The page's own visibility rules, inside the layout update; the record is never null.
    virtual void UpdateNational(const model::TISBelastung& aBelastung) = 0;
    // The national reactions after the common ones.
    virtual void NotifyNational(int aLastChangedItem);

    void ShowRow(int aTag, bool aVisible);
    // The input alone with its info mark, for an input beside another in one row.
    void ShowInput(int aTag, bool aVisible);
    void EnableInput(int aTag, bool aEnabled);
    void EnableRow(int aTag, bool aEnabled);

private:
    struct TInput
    {
        int tag = 0;
        QWidget* input = nullptr;
        QWidget* row = nullptr;
        QLabel* caption = nullptr;
        int captionId = 0;
        QLabel* info = nullptr;
        int tipHeader = 0;
        std::vector<int> tipDescriptions;
        QPushButton* document = nullptr;
        int documentHint = 0;
    };
    TInput* Find(int aTag);
    const TInput* Find(int aTag) const;
    // The lookup mode of the page: postcode, place, or none (-1).
    int LookupMode() const;
    void ApplyLookup();

    engineering::TTCD FDesign;
    std::unique_ptr<TADCommonBelastungEditors> FEditors;
    QVBoxLayout* FBody;
    std::vector<TInput> FInputs;
    std::vector<std::pair<QLabel*, int>> FSections;
    QLabel* FLookupCaption = nullptr;
    int FLookupCaptionId = 0;
    std::vector<int> FComputedTags;
    std::vector<int> FLookupTags;
    // The page's last lookup, for the note under the site.
    calculation::TPostcodeLookup FLookup;
    bool FReleased = false;
};

// The loads page of a design code, its load record normalised to the page's lists and the page
// initialised; null for a code without loads page.
std::unique_ptr<TfrmADCommonBelastung> CreateBelastungForm(engineering::TTCD aDesign);

} // namespace modules::onrafter
