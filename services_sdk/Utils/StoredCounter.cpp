/*
 * Applies the limits at both ends of a counter: Checked turns a stored -3 into 0 with a warning,
 * while reaching the largest value is reported through the log-once call.
 */
#include "services_sdk/Utils/StoredCounter.h"

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

int32_t StoredCounter::Checked(int32_t stored, std::string_view counter) {
    if (stored >= 0) return stored;
    QTXDebug::LogWarning(std::string(counter) + " of " + std::to_string(stored) +
                         " stored is negative; it counts from 0");
    return 0;
}

void StoredCounter::WarnAtLargest(const std::string& counter) {
    QTXDebug::LogWarningOnce(counter + " is at its largest value, " + std::to_string(kLargest) +
                             ", and counts no further");
}

}  // namespace QTX
