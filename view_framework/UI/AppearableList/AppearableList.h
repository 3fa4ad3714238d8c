#pragma once

#include <string>
#include <vector>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"

namespace Keltonar::Vantrel {

// Plays a named animation on its items one after another, `interval` seconds of game time apart.
class AppearableList : public engine::Behaviour {
public:
    class IAppearable {
    public:
        virtual ~IAppearable() = default;
        virtual void Play(const std::string& name) = 0;
    };

    class IAppearableGroup {
    public:
        virtual ~IAppearableGroup() = default;
        // Appends the group's items, in order.
        virtual void GetAppearables(std::vector<IAppearable*>& list) = 0;
    };

    bool playOnEnable = false;
    float interval = 0.1f;
    std::string appearName = "Appear";
    std::string disappearName = "Disappear";
    std::vector<engine::Ref<engine::GameObject>> appearableObjects;
    // The items of the last sequence; not owned.
    std::vector<IAppearable*> appearables;

    engine::Task<void> PlayAppear(engine::CancellationToken cancellation = {});
    engine::Task<void> PlayDisappear(engine::CancellationToken cancellation = {});
    engine::Task<void> Play(std::string name, engine::CancellationToken cancellation = {});
    // Items that are not live components on active objects are passed over without a wait; every item
    // played is followed by the wait, the last one too. A cancellation during a wait ends it as cancelled.
    static engine::Task<void> Play(std::vector<IAppearable*> items, float interval, std::string name,
                                   engine::CancellationToken cancellation = {});

protected:
    void OnEnable() override;

private:
    void CollectAppearables();
};

}  // namespace Keltonar::Vantrel
