// The message list of a design result and the table from message number to text id.
#include "model/message_list.h"

#include "model/get_resources.h"

#include <algorithm>
#include <array>

namespace model {

namespace {

// Text id per message number 1..199; 0 where a number is not used.
constexpr std::array<std::int32_t, 200> kMessageTextIds = [] {
    std::array<std::int32_t, 200> ids{};
    const std::int32_t pairs[][2] = {
        // The pilot hole, the members of the main/secondary beam joint and the fastener length.
        {1, 20000068},
        {2, 20000079},
        {3, 20000080},
        {4, 20000092},
        {5, 20000093},
        {6, 20000104},
        {7, 20000105},
        {8, 20000117},
        {9, 20000118},
        {10, 20001055},
        // Beam strengthening.
        {11, 20000077},
        {12, 20000081},
        {13, 20000082},
        {14, 20000094},
        {15, 20000095},
        {16, 20000106},
        {17, 20000107},
        {18, 20000116},
        // Notch.
        {19, 20000078},
        {20, 20000087},
        {21, 20000088},
        {22, 20000089},
        {23, 20000090},
        {24, 20000091},
        {25, 20000103},
        // Support reinforcement.
        {26, 20000083},
        {27, 20000090},
        {28, 20000186},
        {29, 20000187},
        {30, 20000119},
        {31, 20000120},
        // Connection with side plates and minimum spacings.
        {32, 20000793},
        {33, 20000766},
        {34, 20000767},
        {35, 20000768},
        {36, 20000769},
        {37, 20000750},
        {38, 20000751},
        {39, 20000752},
        {40, 20000753},
        {41, 20000754},
        {42, 20000755},
        {43, 20000756},
        {44, 20000757},
        {45, 20000758},
        {46, 20000759},
        {47, 20000760},
        {48, 20000761},
        {49, 20000762},
        {50, 20000763},
        {51, 20000764},
        {52, 20000765},
        {53, 20000786},
        {54, 20000784},
        {55, 20000787},
        {56, 20000788},
        {57, 20000785},
        {58, 20000789},
        {59, 20000806},
        {60, 20000899},
        // Shear and suction screws and nails of the on-rafter insulation.
        {62, 20000075},
        {63, 20000069},
        {64, 20000070},
        {65, 20000073},
        {66, 20000109},
        {67, 20000096},
        {68, 20000097},
        {69, 20000101},
        {70, 20000914},
        {71, 20000915},
        {72, 20000916},
        {73, 20000917},
        {74, 20000918},
        {75, 20000919},
        {76, 20000920},
        {78, 20000076},
        {79, 20000071},
        {80, 20000072},
        {81, 20000074},
        {82, 20000111},
        {83, 20000098},
        {84, 20000099},
        {85, 20000102},
        {86, 20000921},
        {87, 20000922},
        {88, 20000923},
        {89, 20000924},
        {90, 20000925},
        {91, 20000926},
        {92, 20000927},
        // Building and load input.
        {93, 20000112},
        {94, 20000984},
        {95, 20000113},
        {96, 20001008},
        {97, 20000114},
        {98, 20000718},
        {99, 20000115},
        {100, 20000942},
        // Facade; 102 is the width of the posts.
        {101, 20001023},
        {102, 20001025},
        {103, 20001028},
        {104, 20001024},
        {105, 20001026},
        {106, 20001029},
        {107, 20001020},
        {108, 20001021},
        {109, 20001030},
        // Fasteners in general.
        {110, 20001046},
        {111, 20001056},
        {112, 20001058},
        {113, 20001155},
        {114, 20001208},
        // Loads the design library could not determine (engineering::TLoadMessage).
        {115, 20001209},
        {116, 20001210},
        {117, 20001211},
        {118, 20001212},
        {119, 20001213},
        {120, 20001214},
        {121, 20001215},
        {122, 20001216},
        {123, 20001217},
        {124, 20001218},
        {125, 20001219},
        {126, 20001220},
        {127, 20001221},
        {128, 20001222},
        // Inputs the design library's verifications could not use (engineering::DesignMessageId,
        // listed under engineering::ResultMessageNumber).
        {129, 20001223},
        {130, 20001224},
        {131, 20001225},
        {132, 20001226},
        {133, 20001227},
        // The on-rafter calculations: a roof area without a spacing, a strength class missing from the
        // catalogue, fixed fasteners no longer in it, no candidate at all.
        {134, 20001228},
        {135, 20001229},
        {136, 20001230},
        {137, 20001231},
        // The general connection: a load component across the side plates' grain, which the
        // arrangement does not carry (X, Z); nails that need pre-drilled members.
        {138, 20001234},
        {139, 20001235},
        {140, 20001236},
        // The facade calculation: a wind area without a spacing, a design code other than the German one, a
        // shear angle of 90°.
        {141, 20001238},
        {142, 20001239},
        {143, 20001240},
        // Loads of the design library: hints for rules applied beyond the range their annex gives them
        // (144 to 147), then entries and inputs that give no load (148 to 151).
        {144, 20001241},
        {145, 20001242},
        {146, 20001243},
        {147, 20001244},
        {148, 20001245},
        {149, 20001246},
        {150, 20001247},
        {151, 20001248},
        // Hints of the design library's verifications (engineering::DesignMessageId 6 and 7).
        {152, 20001249},
        {153, 20001250},
        // The facade and on-rafter calculations: a building whose eaves lie below the ground (154) and
        // one whose hip faces overlap (195).
        {154, 20001273},
        // The beam joint: a secondary beam higher than the main beam.
        {155, 20001275},
        // The choice of a result: no result is plausible.
        {156, 20001501},
        // The loads: a site that the design code's load-zone table does not hold.
        {170, 20001520},
        // The beam strengthening: a span too short for the first screw of the support region.
        {180, 20001580},
        {195, 20001640},
    };
    for (const auto& pair : pairs)
        ids[static_cast<std::size_t>(pair[0])] = pair[1];
    return ids;
}();

} // namespace

std::int32_t MessageTextID(std::int32_t messageId)
{
    if (messageId < 0 || messageId >= static_cast<std::int32_t>(kMessageTextIds.size()))
        return 0;
    return kMessageTextIds[static_cast<std::size_t>(messageId)];
}

int TMessageComparer::Compare(const TScrewMessage& left, const TScrewMessage& right) const
{
    if (left.MessageID() < right.MessageID())
        return -1;
    return left.MessageID() > right.MessageID() ? 1 : 0;
}

TScrewMessage* TMessageList::NewMessage(std::int32_t messageId, TMessageType messageType)
{
    if (HasMessage(messageId))
        return nullptr;
    std::unique_ptr<TScrewMessage> message;
    if (FSpare.empty()) {
        message = std::make_unique<TScrewMessage>();
    } else {
        message = std::move(FSpare.back());
        FSpare.pop_back();
    }
    message->SetMessageID(messageId);
    message->SetMessageType(messageType);
    FObjects.push_back(std::move(message));
    return FObjects.back().get();
}

void TMessageList::Clear()
{
    for (auto& message : FObjects)
        FSpare.push_back(std::move(message));
    FObjects.clear();
}

bool TMessageList::HasErrors() const
{
    return std::any_of(FObjects.begin(), FObjects.end(),
                       [](const auto& m) { return m->MessageType() == TMessageType::Error; });
}

bool TMessageList::HasMessage(std::int32_t messageId) const
{
    return std::any_of(FObjects.begin(), FObjects.end(),
                       [messageId](const auto& m) { return m->MessageID() == messageId; });
}

const TScrewMessage* TMessageList::GetHardestPlausibility() const
{
    const TScrewMessage* hardest = nullptr;
    for (const auto& message : FObjects) {
        if (hardest == nullptr || message->MessageType() < hardest->MessageType())
            hardest = message.get();
    }
    return hardest;
}

void TMessageList::Sort()
{
    const TMessageComparer comparer;
    std::stable_sort(FObjects.begin(), FObjects.end(),
                     [&comparer](const auto& a, const auto& b) { return comparer.Compare(*a, *b) < 0; });
}

QString TMessageList::GetMessageText(const TScrewMessage* message)
{
    if (message == nullptr)
        return QString();
    const std::int32_t textId = MessageTextID(message->MessageID());
    return textId != 0 ? GetLanguageText(textId) : QString();
}

} // namespace model
