// The editor binding on real widgets: clamping of number fields, Enter, the wheel guard, the silent
// setters and what entering a number field queues.
#include "app/editors/skarvel_editors.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidgetAction>

namespace app {
namespace {

// Records what reaches the editors object.
class TRecordingEditors : public TSkarvelEditors
{
public:
    // Calls the base so that the project records the tag, which LastChangedItem checks later, then
    // logs the tag.
    void DoValueChanged(int aTag) override
    {
        TSkarvelEditors::DoValueChanged(aTag);
        log << QStringLiteral("changed %1").arg(aTag);
    }
    // Replaces the base no-op and logs 1 and 0 around a forced selection.
    void SetNoUserAction(bool aValue) override { log << QStringLiteral("no user action %1").arg(aValue); }

    QStringList log;
};

class Editors : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        page = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(page.get());
        number = new TNumberEdit(page.get());
        text = new QLineEdit(page.get());
        memo = new QPlainTextEdit(page.get());
        combo = new QComboBox(page.get());
        combo->addItems({"C24", "GL24h", "GL28h"});
        for (QWidget* w : std::initializer_list<QWidget*>{number, text, memo, combo})
            layout->addWidget(w);
        // The tags 11 to 14 make each control's report easy to tell apart in the log.
        editors.InitCxCurrencyEdit(number, 11);
        // One decimal, both limits used (5 and 75), unit "mm ". The cases expect 75 to show as
        // "75.0 mm".
        TCustomEditors::SetupCurrencyEditFloat(number, 1, 5, 75, QStringLiteral("mm "), true, true);
        editors.InitCxTextEdit(text, 12);
        editors.InitCxMemo(memo, 13);
        editors.InitCxComboBox(combo, 14);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        // Each queued change arrives as "code user", with user printed as 1 or 0.
        model::dmSkarvel->Project()->SetOnChange([this](std::int32_t aCode, bool aUser) {
            queued << QStringLiteral("%1 %2").arg(aCode).arg(aUser);
        });
        // Cleared so each test sees only its own reports.
        editors.log.clear();
    }
    void TearDown() override
    {
        // Cleared before the page goes, because the callback captures this fixture.
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        page.reset();
        FrameTest::TearDown();
    }

    // Clicks into the number field, types, and leaves it with Enter.
    void type(const QString& aText)
    {
        QTest::mouseClick(number, Qt::LeftButton);
        // The click selects the whole number, so the typed text replaces it.
        EXPECT_EQ(number->selectedText(), number->text());
        QTest::keyClicks(number, aText);
        // Return commits the value and moves the focus on to the text field.
        QTest::keyClick(number, Qt::Key_Return);
    }

    TRecordingEditors editors;
    std::unique_ptr<QWidget> page;
    TNumberEdit* number;
    QLineEdit* text;
    QPlainTextEdit* memo;
    QComboBox* combo;
    QStringList queued;
};

TEST_F(Editors, ANumberFieldIsClampedToItsLimitsWhenLeft)
{
    struct Case
    {
        const char* typed;
        double value;
        const char* shown;
    } const cases[] = {
        {"80", 75, "75.0 mm"},
        {"2", 5, "5.0 mm"},
        {"abc", 5, "5.0 mm"}, // no number: the value before stays
        {"12.5", 12.5, "12.5 mm"},
    };
    // The cases run in order on one field. "abc" expects 5 because the case before it left 5.
    for (const Case& c : cases) {
        editors.log.clear();
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(number->Value(), c.value) << c.typed;
        EXPECT_EQ(number->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(editors.log.last(), "changed 11") << c.typed;
        EXPECT_TRUE(text->hasFocus()) << c.typed;
    }
    // The last report recorded the number field's tag in the project.
    EXPECT_EQ(model::dmSkarvel->Project()->LastChangedItem(), 11);
}

TEST_F(Editors, TheSameFieldInTheRibbonIsClampedBeforeItsChangeIsReported)
{
    QToolBar ribbon;
    auto* item = new TNumberEdit;
    auto* action = new QWidgetAction(&ribbon);
    action->setDefaultWidget(item);
    ribbon.addAction(action);
    // A second control in the toolbar gives Enter somewhere to move, since the toolbar is its own
    // window.
    ribbon.addWidget(new QLineEdit);
    editors.InitCxCurrencyEdit(item, 41);
    // Integer field from 0 to 90 with unit "° ". Typing 120 is clamped to 90 and shown as "90 °".
    TCustomEditors::SetupCurrencyEditInteger(item, 0, 90, QStringLiteral("° "), true, true);
    double reported = -1;
    // Reads the value at the moment committed fires. Getting 90 rather than 120 proves the clamp
    // happened before the signal.
    const QMetaObject::Connection seen = QObject::connect(
        item, &TNumberEdit::committed, item, [&reported, item] { reported = item->Value(); },
        Qt::DirectConnection);
    ribbon.show();
    ribbon.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ribbon));
    QTest::mouseClick(item, Qt::LeftButton);
    QTest::keyClicks(item, "120");
    QTest::keyClick(item, Qt::Key_Return);
    EXPECT_EQ(reported, 90);
    EXPECT_EQ(item->text(), QString::fromUtf8("90 °"));
    EXPECT_EQ(editors.log.last(), "changed 41");
    // reported is a local captured by reference and is destroyed before the ribbon that owns item,
    // so the connection is removed here.
    QObject::disconnect(seen);
}

