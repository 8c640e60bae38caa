// The choice of the final result: fixes, the fewest fasteners, the fall-back, fixes or lists that
// give no result, and the reasons it names when no result is plausible.
#include "calculation/result_choice.h"

#include "calculation/calc_messages.h"
#include "calculation/testsupport/message_texts_test.h"
#include "model/message_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace calculation {
namespace {

struct Record
{
    QString guid;
    QString GUID() const { return guid; }
};

struct Result
{
    const Record* fastener = nullptr;
    const Record* article = nullptr;
    bool plausible = false;
    bool ok = false;
    double utilisation = 0;
    std::int32_t count = 0;
    bool allowed = true;
};

struct Traits
{
    static const Record* fastener(const Result& r) { return r.fastener; }
    static const Record* article(const Result& r) { return r.article; }
    static bool plausible(const Result& r) { return r.plausible; }
    static bool utilisationOK(const Result& r) { return r.ok; }
    static double utilisation(const Result& r) { return r.utilisation; }
    static std::int32_t count(const Result& r) { return r.count; }
    static bool allowed(const Result& r) { return r.allowed; }
};

struct List
{
    using value_type = Result;
    std::vector<Result*> items;
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

class ResultChoice : public ::testing::Test
{
protected:
    const Record a{QStringLiteral("{A}")}, b{QStringLiteral("{B}")};
    const Record a1{QStringLiteral("{A1}")}, a2{QStringLiteral("{A2}")}, b1{QStringLiteral("{B1}")};
    // In list order: a 6 screws met, a 4 met, b 4 met, b 3 plausible over-utilised.
    Result ra1{&a, &a1, true, true, 90, 6};
    Result ra2{&a, &a2, true, true, 70, 4};
    Result rb1{&b, &b1, true, true, 95, 4};
    Result rb2{&b, &a2, true, false, 130, 3};
    List list{{&ra1, &ra2, &rb1, &rb2}};

