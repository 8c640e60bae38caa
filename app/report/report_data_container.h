// The report data the program hands to the report library: the common base of the static and the
// pipe container, with the module level of the tree and the formula pictures.
#pragma once

#include "app/equation/equation_font.h"
#include "model/print_dll.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QImage;

namespace objectstore {
class TPicture;
class TUniversalObject;
} // namespace objectstore

namespace app {

// The kind of a report field; text fields carry strings, the others pictures (formulas are
// rendered to pictures by the program).
enum class TFieldDataType : std::uint8_t
{
    dtText,
    dtFormula,
    dtPicture,
    dtFormulaNew
};

using TReportFont = equation::EquationFont;

// The resolution of report pictures: three times the screen's 96 pixels per inch.
inline constexpr double cReportPictureScale = 3.0;

// The PNG text under which a formula picture carries the markup it shows, so that readers of the
// printed pages know the formula behind the picture.
inline constexpr char cReportFormulaTextKey[] = "Formula";

// A picture as the report library takes it: PNG bytes whose resolution (96 dpi times the image's
// device pixel ratio) gives the picture its size on paper. A null image gives an empty picture.
objectstore::TPicture ReportPicture(const QImage& aImage);

class TReportDataContainer : public model::TReportDataList
{
public:
    // aPrintDLL answers the template sizes of formula pictures (none: natural size); aFormulaFont
    // is the font of formulas that name none (copied; none: the renderers' own default).
    TReportDataContainer(model::TPrintDLL* aPrintDLL, const TReportFont* aFormulaFont);
    ~TReportDataContainer() override;

    // A module object named aModuleName with the next free id of the root list and a child list;
    // it becomes the current module.
    objectstore::TUniversalObject* AddModule(const QString& aModuleName);
    objectstore::TUniversalObject* CurrentModule() const { return FCurrentModule; }
    QString CurrentModuleName() const { return FCurrentModuleName; }
    const std::optional<TReportFont>& FormulaFont() const { return FFormulaFont; }

    // A formula of the first generation (dtFormula: the metafile expression, dtFormulaNew: the
    // formula control) as the picture of the component aComponentName of the current module: at
    // the template's size when the library knows it, else at its natural size.
    objectstore::TPicture FormulaPicture(TFieldDataType aKind, const QString& aComponentName,
                                         const QString& aFormula, const TReportFont* aFont);

    // The renderings behind it; each image is cReportPictureScale times its size in pixels, with
    // that device pixel ratio.
    QImage RenderFormula(const QString& aFormula, const TReportFont* aFont);
    QImage RenderFormulaSized(const QString& aFormula, const TReportFont* aFont, QSize aSize);
    QImage RenderFormulaNew(const QString& aFormula, const TReportFont* aFont);
    QImage RenderFormulaNewSized(const QString& aFormula, const TReportFont* aFont, QSize aSize);
    int GetTextHeight(const QString& aText, const TReportFont& aFont);
    int GetTextWidth(const QString& aText, const TReportFont& aFont);

protected:
    // The module's child list; null without a current module.
    objectstore::TUniversalObject* newChildOfModule(const QString& aName);
    void setCurrentModule(objectstore::TUniversalObject* aModule);

private:
    // The given font, else the container's, else none.
    const TReportFont* fontFor(const TReportFont* aFont) const;
    // The template size of a component of the current module; an empty size when unknown.
    QSize templateSize(const QString& aComponentName);

    model::TPrintDLL* FPrintDLL;
    std::optional<TReportFont> FFormulaFont;
    objectstore::TUniversalObject* FCurrentModule = nullptr;
    QString FCurrentModuleName;
};

} // namespace app
