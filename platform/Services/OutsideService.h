#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Services/ServiceAnswer.h"
#include "platform/Services/ServiceCompletion.h"

namespace engine {

// A stand-in for an outside SDK (analytics, attribution, remote configuration, ad mediation): it records
// every call it receives, in order, and answers requests as their ServiceAnswer says. Thread-safe: calls and
// completions may come from any thread. Delayed answers run on threads the service joins when destroyed.
// The stand-ins of each SDK derive from it; they join their answers first (JoinAnswers) when those touch
// their own state.
class OutsideService {
public:
    struct Call {
        std::string method;
        std::string detail;
    };

    explicit OutsideService(std::string name);
    virtual ~OutsideService();
    OutsideService(const OutsideService&) = delete;
    OutsideService& operator=(const OutsideService&) = delete;

    const std::string& name() const { return _name; }

    // How Start and Fetch are answered, whether they succeed, and the delay of a Delayed answer.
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
    std::size_t callCount() const;
    // The calls from index first on (none when first is past the end), for readers that follow the record.
    std::vector<Call> CallsSince(std::size_t first) const;
    // The details of the calls of one method, in order.
    std::vector<std::string> Details(const std::string& method) const;

    // From now on every call is also written to the file, one JSON object a line
    // ({"service", "call", "detail"}), the calls made so far first; the file is replaced. False (and nothing
    // is written) when it cannot be opened.
    bool WriteRecordTo(const std::filesystem::path& file);

protected:
    // Calls respond with the request's outcome (answer.succeeds) when and where the answer says: at once, on
    // a thread of the service after the delay, at the next CompletePending, or never.
    void Respond(const ServiceAnswer& answer, std::function<void(bool succeeds)> respond);
    // Waits for every Delayed answer under way.
    void JoinAnswers();

private:
    ServiceAnswer defaultAnswer() const;
    void WriteLine(const Call& call);

    const std::string _name;
    mutable std::mutex _mutex;
    ServiceAnswer _defaultAnswer;
    std::map<std::string, std::string> _values;
    std::vector<Call> _calls;
    std::vector<std::function<void()>> _pending;
    std::vector<std::thread> _threads;
    std::ofstream _recordFile;
};

}  // namespace engine
