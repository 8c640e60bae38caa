// Test helper: every message a module calculation can raise has a text id in the message table and
// a text in all four languages of the text table.
#pragma once

#include "engineering/timber/design_types.h"
#include "model/message_list.h"
#include "testsupport/test_data.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace calculation::testing {

// The numbers under which the design library's messages reach a result's message list.
inline std::vector<std::int32_t> DesignMessageNumbers()
{
    std::vector<std::int32_t> ids;
    for (const engineering::DesignMessageId id : engineering::kAllDesignMessageIds)
        ids.push_back(engineering::ResultMessageNumber(id));
    return ids;
}

// A failure of the running test for each message of aIds without a text.
inline void ExpectMessageTexts(const std::vector<std::int32_t>& aIds)
{
    // The text table: id, then English, German, French and Spanish.
    std::map<std::int32_t, QStringList> texts;
    for (const QByteArray& line : testsupport::TestData("languages/texts.tsv").split('\n')) {
        const QStringList columns = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (columns.size() >= 5)
            texts[columns[0].toInt()] = columns.mid(1, 4);
    }
    for (const std::int32_t id : aIds) {
        const std::int32_t textId = model::MessageTextID(id);
        ASSERT_NE(textId, 0) << "message " << id;
        const auto found = texts.find(textId);
        ASSERT_NE(found, texts.end()) << "message " << id << ", text " << textId;
        for (const QString& text : found->second)
            EXPECT_FALSE(text.trimmed().isEmpty()) << "message " << id << ", text " << textId;
    }
}

} // namespace calculation::testing
