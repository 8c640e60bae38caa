// Routing of report events to print modules.
#include "reportlib/print/event_dispatcher.h"

#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/print/custom_print_module.h"

#include <algorithm>

namespace reportlib {

void TEventDispatcher::AddEvent(TReportComponent* aComponent, const QString& aEventName,
                                TCustomPrintModule* aModule, TMethod aMethod)
{
    if (!aComponent || !aMethod)
        return;
    // The key is the component's user name; add ignores the call when that name is empty.
    add(aComponent->UserName(), aComponent, aEventName, aModule, aMethod);
}

void TEventDispatcher::AddEvent(TReportObject* aCommunicator, const QString& aEventName,
                                TCustomPrintModule* aModule, TMethod aMethod)
{
    if (!aCommunicator || !aMethod)
        return;
    ++FCommunicatorCount;
    // The first call gives tag 31338, the next 31339; the count is never reset, so tags stay
    // unique even after Clear.
    const int tag = cFirstTagBase + FCommunicatorCount;
    aCommunicator->SetTag(tag);
    add(QString::number(tag), aCommunicator, aEventName, aModule, aMethod);
}

void TEventDispatcher::add(const QString& key, TReportObject* object, const QString& eventName,
                           TCustomPrintModule* module, TMethod method)
{
    // An empty key or event name, or a missing module, is ignored without error; a failed SetEvent
    // raises before any entry is added.
    if (key.isEmpty() || eventName.isEmpty() || !module)
        return;
    const bool set = object->SetEvent(
        eventName, [module, eventName](TReportObject* sender) { module->DispatchEvent(sender, eventName); });
    if (!set)
        throw EReportError(QStringLiteral("%1 has no event %2").arg(key, eventName));
    // A repeated registration is appended as well; ExecuteEvent only ever runs the first match.
    FList.push_back(TEventItem{key, eventName, module, method});
}

QString TEventDispatcher::keyOf(const TReportObject* object)
{
    // Components are keyed by user name; bands, reports and other objects by the tag text given to
    // them in AddEvent.
    return object->IsComponent() ? object->UserName() : QString::number(object->Tag());
}

void TEventDispatcher::ExecuteEvent(TReportObject* aObject, const QString& aEventName)
{
    if (!aObject)
        return;
    const QString key = keyOf(aObject);
    const auto it = std::find_if(FList.begin(), FList.end(), [&](const TEventItem& item) {
        return item.UserName == key && item.EventName == aEventName;
    });
    // Without a matching entry, or with a null method or module, the event does nothing.
    if (it == FList.end() || !it->MethodAddress || !it->Module)
        return;
    // A copy: the method may register or clear events.
    const TEventItem item = *it;
    (item.Module->*item.MethodAddress)(aObject);
}

bool TEventDispatcher::HasEvent(TReportObject* aObject) const
{
    if (!aObject)
        return false;
    const QString key = keyOf(aObject);
    // Any entry for the object counts, whatever its event name.
    return std::any_of(FList.begin(), FList.end(),
                       [&](const TEventItem& item) { return item.UserName == key; });
}

bool TEventDispatcher::HasEvent(TReportComponent* aComponent) const
{
    return HasEvent(static_cast<TReportObject*>(aComponent));
}

} // namespace reportlib
