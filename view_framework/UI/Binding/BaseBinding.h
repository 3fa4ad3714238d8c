#pragma once

#include <string>

#include "platform/Assets/Asset.h"
#include "view_framework/Api/Command/CommandHandler.h"
#include "view_framework/EventBus/IEventSource.h"

namespace Keltonar::Vantrel {

// A module's shared configuration asset. Its command handlers are registered once per loaded asset; its
// own dispatcher announces the module's set-up.
class BaseBinding : public engine::Asset, public IEventSource {
public:
    // Joins the global command manager as the binding is made.
    CommandHandler cmdHandler;

    virtual std::string moduleId() const = 0;
    // Runs RegisterCommandHandlers the first time only.
    void Init();
    bool hasInit() const { return _hasInit; }

protected:
    BaseBinding() = default;
    explicit BaseBinding(std::string name) : engine::Asset(std::move(name)) {}

    // Where a module adds its command functions to cmdHandler.
    virtual void RegisterCommandHandlers() {}

private:
    bool _hasInit = false;
};

}  // namespace Keltonar::Vantrel
