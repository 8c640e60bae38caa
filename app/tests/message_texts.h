// Test support of the modules' message grids: every message number a calculation raises has a text in
// every language of the grid.
#pragma once

#include "app/tests/scene_readers.h"
#include "model/get_resources.h"
#include "model/message_list.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <span>

namespace app::testing {

// A failure of the running test for each number whose message text is empty or "?" in German,
// English, French or Spanish.
inline void ExpectMessageTextsInEveryLanguage(std::span<const std::int32_t> aNumbers)
{
    for (const std::int32_t language : {model::kLanguageGerman, model::kLanguageEnglishUK,
                                        model::kLanguageFrench, model::kLanguageSpanish}) {
        ScopedLanguage scoped(language);
        for (const std::int32_t number : aNumbers) {
            model::TMessageList list;
            list.NewMessage(number, model::TMessageType::Error);
            const QString text = model::TMessageList::GetMessageText(&*list.begin());
            EXPECT_FALSE(text.isEmpty() || text == "?") << language << ' ' << number;
        }
    }
}

} // namespace app::testing
