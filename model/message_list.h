// Numbered calculation messages (errors and hints) of a design result, and their texts.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace model {

// The lower value is the harder kind.
enum class TMessageType : std::uint8_t
{
    Error = 0,
    Hint = 1
};

class TScrewMessage
{
public:
    std::int32_t MessageID() const { return FMessageID; }
    void SetMessageID(std::int32_t value) { FMessageID = value; }
    TMessageType MessageType() const { return FMessageType; }
    void SetMessageType(TMessageType value) { FMessageType = value; }

private:
    std::int32_t FMessageID = 0;
    TMessageType FMessageType = TMessageType::Error;
};

// Orders messages by their number: -1, 0 or 1.
class TMessageComparer
{
public:
    int Compare(const TScrewMessage& left, const TScrewMessage& right) const;
};

// The messages of one result, in the order they were added; no number occurs twice.
class TMessageList
{
    using Storage = std::vector<std::unique_ptr<TScrewMessage>>;

public:
    class const_iterator
    {
    public:
        explicit const_iterator(Storage::const_iterator position) : FPosition(position) {}
        const TScrewMessage& operator*() const { return **FPosition; }
        const TScrewMessage* operator->() const { return FPosition->get(); }
        const_iterator& operator++()
        {
            ++FPosition;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Storage::const_iterator FPosition;
    };

    TMessageList() = default;
    TMessageList(const TMessageList&) = delete;
    TMessageList& operator=(const TMessageList&) = delete;
    TMessageList(TMessageList&&) = default;
    TMessageList& operator=(TMessageList&&) = default;

    // Appends a message, or adds nothing and returns null when one with that number is already in
    // the list (whatever its type). The list owns the message.
    TScrewMessage* NewMessage(std::int32_t messageId, TMessageType messageType);
    // Removes every message. The list keeps their memory for the next messages, so a calculation that
    // clears and refills a result on every run allocates nothing once the result has had its messages.
    void Clear();
    bool HasErrors() const;
    bool HasMessage(std::int32_t messageId) const;
    // The first error, else the first message; null for an empty list.
    const TScrewMessage* GetHardestPlausibility() const;
    // Ascending by number.
    void Sort();

    int Count() const { return static_cast<int>(FObjects.size()); }
    const_iterator begin() const { return const_iterator(FObjects.cbegin()); }
    const_iterator end() const { return const_iterator(FObjects.cend()); }

    // The text of the message in the current language; "" for none or a number without text.
    static QString GetMessageText(const TScrewMessage* message);

private:
    Storage FObjects;
    Storage FSpare; // cleared messages, reused by NewMessage
};

// The text id of a message number, 0 when the number has no text (0, 61, 77, negative, 157 to 169,
// 171 to 179, 181 to 194, above 195). 115 to 128 are the load messages of the design library, 129 to
// 133 its verification messages, 134 to 137 messages that any module calculation may add, 138 to 140
// those of the general connection, 141 to 143 those of the facade calculation, 144 to 151 further load
// messages of the design library (144 to 147 hints), 152, 153 hints of its verifications, 154 and 195
// the facade's and on-rafter's (a building that cannot stand, one per reason) and 155 the beam
// joint's; 156 says that the choice of a result found none plausible, 170 that the design code's
// load-zone table does not hold the site, 180 that the beam strengthening's span is too short for its
// first screw.
std::int32_t MessageTextID(std::int32_t messageId);

} // namespace model
