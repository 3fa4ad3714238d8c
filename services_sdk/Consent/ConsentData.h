#pragma once

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace QTX {

// The answers to the tracking permission and the consent form; kept in the SDK file "ConsentData".
struct ConsentData {
    static constexpr const char* kClassName = "ConsentData";

    enum class Status { None = 0, NotRequired = 1, Allowed = 2, NotAllowed = 3 };

    Status att = Status::None;
    bool consentAlreadyShown = false;
    bool canRequestAds = false;

    // Older files keep canRequestAds under "canShowAds".
    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace QTX
