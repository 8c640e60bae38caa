// The search of a site in the national load-zone table of the design code: the user picks a row by
// postcode or place, and the dialog writes its postcode (empty for a row the table lists by name
// alone) and place into a load record. The lookup of the loads that follows is SetValuesByPlzOrt.
#pragma once

#include "app/frame/custom_form.h"
#include "calculation/postcode_lookup.h"

#include <memory>

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace model {
class TISBelastung;
}

namespace app {

class TPlzRowModel;
class TPlzFilterModel;

class TfrmSkarvelPLZSuche : public TfrmCustom
{
public:
    explicit TfrmSkarvelPLZSuche(QWidget* aParent = nullptr);
    ~TfrmSkarvelPLZSuche() override;

    // The record the dialog writes; set before Init, not owned.
    model::TISBelastung* Belastung() const { return FBelastung; }
    void SetBelastung(model::TISBelastung* aBelastung) { FBelastung = aBelastung; }

    // Captions, the columns of the design code and the whole table sorted by its first column, with
    // an empty search text.
    void Init() override;
    void LoadResStrings() override;

    // The lookup of the record's postcode and place in the table of the project's design code
    // (calculation::SetValuesByPlzOrt over the data module's tables).
    static calculation::TPostcodeLookup SetValuesByPlzOrt(model::TISBelastung& aBelastung);
    // The loads page's note after a lookup: which inputs the matched row could not set and so keep the
    // user's values, for the place as SiteText names it; empty when the row set them all or none matched.
    // The altitude drops out of it once the record's altitude is no longer the one the lookup left (the
    // user has entered the site's altitude).
    static QString LookupNote(const model::TISBelastung& aBelastung,
                              const calculation::TPostcodeLookup& aLookup);
    // Whether the record names a site that the table of the project's design code does not hold
    // (calculation::SiteOutsideTable over the data module's tables).
    static bool SiteOutsideTable(const model::TISBelastung& aBelastung);
    // The site a loads page shows on its button: SiteText, or nothing for a site the table does not
    // hold, which is no site of the design in effect.
    static QString ShownSite(const model::TISBelastung& aBelastung);
    // The note under a loads page's site: that the table does not hold the site, else the LookupNote
    // of the page's last lookup; empty when there is nothing to say.
    static QString SiteNote(const model::TISBelastung& aBelastung,
                            const calculation::TPostcodeLookup& aLastLookup);

    QLabel* liSucheHeader;
    QLineEdit* edSuche;
    QTableView* vstPLZList;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void edSuchePropertiesChange();
    void btnOkClick();
    // Writes the row's postcode (empty where it has none) and place into the record and closes the
    // dialog with OK; an Austrian row writes its place and federal state.
    void TakeOverPLZOrt(const QModelIndex& aProxyIndex);
    QModelIndex FirstSelected() const;
    QModelIndex FirstVisible() const;

    model::TISBelastung* FBelastung = nullptr;
    std::unique_ptr<TPlzRowModel> FRows;
    std::unique_ptr<TPlzFilterModel> FFilter;
};

} // namespace app
