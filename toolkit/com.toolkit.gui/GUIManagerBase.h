#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Input/EventSystem.h"
#include "platform/Rendering/Camera.h"
#include "toolkit/com.toolkit.gui/GUIBase.h"
#include "toolkit/com.toolkit.gui/GUIHandlerBase.h"
#include "toolkit/com.toolkit.gui/GUIParameters.h"
#include "toolkit/com.toolkit.gui/SingletonMono.h"

namespace Toolkit::GUI {

// Keeps an indexed list of panel handlers and shows and hides panels by index or name, remembering the
// current and the previous panel. An index outside the list, or a missing handler, makes every operation do
// nothing and answer none, false or null. Games derive their manager from it.
class GUIManagerBase : public SingletonMono<GUIManagerBase> {
public:
    // Told the name of each panel shown through the manager.
    static inline std::function<void(const std::string&)> OnGUICallShow;
    // Told after each hide through the manager.
    static inline std::function<void()> OnHide;

    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::EventSystem> eventSystem;
    std::vector<engine::Ref<GUIHandlerBase>> listHandler;
    int32_t lastGUIIndex = 0;

    engine::Transform* guiRoot() const { return _guiRoot.get(); }
    void setGuiRoot(engine::Transform* root) { _guiRoot = root; }
    int32_t CurrentGUIIndex() const { return currentGUIIndex; }
    void SetCurrentGUIIndex(int32_t index) { currentGUIIndex = index; }

    virtual void ShowGUI(const std::string& name, const GUIParameters& parameters = {});
    virtual void ShowGUI(int32_t index, const GUIParameters& parameters = {});
    // The shown panel, or null when it did not show.
    virtual GUIBase* ShowAGetGUI(const std::string& name, const GUIParameters& parameters = {});
    virtual GUIBase* ShowAGetGUI(int32_t index, const GUIParameters& parameters = {});

    // Shows a panel whose handler has a template at once; any other one once LoadGuiAsync delivers it.
    // onShowed gets the panel as T, or null when nothing was loaded.
    template <typename T>
    void ShowGUIAsync(int32_t index, std::function<void(T*)> onShowed, const GUIParameters& parameters = {}) {
        GUIHandlerBase* handler = HandlerAt(index);
        if (!handler) return;
        if (handler->guiPrefabObj) {
            ShowAndUpdateGuiIndex(index, *handler, parameters);
            if (onShowed) onShowed(GetGUI<T>(index));
            return;
        }
        const engine::Ref<GUIManagerBase> self(this);
        LoadGuiAsync(*handler, [self, index, onShowed, parameters](engine::GameObject* loaded) {
            if (!self) return;
            GUIHandlerBase* current = self->HandlerAt(index);
            if (!loaded || !current) {
                if (onShowed) onShowed(nullptr);
                return;
            }
            self->ShowAndUpdateGuiIndex(index, *current, parameters);
            if (onShowed) onShowed(self->template GetGUI<T>(index));
        });
    }

    // Shows through the handler, then makes index the current panel; the handler's answer.
    bool ShowAndUpdateGuiIndex(int32_t index, GUIHandlerBase& handler, const GUIParameters& parameters = {});

    void HideGUI(const std::string& name, const GUIParameters& parameters = {});
    void HideGUI(int32_t index, const GUIParameters& parameters = {});
    // Hides every panel whose name is not ignored; all of them without a list.
    void HideAllGUI(const std::optional<std::vector<std::string>>& ignores = std::nullopt);
    // By index: force-destroys those listed in forceDestroy, hides the others that are not ignored.
    void HideAllGUI(const std::optional<std::vector<int32_t>>& ignores,
                    const std::optional<std::vector<int32_t>>& forceDestroy);

    bool IsShowed(int32_t index) const;
    bool IsShowed(const std::string& name) const;
    bool IsGUI(int32_t index, const GUIBase& gui) const;
    // Whether the panel's canvas is the highest sorted among the shown panels that take the back key.
    bool IsGUIOnTop(const std::string& name, const std::vector<std::string>& ignored = {}) const;

    template <typename T>
    T* GetGUI(int32_t index) const {
        GUIHandlerBase* handler = HandlerAt(index);
        return handler ? handler->GetGUI<T>() : nullptr;
    }
    template <typename T>
    T* GetGUI(const std::string& name) const {
        return GetGUI<T>(IndexOf(name));
    }
    // Null also when the handler is not a T.
    template <typename T>
    T* GetHandler(int32_t index) const {
        return dynamic_cast<T*>(HandlerAt(index));
    }

    // The handler at index, or null.
    GUIHandlerBase* HandlerAt(int32_t index) const;
    // The first handler with that name (ordinal), or -1.
    int32_t IndexOf(const std::string& name) const;

protected:
    GUIManagerBase() = default;

    // Loads a panel for a handler without a template; a manager that can load one overrides it. The base
    // has no loader, so it never calls onLoaded.
    virtual void LoadGuiAsync(GUIHandlerBase& handler, std::function<void(engine::GameObject*)> onLoaded);

    engine::Ref<engine::Transform> _guiRoot;
    int32_t currentGUIIndex = 0;
};

}  // namespace Toolkit::GUI
