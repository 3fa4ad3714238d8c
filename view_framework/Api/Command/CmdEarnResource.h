/*
 * Carries a resource type, an id and an amount, fixed at construction, to the handler function
 * registered for this command.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "view_framework/Api/Command/ICommand.h"

namespace Keltonar::Vantrel {

class CmdEarnResource : public ICommand {
public:
    CmdEarnResource(std::string type, std::string id, int32_t amount)
        : _type(std::move(type)), _id(std::move(id)), _amount(amount) {}

    const std::string& commandId() const override { return kCommandId; }
    const std::string& type() const { return _type; }
    const std::string& id() const { return _id; }
    int32_t amount() const { return _amount; }

private:
    // CommandHandler's templated Add files functions under the registered type name, so this text
    // has to equal that name to be found.
    inline static const std::string kCommandId = "CmdEarnResource";
    std::string _type;
    std::string _id;
    int32_t _amount;
};

}  // namespace Keltonar::Vantrel
