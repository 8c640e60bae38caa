// The note at a field belongs to the field as the user sees it: it goes as soon as its field is
// hidden, by itself, with its row or with its page, and stays while the field stays in view.
#include "app/tests/gui_fixture.h"
#include "app/widgets/field_note.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace app {
namespace {

// A window with two pages in a stack, as a module form holds its input pages: the first has a row
// with the field and, below it, a second field; the second page has one field.
class FieldNoteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        stack = new QStackedWidget(window.get());
        layout->addWidget(stack);
        page = new QWidget(stack);
        auto* pageLayout = new QVBoxLayout(page);
        row = new QWidget(page);
        auto* rowLayout = new QVBoxLayout(row);
        field = new QLineEdit(row);
        rowLayout->addWidget(field);
        other = new QLineEdit(page);
        pageLayout->addWidget(row);
        pageLayout->addWidget(other);
        otherPage = new QWidget(stack);
        auto* otherLayout = new QVBoxLayout(otherPage);
        otherLayout->addWidget(new QLineEdit(otherPage));
        stack->addWidget(page);
        stack->addWidget(otherPage);
        window->setGeometry(100, 100, 500, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The notes the window shows, whatever their field.
    int shownNotes() const
    {
        int shown = 0;
        for (const TFieldNote* note : window->findChildren<TFieldNote*>())
            shown += note->isVisible() ? 1 : 0;
        return shown;
    }

    std::unique_ptr<QWidget> window;
    QStackedWidget* stack = nullptr;
    QWidget* page = nullptr;
    QWidget* row = nullptr;
    QLineEdit* field = nullptr;
    QLineEdit* other = nullptr;
    QWidget* otherPage = nullptr;
};

TEST_F(FieldNoteTest, ANoteGoesAtOnceWhenItsFieldIsNoLongerInView)
{
    const struct
    {
        const char* what;
        std::function<void()> hide;
    } cases[] = {
        {"another page shown", [this] { stack->setCurrentWidget(otherPage); }},
        {"the page hidden", [this] { page->hide(); }},
        {"the row hidden", [this] { row->hide(); }},
        {"the field hidden", [this] { field->hide(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* widget : {static_cast<QWidget*>(page), row, static_cast<QWidget*>(field)})
            widget->show();
        stack->setCurrentWidget(page);
        ASSERT_TRUE(field->isVisible());

        QPointer<TFieldNote> note = TFieldNote::Show(field, QStringLiteral("„x“ ist keine Zahl"));
        ASSERT_FALSE(note.isNull());
        ASSERT_TRUE(note->isVisible());
        c.hide();
        // Hidden at once, gone from the window soon after, long before its time is up.
        EXPECT_FALSE(note->isVisible());
        EXPECT_EQ(TFieldNote::Of(field), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&note] { return note.isNull(); }, TFieldNote::kShowMs / 2));
        EXPECT_EQ(shownNotes(), 0);
    }
}

// A note below a part of its anchor, as the spacing grid shows one below a cell of its viewport, goes
// with the page as well.
TEST_F(FieldNoteTest, ANoteOfACellGoesWithItsPage)
{
    QPointer<TFieldNote> note = TFieldNote::Show(field, QRect(2, 2, 20, 10), QStringLiteral("-"));
    ASSERT_FALSE(note.isNull());
    stack->setCurrentWidget(otherPage);
    EXPECT_TRUE(QTest::qWaitFor([&note] { return note.isNull(); }, TFieldNote::kShowMs / 2));
}

// A field leaves the focus while its page is hidden (the user clicked another page at once): its note
// would stand over the page now shown, so none is shown.
TEST_F(FieldNoteTest, NoNoteIsShownForAFieldOutOfView)
{
    stack->setCurrentWidget(otherPage);
    EXPECT_EQ(TFieldNote::Show(field, QStringLiteral("note")), nullptr);
    EXPECT_EQ(TFieldNote::Of(field), nullptr);
    EXPECT_EQ(shownNotes(), 0);
}

TEST_F(FieldNoteTest, ANoteStaysWhileItsFieldStaysInView)
{
    QPointer<TFieldNote> note = TFieldNote::Show(field, QStringLiteral("note"));
    ASSERT_FALSE(note.isNull());
    // Another field of the page takes the focus and is hidden; the other page, not shown, is hidden
    // again.
    other->setFocus();
    other->hide();
    otherPage->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(note.isNull());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(TFieldNote::Of(field), note.data());

    // Typing into the field still answers it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_4);
    EXPECT_TRUE(QTest::qWaitFor([&note] { return note.isNull(); }, TFieldNote::kShowMs / 2));
}

} // namespace
} // namespace app
