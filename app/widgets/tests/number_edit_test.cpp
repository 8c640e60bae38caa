// The number field typed into as a user does, in German and in English: what it reads, what it
// refuses with a note at the field (and leaves the stored value alone), the focused field refreshed
// by the program, and a message box of one commit that must not make another control record itself.
#include "app/editors/skarvel_editors.h"
#include "app/platform/message_box.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/scoped_locale.h"
#include "app/widgets/field_note.h"
#include "app/widgets/number_edit.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <optional>

namespace app {
namespace {

using testing::AnswerNextModalOnceActive;
using testing::GermanLocale;
using testing::ScopedUserLocale;

constexpr int kFieldTag = 11;
constexpr int kListTag = 12;
constexpr int kOtherTag = 13;

// A page's binding of one field as every module page has it: a value that differs from the stored
// one is stored, the project marked changed (which queues the field's tag) and 9 queued; the same
// value stores nothing. OnStored runs after a change is stored, before it is queued.
class TPageEditors : public TSkarvelEditors
{
public:
    double stored = 3;
    std::function<void()> OnStored;

protected:
    void CurrencyEditExit(QWidget* aSender) override
    {
        TSkarvelEditors::CurrencyEditExit(aSender);
        const double value = static_cast<TNumberEdit*>(aSender)->Value();
        if (value == stored)
            return;
        stored = value;
        if (OnStored)
            OnStored();
        SetChanged();
        Project()->QueueNotifyChange(model::ccRecalculate, true);
    }
};

class NumberField : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        page = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(page.get());
        field = new TNumberEdit(page.get());
        list = new QComboBox(page.get());
        list->addItems({"Pultdach", "Satteldach"});
        layout->addWidget(field);
        layout->addWidget(list);
        editors.InitCxCurrencyEdit(field, kFieldTag);
        TCustomEditors::SetupCurrencyEditFloat(field, 2, 0, 100, QStringLiteral("kN "), true, true);
        editors.InitCxComboBox(list, kListTag);
        field->SetValue(editors.stored);
        page->setGeometry(100, 100, 500, 160);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        model::dmSkarvel->Project()->SetOnChange(
            [this](std::int32_t aCode, bool) { queued.push_back(aCode); });
    }
    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange(nullptr);
        page.reset();
        FrameTest::TearDown();
    }

    // Clicks into the field (which selects its text), types aText over it and leaves it with Tab.
    void typeAndTab(const QString& aText)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
        ASSERT_EQ(field->selectedText(), field->text());
        QTest::keyClick(field, Qt::Key_Delete);
        // keyClicks types Latin-1 only: another character (the minus sign U+2212 of text copied from a
        // PDF) goes as a key event that carries it as its text.
        for (const QChar c : aText) {
            if (c.toLatin1() != 0)
                QTest::keyClick(field, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        ASSERT_EQ(field->text(), aText);
        queued.clear();
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_FALSE(field->hasFocus());
    }

    TPageEditors editors;
    std::unique_ptr<QWidget> page;
    TNumberEdit* field;
    QComboBox* list;
    std::vector<std::int32_t> queued;
};

