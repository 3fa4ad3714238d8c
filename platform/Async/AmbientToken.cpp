/*
 * Keeps one token per thread; a Scope swaps its own in and puts the previous one back, so nested
 * scopes must end in reverse order.
 */
#include "platform/Async/AmbientToken.h"

#include <utility>

namespace engine {
namespace {

CancellationToken& current() {
    thread_local CancellationToken token;
    return token;
}

}  // namespace

const CancellationToken& AmbientToken::Current() {
    return current();
}

void AmbientToken::Set(CancellationToken token) noexcept {
    current() = std::move(token);
}

AmbientToken::Scope::Scope(CancellationToken token) : _previous(std::exchange(current(), std::move(token))) {}

AmbientToken::Scope::~Scope() {
    current() = std::move(_previous);
}

}  // namespace engine
