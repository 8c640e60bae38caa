// Test support of the module drawings: whether every text of a drawing reads on the screen of its view,
// checked on the texts' projected boxes; no two boxes overlap, and no box lies behind a solid unless
// the text is drawn in front of the solids.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace cad {
class TCAD_View;
class TMText_;
} // namespace cad

namespace app::testing {

// A text of the drawing as the view shows it: its words without the font prefix, its box in view
// pixels (y downwards), the depth of its nearest corner (0 at the near plane, 1 at the far one) and
// whether it is drawn in front of the solids.
struct TShownText
{
    QString text;
    QRectF box;
    double depth = 0;
    bool inFront = false;
};

// Every visible multi-line text of the graphic's floors, projected through aView as it stands (the
// graphic's own view when null).
std::vector<TShownText> ShownTexts(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// A solid of the drawing as the view shows it: the box of its projected extents and the depth of its
// nearest corner.
struct TShownSolid
{
    QRectF box;
    double depth = 0;
};

// Every visible face of the floors that hides what lies behind it: solids, filled polylines, bodies
// with a thickness (fastener cylinders), arrows.
std::vector<TShownSolid> ShownSolids(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// The box in view pixels of the eight corners of the drawing's limits (the extents of the visible
// constructions, which a zoom to all fits); an empty box when they do not project.
QRectF ShownLimits(TCustomGraphic& aGraphic);

// Success when no two texts' boxes overlap (touching is no overlap) and no text that is not drawn in
// front has a solid nearer to the eye over its box, through aView (the graphic's own view when null);
// else the texts that fail, by their words.
::testing::AssertionResult TextsReadable(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// While it lives, every picture of the graphic (DrawToBitmap, a report's picture) has its texts
// checked as TextsReadable through the picture's own view, once they are laid out for it.
class TPictureTextsCheck
{
public:
    explicit TPictureTextsCheck(TCustomGraphic& aGraphic);
    ~TPictureTextsCheck();
    TPictureTextsCheck(const TPictureTextsCheck&) = delete;
    TPictureTextsCheck& operator=(const TPictureTextsCheck&) = delete;

    // Success when at least one picture was drawn and the texts of every one read.
    ::testing::AssertionResult Readable() const;

private:
    cad::TCAD_Document& FDocument;
    cad::TPictureTextEvent FLayOut;
    int FPictures = 0;
    QStringList FFaults;
};

// Success when no text's box meets the screen disc of a fastener's head; else the texts that do.
::testing::AssertionResult TextsClearOfFasteners(TCustomGraphic& aGraphic,
                                                 const std::vector<TDrawnFastener>& aFasteners);

} // namespace app::testing
