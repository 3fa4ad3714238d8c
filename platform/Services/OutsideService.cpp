/*
 * Keeps one ordered log of calls and answers each request from a ServiceAnswer: at once, on a
 * thread of its own after a sleep, from a waiting list, or not at all. Start and Fetch log
 * themselves and hand their callback to Respond, which picks the route; CompletePending later runs
 * the waiting ones. A single non-recursive mutex guards the log, values, waiting list, threads and
 * record file, so callbacks run with it released and are free to call the service again.
 */
#include "platform/Services/OutsideService.h"

#include <chrono>
#include <utility>

#include "platform/Async/BackgroundWork.h"
#include "platform/Serialization/JsonTypes.h"

namespace engine {

OutsideService::OutsideService(std::string name) : _name(std::move(name)) {}

OutsideService::~OutsideService() {
    JoinAnswers();
}

void OutsideService::JoinAnswers() {
    std::vector<std::thread> threads;
    {
        // The threads are taken out under the lock but joined without it, because an answer still
        // running may need the same mutex, for example to call Record.
        std::lock_guard lock(_mutex);
        threads.swap(_threads);
    }
    for (auto& thread : threads)
        thread.join();
}

void OutsideService::SetCompletion(ServiceCompletion completion, bool succeeds, double delaySeconds) {
    std::lock_guard lock(_mutex);
    _defaultAnswer = {completion, succeeds, delaySeconds};
}

ServiceCompletion OutsideService::completion() const {
    return defaultAnswer().completion;
}

ServiceAnswer OutsideService::defaultAnswer() const {
    std::lock_guard lock(_mutex);
    return _defaultAnswer;
}

void OutsideService::Start(std::function<void(bool)> onStarted) {
    Record("Start");
    Respond(defaultAnswer(), [onStarted = std::move(onStarted)](bool success) {
        if (onStarted) onStarted(success);
    });
}

void OutsideService::Fetch(std::function<void(bool, std::map<std::string, std::string>)> onFetched) {
    Record("Fetch");
    std::map<std::string, std::string> values;
    {
        std::lock_guard lock(_mutex);
        // The values are copied when the request is made, so a SetValue between a delayed or
        // manual Fetch and its answer does not show in that answer. A failed answer delivers an
        // empty map.
        values = _values;
    }
    Respond(defaultAnswer(), [onFetched = std::move(onFetched), values = std::move(values)](bool success) {
        if (onFetched) onFetched(success, success ? values : std::map<std::string, std::string>{});
    });
}

void OutsideService::Respond(const ServiceAnswer& answer, std::function<void(bool succeeds)> respond) {
    // Binds the outcome now, so the waiting list and the threads can hold plain calls without
    // arguments.
    auto call = [respond = std::move(respond), succeeds = answer.succeeds] { respond(succeeds); };
    std::unique_lock lock(_mutex);
    switch (answer.completion) {
        case ServiceCompletion::Immediate:
            // Released before the callback runs on this thread; one that calls Record or Respond
            // would otherwise deadlock.
            lock.unlock();
            call();
            return;
        case ServiceCompletion::Delayed: {
            const auto delay = std::chrono::duration<double>(answer.delaySeconds);
            // The captures are initialised on the calling thread, so BackgroundWork::Begin has run
            // before the new thread starts, and its result lives as long as the thread's function.
            _threads.emplace_back([delay, call = std::move(call), work = BackgroundWork::Begin()] {
                std::this_thread::sleep_for(delay);
                BackgroundWork::Between(call);
            });
            return;
        }
        case ServiceCompletion::Manual:
            _pending.emplace_back(std::move(call));
            return;
        case ServiceCompletion::Never:
            return;
    }
}

bool OutsideService::CompletePending() {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the list first, so a Manual request made by one of these answers waits
        // for the next CompletePending instead of growing the list being walked.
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
    // Written under the same lock as the push, which keeps the file's lines in the order of the
    // log.
    if (_recordFile.is_open()) WriteLine(_calls.back());
}

// The caller must hold the mutex and have the record file open.
void OutsideService::WriteLine(const Call& call) {
    Json line = Json::object();
    line["service"] = _name;
    line["call"] = call.method;
    line["detail"] = call.detail;
    // Flushed line by line, so a run that is killed still leaves what it received. Text that is not UTF-8
    // is written with replacement characters rather than failing the call.
    _recordFile << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

bool OutsideService::WriteRecordTo(const std::filesystem::path& file) {
    std::lock_guard lock(_mutex);
    _recordFile.close();
    std::error_code error;
    // A failure to create the folders is not reported here; the open below then fails and gives
    // false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    _recordFile.open(file, std::ios::binary | std::ios::trunc);
    if (!_recordFile.is_open()) return false;
    // The lock is held from opening to the last old call, so a call made meanwhile is written
    // once, after these.
    for (const auto& call : _calls)
        WriteLine(call);
    return true;
}

std::vector<OutsideService::Call> OutsideService::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::size_t OutsideService::callCount() const {
    std::lock_guard lock(_mutex);
    return _calls.size();
}

std::vector<OutsideService::Call> OutsideService::CallsSince(std::size_t first) const {
    std::lock_guard lock(_mutex);
    // With five calls logged, first = 3 gives the last two and first = 5 gives none.
    if (first >= _calls.size()) return {};
    return {_calls.begin() + static_cast<std::ptrdiff_t>(first), _calls.end()};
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
