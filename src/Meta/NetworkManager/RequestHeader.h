#pragma once

#include <string>
#include <utility>

namespace Meta::NetworkManager {

// One header of an HTTPS request, for callers that build their request headers as a list.
class RequestHeader {
public:
    RequestHeader(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
    const std::string& Name() const { return _name; }
    const std::string& Value() const { return _value; }

private:
    std::string _name;
    std::string _value;
};

}  // namespace Meta::NetworkManager