TEST_F(NumberField, ReadsTheNumberAUserWritesAndKeepsTheValueForTextThatIsNone)
{
    struct Case
    {
        const char* typed;
        std::optional<double> german; // the value read; none: refused
        std::optional<double> english;
        // Refused as a number read two ways: its readings in the user's separators.
        std::optional<std::pair<const char*, const char*>> germanReadings = std::nullopt;
        std::optional<std::pair<const char*, const char*>> englishReadings = std::nullopt;
    };
    const Case cases[] = {
        {"2,2", 2.2, std::nullopt}, // a comma is the decimal separator in German only
        {"2.2", 2.2, 2.2},          // a point always
        {"2,2 kN", 2.2, std::nullopt},
        {"2.2 kN", 2.2, 2.2},
        {"2.2kn", 2.2, 2.2},
        {" 2,2 ", 2.2, std::nullopt},
        {"1.5", 1.5, 1.5},
        {"2,2 kN/m", std::nullopt, std::nullopt}, // another unit
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"l2", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"1e12", 100, 100}, // a number: lowered to the maximum
        {"1200", 100, 100}, // no separator: 1200, lowered to the maximum
        {"-4", 0, 0},       // raised to the minimum
        // A point (German) or a comma (English) before exactly three digits is a thousands separator to
        // some and a decimal separator to others: refused with both readings. The user's decimal
        // separator before three digits is a decimal separator.
        {"1.200", std::nullopt, 1.2, std::pair{"1200", "1,2"}},
        {"1.250 kN", std::nullopt, 1.25, std::pair{"1250", "1,25"}},
        {"2.200", std::nullopt, 2.2, std::pair{"2200", "2,2"}},
        {"-1.000", std::nullopt, 0, std::pair{"-1000", "-1"}},
        {"1,200", 1.2, std::nullopt, std::nullopt, std::pair{"1200", "1.2"}},
        {"12,345 kN", 12.345, std::nullopt, std::nullopt, std::pair{"12345", "12.345"}},
        // Zeros before the group, and the minus sign U+2212 that text copied from a PDF or a word
        // processor carries, make no other number of it.
        {"01.200", std::nullopt, 1.2, std::pair{"1200", "1,2"}},
        {"\u22121.200", std::nullopt, 0, std::pair{"-1200", "-1,2"}},
        {"01,200", 1.2, std::nullopt, std::nullopt, std::pair{"1200", "1.2"}},
        {"\u22121,200", 0, std::nullopt, std::nullopt, std::pair{"-1200", "-1.2"}},
        // The minus sign is a minus: -1.5, raised to the minimum as "-4" is.
        {"\u22121,5", 0, std::nullopt},
        {"\u22121.5", 0, 0},
        // No group of a grouped number before the separator, or not three digits after it: decimal.
        {"0.125", 0.125, 0.125},
        {"1234.567", 100, 100},
        {"1.2345", 1.2345, 1.2345},
        {"1.20", 1.2, 1.2},
        // Two separators: no number.
        {"1.200.000", std::nullopt, std::nullopt},
    };
    const struct
    {
        const char* name;
        QLocale locale;
        std::optional<double> Case::*read;
        std::optional<std::pair<const char*, const char*>> Case::*readings;
    } locales[] = {{"German", GermanLocale(), &Case::german, &Case::germanReadings},
                   {"English", QLocale(QLocale::English, QLocale::UnitedKingdom), &Case::english,
                    &Case::englishReadings}};
    for (const auto& l : locales) {
        const ScopedUserLocale locale(l.locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.name) + " \"" + c.typed + "\"");
            editors.stored = 3;
            field->SetValue(3);
            model::dmSkarvel->Project()->SetChanged(false);
            ASSERT_NO_FATAL_FAILURE(typeAndTab(QString::fromUtf8(c.typed)));
            const std::optional<double> read = c.*l.read;
            const double expected = read.value_or(3);
            EXPECT_EQ(field->Value(), expected);
            EXPECT_EQ(editors.stored, expected);
            EXPECT_EQ(field->text(), l.locale.toString(expected, 'f', 2) + QStringLiteral(" kN"));
            // A change queues the field's tag and 9; a value kept queues nothing.
            EXPECT_EQ(queued, read && *read != 3
                                  ? (std::vector<std::int32_t>{kFieldTag, model::ccRecalculate})
                                  : std::vector<std::int32_t>{});
            const TFieldNote* note = TFieldNote::Of(field);
            ASSERT_EQ(note != nullptr, !read);
            if (note != nullptr) {
                const QString typed = QString::fromUtf8(c.typed).trimmed();
                const auto readings = c.*l.readings;
                const QString expectedNote =
                    readings ? model::GetLanguageText(20001500, {typed, readings->first, readings->second})
                    : typed.isEmpty() ? model::GetLanguageText(20001301)
                                      : model::GetLanguageText(20001300, {typed});
                EXPECT_EQ(note->text(), expectedNote);
                EXPECT_TRUE(note->isVisible());
                // Within the page, over its layout but no part of it.
                EXPECT_TRUE(page->rect().contains(note->geometry()));
                EXPECT_EQ(page->layout()->indexOf(const_cast<TFieldNote*>(note)), -1);
            }
        }
    }
}

