#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// Holds the answers of a local server for a time of the game clock, counted from the frame on which each
// request arrived, so that a slow server plays out the same on every run of a fixed clock. The server's
// threads wait in Hold; the main thread tells the game time each frame and so releases what is due. A
// negative hold keeps every answer until Release.
class AnswerHold {
public:
    explicit AnswerHold(double seconds = 0) : _seconds(seconds) {}
    ~AnswerHold() { Release(); }
    AnswerHold(const AnswerHold&) = delete;
    AnswerHold& operator=(const AnswerHold&) = delete;

    void SetSeconds(double seconds);

    // Server thread: returns once this request's time has come (at once for a hold of 0).
    void Hold();
    // Main thread: the game time of the frame now running.
    void Advance(double gameTime);
    // Requests waiting in Hold.
    std::size_t heldCount() const;
    // Lets every waiting and later request through; for stopping the server.
    void Release();

private:
    struct Waiter {
        double arrival = 0;
        bool released = false;
    };

    double _seconds;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    double _now = 0;
    bool _open = false;
    std::vector<Waiter*> _waiters;
};

}  // namespace engine
