#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// A bad command line; its message is the one line the host prints.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "game <command> --name value --flag ...": a command and its named options.
class CommandLine {
public:
    // Options listed in `flags` take no value.
    CommandLine(const std::vector<std::string>& arguments, const std::set<std::string>& flags);

    const std::string& command() const { return _command; }
    bool Has(const std::string& name) const { return _options.contains(name); }
    std::optional<std::string> Get(const std::string& name) const;
    std::string Require(const std::string& name) const;
    int GetInt(const std::string& name, int fallback) const;
    // Fails on any option not in `known`.
    void CheckKnown(const std::set<std::string>& known) const;

private:
    std::string _command;
    std::map<std::string, std::string> _options;
};

}  // namespace app
