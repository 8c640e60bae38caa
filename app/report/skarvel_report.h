// The base of every module's report writer: headings, spacers, proof lines with typeset formulas,
// the summary, the project information, the product information and the texts of the standards.
#pragma once

#include "engineering/timber/design_types.h"

#include <QString>

#include <memory>

class QImage;
class QWidget;

namespace model {
class TNail;
class TNailArticle;
class TPrintDLL;
class TScrew;
class TScrewArticle;
} // namespace model

namespace objectstore {
class TUniversalObject;
}

namespace app {

namespace equation {
class TEquationViewer;
}

class TPipeDataContainer;

// Every builder appends sub-reports of the template "Common" to the pipe data of the binding, each
// call a new module object with one sub-report, so the report prints them once each in call order.
// A writer keeps no report state between runs. Without a binding the builders add nothing.
//
// The sub-reports stand in blocks, which the report prints on one page whenever a block fits on a
// page and otherwise starts on the next page (a block longer than a page runs on over pages): a
// heading (AddH1, AddH2) begins a block, unless the open block holds nothing but headings yet, and
// everything added after it (rows, proof lines, remarks, spacers, the product block) belongs to
// it up to the next heading, EndBlock, a picture (AddPictureSubReport) or the summary. So a proof's
// heading, its rows, formulas and utilisation line, a caption row with its values and a remark with
// its section never part at a page break.
class TSkarvelReport
{
public:
    // The draw parents are the module writer's, for the graphics of its pictures; the base does
    // not use them. aPrintDLL: the binding to fill; the program's when none is given.
    TSkarvelReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    virtual ~TSkarvelReport();
    TSkarvelReport(const TSkarvelReport&) = delete;
    TSkarvelReport& operator=(const TSkarvelReport&) = delete;

    // The pipe data the builders fill (created on demand); null without a binding.
    TPipeDataContainer* PipeData() const;
    // The binding the writer fills; module writers hand it to the picture step.
    model::TPrintDLL* PrintDLL() const { return FPrintDLL; }

    // Headings; each begins a block (above).
    objectstore::TUniversalObject* AddH1(const QString& aText);
    objectstore::TUniversalObject* AddH2(const QString& aText);
    // A remark in italics, such as the verdict of a section; it belongs to the open block.
    objectstore::TUniversalObject* AddH2Kursiv(const QString& aText);
    objectstore::TUniversalObject* AddSpacer_5();
    objectstore::TUniversalObject* AddSpacer_10();

    // A block begun without a heading, and the end of the open block (nothing without one).
    void BeginBlock();
    void EndBlock();
    // The open block ends and the sub-report aSubReport (a picture's) follows outside any block, in
    // a module object of its own.
    objectstore::TUniversalObject* AddPictureSubReport(const QString& aSubReport);

    // A proof line: the text and the formula (equation markup) as a picture.
    void AddNachweis(const QString& aText, const QString& aFormula);
    // The same with the clause reference in a third column.
    void AddNachweisDetailed(const QString& aText, const QString& aFormula, const QString& aReference);
    // A reported value: with a general formula two lines (the formula with its reference, then the
    // formula with numbers), else one line with the numbers and the reference.
    void AddNachweisV2(const QString& aText, const engineering::TWert& aWert);
    void AddNachweisLC2V2(const QString& aText, const engineering::TWertLC2& aWert);

    // The status sign and text of all proofs, inside a container (closed again on every path).
    void AddZusammenfassung(bool aAllProofsMet);
    // The heading and one row per non-empty text of the project information, then a spacer;
    // nothing when all seven texts are empty.
    void AddProjectInfo();
    // The product block of a fastener; aCount is the number of fasteners of the whole design (a
    // negative count, one the design could not compute, prints as such).
    void AddProductInfoScrew(const model::TScrew& aScrew, const model::TScrewArticle& aArticle, int aCount);
    void AddProductInfoNail(const model::TNail& aNail, const model::TNailArticle& aArticle, int aCount);

    // The approval texts of one or two screws of the catalogue, joined by ", " when both exist and
    // differ.
    static QString GetAssessmentText(const QString& aGUID1, const QString& aGUID2 = QString());
    // The standards applied under the program's design code, or under aDesign.
    static QString GetStandardsMaterials();
    // The declarations of performance of one or two nails, "DoP <document>" each (once when both
    // name the same, joined by ", "); empty when neither nail names one, so that the note is left out.
    static QString GetStandardsProduct(const model::TNail* aNail1, const model::TNail* aNail2 = nullptr);
    static QString GetStandardsBasis();
    static QString GetStandardsBasis(engineering::TTCD aDesign);
    static QString GetStandardsLoads(bool aSnow, bool aWind);
    static QString GetStandardsLoads(engineering::TTCD aDesign, bool aSnow, bool aWind);
    static QString GetStandardsTimber();
    static QString GetStandardsTimber(engineering::TTCD aDesign);

protected:
    // The summary's status picture; a module may draw its own.
    virtual QImage SummaryImage(bool aAllProofsMet) const;
    // The formula typesetter of the proof lines: Times New Roman (Liberation Serif) 10 points for
    // text, 8 points italic for symbols.
    equation::TEquationViewer& Formel() const { return *FFormel; }

    QWidget* FDrawParent1;
    QWidget* FDrawParent2;

private:
    objectstore::TUniversalObject* addHeading(const QString& aSubReport, const QString& aComponent,
                                              const QString& aText);
    // A heading that begins a block, or joins the open one while it holds headings only.
    objectstore::TUniversalObject* addBlockHeading(const QString& aSubReport, const QString& aComponent,
                                                   const QString& aText);
    QImage formulaPicture(const QString& aFormula) const;
    // The product block: the caption and value pairs of aRow that have a value, and the picture of
    // aImageName in the shared images folder.
    void addProductInfo(const QStringList& aRow, const QString& aImageName);

    model::TPrintDLL* FPrintDLL;
    std::unique_ptr<equation::TEquationViewer> FFormel;
};

} // namespace app
