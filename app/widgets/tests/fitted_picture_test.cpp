// Folder pictures fitted into a list's size: read and decoded once per file and size, however often
// a page asks for them.
#include "app/widgets/fitted_picture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FittedPicture, EachFileAndSizeIsDecodedOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage red(30, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QDir(folder.path()).filePath(QStringLiteral("screw.png"))));
    ASSERT_TRUE(red.save(QDir(folder.path()).filePath(QStringLiteral("nail.png"))));

    struct Ask
    {
        const char* name;
        QSize size;
        int decodes; // new decodes of this request
    };
    const Ask asks[] = {
        {"screw.png", {150, 50}, 1},
        {"screw.png", {150, 50}, 0},
        {"screw.png", {150, 50}, 0},
        {"screw.png", {60, 20}, 1},
        {"nail.png", {150, 50}, 1},
        {"nail.png", {150, 50}, 0},
        // No file: nothing to decode, and the answer is kept as well.
        {"missing.png", {150, 50}, 0},
    };
    for (const Ask& a : asks) {
        const int before = FittedPictureDecodes();
        const QPixmap picture = FittedFolderPicture(folder.path(), QString::fromLatin1(a.name), a.size);
        EXPECT_EQ(FittedPictureDecodes() - before, a.decodes) << a.name << " " << a.size.width();
        if (QString::fromLatin1(a.name) == QStringLiteral("missing.png")) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        // 30 x 10 fills the 3 : 1 size, centred.
        ASSERT_EQ(picture.size(), a.size);
        EXPECT_EQ(picture.toImage().pixelColor(a.size.width() / 2, a.size.height() / 2), QColor(Qt::red));
    }
}

} // namespace
} // namespace app
