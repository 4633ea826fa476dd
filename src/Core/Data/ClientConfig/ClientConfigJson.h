#pragma once

// Reads a client configuration's JSON document into its record: an object whose keys are the record's field
// names (a key in other letter case is taken when the exact one is missing), keys that name no field
// ignored, missing fields left at their defaults, enumerations as their numbers. A value of the wrong type,
// or text that is no JSON, fails with Engine::DataFileError naming the source and the field.
//
// One reader serves both the field-by-name reading and the general one.

#include <string>
#include <string_view>

namespace Engine {
class JsonNode;
}

namespace Core::Data::ClientConfig {

// T is any client configuration record (the reader is instantiated for each).
template <class T>
T ParseClientConfig(const std::string& json, std::string_view source);
// The same from a value of a JSON document already read (a record stored in editor data).
template <class T>
T ReadClientConfig(const Engine::JsonNode& node);

}  // namespace Core::Data::ClientConfig
