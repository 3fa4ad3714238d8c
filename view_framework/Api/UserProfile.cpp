#include "view_framework/Api/UserProfile.h"

#include <limits>

#include <fmt/format.h>

#include "view_framework/Api/Command/CmdEarnResource.h"
#include "view_framework/Api/Command/CmdSpendResource.h"
#include "view_framework/Api/Command/CommandExtension.h"
#include "view_framework/Api/RecordTypes.h"
#include "view_framework/EventBus/KEventBus.h"
#include "view_framework/EventBus/PropertyChangeEvent.h"

namespace Keltonar::Vantrel {
namespace {

constexpr const char* kSoftCurrency = "SoftCurrency";

}  // namespace

UserProfile::UserProfile() {
    RecordTypes<UserProp>::Register<UserProp>();
}

bool UserProfile::CanHandleCommand(const std::string& cmdId) const {
    return _cmdHandler.CanHandleCommand(cmdId);
}

CommandResultTask UserProfile::Handle(std::shared_ptr<ICommand> cmd) {
    return _cmdHandler.Handle(std::move(cmd));
}

void UserProfile::RegisterCommandHandlers() {
    // The handler is a member, so these functions never outlive the profile.
    _cmdHandler.Add("CmdEarnResource",
                    [this](std::shared_ptr<ICommand> cmd) { return HandleEarnResource(cmd); });
    _cmdHandler.Add("CmdSpendResource",
                    [this](std::shared_ptr<ICommand> cmd) { return HandleSpendResource(cmd); });
}

std::shared_ptr<UserProfile> UserProfile::Init() {
    if (!_file) {
        _file = FileEntry::Create<UserProfile>(shared_from_this());
        RegisterCommandHandlers();
    }
    return shared_from_this();
}

std::shared_ptr<ICommandResult> UserProfile::ValidateCmdParams(const std::string& id, const std::string& type,
                                                               int32_t amount) {
    if (amount <= 0) return CommandExtension::failed->SetReason(fmt::format("Invalid amount <{0}>", amount));
    if (id.empty()) return CommandExtension::failed->SetReason("Invalid id <" + id + ">");
    if (type.empty()) return CommandExtension::failed->SetReason("Invalid type <" + type + ">");
    return CommandExtension::ok;
}

CommandResultTask UserProfile::HandleEarnResource(std::shared_ptr<ICommand> cmd) {
    const auto earn = std::dynamic_pointer_cast<CmdEarnResource>(cmd);
    if (!earn)
        co_return CommandExtension::Failed(this,
                                           fmt::format("Invalid command <{0}>", cmd ? cmd->ToString() : ""));
    auto check = ValidateCmdParams(earn->id(), earn->type(), earn->amount());
    if (check != CommandExtension::ok) co_return check;
    const auto prop = GetUserProp(earn->id(), earn->type(), true);
    // A sum past the 32-bit range would wrap to a negative balance.
    if (prop->value > std::numeric_limits<int32_t>::max() - earn->amount()) {
        co_return CommandExtension::Failed(
            this, fmt::format("Too many resources <{0}>, adding: {1}, has: {2}", earn->id(), earn->amount(),
                              prop->value));
    }
    prop->value += earn->amount();
    DispatchValueChange(prop->id, prop->value);
    co_return CommandExtension::Success(this);
}

CommandResultTask UserProfile::HandleSpendResource(std::shared_ptr<ICommand> cmd) {
    const auto spend = std::dynamic_pointer_cast<CmdSpendResource>(cmd);
    if (!spend)
        co_return CommandExtension::Failed(this,
                                           fmt::format("Invalid command <{0}>", cmd ? cmd->ToString() : ""));
    auto check = ValidateCmdParams(spend->id(), spend->type(), spend->amount());
    if (check != CommandExtension::ok) co_return check;
    const auto prop = GetUserProp(spend->id(), spend->type(), true);
    if (prop->value < spend->amount()) {
        co_return CommandExtension::Failed(
            this, fmt::format("Not enough resources <{0}>, required: {1}, has: {2}", spend->id(),
                              spend->amount(), prop->value));
    }
    prop->value -= spend->amount();
    DispatchValueChange(prop->id, prop->value);
    co_return CommandExtension::Success(this);
}

int32_t UserProfile::GetSoftCurrencyById(const std::string& id) {
    return GetUserProp(id, kSoftCurrency, true)->value;
}

void UserProfile::ClearAndReset() {
    metaData.clear();
    props.clear();
    if (_file) _file->ClearAndReset();
}

void UserProfile::DispatchValueChange(const std::string& property, int32_t value) {
    if (_file)
        _file->MarkDirty();
    else
        engine::Debug::LogWarning("Must Init() before DispatchChange!");
    PropertyChangeEvent change;
    change.source = weak_from_this().lock();
    change.property = property;
    change.value = value;
    change.changeType = ChangeEventType::UpdateValue;
    KEventBus::Dispatch<PropertyChangeEvent>(std::move(change));
}

void UserProfile::ThrowCast(const UserProp& prop, const std::string& target) {
    throw engine::InvalidCastException::Between(engine::TypeRegistry::TypeOf(typeid(prop)).fullName(),
                                                target);
}

void UserProfile::ToJson(engine::JsonWriter& writer) const {
    writer.Write("metaData", RecordTypes<IUserMetaData>::WriteList(metaData));
    writer.Write("props", RecordTypes<UserProp>::WriteList(props));
}

void UserProfile::FromJson(const engine::JsonReader& reader) {
    // Both lists are read before either is replaced, so a broken file changes nothing.
    auto meta = reader.Has("metaData") ? RecordTypes<IUserMetaData>::ReadList(reader, "metaData") : metaData;
    auto properties = reader.Has("props") ? RecordTypes<UserProp>::ReadList(
                                                reader, "props", engine::TypeOf<UserProp>().fullName())
                                          : props;
    metaData = std::move(meta);
    props = std::move(properties);
}

}  // namespace Keltonar::Vantrel
