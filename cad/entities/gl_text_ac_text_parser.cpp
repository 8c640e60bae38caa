// Format codes of multi-line texts into lines of items.
#include "cad/entities/gl_text_ac_text_parser.h"

#include "cad/document/krv_cad_colors.h"

namespace cad {

namespace {
constexpr double cDefaultHeight = 8.0;
// Raise of a superscript and drop of a subscript, as shares of each glyph's ink height.
constexpr double cStackOffset = 0.6;
} // namespace

// ---- parse state

TGLTextCurrentParseResult::TGLTextCurrentParseResult()
    : FTextDescription(std::make_unique<TGLTextDescription>())
{}

TGLTextCurrentParseResult::~TGLTextCurrentParseResult()
{
    while (!FList.empty())
        FList.pop_back();
}

void TGLTextCurrentParseResult::BeginAbschnitt()
{
    auto copy = std::make_unique<TGLTextDescription>();
    copy->Assign(*FTextDescription);
    copy->SetFontColor(FTextDescription->FontColor());
    FList.push_back(std::move(FTextDescription));
    FTextDescription = std::move(copy);
}

void TGLTextCurrentParseResult::EndAbschnitt()
{
    if (FList.empty())
        return;
    FTextDescription = std::move(FList.back());
    FList.pop_back();
}

void TGLTextCurrentParseResult::SetTextHeightAbsolute(double h)
{
    FTextDescription->SetTextHeight(h);
}

void TGLTextCurrentParseResult::SetTextHeightRelativ(double d)
{
    FTextDescription->SetTextHeight(FTextDescription->TextHeight() + d);
}

void TGLTextCurrentParseResult::SetTextHeightRelativEx(double f)
{
    FTextDescription->SetTextHeight(FTextDescription->TextHeight() * f);
}

void TGLTextCurrentParseResult::SetTextAttribsRelativ(TFontStyle aStyle, bool aInclude)
{
    TFontStyles s = FTextDescription->TextStyle();
    if (aInclude)
        s.Include(aStyle);
    else
        s.Exclude(aStyle);
    FTextDescription->SetTextStyle(s);
}

void TGLTextCurrentParseResult::SetTextAttribsAbsolute(TFontStyles aStyles)
{
    FTextDescription->SetTextStyle(aStyles);
}

// ---- parser

TGLTextACTextParser::TGLTextACTextParser()
{
    FTextItemList = FTextLines.AddNew();
}

TGLTextACTextParser::~TGLTextACTextParser() = default;

TColor TGLTextACTextParser::PaletteColor(int n)
{
    // The colour numbers of the drawings' colour table, which are the palette of this code.
    return TKRVCADColors::StandardColor(n >= 0 && n <= 255 ? n : 255);
}

char16_t TGLTextACTextParser::ReadText(QString& aPending)
{
    while (!AtEnd()) {
        const char16_t c = FText[FPos++].unicode();
        switch (c) {
        case u'{':
        case u'}':
        case u'\\':
        case u'%':
        case u' ':
            return c;
        default:
            aPending.append(QChar(c));
        }
    }
    return 0;
}

QString TGLTextACTextParser::ReadUntil(char16_t aStop)
{
    QString result;
    while (!AtEnd()) {
        const QChar c = FText[FPos++];
        if (c.unicode() == aStop)
            break;
        result.append(c);
    }
    return result;
}

void TGLTextACTextParser::AddTextItem(const QString& aText)
{
    TGLTextItem* item = FTextItemList->AddNew();
    item->SetText(aText);
    item->SetTextDescription(FCurrentRes->TextDescription());
    // The colour goes with the item too, though the drawing takes the entity's colour.
    item->TextDescription().SetFontColor(FCurrentRes->TextDescription().FontColor());
}

void TGLTextACTextParser::Parse(const QString& aText, double aStartHeight, TGLTextLines* TextLines)
{
    FCurrentRes = std::make_unique<TGLTextCurrentParseResult>();
    FText = aText;
    FPos = 0;
    FTextItemList->Clear();
    if (aStartHeight != 0)
        FCurrentRes->SetTextHeightAbsolute(aStartHeight);
    while (!AtEnd()) {
        QString pending;
        char16_t code = 0;
        bool percent = false;
        const char16_t stop = ReadText(pending);
        switch (stop) {
        case u'\\':
            if (!AtEnd()) {
                const char16_t next = FText[FPos++].unicode();
                if (next == u'\\' || next == u'{' || next == u'}')
                    pending.append(QChar(next));
                else
                    code = next;
            }
            break;
        case u'%':
            // "%%" and a code character; any other "%" is an ordinary character.
            if (FPos + 1 < FText.size() && FText[FPos] == u'%') {
                code = FText[FPos + 1].unicode();
                FPos += 2;
                percent = true;
            } else {
                pending.append(u'%');
            }
            break;
        case u' ':
            pending.append(u' ');
            break;
        case u'{':
            FCurrentRes->BeginAbschnitt();
            break;
        default:
            break;
        }
        if (!pending.isEmpty())
            AddTextItem(pending);
        if (stop == u'}')
            FCurrentRes->EndAbschnitt();
        if (code != 0) {
            if (percent)
                ParsePercentCode(code);
            else
                ParseCode(code);
        }
    }
    FCurrentRes.reset();
    if (TextLines != nullptr)
        TextLines->Assign(FTextLines);
}

void TGLTextACTextParser::ParseCode(char16_t aCode)
{
    switch (aCode) {
    case u'P':
        FTextItemList = FTextLines.AddNew();
        break;
    case u'~':
        AddTextItem(QStringLiteral(" "));
        break;
    case u'L':
        FCurrentRes->SetTextAttribsRelativ(fsUnderline, true);
        break;
    case u'l':
        FCurrentRes->SetTextAttribsRelativ(fsUnderline, false);
        break;
    // Overline is kept as strike-out.
    case u'O':
        FCurrentRes->SetTextAttribsRelativ(fsStrikeOut, true);
        break;
    case u'o':
        FCurrentRes->SetTextAttribsRelativ(fsStrikeOut, false);
        break;
    case u'H':
        ParseHeight(ReadUntil(u';'));
        break;
    case u'C': {
        bool ok = false;
        const int n = ReadUntil(u';').trimmed().toInt(&ok);
        // A number that does not convert, lies above 255 or below 0 gives the last entry.
        FCurrentRes->TextDescription().SetFontColor(PaletteColor(ok ? n : 255));
        break;
    }
    case u'F':
    case u'f':
        ParseFont(ReadUntil(u';'));
        break;
    case u'S':
        ParseStack(ReadUntil(u';'));
        break;
    default:
        // Alignment, tracking, width factor and unknown codes: the argument is read and ignored.
        ReadUntil(u';');
        break;
    }
}

void TGLTextACTextParser::ParsePercentCode(char16_t aCode)
{
    switch (aCode) {
    case u'c':
        AddTextItem(QString(QChar(0x00D8)));
        break;
    case u'd':
        AddTextItem(QString(QChar(0x00B0)));
        break;
    case u'p':
        AddTextItem(QString(QChar(0x00B1)));
        break;
    case u'%':
        AddTextItem(QStringLiteral("%"));
        break;
    case u'o':
        FCurrentRes->SetTextAttribsRelativ(fsStrikeOut,
                                           !FCurrentRes->TextDescription().TextStyle().Contains(fsStrikeOut));
        break;
    case u'u':
        FCurrentRes->SetTextAttribsRelativ(fsUnderline,
                                           !FCurrentRes->TextDescription().TextStyle().Contains(fsUnderline));
        break;
    default:
        break;
    }
}

void TGLTextACTextParser::ParseHeight(const QString& aArgument)
{
    QString text = aArgument;
    const bool relative = text.endsWith(u'x');
    if (relative)
        text.chop(1);
    // Any character but a digit stands for the decimal separator unless the text has one.
    if (!text.contains(u'.'))
        for (QChar& c : text)
            if (c < u'0' || c > u'9')
                c = u'.';
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (relative)
        FCurrentRes->SetTextHeightRelativEx(ok ? value : 1.0);
    else
        FCurrentRes->SetTextHeightAbsolute(ok ? value : cDefaultHeight);
}

void TGLTextACTextParser::ParseFont(const QString& aArgument)
{
    const QString name = aArgument.section(u'|', 0, 0);
    if (!name.isEmpty())
        FCurrentRes->TextDescription().SetFontname(name);
    auto option = [&](const QString& key, TFontStyle style) {
        const qsizetype i = aArgument.indexOf(key);
        if (i < 0)
            return;
        const qsizetype at = i + key.size();
        FCurrentRes->SetTextAttribsRelativ(style, at < aArgument.size() && aArgument[at] == u'1');
    };
    option(QStringLiteral("|b"), fsBold);
    option(QStringLiteral("|i"), fsItalic);
}

void TGLTextACTextParser::ParseStack(const QString& aArgument)
{
    static const QString cSubscript = QStringLiteral("^ ");
    TGLTextDescription& d = FCurrentRes->TextDescription();
    d.SetVerticalOffset(aArgument.startsWith(cSubscript) ? -cStackOffset : cStackOffset);
    QString text = aArgument;
    if (const qsizetype i = text.indexOf(cSubscript); i >= 0)
        text.remove(i, cSubscript.size());
    if (!text.isEmpty())
        AddTextItem(text);
}

} // namespace cad