TEST_F(NumberField, TheNoteSaysWhatWasTypedInTheUsersLanguageAndGoesWhenTheFieldIsTypedIntoAgain)
{
    const ScopedUserLocale locale(GermanLocale());
    model::TGetResources::CreateResClass(model::kLanguageGerman);
    // A field as narrow as on a page: the note stands beside it, not over the list below it.
    field->setFixedWidth(90);
    ASSERT_TRUE(QTest::qWaitFor([this] { return field->width() == 90; }));
    ASSERT_NO_FATAL_FAILURE(typeAndTab(QStringLiteral("l2")));
    ASSERT_NE(TFieldNote::Of(field), nullptr);
    EXPECT_EQ(TFieldNote::Of(field)->text(),
              QString::fromUtf8("„l2“ ist keine Zahl: Der Wert bleibt, wie er war."));
    EXPECT_FALSE(TFieldNote::Of(field)->geometry().intersects(list->geometry()));
    EXPECT_GT(TFieldNote::Of(field)->x(), field->geometry().right());
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "4");
    EXPECT_EQ(TFieldNote::Of(field), nullptr);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(editors.stored, 4);

    // A number read two ways, with both readings as a German writes them.
    ASSERT_NO_FATAL_FAILURE(typeAndTab(QStringLiteral("1.200 kN")));
    ASSERT_NE(TFieldNote::Of(field), nullptr);
    EXPECT_EQ(TFieldNote::Of(field)->text(),
              QString::fromUtf8("Ist „1.200 kN“ als 1200 oder als 1,2 gemeint? Schreiben Sie die Zahl ohne "
                                "Tausendertrennzeichen. Der Wert bleibt, wie er war."));
    EXPECT_EQ(editors.stored, 4);

    // An emptied field; a long text is cut short.
    ASSERT_NO_FATAL_FAILURE(typeAndTab(QString()));
    ASSERT_NE(TFieldNote::Of(field), nullptr);
    EXPECT_EQ(TFieldNote::Of(field)->text(),
              QString::fromUtf8("Ein leeres Feld ist kein Wert: Der Wert bleibt, wie er war."));
    EXPECT_EQ(NoNumberNote(QString(40, QLatin1Char('x'))),
              QString::fromUtf8("„") + QString(23, QLatin1Char('x')) +
                  QString::fromUtf8("…“ ist keine Zahl: Der Wert bleibt, wie er war."));
    EXPECT_EQ(editors.stored, 4);
}

TEST_F(NumberField, WhatIsTypedAfterTheProgramRefreshedTheFocusedFieldIsStored)
{
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    // A refresh (another design code, another language) while the user is in the field.
    field->SetValue(7.5);
    EXPECT_EQ(field->text(), QLocale().toString(7.5, 'f', 2));
    EXPECT_EQ(field->selectedText(), field->text());
    queued.clear();
    QTest::keyClicks(field, "5");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->Value(), 5);
    EXPECT_EQ(editors.stored, 5);
    EXPECT_EQ(queued, (std::vector<std::int32_t>{kFieldTag, model::ccRecalculate}));

    // A refresh of a field the user is not in shows the value with its unit.
    field->SetValue(6);
    EXPECT_EQ(field->text(), QLocale().toString(6.0, 'f', 2) + QStringLiteral(" kN"));
}

TEST_F(NumberField, AMessageBoxOfOneCommitMakesNoOtherControlRecordOrCommit)
{
    // Another number field, bound by the editors of another page.
    auto* other = new TNumberEdit(page.get());
    page->layout()->addWidget(other);
    TSkarvelEditors otherEditors;
    otherEditors.InitCxCurrencyEdit(other, kOtherTag);
    other->SetValue(8);
    other->show();
    // The field's commit asks the user, while the control the Tab moves to has not had the focus
    // yet: the box takes it from that control.
    editors.OnStored = [this] {
        ShowMessage(page.get(), QStringLiteral("Der Wert passt nicht."), objectstore::TMsgDlgType::mtError,
                    objectstore::mbOK);
    };
    for (QWidget* next : std::initializer_list<QWidget*>{list, other}) {
        SCOPED_TRACE(next->metaObject()->className());
        QWidget::setTabOrder(field, next);
        const auto answer = AnswerNextModalOnceActive(QStringLiteral("OK"), 5000);
        page->activateWindow();
        QApplication::setActiveWindow(page.get());
        const double typed = editors.stored + 10;
        ASSERT_NO_FATAL_FAILURE(typeAndTab(QString::number(typed)));
        EXPECT_EQ(answer->answered, 1);
        EXPECT_EQ(editors.stored, typed);
        // The project's change is the field's alone.
        EXPECT_EQ(queued, (std::vector<std::int32_t>{kFieldTag, model::ccRecalculate}));
        EXPECT_EQ(model::dmSkarvel->Project()->LastChangedItem(), kFieldTag);
        EXPECT_EQ(other->Value(), 8);
        // The control keeps the focus of the page that the Tab gave it.
        EXPECT_EQ(page->focusWidget(), next);
    }
}

} // namespace
} // namespace app
