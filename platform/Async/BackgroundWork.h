#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Work the process runs off the main thread that ends by handing something to the main thread (an outside
// SDK's late answer, a worker's fetch). Each piece holds a token from before it starts until it has handed
// its result over; a fixed-clock host waits for none to be under way after each frame, so every such result
// reaches the main thread on the frame after its request, whatever the machine's speed. Any thread.
class BackgroundWork final {
public:
    class Token {
    public:
        Token() = default;
        Token(Token&& other) noexcept : _held(other._held) { other._held = false; }
        Token& operator=(Token&& other) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { Release(); }

        // Ends the piece of work early (once its result is handed over).
        void Release();

    private:
        friend class BackgroundWork;
        explicit Token(bool held) : _held(held) {}
        bool _held = false;
    };

    // Held by a host around each frame while frames are held (see HoldFrames); Deliver waits for it.
    class FrameHold {
    public:
        FrameHold();
        ~FrameHold();
        FrameHold(const FrameHold&) = delete;
        FrameHold& operator=(const FrameHold&) = delete;

    private:
        bool _held = false;
    };

    static Token Begin();
    static std::size_t underWay();
    // True once no piece is under way; false when one still is after timeout.
    static bool WaitIdle(std::chrono::milliseconds timeout);

    // While frames are held, results are delivered only between frames, never while one runs, so that which
    // frame takes a result does not depend on how long the frame took. Off by default.
    static void HoldFrames(bool held);
    // Runs deliver on the calling thread, between frames while frames are held.
    template <typename Deliver>
    static void Between(Deliver&& deliver) {
        const FrameHold hold;
        deliver();
    }
};

}  // namespace engine
