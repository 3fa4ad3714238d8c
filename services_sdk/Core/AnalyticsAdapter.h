#pragma once

#include <string>
#include <vector>

#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// A receiver of analytics events and user properties. Events reach it before its own Init has completed,
// so it queues or drops them itself.
class AnalyticsAdapter : public Adapter2 {
public:
    std::vector<std::string> NeverSend;
    std::vector<std::string> AlwaysSend;

    AnalyticsAdapter() { enabled = true; }

    virtual bool SendEventByDefault() = 0;
    virtual void LogEvent(const std::string& eventNameToSend, const QTXDictionary& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;

    bool IsForbidden(const std::string& eventName);
};

}  // namespace QTX
