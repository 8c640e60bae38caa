// The picture-test harness: one offscreen GL context per test program (its
// renderer logged once), a fixture that fails with the reason when there is
// none, and the comparison of rendered images with golden PNGs.
#pragma once

#include "cad/gl/offscreen_target.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace cad {
class TGLSceneBuffer;
}

namespace cad::test {

// The program's offscreen target, made on first use; null when no context
// can be made, with the reason.
TGLOffscreenTarget* SharedOffscreenTarget(QString* reason);
// Frees it while the application still exists (at the end of main).
void ReleaseSharedOffscreenTarget();

// Tests that render: SetUp fails (never skips) when there is no context.
class GLTest : public ::testing::Test
{
protected:
    void SetUp() override;
    TGLOffscreenTarget& target() { return *FTarget; }
    // One frame of the buffer at width x height.
    QImage render(TGLSceneBuffer& buffer, int width, int height);

private:
    TGLOffscreenTarget* FTarget = nullptr;
};

struct GoldenTolerance
{
    // A pixel differs when one channel differs by more than this.
    int channel = 16;
    // The share of differing pixels allowed.
    double share = 0.003;
};

// The image equals the PNG at path (relative to the cad source folder, e.g.
// "gl/tests/golden/lit_triangle.png") within the tolerance. A failure writes
// the actual image and the difference beside the test program. With
// VYX_UPDATE_GOLDENS=1 the golden is (re)written instead, to be checked by eye.
::testing::AssertionResult MatchesGolden(const QImage& actual, const QString& path,
                                         GoldenTolerance tolerance = {});

// The colour of the pixel as 0xRRGGBB.
unsigned Rgb(const QImage& image, int x, int y);
// Every channel of the pixel within tolerance of the colour 0xRRGGBB.
::testing::AssertionResult PixelNear(const QImage& image, int x, int y, unsigned rgb, int tolerance = 8);
// The pixel is the colour 0xRRGGBB laid over white with a coverage of at least minCoverage (0 ... 1),
// as an anti-aliased line leaves it: every channel within tolerance of that blend.
::testing::AssertionResult CoveredBy(const QImage& image, int x, int y, unsigned rgb,
                                     double minCoverage = 0.4, int tolerance = 40);

} // namespace cad::test
