// The library's event dispatcher: routes an event of a report object to a method of a print module,
// keyed by the component's user name, or for other report objects by a tag it gives them (31338,
// 31339, ...).
#pragma once

#include <QString>

#include <vector>

namespace reportlib {

class TCustomPrintModule;
class TReportComponent;
class TReportObject;

class TEventDispatcher
{
public:
    using TMethod = void (TCustomPrintModule::*)(TReportObject* Sender);
    struct TEventItem
    {
        QString UserName;
        QString EventName;
        TCustomPrintModule* Module = nullptr;
        TMethod MethodAddress = nullptr;
    };

    // Registers under the component's user name; nothing for a missing part or an empty user name.
    // The component's event aEventName then runs the module's DispatchEvent; raises EReportError
    // when the component has no such event.
    void AddEvent(TReportComponent* aComponent, const QString& aEventName, TCustomPrintModule* aModule,
                  TMethod aMethod);
    // Gives another report object (a band, a report) the next tag and registers under its text.
    void AddEvent(TReportObject* aCommunicator, const QString& aEventName, TCustomPrintModule* aModule,
                  TMethod aMethod);
    // Runs the method of the entry registered for that object and that event; nothing without one.
    void ExecuteEvent(TReportObject* aObject, const QString& aEventName);
    bool HasEvent(TReportObject* aObject) const;
    bool HasEvent(TReportComponent* aComponent) const;
    // Removes every entry; the tag count stays.
    void Clear() { FList.clear(); }
    int CommunicatorCount() const { return FCommunicatorCount; }
    const std::vector<TEventItem>& Items() const { return FList; }

    static constexpr int cFirstTagBase = 31337;

private:
    void add(const QString& key, TReportObject* object, const QString& eventName, TCustomPrintModule* module,
             TMethod method);
    static QString keyOf(const TReportObject* object);

    int FCommunicatorCount = 0;
    std::vector<TEventItem> FList;
};

} // namespace reportlib
