#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/kernel/VUXBaseUnknown.h"

/// What a publisher hands to its subscribers with an event.
class VUXNotification : public VUXBaseUnknown {
    VUXDeclareClass;

    /// The lifetime is ignored: a notification always stays its creator's.
    explicit VUXNotification(int /*iLifetime*/ = 0) {}
};

/// Keeps subscriptions to named events and calls them.
class VUXCallbackManager : public VUXBaseUnknown {
    VUXDeclareClass;

    /// The notification may be null, and lives only during the call.
    using Callback = std::function<void(VUXNotification* iNotification)>;

    VUXCallbackManager() = default;
    /// Subscriptions are not copied.
    VUXCallbackManager(const VUXCallbackManager& iOther) : VUXBaseUnknown(iOther) {}
    VUXCallbackManager& operator=(const VUXCallbackManager&) { return *this; }

    /// Answers the number that ends the subscription.
    virtual int AddCallback(const char* iEvent, Callback iCallback);
    virtual void RemoveCallback(int iSubscription);
    /// Calls the event's subscribers in the order in which they subscribed. They may subscribe and unsubscribe.
    virtual void DispatchCallbacks(const char* iEvent, VUXNotification* iNotification = nullptr);

private:
    struct Subscription {
        std::string event;
        Callback callback;
    };

    std::map<int, Subscription> _subscriptions;
    int _lastSubscription = 0;
};
