/*
 * Registers the show event type under its short and full names.
 */
#include "view_framework/UI/KView/KViewShowEvent.h"

#include "platform/Reflection/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Keltonar::Vantrel::KViewShowEvent, void, "KViewShowEvent",
                     "Keltonar.Vantrel.KViewShowEvent")
