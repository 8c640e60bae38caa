// The base of the report writers of the modules on the module frame, with the blocks their reports
// share: rows of a sub-report, pictures of the writer's drawing, proof sections and value lines, the
// design loads and the notes.
#pragma once

#include "app/report/skarvel_report.h"
#include "app/report/value_line_format.h"
#include "engineering/timber/design_types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace app {
class TCustomGraphic;
}

namespace engineering {
struct TBemessungslastenLC2;
}

namespace model {
class TISBelastung;
}

namespace modules::frame {

class TModuleReport : public app::TSkarvelReport
{
public:
    using app::TSkarvelReport::TSkarvelReport;

    // Writes the module's sub-reports, fields and pictures into the report data, after the frame
    // has written the report header.
    virtual void ReportFillContent() = 0;

    // The language text of aId.
    static QString Text(std::int32_t aId);
    // The text of a stored load-duration class as the loads page shows it and the calculation takes
    // it under the program's design code ("kurz / sehr kurz" is "sehr kurz" outside the German annex).
    static QString KLEDText(engineering::TKLED aStored);
    // A printf pattern (UTF-8) filled as printf does, its decimal points then the program's decimal
    // separator (only points between two digits, so the formula markup keeps its own).
    template <class... A> static QString Format(const char* aPattern, A... aArguments)
    {
        return app::LocalDecimals(QString::asprintf(aPattern, aArguments...));
    }

protected:
    // One proof line; the report's is AddNachweis. Tests read the formula markup here.
    virtual void Nachweis(const QString& aText, const QString& aFormula);
    // A proof line without text whose pattern takes the values of both load cases.
    void AddValueLine(const char* aPattern, double aValue1, double aValue2);
    // The heading of a proof section with its first proof line; the lines that follow up to the next
    // heading belong to its block.
    void AddSection(const QString& aHeading, const QString& aFirstText, const QString& aFirstFormula);
    // A screw's anchorage on its head's side, where the thread and the head each hold the screw and
    // the calculation takes the greater resistance (the smaller utilisation): per load case the
    // design resistances of thread and head (kN) and their utilisations (percent).
    struct THeadSideAnchorage
    {
        engineering::TLC2Double Thread{};
        engineering::TLC2Double Head{};
        engineering::TLC2Double ThreadUtilisation{};
        engineering::TLC2Double HeadUtilisation{};
    };
    // The lines of that block below its heading: the thread's and the head's resistance, the one that
    // counts (F_ax,Rd = max(F_ax,α,Rd; F_head,Rd)), the utilisation's formula with the action
    // aAction (left out when empty) and the utilisation of both load cases, the one the verdict
    // takes. The parts' own utilisations are not printed: one above 100 % fails nothing while the
    // other part holds.
    void AddHeadSideLines(const THeadSideAnchorage& aAnchorage, const QString& aAction);
    // The sub-report aSubReport of the module "Common" with text fields aFields and aRows.
    void AddRows(const QString& aSubReport, const QStringList& aFields,
                 const std::vector<QStringList>& aRows);
    // The sub-report aSubReport with the static picture aPictureName drawn by aGraphic after aPrepare
    // set its input and view; a picture the template does not know is left out.
    void AddPicture(const QString& aSubReport, const QString& aPictureName, app::TCustomGraphic& aGraphic,
                    const std::function<void()>& aPrepare);
    // The headings "Design" and "Design loads" and both load cases' design loads in aUnit.
    void AddBemessungslasten(const engineering::TBemessungslastenLC2& aLasten, const char* aUnit);
    // The notes: heading, the screw's approval and the standards applied, then aFurther, each row
    // with a bullet, in one block.
    void AddHinweise(const QString& aScrewGUID, const std::vector<QString>& aFurther);
    // The same with aProductRow in place of the screw's approval (the product document of nails).
    void AddHinweiseWith(const QString& aProductRow, const std::vector<QString>& aFurther);
    // The heading "Notes" and a bulleted row per note that has a text, in one block.
    void AddNoteBlock(const std::vector<QString>& aNotes);
    // A new module object "Common" with the sub-report SubReport_Eingaben and its two text fields
    // sr_Eingaben_Links and sr_Eingaben_Rechts; a row of it, and a row with one empty value. Nothing
    // without pipe data.
    void OpenEingaben();
    void EingabenRow(const QString& aLeft, const QString& aRight);
    // The rows of one caption: a row per value that is not empty, the caption beside the first of
    // them, so that a caption never stands alone above its values (a product without a name).
    void EingabenRows(const QString& aLeft, const QStringList& aRights);
    void BlankRow();
    // The row of the site chosen in the load-zone table of aDesign: "Postleitzahl: postcode (place)",
    // "Ort: place" for a place the table lists without postcode, "Ort: place (federal state)" under the
    // Austrian code. A site the table does not hold is no site of the design: the row says so instead
    // of naming it.
    void EingabenSiteRow(const model::TISBelastung& aBelastung, engineering::TTCD aDesign);
};

} // namespace modules::frame
