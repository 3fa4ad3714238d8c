/*
 * Turns the client's virtual callbacks into public events, so other code can follow live objects
 * by subscribing instead of implementing Listener. The handler keeps no state of its own besides
 * those events; a callback's argument is passed straight through to the event of the same name.
 */
#pragma once

#include "platform/Assets/Asset.h"
#include "platform/Events/Event.h"
#include "platform/Services/LiveOpsService.h"

namespace Startup {

// The live-operations client's listener of live objects: every callback logs one line and raises its event.
class BalancyObjectEventHandler final : public engine::Asset, public engine::LiveOpsService::Listener {
public:
    using GameEventInfo = engine::LiveOpsService::Listener::GameEventInfo;
    using SegmentInfo = engine::LiveOpsService::Listener::SegmentInfo;
    using AbTestInfo = engine::LiveOpsService::Listener::AbTestInfo;

    BalancyObjectEventHandler() : engine::Asset("BalancyObjectEventHandler") {}

    engine::Event<> SystemProfileConflictAppearedEvent;
    // Events that carry an info pass a pointer that can be null, because the callbacks forward it
    // unchecked.
    engine::Event<const GameEventInfo*> NewEventActivatedEvent;
    engine::Event<const GameEventInfo*> EventDeactivatedEvent;
    engine::Event<const SegmentInfo*> SegmentUpdatedEvent;
    engine::Event<> UserProfilesLoadedEvent;
    // Carries no data; its log line marks it as the point from which live events and A/B tests may
    // be requested.
    engine::Event<> SmartObjectsInitializedEvent;
    engine::Event<const AbTestInfo*> AbTestStartedEvent;
    engine::Event<const AbTestInfo*> AbTestEndedEvent;

    void OnSystemProfileConflictAppeared() override;
    void OnNewEventActivated(const GameEventInfo* info) override;
    void OnEventDeactivated(const GameEventInfo* info) override;
    void OnSegmentUpdated(const SegmentInfo* info) override;
    void OnUserProfilesLoaded() override;
    void OnSmartObjectsInitialized() override;
    void OnAbTestStarted(const AbTestInfo* info) override;
    void OnAbTestEnded(const AbTestInfo* info) override;
};

}  // namespace Startup