    TChoice<Result> choose(const TFastenerFixes& f) const { return ChooseResult<Traits>(list, f); }
};

TEST_F(ResultChoice, FewestFastenersAmongTheMetResultsTheFirstOfEqualOnes)
{
    const auto c = choose({});
    EXPECT_EQ(c.result, &ra2);
    EXPECT_EQ(c.note, TChoiceNote::None);

    // Only the type fixed: within that type.
    EXPECT_EQ(choose({true, QStringLiteral("{B}"), false, {}}).result, &rb1);
    // A fixed length alone binds nothing.
    EXPECT_EQ(choose({false, {}, true, QStringLiteral("{B1}")}).result, &ra2);
}

TEST_F(ResultChoice, FixedTypeAndLengthWhateverTheirState)
{
    const auto c = choose({true, QStringLiteral("{B}"), true, QStringLiteral("{A2}")});
    EXPECT_EQ(c.result, &rb2);
    EXPECT_EQ(c.note, TChoiceNote::None);
}

TEST_F(ResultChoice, WithoutAMetResultTheSmallestPlausibleUtilisation)
{
    ra1.ok = ra2.ok = rb1.ok = false;
    ra2.plausible = false;
    EXPECT_EQ(choose({}).result, &ra1); // 90 % before 95 % and 130 %
    ra1.utilisation = 95;
    EXPECT_EQ(choose({}).result, &ra1); // equal to rb1: the first
    ra1.plausible = rb1.plausible = rb2.plausible = false;
    EXPECT_EQ(choose({}).result, &ra1); // nothing plausible: the first result
    EXPECT_EQ(choose({true, QStringLiteral("{B}"), false, {}}).result, &rb1); // the first of that type
}

TEST_F(ResultChoice, FixesThatNameNoResultAreDroppedWithANote)
{
    // The article is gone, the type is there: the choice keeps the type.
    auto c = choose({true, QStringLiteral("{B}"), true, QStringLiteral("{GONE}")});
    EXPECT_EQ(c.result, &rb1);
    EXPECT_EQ(c.note, TChoiceNote::FixesDropped);
    // The type is gone: the automatic choice.
    c = choose({true, QStringLiteral("{GONE}"), false, {}});
    EXPECT_EQ(c.result, &ra2);
    EXPECT_EQ(c.note, TChoiceNote::FixesDropped);

    model::TMessageList messages;
    AddChoiceMessage(c.note, messages);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.begin()->MessageID(), msgFestlegungEntfallen);
    EXPECT_FALSE(messages.HasErrors());
}

TEST_F(ResultChoice, ResultsThatAreNotAllowedAreNeverChosen)
{
    ra2.allowed = false;
    EXPECT_EQ(choose({}).result, &rb1);
    for (Result* r : list.items)
        r->allowed = false;
    EXPECT_EQ(choose({}).result, nullptr);
    EXPECT_EQ(choose({}).note, TChoiceNote::NoResult);
}

TEST_F(ResultChoice, WithoutAPlausibleResultTheChoiceNamesTheResultsItRefused)
{
    using Refused = std::vector<Result*>;
    // A plausible result, met or not, is a choice of its own.
    EXPECT_TRUE(choose({}).refused.empty());
    ra1.plausible = ra2.plausible = rb1.plausible = false;
    EXPECT_EQ(choose({}).result, &rb2);
    EXPECT_TRUE(choose({}).refused.empty());

    rb2.plausible = false;
    rb1.allowed = false;
    const auto c = choose({});
    EXPECT_EQ(c.result, &ra1);
    EXPECT_EQ(c.note, TChoiceNote::None);
    EXPECT_EQ(c.refused, (Refused{&ra1, &ra2, &rb2})); // not the one that may not be chosen
    // A fixed type: the results of that fastener; a type that names none: all of them, with the note.
    EXPECT_EQ(choose({true, QStringLiteral("{A}"), false, {}}).refused, (Refused{&ra1, &ra2}));
    const auto dropped = choose({true, QStringLiteral("{GONE}"), false, {}});
    EXPECT_EQ(dropped.note, TChoiceNote::FixesDropped);
    EXPECT_EQ(dropped.refused, (Refused{&ra1, &ra2, &rb2}));
    // A fixed type and length stands for itself: its own messages say why it fails.
    EXPECT_TRUE(choose({true, QStringLiteral("{A}"), true, QStringLiteral("{A2}")}).refused.empty());
}

TEST(RefusalMessages, TheMessagesEveryRefusedResultHasAndTheFirstErrorOfEach)
{
    const auto list = [](std::initializer_list<std::pair<std::int32_t, model::TMessageType>> aMessages) {
        auto messages = std::make_unique<model::TMessageList>();
        for (const auto& [id, type] : aMessages)
            messages->NewMessage(id, type);
        return messages;
    };
    constexpr auto E = model::TMessageType::Error;
    constexpr auto H = model::TMessageType::Hint;
    // A hint of the position in all three; the side plates too thin for every nail, the first nail
    // also too short and given no resistance (its length in the beam is 0), the third too long.
    const auto first = list({{138, H}, {33, E}, {35, E}, {130, E}});
    const auto second = list({{138, H}, {33, E}});
    const auto third = list({{138, H}, {10, E}, {33, E}});
    model::TMessageList messages;
    AddRefusalMessages({first.get(), second.get(), third.get()}, messages);
    std::vector<std::pair<std::int32_t, model::TMessageType>> added;
    for (const model::TScrewMessage& m : messages)
        added.emplace_back(m.MessageID(), m.MessageType());
    EXPECT_EQ(added, (std::vector<std::pair<std::int32_t, model::TMessageType>>{
                         {msgKeinPlausiblesErgebnis, E}, {138, H}, {33, E}, {10, E}}));

    // A hint is no reason a result was refused.
    const auto hintOnly = list({{62, H}});
    model::TMessageList reasons;
    AddRefusalMessages({hintOnly.get(), second.get()}, reasons);
    EXPECT_EQ(reasons.Count(), 2);
    EXPECT_TRUE(reasons.HasMessage(33));
    // No refused result, no message.
    model::TMessageList none;
    AddRefusalMessages({}, none);
    EXPECT_EQ(none.Count(), 0);
    calculation::testing::ExpectMessageTexts({msgKeinPlausiblesErgebnis});
}

TEST(ResultChoiceEmpty, AnEmptyListGivesNoResultAndAnError)
{
    const List empty;
    for (const TFastenerFixes& f :
         {TFastenerFixes{}, TFastenerFixes{true, QStringLiteral("{A}"), true, QStringLiteral("{A1}")}}) {
        const auto c = ChooseResult<Traits>(empty, f);
        EXPECT_EQ(c.result, nullptr);
        EXPECT_EQ(c.note, TChoiceNote::NoResult);
    }
    model::TMessageList messages;
    AddChoiceMessage(TChoiceNote::NoResult, messages);
    EXPECT_TRUE(messages.HasMessage(msgKeinKandidat));
    EXPECT_TRUE(messages.HasErrors());
}

} // namespace
} // namespace calculation
