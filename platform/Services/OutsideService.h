#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Services/ServiceCompletion.h"

namespace engine {

// A stand-in for an outside SDK (analytics, attribution, remote configuration, ad mediation): it records
// every call it receives and answers its start and fetch requests as its completion mode says. Thread-safe:
// calls and completions may come from any thread. Delayed answers run on threads the service joins when
// destroyed.
class OutsideService {
public:
    struct Call {
        std::string method;
        std::string detail;
    };

    explicit OutsideService(std::string name);
    ~OutsideService();
    OutsideService(const OutsideService&) = delete;
    OutsideService& operator=(const OutsideService&) = delete;

    const std::string& name() const { return _name; }

    // How requests are answered, whether they succeed, and the delay of a Delayed answer.
    void SetCompletion(ServiceCompletion completion, bool succeeds = true, double delaySeconds = 0.5);
    ServiceCompletion completion() const;

    // Starts the service; onStarted gets the outcome as the completion mode says.
    void Start(std::function<void(bool)> onStarted);
    // Fetches the stored values; onFetched gets the outcome and the values as the completion mode says.
    void Fetch(std::function<void(bool, std::map<std::string, std::string>)> onFetched);
    // Answers the requests waiting for a Manual completion, on the calling thread; false when none waits.
    bool CompletePending();

    void SetValue(const std::string& key, const std::string& value);
    void Record(std::string method, std::string detail = {});
    std::vector<Call> calls() const;
    // The details of the calls of one method, in order.
    std::vector<std::string> Details(const std::string& method) const;

private:
    void Answer(std::function<void()> answer);
    bool succeeds() const;

    const std::string _name;
    mutable std::mutex _mutex;
    ServiceCompletion _completion = ServiceCompletion::Immediate;
    bool _succeeds = true;
    double _delaySeconds = 0.5;
    std::map<std::string, std::string> _values;
    std::vector<Call> _calls;
    std::vector<std::function<void()>> _pending;
    std::vector<std::thread> _threads;
};

}  // namespace engine
