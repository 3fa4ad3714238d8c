/*
 * Registers the hide event type under its short and full names.
 */
#include "view_framework/UI/KView/KViewHideEvent.h"

#include "platform/Reflection/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Keltonar::Vantrel::KViewHideEvent, void, "KViewHideEvent",
                     "Keltonar.Vantrel.KViewHideEvent")
