// The ribbon form of the modules on the module frame: the design tab with the three input pages,
// the multiple design, the print preview, the price inquiry and the documents menu.
#pragma once

#include "app/frame/app_ribbon_form.h"
#include "modules/frame/result_view.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QActionGroup;
class QMenu;

namespace modules::frame {

class TModuleChoice;
class TfrmModuleMultipleResult;

// What the ribbons of the modules differ in.
struct TRibbonValues
{
    // The caption of the fasteners page: 20000052 "Schrauben", 20001047 "Verbindungsmittel" with
    // nails.
    std::int32_t FastenersTextId = 20000052;
    // The multiple design's caption is the branding's "Alle Produkte bemessen" (general connection)
    // instead of 20000247 "Mehrfachbemessung".
    bool BrandingMultipleResultText = false;
    // The price inquiry has the key tip "PI" (notch reinforcement).
    bool PriceInquiryKeyTip = false;
    // The price inquiry, like the print preview, only for a plausible result (general connection).
    bool PriceInquiryNeedsPlausible = false;
    // The multiple design shows the members' utilisation (notch reinforcement).
    bool ShowTimber = false;
    // The choice over the project's current position (module_choice.h: AKChoice, ...).
    std::unique_ptr<TModuleChoice> (*Choice)() = nullptr;
};

// The values of the notch reinforcement, the support reinforcement and the main and secondary beam
// joint.
TRibbonValues AKRibbonValues();
TRibbonValues AVRibbonValues();
TRibbonValues HNRibbonValues();

// One entry of the documents menu: its caption, its flag (ribbon image 0 German, 1 British) and
// the PDF file of the shared PDF folder it opens.
struct TDocumentEntry
{
    QString Caption;
    int Image = 0;
    QString File;
};

// Fills the documents menu with the entries; each opens its file of the shared PDF folder. An entry
// whose name is no plain PDF file of the folder, or whose file is not there, is shown but cannot be
// chosen; a file gone when it is chosen gives a message naming it.
void FillDocumentsMenu(QMenu& aMenu, const QList<TDocumentEntry>& aEntries);

// A module supplies its values with its position's choice; the frame does the rest.
// Every command reads the project's current position anew.
//
// Only code 11 is acted on: the print preview (and, where the values say so, the price inquiry) is
// enabled exactly when the current result is plausible; so from creation on, too.
class TfrmModuleRibbon : public app::TfrmAppRibbon
{
public:
    explicit TfrmModuleRibbon(const TRibbonValues& aValues);
    ~TfrmModuleRibbon() override;

    void PrepareForm() override;
    void LoadResStrings() override;
    void NotifyChange(int aLastChangedItem) override;
    void UpdateVisibilities() override;
    QAction* FirstPageAction() const override { return actBauteile; }

    const TRibbonValues& Values() const { return FValues; }

    // The multiple design: the dialog over every result, modal; OK fixes the focused row's fastener
    // and article and marks the project changed, any other close brings back the result current
    // before with its GUIDs. Code 11 follows either way (not for an empty result list, where
    // nothing changes).
    void actMehrfachbemessungExecute();
    // The price inquiry for the current result.
    void actPreisanfrageExecute();
    // Rebuilds the documents menu for the current result.
    void pmDocumentsPopup();

    QAction* actBauteile;
    QAction* actBelastung;
    QAction* actSchrauben;
    QAction* actMehrfachbemessung;
    QAction* actPreisanfrage;
    QAction* btnDocuments;
    QActionGroup* FPageActions;
    QMenu* pmDocuments;

protected:
    // The choice over the project's current position (the values' Choice); null when it is not
    // this module's.
    virtual std::unique_ptr<TModuleChoice> CreateChoice() const;
    // The multiple-design dialog over a choice, created through TfrmCustom::Create; the frame's dialog
    // unless the module has a class of its own.
    virtual std::unique_ptr<TfrmModuleMultipleResult> CreateMultipleResult(TModuleChoice& aChoice) const;
    // The lines of the price inquiry for a result: the opening, the fastener's lines, the count and
    // the closing.
    virtual QStringList PriceInquiryText(const TResultView& aResult) const;
    // The documents menu for a result (none when the position has no current result): the two
    // catalogues, then the screw's approval documents in German and English where it names them.
    virtual QList<TDocumentEntry> DocumentEntries(const TResultView* aResult) const;

private:
    TRibbonValues FValues;
};

} // namespace modules::frame
