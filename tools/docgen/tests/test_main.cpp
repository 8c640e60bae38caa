// The test program of the catalogue document generator: a QGuiApplication on the offscreen
// platform, as the generator itself runs, for fonts and pictures.
#include <QGuiApplication>
#include <QHashSeed>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // As the generator: the catalogues come out as the build wrote them.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
