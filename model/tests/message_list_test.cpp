// Message lists: one message per number, order, the hardest message and the texts of the numbers.
#include "model/message_list.h"

#include "engineering/loads/load_message_list.h"
#include "engineering/timber/design_types.h"
#include "model/tests/language_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace model {
namespace {

std::vector<std::int32_t> Ids(const TMessageList& list)
{
    std::vector<std::int32_t> ids;
    for (const TScrewMessage& message : list)
        ids.push_back(message.MessageID());
    return ids;
}

TEST(MessageList, KeepsOneMessagePerNumberInTheOrderAdded)
{
    TMessageList list;
    TScrewMessage* first = list.NewMessage(37, TMessageType::Hint);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MessageID(), 37);
    EXPECT_EQ(first->MessageType(), TMessageType::Hint);
    EXPECT_EQ(list.NewMessage(37, TMessageType::Error), nullptr);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.begin()->MessageType(), TMessageType::Hint);
    EXPECT_FALSE(list.HasErrors());

    list.NewMessage(5, TMessageType::Error);
    list.NewMessage(12, TMessageType::Hint);
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{37, 5, 12}));
    EXPECT_TRUE(list.HasMessage(5));
    EXPECT_FALSE(list.HasMessage(6));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.HasMessage(37));
    // A message made after Clear reuses cleared memory but carries only its own number and type.
    EXPECT_NE(list.NewMessage(37, TMessageType::Error), nullptr);
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{37}));
    EXPECT_EQ(list.begin()->MessageType(), TMessageType::Error);
}

TEST(MessageList, ErrorsAndTheHardestMessage)
{
    const struct
    {
        std::vector<std::pair<std::int32_t, TMessageType>> messages;
        bool hasErrors;
        std::int32_t hardest; // 0: none
    } cases[] = {
        {{}, false, 0},
        {{{5, TMessageType::Hint}, {8, TMessageType::Hint}}, false, 5},
        {{{5, TMessageType::Hint}, {9, TMessageType::Error}, {3, TMessageType::Error}}, true, 9},
        {{{4, TMessageType::Error}, {2, TMessageType::Hint}}, true, 4},
    };
    for (const auto& c : cases) {
        TMessageList list;
        for (const auto& [id, type] : c.messages)
            list.NewMessage(id, type);
        EXPECT_EQ(list.HasErrors(), c.hasErrors);
        const TScrewMessage* hardest = list.GetHardestPlausibility();
        EXPECT_EQ(hardest != nullptr ? hardest->MessageID() : 0, c.hardest);
    }
}

TEST(MessageList, SortsByNumber)
{
    TMessageList list;
    for (std::int32_t id : {42, 7, 19})
        list.NewMessage(id, TMessageType::Error);
    list.Sort();
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{7, 19, 42}));

    const TMessageComparer comparer;
    TScrewMessage a, b;
    a.SetMessageID(3);
    b.SetMessageID(11);
    EXPECT_EQ(comparer.Compare(a, b), -1);
    EXPECT_EQ(comparer.Compare(b, a), 1);
    EXPECT_EQ(comparer.Compare(a, a), 0);
}

class MessageTexts : public model::testing::LanguageFixture
{
protected:
    void SetUp() override
    {
        LanguageFixture::SetUp();
        provide(QStringLiteral("de_de"));
        provide(QStringLiteral("en_gb"));
        userLanguage = kLanguageEnglishUK;
    }

    static QString TextOf(std::int32_t id)
    {
        TScrewMessage message;
        message.SetMessageID(id);
        return TMessageList::GetMessageText(&message);
    }
};

TEST_F(MessageTexts, NumbersWithoutTextGiveNothing)
{
    EXPECT_EQ(TMessageList::GetMessageText(nullptr), "");
    for (std::int32_t id : {0, 61, 77, -1, 157, 20000001})
        EXPECT_EQ(TextOf(id), "") << id;
}

TEST_F(MessageTexts, EveryUsedNumberHasAText)
{
    for (std::int32_t id = 1; id <= 114; ++id) {
        if (id == 61 || id == 77)
            continue;
        const QString text = TextOf(id);
        EXPECT_FALSE(text.isEmpty() || text == "?") << id;
    }
}

