/*
 * Numbers the weekdays from Sunday, 0, to Saturday, 6.
 */
#pragma once

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace engine
