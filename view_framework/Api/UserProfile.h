#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log/Debug.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "view_framework/Api/Command/CommandHandler.h"
#include "view_framework/Api/Command/ICommandHandler.h"
#include "view_framework/Api/FileEntry.h"
#include "view_framework/Api/IUserMetaData.h"
#include "view_framework/Api/UserProp.h"

namespace Keltonar::Vantrel {

// The framework's own profile: named integer properties and typed meta records, kept in the file entry
// "UserProfile". It serves "CmdEarnResource" and "CmdSpendResource" and announces every change as a
// PropertyChangeEvent on the global bus. Make it with std::make_shared: Init hands the entry a weak
// reference to it.
class UserProfile : public ICommandHandler, public std::enable_shared_from_this<UserProfile> {
public:
    UserProfile();
    ~UserProfile() override = default;
    UserProfile(const UserProfile&) = delete;
    UserProfile& operator=(const UserProfile&) = delete;

    std::vector<std::shared_ptr<IUserMetaData>> metaData;
    std::vector<std::shared_ptr<UserProp>> props;

    bool CanHandleCommand(const std::string& cmdId) const override;
    CommandResultTask Handle(std::shared_ptr<ICommand> cmd) override;
    virtual void RegisterCommandHandlers();
    virtual CommandResultTask HandleSpendResource(std::shared_ptr<ICommand> cmd);
    // Opens the file entry (reading the file into this profile) and registers the commands, once.
    virtual std::shared_ptr<UserProfile> Init();

    CommandResultTask HandleEarnResource(std::shared_ptr<ICommand> cmd);

    // The first property with exactly that id and type; with autoNew a new one (value 0) is appended when
    // none exists, without marking the profile dirty. A found property that is not a T throws
    // engine::InvalidCastException.
    template <typename T>
    std::shared_ptr<T> GetUserProp(const std::string& id, const std::string& type, bool autoNew) {
        for (const auto& prop : props) {
            if (!prop || prop->id != id || prop->type != type) continue;
            auto typed = std::dynamic_pointer_cast<T>(prop);
            if (!typed) ThrowCast(*prop, engine::TypeOf<T>().fullName());
            return typed;
        }
        if (!autoNew) return nullptr;
        auto created = std::make_shared<T>();
        created->id = id;
        created->type = type;
        created->value = 0;
        props.push_back(created);
        return created;
    }
    std::shared_ptr<UserProp> GetUserProp(const std::string& id, const std::string& type, bool autoNew) {
        return GetUserProp<UserProp>(id, type, autoNew);
    }
    int32_t GetSoftCurrencyById(const std::string& id);

    template <typename T>
    std::shared_ptr<T> GetMeta() const {
        for (const auto& meta : metaData) {
            if (auto typed = std::dynamic_pointer_cast<T>(meta)) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::shared_ptr<T> GetOrCreateMeta() {
        return GetOrCreateMeta<T>([] { return std::make_shared<T>(); });
    }
    template <typename T>
    std::shared_ptr<T> GetOrCreateMeta(const std::function<std::shared_ptr<T>()>& createFunc) {
        if (auto existing = GetMeta<T>()) return existing;
        auto created = createFunc();
        metaData.push_back(created);
        return created;
    }
    // Adds newMeta unless a T is there already (then the warning "Meta existed: <full name>" and false).
    template <typename T>
    bool AddMeta(std::shared_ptr<T> newMeta) {
        if (GetMeta<T>()) {
            engine::Debug::LogWarning("Meta existed: " + engine::TypeOf<T>().fullName());
            return false;
        }
        metaData.push_back(std::move(newMeta));
        return true;
    }

    // Empties the profile and deletes its file.
    void ClearAndReset();

    // The file entry, once Init has run.
    const std::shared_ptr<FileEntry>& file() const { return _file; }

    void ToJson(engine::JsonWriter& writer) const;
    void FromJson(const engine::JsonReader& reader);

private:
    static std::shared_ptr<ICommandResult> ValidateCmdParams(const std::string& id, const std::string& type,
                                                             int32_t amount);
    [[noreturn]] static void ThrowCast(const UserProp& prop, const std::string& target);
    void DispatchValueChange(const std::string& property, int32_t value);

    CommandHandler _cmdHandler;
    std::shared_ptr<FileEntry> _file;
};

}  // namespace Keltonar::Vantrel