// Every message the design library can raise reaches the user with a text in every language.
TEST_F(MessageTexts, EveryDesignLibraryMessageHasATextInEveryLanguage)
{
    std::vector<std::int32_t> ids;
    for (engineering::TLoadMessage message : engineering::kAllLoadMessages)
        ids.push_back(static_cast<std::int32_t>(message));
    for (engineering::DesignMessageId id : engineering::kAllDesignMessageIds)
        ids.push_back(engineering::ResultMessageNumber(id));
    EXPECT_EQ(ids.size(), 30u);
    // Load and design messages share the result's message list: no two may share a number, nor take
    // one of the module calculations' messages (134 to 143).
    const std::set<std::int32_t> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size());
    for (std::int32_t id : ids)
        EXPECT_TRUE(id < 134 || id > 143) << id;
    provide(QStringLiteral("fr_fr"));
    provide(QStringLiteral("es_ES"));
    for (std::int32_t language : {kLanguageEnglishUK, kLanguageGerman, kLanguageFrench, kLanguageSpanish}) {
        TGetResources::CreateResClass(language);
        for (std::int32_t id : ids) {
            const QString text = TextOf(id);
            EXPECT_FALSE(text.isEmpty() || text == "?") << "message " << id << ", language " << language;
        }
    }
    // The number after the last message of the table stays free of text.
    EXPECT_EQ(TextOf(157), "");
}

TEST_F(MessageTexts, NumbersShowTheirEnglishTexts)
{
    const struct
    {
        std::int32_t id;
        const char* text;
    } cases[] = {
        {2, "The height of the main beam is too small!"},
        {10, "The fasteners are too long!"},
        {13, "The height of the strengthening beam is too low."},
        {21, "The ration of remaining beam height to beam height should be ≥ 0,5!"},
        {23, "The minimum embedment depth above the area prone to cross tension failure is too small!"},
        {27, "The minimum embedment depth above the area prone to cross tension failure is too small!"},
        {32, "The proof regarding Block Shear failure has to be carried out separately."},
        {54, "The horizontal screw distance in the side plates is too small!"},
        {57, "The vertical screw distance in the side plates is too small!"},
        // EN 1995-1-1 8.7 holds the spacings of screws; its Table 8.1 holds k_ef.
        {59, "The screw spacings fall below the minimum spacings of EN 1995-1-1, 8.7!"},
        {60, "Load-bearing fastenings have to consist of at least two screws."},
        {66, "The width of the rafter is too small for the selected shear screw!"},
        {82, "The width of the rafter is too small for the selected suction screw!"},
        {88, "The height of the rafters is too small regarding the selected suction screws!"},
        {96, "In some places in snow load zone 3, higher values can apply."},
        {101, "Die Höhe der Pfosten ist für die gewählten Schubschrauben zu klein!"},
        // The width of the posts, not of the rafter.
        {102, "The width of the posts is too small for the selected shear screws!"},
        {105, "The width of the posts is too small for the selected suction screws!"},
        {109, "The height above sea level is 0 m!"},
        {114, "If the insulation thicknesses are too high, screws can be used as an alternative to fixing "
              "with nails."},
        {117, "The altitude is missing or lies outside the range of the snow load rules: enter the altitude "
              "of the site within that range or enter s_k directly."},
        {132, "An input lies outside the range the rule covers (for example a depth at the notch greater "
              "than the beam depth): correct the input."},
        {137, "No fastener of the catalogue can be used for this construction: there is no result."},
        {139, "The load along Z acts across the grain of the side plates, where this arrangement carries "
              "nothing: it is not part of the design. Verify it separately or arrange the side plates "
              "vertically."},
        {143,
         "Shear screws at 90° to the wall cannot carry the dead load: enter a screw-in angle below 90°."},
        {144,
         "The site lies above 1100 m, beyond the range of the German wind load rules (DIN EN 1991-1-4/NA): "
         "q_p is taken from them all the same; the site needs special consideration."},
        {149,
         "The entered peak velocity pressure q_p is negative or not a number: enter a value of 0 or more."},
        {152, "The share of the rope effect is not a number: the lateral load-carrying capacity is computed "
              "without the rope effect."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextOf(c.id), QString::fromUtf8(c.text)) << c.id;
}

TEST_F(MessageTexts, TextFollowsTheCurrentLanguage)
{
    EXPECT_EQ(TextOf(10), "The fasteners are too long!");
    TGetResources::CreateResClass(kLanguageGerman);
    EXPECT_EQ(TextOf(10), GetLanguageText(20001055));
    EXPECT_NE(TextOf(10), "The fasteners are too long!");
}

} // namespace
} // namespace model
