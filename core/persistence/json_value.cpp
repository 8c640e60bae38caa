// The ordered JSON document model.
#include "core/persistence/json_value.h"

#include "core/persistence/json_text.h"

#include <QHashFunctions>
#include <QSet>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace persistence {

TJSONValue::~TJSONValue() = default;

QString TJSONValue::Value() const
{
    return QString();
}

const TJSONObject* TJSONValue::AsObject() const
{
    return IsObject() ? static_cast<const TJSONObject*>(this) : nullptr;
}

TJSONObject* TJSONValue::AsObject()
{
    return IsObject() ? static_cast<TJSONObject*>(this) : nullptr;
}

const TJSONArray* TJSONValue::AsArray() const
{
    return IsArray() ? static_cast<const TJSONArray*>(this) : nullptr;
}

TJSONArray* TJSONValue::AsArray()
{
    return IsArray() ? static_cast<TJSONArray*>(this) : nullptr;
}

const TJSONString* TJSONValue::AsString() const
{
    return IsString() ? static_cast<const TJSONString*>(this) : nullptr;
}

const TJSONNumber* TJSONValue::AsNumber() const
{
    return IsNumber() ? static_cast<const TJSONNumber*>(this) : nullptr;
}

TJSONString::TJSONString(QString value) : TJSONValue(TJSONKind::jkString), fValue(std::move(value)) {}

std::unique_ptr<TJSONValue> TJSONString::Clone() const
{
    return std::make_unique<TJSONString>(fValue);
}

TJSONNumber::TJSONNumber(std::int64_t value) : TJSONValue(TJSONKind::jkNumber)
{
    const auto result = std::to_chars(fInline, fInline + cInlineText, value);
    fSize = result.ptr - fInline;
}

TJSONNumber::TJSONNumber(double value) : TJSONValue(TJSONKind::jkNumber)
{
    char buffer[cJsonFloatChars];
    setText(buffer, FloatToJsonChars(value, buffer));
}

void TJSONNumber::setText(const char* text, qsizetype size)
{
    fSize = size;
    if (size <= cInlineText)
        std::memcpy(fInline, text, std::size_t(size));
    else
        fLong = QByteArray(text, size);
}

std::unique_ptr<TJSONNumber> TJSONNumber::FromText(QStringView text)
{
    std::unique_ptr<TJSONNumber> number(new TJSONNumber());
    if (text.size() <= cInlineText) {
        char latin[cInlineText];
        qsizetype n = 0;
        for (const QChar c : text)
            latin[n++] = c.unicode() < 0x100 ? char(c.unicode()) : '?';
        number->setText(latin, n);
    } else {
        const QByteArray latin = text.toLatin1();
        number->setText(latin.constData(), latin.size());
    }
    return number;
}

std::unique_ptr<TJSONValue> TJSONNumber::Clone() const
{
    std::unique_ptr<TJSONNumber> copy(new TJSONNumber());
    const QLatin1StringView text = Text();
    copy->setText(text.data(), text.size());
    return copy;
}

