#pragma once

// Reading JSON data files into the program's own types, with errors that name the file and the field.
// Heavy (nlohmann-json): include it from .cpp files only.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AssetData.h"

namespace Engine {

// One value of a JSON document and where it is: the file (or other source) and the field path.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string source, std::string path = {})
        : _value(&value), _source(std::move(source)), _path(std::move(path)) {}

    // Parses a whole text; DataFileError naming source on a syntax error. The document lives in doc.
    static JsonNode Parse(const std::string& text, std::string source, nlohmann::json& doc);
    // Reads and parses a file; DataFileError naming the file when it is missing or malformed.
    static JsonNode Load(const std::filesystem::path& file, nlohmann::json& doc);

    const nlohmann::json& Value() const { return *_value; }
    const std::string& Path() const { return _path; }
    const std::string& Source() const { return _source; }

    bool IsObject() const { return _value->is_object(); }
    bool IsArray() const { return _value->is_array(); }
    bool IsNull() const { return _value->is_null(); }
    bool Has(const std::string& key) const { return _value->is_object() && _value->contains(key); }

    // The field key of an object; DataFileError when this is no object or the field is missing.
    JsonNode operator[](const std::string& key) const;
    // The field, or nothing when it is missing or null; DataFileError when this is no object.
    std::optional<JsonNode> Optional(const std::string& key) const;
    // The elements of an array; DataFileError when this is no array.
    std::vector<JsonNode> Elements() const;
    // The members of an object in document order; DataFileError when this is no object.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    // This value as T (bool, integers, float, double, std::string); DataFileError naming the field when the
    // value has another type or does not fit T.
    template <class T>
    T As() const;

    // Field key as T, or fallback when it is missing or null.
    template <class T>
    T Get(const std::string& key, T fallback) const {
        auto node = Optional(key);
        return node ? node->As<T>() : std::move(fallback);
    }
    // Field key read into out by read(node, out) when present (out keeps its value otherwise).
    template <class T, class Read>
    void ReadInto(const std::string& key, T& out, Read&& read) const {
        if (auto node = Optional(key)) read(*node, out);
    }
    // Field key as a list, each element read by read(node) -> T; empty when missing or null.
    template <class T, class Read>
    std::vector<T> List(const std::string& key, Read&& read) const {
        std::vector<T> list;
        if (auto node = Optional(key))
            for (const JsonNode& element : node->Elements()) list.push_back(read(element));
        return list;
    }

    [[noreturn]] void Fail(const std::string& what) const;

private:
    JsonNode Child(const nlohmann::json& value, const std::string& step) const;

    const nlohmann::json* _value;
    std::string _source;
    std::string _path;
};

template <>
bool JsonNode::As<bool>() const;
template <>
int JsonNode::As<int>() const;
template <>
long long JsonNode::As<long long>() const;
template <>
float JsonNode::As<float>() const;
template <>
double JsonNode::As<double>() const;
template <>
std::string JsonNode::As<std::string>() const;

}  // namespace Engine
