/*
 * Names four text styles as single values, bold italic being its own.
 */
#pragma once

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace engine
