/*
 * Logs the warning for a broken reference under the record name SetRecord stored last.
 */
#include "profile/Config/ReferenceCheck.h"

#include "platform/Log/Debug.h"

namespace LiveContent {

// Nothing is thrown, so the remaining references still get checked.
void ReferenceCheck::Report(std::string_view member, const std::string& id, std::string_view problem) {
    engine::Debug::LogWarningFormat("[DataEditor] {}.{} {} '{}'; it reads as null", _record, member, problem,
                                    id);
}

}  // namespace LiveContent
