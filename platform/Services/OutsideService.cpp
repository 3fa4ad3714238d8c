#include "platform/Services/OutsideService.h"

#include <chrono>
#include <utility>

namespace engine {

OutsideService::OutsideService(std::string name) : _name(std::move(name)) {}

OutsideService::~OutsideService() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        threads.swap(_threads);
    }
    for (auto& thread : threads)
        thread.join();
}

void OutsideService::SetCompletion(ServiceCompletion completion, bool succeeds, double delaySeconds) {
    std::lock_guard lock(_mutex);
    _completion = completion;
    _succeeds = succeeds;
    _delaySeconds = delaySeconds;
}

ServiceCompletion OutsideService::completion() const {
    std::lock_guard lock(_mutex);
    return _completion;
}

bool OutsideService::succeeds() const {
    std::lock_guard lock(_mutex);
    return _succeeds;
}

void OutsideService::Start(std::function<void(bool)> onStarted) {
    Record("Start");
    const bool success = succeeds();
    Answer([onStarted = std::move(onStarted), success] {
        if (onStarted) onStarted(success);
    });
}

void OutsideService::Fetch(std::function<void(bool, std::map<std::string, std::string>)> onFetched) {
    Record("Fetch");
    std::map<std::string, std::string> values;
    {
        std::lock_guard lock(_mutex);
        values = _values;
    }
    const bool success = succeeds();
    Answer([onFetched = std::move(onFetched), success, values = std::move(values)] {
        if (onFetched) onFetched(success, success ? values : std::map<std::string, std::string>{});
    });
}

void OutsideService::Answer(std::function<void()> answer) {
    std::unique_lock lock(_mutex);
    switch (_completion) {
        case ServiceCompletion::Immediate:
            lock.unlock();
            answer();
            return;
        case ServiceCompletion::Delayed: {
            const auto delay = std::chrono::duration<double>(_delaySeconds);
            _threads.emplace_back([delay, answer = std::move(answer)] {
                std::this_thread::sleep_for(delay);
                answer();
            });
            return;
        }
        case ServiceCompletion::Manual:
            _pending.push_back(std::move(answer));
            return;
        case ServiceCompletion::Never:
            return;
    }
}

bool OutsideService::CompletePending() {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard lock(_mutex);
        pending.swap(_pending);
    }
    for (const auto& answer : pending)
        answer();
    return !pending.empty();
}

void OutsideService::SetValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void OutsideService::Record(std::string method, std::string detail) {
    std::lock_guard lock(_mutex);
    _calls.push_back({std::move(method), std::move(detail)});
}

std::vector<OutsideService::Call> OutsideService::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::string> OutsideService::Details(const std::string& method) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> details;
    for (const auto& call : _calls) {
        if (call.method == method) details.push_back(call.detail);
    }
    return details;
}

}  // namespace engine
