// The texts of a picture laid out for the picture's own frame, whatever layout the screen's view made
// of them: apart in the picture when the picture enlarges them, the same picture from every screen
// state, and the screen's places given back after it.
#include "app/graphics/custom_graphic.h"
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/text_legibility.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/text.h"
#include "cad/view/cad_camera.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace app {
namespace {

using cad::TPoint3D;

// Two load values on one dimension line 400 long, "2.20" at its middle and "2.00" a little to the
// right (6 by default), 10 high: on the screen they overlap where the drawing puts them, and the later
// one moves along the line by a step that depends on the view's pixels (the layout's gap is 3 pixels).
class TTwoValuesGraphic : public TCustomGraphic
{
public:
    TTwoValuesGraphic(QWidget* aParent, double aSecondX = 6)
        : TCustomGraphic(aParent, nullptr), FSecondX(aSecondX)
    {}

protected:
    void SetupView() override { View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal); }
    void BuildScene() override
    {
        GetOrCreateGroup(QStringLiteral("Loads"), 1, true);
        Document()->CurrentGroup()->ChildList()->NewConstruction(QStringLiteral("Load"));
        const TPoint3D a{-200, 0, 0}, b{200, 0, 0};
        AddLineEntity(7, a, b, 1);
        AddLineEntity(7, {-200, -100, 0}, {200, -100, 0}, 1);
        for (const auto& [text, x] : {std::pair{"2.20", 0.0}, {"2.00", FSecondX}}) {
            const cad::TMText_* value =
                AddTextEntity({0, 0, 1}, 7, {x, 4, 0}, QString::fromLatin1(text), 10, 8, 0);
            SetTextLine(value, a, b);
        }
    }

private:
    double FSecondX;
};

// Every multi-line text's insertion point and height, as the text keeps them.
struct TTextState
{
    TPoint3D place;
    double height = 0;
};
std::vector<TTextState> TextStates(TCustomGraphic& aGraphic)
{
    std::vector<TTextState> states;
    aGraphic.Document()->Floors()->ForEachObject([&](cad::TUniversalCADObject& aObject) {
        if (aObject.Entities() != nullptr)
            for (const auto& e : *aObject.Entities())
                if (const auto* text = dynamic_cast<const cad::TMText_*>(e.get()))
                    states.push_back({text->P1(), text->TextHeight()});
        return true;
    });
    return states;
}

::testing::AssertionResult SameStates(const std::vector<TTextState>& a, const std::vector<TTextState>& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " texts against " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        // To the bit: the view finds its texts as it left them.
        if (a[i].place.x != b[i].place.x || a[i].place.y != b[i].place.y || a[i].place.z != b[i].place.z ||
            a[i].height != b[i].height)
            return ::testing::AssertionFailure()
                   << "text " << i << " at " << a[i].place.x << ", " << a[i].place.y << " against "
                   << b[i].place.x << ", " << b[i].place.y;
    return ::testing::AssertionSuccess();
}

class PictureTextLayout : public ::testing::Test
{
protected:
    void SetUp() override { make(6); }

    void make(double aSecondX)
    {
        graphic.reset();
        panel = testing::ShownPanel();
        graphic = std::make_unique<TTwoValuesGraphic>(panel.get(), aSecondX);
        ASSERT_TRUE(graphic->View()->initialized()) << graphic->View()->InitializationError().toStdString();
        graphic->Rebuild_ResetView();
        testing::SettleView(*graphic);
    }

    // The picture as a report prints it: 600 x 400 pixels, its texts at least as high as the
    // report's small text would be (7 pt at 300 dpi: 29 pixels, more than twice the texts' own).
    QImage picture()
    {
        graphic->Document()->SetPictureMinTextHeight(7);
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        const bool drawn = graphic->DrawToBitmap(image, 1.0);
        graphic->Document()->SetPictureMinTextHeight(0);
        EXPECT_TRUE(drawn);
        return image;
    }

    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TTwoValuesGraphic> graphic;
};

TEST_F(PictureTextLayout, ThePictureLaysItsEnlargedTextsApartAndGivesTheScreenItsPlacesBack)
{
    EXPECT_TRUE(testing::TextsReadable(*graphic));
    const std::vector<TTextState> screen = TextStates(*graphic);
    const testing::TPictureTextsCheck check(*graphic);
    picture();
    EXPECT_TRUE(check.Readable());
    EXPECT_TRUE(SameStates(TextStates(*graphic), screen));
    EXPECT_TRUE(testing::TextsReadable(*graphic));
}

TEST_F(PictureTextLayout, ThePictureKeepsTheScreensClearanceOnPaper)
{
    // The screen keeps 3 pixels between texts; the picture, at 300 dpi, as much on paper where it has
    // the room: 3 x 300 / 96 = 9.4 of its pixels. The later value moves along its line in steps of
    // half its height (some 15 pixels in the picture); its homes a drawing unit apart over more than
    // a step's length bring it to every clearance a gap of 3 would leave, from 3 pixels on.
    for (double x = 2; x <= 12; x += 1) {
        make(x);
        std::vector<testing::TShownText> shown;
        cad::TCAD_Document& document = *graphic->Document();
        const cad::TPictureTextEvent layOut = document.OnPictureTexts;
        document.OnPictureTexts = [&](cad::TPictureTextStep aStep, cad::TCAD_View& aView) {
            layOut(aStep, aView);
            if (aStep == cad::TPictureTextStep::ptsLayOut)
                shown = testing::ShownTexts(*graphic, &aView);
        };
        picture();
        document.OnPictureTexts = layOut;
        ASSERT_EQ(shown.size(), 2u) << x;
        const QRectF& a = shown[0].box;
        const QRectF& b = shown[1].box;
        const double apart = std::max(
            {b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()});
        EXPECT_GE(apart, 9.0) << "the second value at " << x << ": " << a.left() << " " << a.right() << " / "
                              << b.left() << " " << b.right();
    }
}

TEST_F(PictureTextLayout, ThePictureIsTheSameWhateverLayoutTheScreenMadeOfItsTexts)
{
    const QImage fitted = picture();
    // The screen zoomed far out and laid out again: the later value moves further along its line
    // there, as the layout's gap of 3 pixels is more of the drawing.
    const std::vector<TTextState> before = TextStates(*graphic);
    graphic->Zoom(0.05);
    graphic->LayOutTexts();
    const std::vector<TTextState> zoomedOut = TextStates(*graphic);
    ASSERT_FALSE(SameStates(zoomedOut, before)) << "the screen's layout stayed as it was";
    EXPECT_TRUE(fitted == picture());
    EXPECT_TRUE(SameStates(TextStates(*graphic), zoomedOut));
}

} // namespace
} // namespace app
