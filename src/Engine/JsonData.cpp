/*
 * Turns JSON text into nodes that point into the caller's document and carry the source name and
 * field path along. Load reads a file and hands its text to Parse; the accessors step down through
 * Child, which extends the path, and As converts the value reached. Type mismatches end in Fail,
 * which puts source and path into the message. A node holds a bare pointer, so the document must
 * outlive it.
 */
#include "Engine/JsonData.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Engine {

JsonNode JsonNode::Parse(const std::string& text, std::string source, nlohmann::json& doc) {
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataFileError(source + ": malformed JSON: " + e.what());
    }
    return JsonNode(doc, std::move(source));
}

JsonNode JsonNode::Load(const std::filesystem::path& file, nlohmann::json& doc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataFileError(file.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file yields an empty text, which Parse rejects as malformed.
    text << in.rdbuf();
    return Parse(text.str(), file.string(), doc);
}

void JsonNode::Fail(const std::string& what) const {
    throw DataFileError(_source + ": " + (_path.empty() ? std::string("(document)") : _path) + ": " + what);
}

JsonNode JsonNode::Child(const nlohmann::json& value, const std::string& step) const {
    std::string path = _path;
    // Names are joined with a dot, indexes are not: from "a", step "b" gives "a.b" and step "[2]"
    // gives "a[2]". At the root no dot is put in front.
    if (!step.empty() && step.front() != '[' && !path.empty()) path += '.';
    path += step;
    return JsonNode(value, _source, std::move(path));
}

JsonNode JsonNode::operator[](const std::string& key) const {
    if (!_value->is_object()) Fail("expected an object");
    const auto it = _value->find(key);
    // This child exists only to lend its path to the error, as in "languages[0].name: missing";
    // its value is the parent object.
    if (it == _value->end()) Child(*_value, key).Fail("missing");
    return Child(*it, key);
}

std::optional<JsonNode> JsonNode::Optional(const std::string& key) const {
    if (!_value->is_object()) Fail("expected an object");
    const auto it = _value->find(key);
    // Null counts as absent here, and so for Get, ReadInto and List too, while operator[] hands
    // the null on.
    if (it == _value->end() || it->is_null()) return std::nullopt;
    return Child(*it, key);
}

std::vector<JsonNode> JsonNode::Elements() const {
    if (!_value->is_array()) Fail("expected a list");
    std::vector<JsonNode> elements;
    elements.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i)
        elements.push_back(Child((*_value)[i], "[" + std::to_string(i) + "]"));
    return elements;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!_value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (auto it = _value->begin(); it != _value->end(); ++it)
        members.emplace_back(it.key(), Child(*it, it.key()));
    return members;
}

template <>
bool JsonNode::As<bool>() const {
    if (!_value->is_boolean()) Fail("expected a flag (true or false)");
    return _value->get<bool>();
}

template <>
long long JsonNode::As<long long>() const {
    if (_value->is_number_integer()) {
        // Unsigned values count as integers too; without this test 9223372036854775808 would come
        // out negative.
        if (_value->is_number_unsigned() &&
            _value->get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            Fail("integer out of range");
        return _value->get<long long>();
    }
    if (_value->is_number_float()) {
        const double d = _value->get<double>();
        // Whole floats are accepted: 1e3 gives 1000, while 2.5 falls through to the error. The
        // bound stays below 2^63, about 9.22e18, so the cast is defined.
        if (std::trunc(d) == d && std::fabs(d) < 9.0e18) return static_cast<long long>(d);
    }
    Fail("expected an integer");
}

template <>
int JsonNode::As<int>() const {
    const long long value = As<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Fail("integer out of the 32-bit range");
    return static_cast<int>(value);
}

template <>
double JsonNode::As<double>() const {
    if (!_value->is_number()) Fail("expected a number");
    return _value->get<double>();
}

template <>
float JsonNode::As<float>() const {
    return static_cast<float>(As<double>());
}

template <>
std::string JsonNode::As<std::string>() const {
    if (!_value->is_string()) Fail("expected text");
    return _value->get<std::string>();
}

}  // namespace Engine
