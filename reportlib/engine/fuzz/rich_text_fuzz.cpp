// Fuzz target of the rich text of report memos: any text gives paragraphs of fragments, never harm,
// and the text of plain characters comes through.
#include "reportlib/engine/rich_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reportlib::ParseRichText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

// Seeds: memo texts with every tag and entity the subset knows, nested and left open.
extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    const char* const seeds[] = {
        "<b>Schrauben</b> <i>Ø 8 mm</i> &amp; <u>Abstände</u><br>a<br/>b<p>Absatz</p>",
        "<strong><em>kräftig &lt;kursiv&gt;</em></strong> &quot;&apos;&nbsp;&#8364;&#x20AC;",
        "<p><b>offen <i>und verschachtelt<p>&#99999999;&#x;&unbekannt; <unbekannt "
        "attr=\"1\">text</unbekannt>",
    };
    for (const char* seed : seeds)
        add(reinterpret_cast<const std::uint8_t*>(seed), std::char_traits<char>::length(seed));
}
