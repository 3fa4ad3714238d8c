#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Debug/LogViewer.h"
#include "toolkit/com.toolkit.devdeck/GMData.h"

class EditorDevDeck;

// The debug (game-master) panel's root, kept across scene loads: the rest of the game reads the switches
// through Instance()->gmData, asking IsNull first so that reading never creates a root.
class DevDeck2 final : public engine::Behaviour {
public:
    // Preferences int: the panel is active at start when above 0.
    static constexpr const char* Key = "DevDeck2_CacheShow";

    engine::Ref<EditorDevDeck> editorDevDeck;
    // The FPS overlay object; may be unset.
    engine::Ref<engine::GameObject> graphyObj;
    engine::Ref<engine::LogViewer> reporter;
    // The switches readers see: the panel's live data while it is active, else a default object. Readers
    // must not keep it across activations.
    std::shared_ptr<GMData> gmData = std::make_shared<GMData>();

    // True when no root is registered. Cheap: the match asks every frame.
    static bool IsNull();
    // The registered root, else the first found among the scene objects, else a new "[@DevDeck2]". Never
    // null.
    static DevDeck2* Instance();

    // Shows the panel (built once, its data becoming gmData) or hides it (gmData becoming a default object).
    void ActiveDevDeck2(bool isActive);

    void SetAllwayShowGM(bool value);
    void ShowGraphyFPS(bool value);
    void ShowLogUIPanel(bool value);
    void LightTheme(bool value);
    void SpaceToDance(bool value);
    void SpaceToCombo(bool value);
    void IsAutoPlay(bool value);
    // Shows or hides the bot-matchmaking overlay; warns when the match has installed none.
    void DebugBotMatchmaking(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<DevDeck2> singleton;
    // Live roots, newest last: the registration falls back to the newest one left when its root goes.
    static inline std::vector<engine::Ref<DevDeck2>> _roots;
};
