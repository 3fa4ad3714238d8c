#pragma once

#include <memory>
#include <string>

#include "platform/Assets/Asset.h"
#include "platform/Core/Prefab.h"

namespace Keltonar::Vantrel {

// A template object as an asset: what folders of view templates and models hold and pickers announce.
class TemplateAsset : public engine::Asset {
public:
    explicit TemplateAsset(engine::Prefab prefab) : engine::Asset(prefab.name), prefab(std::move(prefab)) {}

    static std::shared_ptr<TemplateAsset> Create(engine::Prefab prefab) {
        return std::make_shared<TemplateAsset>(std::move(prefab));
    }

    engine::Prefab prefab;
};

}  // namespace Keltonar::Vantrel
