// The ribbon form of the modules that design a pair of shear and suction fasteners (on-rafter screws
// and nails, facade): the design tab with the six input pages, the multiple design, the print
// preview, the price inquiry and the documents menu. The form itself is never shown.
#pragma once

#include "modules/frame/module_ribbon_form.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QActionGroup;
class QMenu;

namespace modules::frame {

// Every command reads the project's current position anew. Only code 11 is acted on: the print
// preview and the price inquiry are enabled exactly when the common result and both current
// results are plausible (so from creation on, too).
class TfrmSchubSogRibbon : public app::TfrmAppRibbon
{
public:
    ~TfrmSchubSogRibbon() override;

    void PrepareForm() override;
    void LoadResStrings() override;
    void NotifyChange(int aLastChangedItem) override;
    void UpdateVisibilities() override;
    QAction* FirstPageAction() const override { return actGebaeude; }

    // The multiple-design dialog, modal. OK fixes the pair it left current (the four user flags of
    // the fastener choice record) and marks the project changed; any other end brings back the pair
    // current before with its stored types and lengths. Code 11 follows either way.
    void actMehrfachbemessungExecute();
    // The price inquiry for the current pair: the dialog, then the mail on OK; or, where the module
    // says so, the mail at once, without the dialog and without the project attached.
    void actPreisanfrageExecute();
    // Rebuilds the documents menu for the current pair; entries that cannot be opened are disabled.
    void pmDocumentsPopup();
    // The entries of the documents menu for the current pair.
    virtual QList<TDocumentEntry> DocumentEntries() const = 0;
    // The lines of the price inquiry for the current pair; empty without one.
    virtual QStringList PriceInquiryText() const = 0;

    QAction* actGebaeude;
    QAction* actBauteile;
    QAction* actLattung;
    QAction* actBelastung;
    QAction* actSchrauben;
    QAction* actAbstaende;
    QAction* actMehrfachbemessung;
    QAction* actPreisanfrage;
    QAction* btnDocuments;
    QActionGroup* FPageActions;
    QMenu* pmDocuments;

protected:
    // aFastenersTextId: the caption of the fastener page (20000052 "Schrauben", 20000904 "Nägel");
    // aPriceInquiryNeedsPlausible: the price inquiry, like the print preview, only for a plausible
    // pair; aBrandingMultipleResultText: the multiple design's caption is the branding's "Alle
    // Produkte bemessen" instead of 20000247 "Mehrfachbemessung".
    TfrmSchubSogRibbon(std::int32_t aFastenersTextId, bool aPriceInquiryNeedsPlausible,
                       bool aBrandingMultipleResultText);

    // Whether the price inquiry opens its dialog first (and may attach the project); false hands
    // the text straight to the mail program.
    virtual bool PriceInquiryWithDialog() const { return true; }
    // Whether the position is the module's and its common and both current results are plausible.
    virtual bool CurrentPairPlausible() const = 0;
    // The module's multiple design on the current position: the dialog, OK or the restoring of the
    // former pair; false when the position is not the module's.
    virtual bool RunMultipleDesign() = 0;

private:
    std::int32_t FFastenersTextId;
    bool FPriceInquiryNeedsPlausible;
    bool FBrandingMultipleResultText;
};

} // namespace modules::frame
