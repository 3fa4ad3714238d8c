/*
 * Keeps a request's typed payload reachable directly through data or, for callers that know only
 * the base interface, as a std::any tagged with T's type index.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Net/WebRequest.h"
#include "toolkit/com.toolkit.depotra2/IWebRequestResult.h"

namespace Toolkit::Depotra2 {

// A request's outcome with its data. It only records continuations; whoever completes it runs them.
template <typename T>
class AWebRequestResult : public IWebRequestResult {
public:
    bool IsCompleted() const override { return _isCompleted; }
    std::type_index GetResultType() const override { return typeid(T); }
    // Copies data into the any, so T must be copy constructible.
    std::any GetResult() const override { return data; }
    IWebRequestResult& GetAwaiter() override { return *this; }
    void SetCompleted(bool isCompleted) override { _isCompleted = isCompleted; }
    // The flag is not consulted, so a callback added after completion is merely stored.
    void OnCompleted(std::function<void()> callback) override { continuation.push_back(std::move(callback)); }

    engine::WebRequest::Result result = engine::WebRequest::Result::InProgress;
    int64_t responseCode = 0;
    T data{};
    std::vector<std::function<void()>> continuation;

private:
    bool _isCompleted = false;
};

}  // namespace Toolkit::Depotra2
