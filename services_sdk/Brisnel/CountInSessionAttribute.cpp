/*
 * Counts conversions per event class in one process-wide table behind a mutex; the field and its
 * incoming value play no part.
 */
#include "services_sdk/Brisnel/CountInSessionAttribute.h"

#include <mutex>
#include <unordered_map>

#include "services_sdk/Brisnel/BrisnelEvent.h"

namespace QTX {

namespace {

struct Counts {
    // Events may be built on any thread.
    std::mutex mutex;
    std::unordered_map<std::string, int32_t> byClass;
};

Counts& counts() {
    static Counts instance;
    return instance;
}

}  // namespace

engine::Payload CountInSessionAttribute::Convert(const BrisnelEvent& event, const BrisnelField&,
                                                 const engine::Payload&) const {
    auto& c = counts();
    std::lock_guard lock(c.mutex);
    // A class not in the table is inserted at 0, so its first conversion yields 1 and the next 2.
    return ++c.byClass[event.GetType().fullName()];
}

void CountInSessionAttribute::ResetCounts() {
    auto& c = counts();
    std::lock_guard lock(c.mutex);
    c.byClass.clear();
}

}  // namespace QTX
