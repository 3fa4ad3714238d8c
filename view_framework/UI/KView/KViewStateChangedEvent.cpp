/*
 * Registers the state change event with the type registry under a short name and a dotted full
 * name.
 */
#include "view_framework/UI/KView/KViewStateChangedEvent.h"

#include "platform/Reflection/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Keltonar::Vantrel::KViewStateChangedEvent, void, "KViewStateChangedEvent",
                     "Keltonar.Vantrel.KViewStateChangedEvent")
