// The picture-test harness.
#include "cad/tests/gl_test_context.h"

#include "cad/gl/scene_buffer.h"
#include "testsupport/golden_image.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace cad::test {

namespace {

std::unique_ptr<TGLOffscreenTarget> target;
QString failure;
bool tried = false;

} // namespace

void ReleaseSharedOffscreenTarget()
{
    target.reset();
}

TGLOffscreenTarget* SharedOffscreenTarget(QString* reason)
{
    if (!tried) {
        tried = true;
        auto t = std::make_unique<TGLOffscreenTarget>();
        if (t->Create(64, 64, &failure)) {
            target = std::move(t);
            std::printf("OpenGL renderer: %s, version %s\n", qPrintable(target->Renderer()),
                        qPrintable(target->Version()));
        } else {
            std::printf("No OpenGL context: %s\n", qPrintable(failure));
        }
        std::fflush(stdout);
    }
    if (reason)
        *reason = failure;
    return target.get();
}

void GLTest::SetUp()
{
    QString reason;
    FTarget = SharedOffscreenTarget(&reason);
    ASSERT_NE(FTarget, nullptr) << "no OpenGL context: " << reason.toStdString();
}

QImage GLTest::render(TGLSceneBuffer& buffer, int width, int height)
{
    QString error;
    if (FTarget->Width() != width || FTarget->Height() != height) {
        if (!FTarget->Resize(width, height, &error)) {
            ADD_FAILURE() << error.toStdString();
            return {};
        }
    }
    return FTarget->Render(buffer);
}

unsigned Rgb(const QImage& image, int x, int y)
{
    return unsigned(image.pixel(x, y)) & 0xFFFFFFu;
}

::testing::AssertionResult PixelNear(const QImage& image, int x, int y, unsigned rgb, int tolerance)
{
    const unsigned actual = Rgb(image, x, y);
    for (int shift : {0, 8, 16})
        if (std::abs(int((actual >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << std::hex << actual << ", not " << rgb;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CoveredBy(const QImage& image, int x, int y, unsigned rgb, double minCoverage,
                                     int tolerance)
{
    const unsigned actual = Rgb(image, x, y);
    const auto channel = [](unsigned c, int shift) { return int((c >> shift) & 0xFF); };
    // The coverage from the channels the colour takes furthest from white.
    double ink = 0, weight = 0;
    for (int shift : {0, 8, 16}) {
        const int away = 255 - channel(rgb, shift);
        ink += double(255 - channel(actual, shift)) * away;
        weight += double(away) * away;
    }
    const double coverage = weight > 0 ? ink / weight : 0;
    bool blend = true;
    for (int shift : {0, 8, 16}) {
        const double expected = 255 - coverage * (255 - channel(rgb, shift));
        blend = blend && std::abs(channel(actual, shift) - expected) <= tolerance;
    }
    if (blend && coverage >= minCoverage)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << std::hex << actual << ", not " << rgb << " over white"
           << std::dec << " (coverage " << coverage << ")";
}

::testing::AssertionResult MatchesGolden(const QImage& actual, const QString& path, GoldenTolerance tolerance)
{
    if (actual.isNull())
        return ::testing::AssertionFailure() << "nothing was rendered for " << path.toStdString();
    const std::string mismatch = testsupport::compareWithGolden(
        actual, QStringLiteral(VYX_CAD_SOURCE_DIR "/") + path, tolerance.channel, tolerance.share);
    if (mismatch.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path.toStdString() << ": " << mismatch
           << " (VYX_UPDATE_GOLDENS=1 rewrites the golden, to be checked by eye)";
}

} // namespace cad::test
