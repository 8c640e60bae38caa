// The ordered JSON document model of both persistence generations: objects keep
// their pairs in the order they were added (repeated keys included) and numbers
// keep the text they were made with.
#pragma once

#include "core/objectstore/node_pool.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace persistence {

enum class TJSONKind : std::uint8_t
{
    jkObject,
    jkArray,
    jkString,
    jkNumber,
    jkTrue,
    jkFalse,
    jkNull
};

class TJSONObject;
class TJSONArray;
class TJSONString;
class TJSONNumber;

// Values are small and made by the ten thousand for one file: they come from the store's node pool,
// whose memory the process keeps and reuses, not from one heap allocation each.
class TJSONValue : public objectstore::detail::TPooledNode
{
public:
    virtual ~TJSONValue();
    TJSONValue(const TJSONValue&) = delete;
    TJSONValue& operator=(const TJSONValue&) = delete;

    TJSONKind Kind() const { return fKind; }
    bool IsObject() const { return fKind == TJSONKind::jkObject; }
    bool IsArray() const { return fKind == TJSONKind::jkArray; }
    // Exactly the string kind: a number is never a string.
    bool IsString() const { return fKind == TJSONKind::jkString; }
    bool IsNumber() const { return fKind == TJSONKind::jkNumber; }
    bool IsNull() const { return fKind == TJSONKind::jkNull; }

    // The text form of a scalar: a string's text, a number's text, "true", "false"
    // or "null"; empty for objects and arrays.
    virtual QString Value() const;
    virtual std::unique_ptr<TJSONValue> Clone() const = 0;

    const TJSONObject* AsObject() const;
    TJSONObject* AsObject();
    const TJSONArray* AsArray() const;
    TJSONArray* AsArray();
    const TJSONString* AsString() const;
    const TJSONNumber* AsNumber() const;

protected:
    explicit TJSONValue(TJSONKind kind) : fKind(kind) {}

private:
    TJSONKind fKind;
};

class TJSONString : public TJSONValue
{
public:
    explicit TJSONString(QString value = QString());
    QString Value() const override { return fValue; }
    // The same text without a copy.
    const QString& Text() const { return fValue; }
    std::unique_ptr<TJSONValue> Clone() const override;

private:
    QString fValue;
};

class TJSONNumber : public TJSONValue
{
public:
    explicit TJSONNumber(std::int64_t value);
    explicit TJSONNumber(int value) : TJSONNumber(std::int64_t(value)) {}
    // Text with 15 significant digits (see FloatToJsonText); the value must be finite.
    explicit TJSONNumber(double value);
    // Keeps the text as it stands; the parser passes only valid JSON number texts (ASCII).
    static std::unique_ptr<TJSONNumber> FromText(QStringView text);

    QString Value() const override { return QString(Text()); }
    // The same text without a copy.
    QLatin1StringView Text() const
    {
        return fSize <= cInlineText ? QLatin1StringView(fInline, fSize) : QLatin1StringView(fLong);
    }
    std::unique_ptr<TJSONValue> Clone() const override;

    // The text as a whole integer; false for a fraction, an exponent or an overflow.
    bool ToInt64(std::int64_t& value) const;
    // The text read with "." as decimal separator; false for a result out of range.
    bool ToDouble(double& value) const;

private:
    TJSONNumber() : TJSONValue(TJSONKind::jkNumber) {}
    void setText(const char* text, qsizetype size);

    // Number texts are ASCII. Those that fit (every text the writers make) are kept in the value
    // itself; longer ones (only read from a file) in fLong.
    static constexpr qsizetype cInlineText = 30;
    qsizetype fSize = 0;
    char fInline[cInlineText];
    QByteArray fLong;
};

class TJSONTrue : public TJSONValue
{
public:
    TJSONTrue() : TJSONValue(TJSONKind::jkTrue) {}
    QString Value() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
};

class TJSONFalse : public TJSONValue
{
public:
    TJSONFalse() : TJSONValue(TJSONKind::jkFalse) {}
    QString Value() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
};

class TJSONNull : public TJSONValue
{
public:
    TJSONNull() : TJSONValue(TJSONKind::jkNull) {}
    QString Value() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
};

std::unique_ptr<TJSONValue> MakeJsonBoolean(bool value);

struct TJSONPair
{
    QString key;
    std::unique_ptr<TJSONValue> value;
};

class TJSONObject : public TJSONValue
{
public:
    TJSONObject() : TJSONValue(TJSONKind::jkObject) {}
    std::unique_ptr<TJSONValue> Clone() const override;

    int Count() const { return int(fPairs.size()); }
    const TJSONPair& Pair(int index) const { return fPairs[std::size_t(index)]; }
    // Room for that many pairs in all, so that adding them does not grow the object step by step.
    void Reserve(int count) { fPairs.reserve(std::size_t(count)); }
    // Appends the pair, also when the key is already present; a missing value is not added.
    // Returns the added value.
    TJSONValue* AddPair(const QString& key, std::unique_ptr<TJSONValue> value);
    // The value of the first pair with exactly this key, or none. The non-const lookup in an object
    // of many pairs keeps an index of the keys (a reader asks for every member of an object in
    // turn), which the next added pair drops.
    const TJSONValue* GetValue(const QString& key) const;
    TJSONValue* GetValue(const QString& key);

private:
    void buildIndex();

    std::vector<TJSONPair, objectstore::detail::TNodeAllocator<TJSONPair>> fPairs;
    // Open addressing by the key's hash, a power of two of slots: each holds the index of the
    // first pair of its key plus 1, or 0 when free.
    std::vector<int, objectstore::detail::TNodeAllocator<int>> fIndex;
};

class TJSONArray : public TJSONValue
{
public:
    TJSONArray() : TJSONValue(TJSONKind::jkArray) {}
    std::unique_ptr<TJSONValue> Clone() const override;

    int Count() const { return int(fItems.size()); }
    const TJSONValue* Get(int index) const { return fItems[std::size_t(index)].get(); }
    TJSONValue* Get(int index) { return fItems[std::size_t(index)].get(); }
    // Appends the value; a missing value is not added. Returns the added value.
    TJSONValue* Add(std::unique_ptr<TJSONValue> value);

private:
    std::vector<std::unique_ptr<TJSONValue>, objectstore::detail::TNodeAllocator<std::unique_ptr<TJSONValue>>>
        fItems;
};

// A key that one object of a tree holds more than once, and where that object stands: its path from
// the root, keys joined by "." and array indices in brackets ("@SkarvelProject.FPositions[8].FBelastung";
// empty for the root itself).
struct TKeyTwice
{
    QString key;
    QString path;
};

// A key that an object of the tree below aRoot holds twice (of the first such object in the order of
// the text, the key whose second pair comes first); none when the keys of every object differ. A reader that
// looks a key up takes its first pair; a file that holds a second one for the same key means something else
// by it, which no lookup should decide.
std::optional<TKeyTwice> FindKeyTwice(const TJSONValue& aRoot);

} // namespace persistence