bool TJSONNumber::ToInt64(std::int64_t& value) const
{
    const QLatin1StringView latin = Text();
    if (latin.isEmpty() || latin.contains(u'.') || latin.contains(u'e') || latin.contains(u'E'))
        return false;
    const char* first = latin.data();
    const char* last = first + latin.size();
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

bool TJSONNumber::ToDouble(double& value) const
{
    const QLatin1StringView latin = Text();
    const char* first = latin.data();
    const char* last = first + latin.size();
    double parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ptr != last || latin.isEmpty())
        return false;
    if (result.ec == std::errc::result_out_of_range) {
        // An underflow reads as zero (with its sign); an overflow is no number of the type.
        const std::string_view text(first, std::size_t(latin.size()));
        const std::size_t e = text.find_first_of("eE");
        const bool negativeExponent =
            e != std::string_view::npos && text.find('-', e) != std::string_view::npos;
        const bool belowOne = text.starts_with('0') || text.starts_with("-0");
        if (!negativeExponent && !belowOne)
            return false;
        value = text.starts_with('-') ? -0.0 : 0.0;
        return true;
    }
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString TJSONTrue::Value() const
{
    return QStringLiteral("true");
}

std::unique_ptr<TJSONValue> TJSONTrue::Clone() const
{
    return std::make_unique<TJSONTrue>();
}

QString TJSONFalse::Value() const
{
    return QStringLiteral("false");
}

std::unique_ptr<TJSONValue> TJSONFalse::Clone() const
{
    return std::make_unique<TJSONFalse>();
}

QString TJSONNull::Value() const
{
    return QStringLiteral("null");
}

std::unique_ptr<TJSONValue> TJSONNull::Clone() const
{
    return std::make_unique<TJSONNull>();
}

std::unique_ptr<TJSONValue> MakeJsonBoolean(bool value)
{
    if (value)
        return std::make_unique<TJSONTrue>();
    return std::make_unique<TJSONFalse>();
}

std::unique_ptr<TJSONValue> TJSONObject::Clone() const
{
    auto copy = std::make_unique<TJSONObject>();
    for (const TJSONPair& pair : fPairs)
        copy->AddPair(pair.key, pair.value->Clone());
    return copy;
}

TJSONValue* TJSONObject::AddPair(const QString& key, std::unique_ptr<TJSONValue> value)
{
    if (!value)
        return nullptr;
    fIndex.clear();
    fPairs.push_back({key, std::move(value)});
    return fPairs.back().value.get();
}

const TJSONValue* TJSONObject::GetValue(const QString& key) const
{
    for (const TJSONPair& pair : fPairs) {
        if (pair.key == key)
            return pair.value.get();
    }
    return nullptr;
}

namespace {

// Below this many pairs a plain search is as quick as the index.
constexpr std::size_t cIndexFrom = 12;

std::size_t slotOf(const QString& key, std::size_t mask)
{
    return qHash(key) & mask;
}

} // namespace

void TJSONObject::buildIndex()
{
    std::size_t slotCount = 16;
    while (slotCount < 2 * fPairs.size())
        slotCount *= 2;
    fIndex.assign(slotCount, 0);
    const std::size_t mask = slotCount - 1;
    for (std::size_t i = 0; i < fPairs.size(); ++i) {
        for (std::size_t slot = slotOf(fPairs[i].key, mask);; slot = (slot + 1) & mask) {
            const int taken = fIndex[slot];
            if (taken == 0) {
                fIndex[slot] = int(i) + 1;
                break;
            }
            if (fPairs[std::size_t(taken - 1)].key == fPairs[i].key)
                break; // a repeated key: the first pair keeps the slot
        }
    }
}

TJSONValue* TJSONObject::GetValue(const QString& key)
{
    if (fPairs.size() < cIndexFrom)
        return const_cast<TJSONValue*>(std::as_const(*this).GetValue(key));
    if (fIndex.empty())
        buildIndex();
    const std::size_t mask = fIndex.size() - 1;
    for (std::size_t slot = slotOf(key, mask);; slot = (slot + 1) & mask) {
        const int taken = fIndex[slot];
        if (taken == 0)
            return nullptr;
        TJSONPair& pair = fPairs[std::size_t(taken - 1)];
        if (pair.key == key)
            return pair.value.get();
    }
}

std::unique_ptr<TJSONValue> TJSONArray::Clone() const
{
    auto copy = std::make_unique<TJSONArray>();
    for (const auto& item : fItems)
        copy->Add(item->Clone());
    return copy;
}

TJSONValue* TJSONArray::Add(std::unique_ptr<TJSONValue> value)
{
    if (!value)
        return nullptr;
    fItems.push_back(std::move(value));
    return fItems.back().get();
}

namespace {

// The first key of the object whose pair repeats an earlier one; none when all keys differ.
std::optional<QString> repeatedKey(const TJSONObject& aObject)
{
    const int count = aObject.Count();
    if (count < int(cIndexFrom)) {
        for (int i = 1; i < count; ++i)
            for (int j = 0; j < i; ++j)
                if (aObject.Pair(i).key == aObject.Pair(j).key)
                    return aObject.Pair(i).key;
        return std::nullopt;
    }
    QSet<QString> seen;
    seen.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString& key = aObject.Pair(i).key;
        if (seen.contains(key))
            return key;
        seen.insert(key);
    }
    return std::nullopt;
}

} // namespace

std::optional<TKeyTwice> FindKeyTwice(const TJSONValue& aRoot)
{
    // The containers still to look at, each with the place it stands at in its parent; walked without
    // recursion, whatever the depth of the tree.
    struct Container
    {
        const TJSONValue* value;
        int parent; // index into seen, -1 for the root
        QString step;
    };
    std::vector<Container> open{{&aRoot, -1, QString()}};
    std::vector<Container> seen;
    const auto path = [&seen](int aIndex) {
        QStringList steps;
        for (int i = aIndex; i >= 0; i = seen[std::size_t(i)].parent)
            steps.prepend(seen[std::size_t(i)].step);
        QString text;
        for (const QString& step : std::as_const(steps))
            text += !text.isEmpty() && !step.startsWith(QLatin1Char('[')) ? QLatin1Char('.') + step : step;
        return text;
    };
    while (!open.empty()) {
        seen.push_back(std::move(open.back()));
        open.pop_back();
        const int index = int(seen.size()) - 1;
        const TJSONValue* value = seen.back().value;
        // Children go on the stack last first, so that they are looked at in the order of the text.
        if (const TJSONObject* object = value->AsObject()) {
            if (const std::optional<QString> key = repeatedKey(*object))
                return TKeyTwice{*key, path(index)};
            for (int i = object->Count() - 1; i >= 0; --i) {
                const TJSONValue* child = object->Pair(i).value.get();
                if (child->IsObject() || child->IsArray())
                    open.push_back({child, index, object->Pair(i).key});
            }
        } else if (const TJSONArray* array = value->AsArray()) {
            for (int i = array->Count() - 1; i >= 0; --i) {
                const TJSONValue* child = array->Get(i);
                if (child->IsObject() || child->IsArray())
                    open.push_back({child, index, QStringLiteral("[%1]").arg(i)});
            }
        }
    }
    return std::nullopt;
}

} // namespace persistence
