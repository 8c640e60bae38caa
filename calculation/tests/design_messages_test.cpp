// The design library's load and verification messages in a result's message list: hints stay hints, so
// a rule applied beyond its range or a value taken by its magnitude does not make a result implausible.
#include "calculation/design_messages.h"

#include "calculation/fastener_chain.h"
#include "engineering/loads/load_message_list.h"
#include "engineering/timber/design_types.h"
#include "model/message_list.h"

#include <gtest/gtest.h>

namespace calculation {
namespace {

using engineering::DesignMessageId;
using engineering::TLoadMessage;
using model::TMessageType;

TEST(DesignMessages, HintsStayHintsAndErrorsErrors)
{
    engineering::TLoadMessageList loads;
    loads.add(TLoadMessage::lmWindHoeheUeberGrenze);
    loads.add(TLoadMessage::lmSchneelastHoeheUnterNN);
    engineering::DesignMessages design;
    design.add(DesignMessageId::CompressionByMagnitude);
    design.add(DesignMessageId::RopeEffectShareNotANumber);

    model::TMessageList list;
    AddLoadMessages(list, loads);
    AddDesignMessages(list, design);
    EXPECT_FALSE(list.HasErrors());
    EXPECT_FALSE(loads.hasErrors());
    EXPECT_FALSE(design.hasErrors());
    const struct
    {
        std::int32_t number;
        TMessageType type;
    } expected[] = {{144, TMessageType::Hint},
                    {146, TMessageType::Hint},
                    {153, TMessageType::Hint},
                    {152, TMessageType::Hint}};
    ASSERT_EQ(list.Count(), 4);
    int i = 0;
    for (const model::TScrewMessage& m : list) {
        EXPECT_EQ(m.MessageID(), expected[i].number) << i;
        EXPECT_EQ(m.MessageType(), expected[i].type) << i;
        ++i;
    }

    // An entry that gives no load and a resistance that is not computable are errors.
    loads.add(TLoadMessage::lmWindlastEingabeUngueltig);
    design.add(DesignMessageId::NoResistance);
    AddLoadMessages(list, loads);
    AddDesignMessages(list, design);
    EXPECT_TRUE(loads.hasErrors());
    EXPECT_TRUE(design.hasErrors());
    EXPECT_TRUE(list.HasErrors());
    EXPECT_EQ(list.GetHardestPlausibility()->MessageID(), 149);
}

} // namespace
} // namespace calculation
