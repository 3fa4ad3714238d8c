#pragma once

#include <any>
#include <functional>
#include <typeindex>

#include "platform/Async/TaskCompletionSource.h"

namespace Toolkit::Depotra2 {

// A request's outcome that completion callbacks can be registered on.
class IWebRequestResult {
public:
    virtual ~IWebRequestResult() = default;

    virtual bool IsCompleted() const = 0;
    virtual std::type_index GetResultType() const = 0;
    virtual std::any GetResult() const = 0;
    virtual IWebRequestResult& GetAwaiter() = 0;
    virtual void SetCompleted(bool isCompleted) = 0;
    virtual void OnCompleted(std::function<void()> continuation) = 0;

    // Completes completion with the result as a T1 once the continuations run; a result of another type
    // completes it with std::bad_any_cast.
    template <typename T1>
    void RegisterOperation(engine::TaskCompletionSource<T1> completion) {
        OnCompleted([this, completion]() mutable {
            try {
                completion.TrySetResult(std::any_cast<T1>(GetResult()));
            } catch (const std::bad_any_cast&) {
                completion.TrySetException(std::current_exception());
            }
        });
    }
};

}  // namespace Toolkit::Depotra2