TEST_F(Editors, EnterMovesToTheNextControlButMakesANewLineInAMemo)
{
    text->setFocus();
    editors.log.clear();
    QTest::keyClicks(text, "Hall 3");
    // Return moves the focus to the memo, and the text field's focus-out reports tag 12.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(text->text(), "Hall 3");
    // Exactly one entry, because entering the memo reports nothing.
    EXPECT_EQ(editors.log, QStringList{"changed 12"});
    QTest::keyClicks(memo, "a");
    // Enter is not intercepted in a memo, so it inserts a line break.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), "a\nb");
}

TEST_F(Editors, TheWheelOverAFocusedClosedComboBoxChangesNothing)
{
    TCustomEditors::SilentSetItemIndex_Combo(combo, 1);
    combo->setFocus();
    editors.log.clear();
    const QPoint centre = combo->rect().center();
    // One notch up and one down: neither may move the index or report anything.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(editors.log.isEmpty());
}

TEST_F(Editors, SilentSettersRaiseNothingAndAForcedSelectionRunsTheHandlerOnce)
{
    // Binding cleared the selection without a change.
    EXPECT_EQ(combo->currentIndex(), -1);
    // -5 clamps to -1, and 7 clamps to 2 because there are three items.
    TCustomEditors::SilentSetItemIndex_Combo(combo, -5);
    EXPECT_EQ(combo->currentIndex(), -1);
    TCustomEditors::SilentSetItemIndex_Combo(combo, 7);
    EXPECT_EQ(combo->currentIndex(), 2);
    TCustomEditors::SilentSetItemIndex_Combo(combo, 1);
    EXPECT_TRUE(editors.log.isEmpty());

    // The index is already 1, yet the handler still runs once between the two marks.
    editors.SetItemIndex_NoUserAction(combo, 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(editors.log, (QStringList{"no user action 1", "changed 14", "no user action 0"}));
}

TEST_F(Editors, BindingAComboBoxLeavesNoSelectionAndRaisesNothing)
{
    QComboBox box;
    box.addItems({"a", "b"});
    box.setCurrentIndex(1);
    // Tag 0, and the box has no tag yet. Binding clears index 1 to -1 without a report.
    editors.InitCxComboBox(&box, 0);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(editors.log.isEmpty());
    // Tag 0 keeps the tag the box has; binding again keeps one connection.
    SetControlTag(&box, 21);
    editors.InitCxComboBox(&box, 0);
    // The box is bound twice, but a single "changed 21" proves one connection and the kept tag.
    editors.InitCxComboBox(&box, 0);
    box.setCurrentIndex(0);
    EXPECT_EQ(editors.log, QStringList{"changed 21"});
}

TEST_F(Editors, EnteringANumberFieldQueuesItsTagAsAUserAction)
{
    text->setFocus();
    queued.clear();
    // Focusing the number field queues its tag with the user flag set.
    QTest::mouseClick(number, Qt::LeftButton);
    EXPECT_EQ(queued, QStringList{"11 1"});
    // Leaving it unchanged queues nothing more.
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_EQ(queued, QStringList{"11 1"});
}

TEST_F(Editors, EnterCommitsTheInPlaceEditAndEscapePutsTheStoredValueBack)
{
    TNumberEdit inPlace(page.get());
    page->layout()->addWidget(&inPlace);
    // Sets the kind ekNumberGrafik, so Enter and Escape take the in-place paths.
    editors.InitCxCurrencyEdit_Grafik(&inPlace, 31);
    QStringList left;
    // Records the class of each sender that reaches OnGrafikEditExit.
    editors.OnGrafikEditExit = [&left](QWidget* aSender) { left << aSender->metaObject()->className(); };
    struct Row
    {
        Qt::Key key;
        double value;
        QStringList log;
    };
    // Return commits 42 and logs "changed 31". Escape restores 1 and logs nothing.
    const Row rows[] = {{Qt::Key_Return, 42, {"changed 31"}}, {Qt::Key_Escape, 1, {}}};
    for (const Row& row : rows) {
        // Each row hides the edit, so every row resets it to 1 and shows it again.
        inPlace.SetValue(1);
        inPlace.show();
        inPlace.setFocus();
        editors.log.clear();
        QTest::keyClicks(&inPlace, "42");
        QTest::keyClick(&inPlace, row.key);
        EXPECT_FALSE(inPlace.isVisible()) << row.key;
        // Entering the field selected its number, so typing replaced it; Escape brings back 1.
        EXPECT_EQ(inPlace.Value(), row.value) << row.key;
        EXPECT_EQ(inPlace.text(), row.key == Qt::Key_Escape ? QStringLiteral("1") : QStringLiteral("42"));
        EXPECT_EQ(editors.log, row.log) << row.key;
    }
    // One notice per row: after the commit for Return, and from the cancel for Escape.
    EXPECT_EQ(left, (QStringList{"app::TNumberEdit", "app::TNumberEdit"}));
}

} // namespace
} // namespace app
