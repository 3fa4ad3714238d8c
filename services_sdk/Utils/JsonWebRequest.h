#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/Core/Object.h"
#include "platform/Net/WebRequest.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Util/Format.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/WebAddress.h"

namespace QTX {

// A POST whose answer comes in a fixed envelope: {"data": T, "error": {"error", "message", "statusCode"}}.
// Make it with std::make_shared, run Send() to its end, then read data and isResponseError. The token goes
// only to the address's own origin: a redirect elsewhere (or from HTTPS to HTTP) ends the request unsent
// there. Unless a time-out is set, the request gives up after kDefaultTimeoutSeconds.
template <typename T>
class JsonWebRequest : public engine::WebRequest {
public:
    struct ResponseError {
        std::string error;
        std::string message;
        std::string statusCode;

        void FromJson(const engine::JsonReader& reader) {
            reader.Read("error", error);
            reader.Read("message", message);
            reader.Read("statusCode", statusCode);
        }
    };

    struct ResponseT {
        T data{};
        ResponseError error;

        void FromJson(const engine::JsonReader& reader) {
            reader.Read("data", data);
            reader.Read("error", error);
        }
    };

    static constexpr int kDefaultTimeoutSeconds = 30;

    T data{};
    bool isResponseError = false;

    JsonWebRequest(std::string url, std::string json, std::string token)
        : engine::WebRequest(std::move(url), "POST"),
          requestHeader(std::move(token)),
          requestJson(std::move(json)) {
        setTimeout(kDefaultTimeoutSeconds);
        setRedirects(Redirects::SameOrigin);
    }

    using engine::WebRequest::SetRequestHeader;
    // A header the client refuses (a line break, a bad name) is warned about and makes Send fail unsent.
    JsonWebRequest& SetRequestHeader(const std::unordered_map<std::string, std::string>& headers) {
        for (const auto& [name, value] : headers)
            TrySetHeader(name, value);
        return *this;
    }

    engine::Task<void> Send() {
        // The frame keeps the request alive while it runs, whatever the caller does with its handle.
        const auto self = shared_from_this();
        // Bearer tokens in clear text could be read on the way; only a loopback peer is trusted without TLS.
        if (!requestHeader.empty() && !WebAddress::IsSecureOrLoopback(url())) {
            QTXDebug::LogWarning(url() +
                                 " refused: an access token is sent only over HTTPS or to a loopback "
                                 "address");
            isResponseError = true;
            co_return;
        }
        SetBody(requestJson, {});
        TrySetHeader("Authorization", "bearer " + requestHeader);
        TrySetHeader("Content-Type", "application/json");
        TrySetHeader("api-token", requestHeader);
        if (_badHeader) {
            isResponseError = true;
            co_return;
        }
        co_await SendWebRequest();
        if (!error().empty()) {
            QTXDebug::LogWarning(
                engine::Format::String("{0} returned {1}: {2}", url(), responseCode(), error()));
            co_return;
        }
        ReadEnvelope(text());
    }

private:
    void TrySetHeader(const std::string& name, const std::string& value) {
        try {
            engine::WebRequest::SetRequestHeader(name, value);
        } catch (const std::invalid_argument& failure) {
            QTXDebug::LogWarning(url() + " not sent: " + failure.what());
            _badHeader = true;
        }
    }

    void ReadEnvelope(const std::string& body) {
        try {
            // Empty text reads as null: an answer with nothing in it, not a broken one.
            const engine::Json root = engine::JsonSerializer::Parse(body);
            if (root.is_null()) {
                QTXDebug::LogWarning("Response parse fail???\n" + body);
                return;
            }
            ResponseT response;
            response.FromJson(engine::JsonReader(root));
            if (!response.error.message.empty()) {
                QTXDebug::LogWarning("server return error: errorMessage = " + response.error.message);
                isResponseError = true;
                return;
            }
            data = std::move(response.data);
        } catch (const std::exception& failure) {
            QTXDebug::LogWarning(
                engine::Format::String("Error parsing {0}: {1}\n", engine::TypeName<T>(), failure.what()));
            isResponseError = true;
        }
    }

    std::string requestHeader;
    std::string requestJson;
    bool _badHeader = false;
};

}  // namespace QTX
