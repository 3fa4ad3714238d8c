/*
 * Hands the buffer's text to the engine log, then empties the buffer; the order matters because
 * ToString returns a reference to the text that Clear erases.
 */
#include "services_sdk/Utils/QTXStringExtension.h"

#include "platform/Log/Debug.h"

namespace QTX {

void QTXStringExtension::Log(QTXString& buffer, const engine::Object* /*context*/) {
    engine::Debug::Log(buffer.ToString());
    buffer.Clear();
}

void QTXStringExtension::LogWarning(QTXString& buffer, const engine::Object* /*context*/) {
    engine::Debug::LogWarning(buffer.ToString());
    buffer.Clear();
}

void QTXStringExtension::LogError(QTXString& buffer, const engine::Object* /*context*/) {
    engine::Debug::LogError(buffer.ToString());
    buffer.Clear();
}

}  // namespace QTX
