#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Storage/Prefs.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"

namespace Toolkit {

// The base of the panel's data objects. The whole object is kept in the preferences store as one JSON
// document, keyed by its registered field names, and written back after every change made on the panel.
class GMDataCacher : public DevDeck2::GMMemberHost {
public:
    static constexpr std::string_view kLocalCacheKey = "GM_LOCAL_CACHE_DATA";

    // The registered fields of the object's run-time class as a JSON object, in declaration order.
    virtual std::string ToJson() const;

    // Writes data.ToJson() under kLocalCacheKey and flushes the store to disk at once.
    static void Save(const GMDataCacher& data);

    // Replaces target with the object stored under kLocalCacheKey (an empty document when none).
    template <typename T>
    static void ApplyLocalData(std::shared_ptr<T>& target) {
        SetData(target, engine::Prefs::GetString(kLocalCacheKey, "{}"));
    }

    // Replaces target with a new object read from json: keys missing from it keep the new object's
    // defaults. Text that is not a JSON object is logged and gives the defaults; a key whose value does not
    // fit its field is logged and keeps that field's default. Nothing is written back, so the stored text
    // survives until the next change on the panel.
    template <typename T>
    static void SetData(std::shared_ptr<T>& target, std::string_view json) {
        static_assert(std::is_base_of_v<GMDataCacher, T>, "data objects derive from GMDataCacher");
        auto data = std::make_shared<T>();
        Read(*data, json);
        target = std::move(data);
    }

protected:
    GMDataCacher() = default;
    GMDataCacher(const GMDataCacher&) = default;
    GMDataCacher& operator=(const GMDataCacher&) = default;

private:
    static void Read(GMDataCacher& data, std::string_view json);
};

}  // namespace Toolkit
