#include "host/kernel/VUXNotification.h"

VUXImplementClass(VUXNotification, VUXBaseUnknown);
VUXImplementClass(VUXCallbackManager, VUXBaseUnknown);

int VUXCallbackManager::AddCallback(const char* iEvent, Callback iCallback) {
    _subscriptions[++_lastSubscription] = {iEvent, std::move(iCallback)};
    return _lastSubscription;
}

void VUXCallbackManager::RemoveCallback(int iSubscription) { _subscriptions.erase(iSubscription); }

void VUXCallbackManager::DispatchCallbacks(const char* iEvent, VUXNotification* iNotification) {
    for (const auto& [number, subscription] : std::map(_subscriptions)) {
        if (subscription.event == iEvent && _subscriptions.contains(number)) subscription.callback(iNotification);
    }
}
