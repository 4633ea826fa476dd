#pragma once
// Reads the readable form of a configuration root (assets/config/config_root.json) into MessagePack.
//
// Notation: a record is a JSON object whose keys are "<slot> <name>" ("0 StaticId"); the number is
// the record's key, the name is for the reader only. Slots not given are nil; the array ends at the
// highest slot given. A JSON array is an array (a list, or a record written by position). Numbers
// with a fraction are written as float 64, others in the shortest integer form. Special values:
// {"$seconds": n} and {"$ticks": n} are durations (ticks), {"$time": n} a date-time n seconds after
// 1970-01-01 UTC, {"$map": {"key": value}} a dictionary with text keys, {"$json": value} the value
// written as compact JSON text (the documents of client configurations).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigRootBuilder.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace ConfigRootJson {

inline void Pack(Wire::Packer& p, const nlohmann::json& j, const std::string& where);

inline void PackRecord(Wire::Packer& p, const nlohmann::json& j, const std::string& where) {
    std::map<int, const nlohmann::json*> slots;
    for (const auto& [key, value] : j.items()) {
        std::size_t used = 0;
        int slot = -1;
        try {
            slot = std::stoi(key, &used);
        } catch (const std::exception&) {
        }
        if (slot < 0 || used == 0 || (used < key.size() && key[used] != ' '))
            throw std::invalid_argument(where + ": key '" + key + "' does not begin with a slot number");
        if (!slots.emplace(slot, &value).second)
            throw std::invalid_argument(where + ": slot " + key + " given twice");
    }
    const int length = slots.empty() ? 0 : slots.rbegin()->first + 1;
    p.pack_array(static_cast<std::uint32_t>(length));
    for (int i = 0; i < length; ++i) {
        const auto it = slots.find(i);
        if (it == slots.end())
            p.pack_nil();
        else
            Pack(p, *it->second, where + "/" + std::to_string(i));
    }
}

inline void Pack(Wire::Packer& p, const nlohmann::json& j, const std::string& where) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            p.pack_nil();
            return;
        case nlohmann::json::value_t::boolean:
            j.get<bool>() ? p.pack_true() : p.pack_false();
            return;
        case nlohmann::json::value_t::number_integer:
            p.pack_int64(j.get<std::int64_t>());
            return;
        case nlohmann::json::value_t::number_unsigned:
            p.pack_uint64(j.get<std::uint64_t>());
            return;
        case nlohmann::json::value_t::number_float:
            p.PackFloat64(j.get<double>());
            return;
        case nlohmann::json::value_t::string:
            p.pack(j.get<std::string>());
            return;
        case nlohmann::json::value_t::array:
            p.pack_array(static_cast<std::uint32_t>(j.size()));
            for (std::size_t i = 0; i < j.size(); ++i) Pack(p, j[i], where + "[" + std::to_string(i) + "]");
            return;
        case nlohmann::json::value_t::object:
            if (j.size() == 1 && j.contains("$seconds")) {
                p.pack_int64(j["$seconds"].get<std::int64_t>() * 10'000'000);
            } else if (j.size() == 1 && j.contains("$ticks")) {
                p.pack_int64(j["$ticks"].get<std::int64_t>());
            } else if (j.size() == 1 && j.contains("$time")) {
                Wire::Codec<Wire::DateTime>::Write(
                    p, Wire::DateTime(std::chrono::seconds(j["$time"].get<std::int64_t>())));
            } else if (j.size() == 1 && j.contains("$json")) {
                p.pack(j["$json"].dump());
            } else if (j.size() == 1 && j.contains("$map")) {
                const auto& map = j["$map"];
                p.pack_map(static_cast<std::uint32_t>(map.size()));
                for (const auto& [key, value] : map.items()) {
                    p.pack(key);
                    Pack(p, value, where + "." + key);
                }
            } else {
                PackRecord(p, j, where);
            }
            return;
        default:
            throw std::invalid_argument(where + ": unsupported JSON value");
    }
}

// `relative` (for example "assets/config/config_root.json") under the checkout: searched from the
// working directory and from the running program's folder upwards, so that tests and benchmarks find
// it from the build tree and from the checkout alike. Throws when neither has it.
inline std::filesystem::path FindInCheckout(const std::filesystem::path& relative) {
    std::error_code error;
    for (auto start :
         {std::filesystem::current_path(error), std::filesystem::read_symlink("/proc/self/exe", error)}) {
        for (auto dir = start; !dir.empty(); dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / relative, error)) return dir / relative;
            if (dir == dir.parent_path()) break;
        }
    }
    throw std::runtime_error("cannot find " + relative.string() +
                             " above the working directory or the program");
}

// The MessagePack bytes of one JSON value in the notation above.
inline std::vector<std::uint8_t> ToMessagePack(const nlohmann::json& j) {
    std::vector<std::uint8_t> out;
    Wire::ByteSink sink(out);
    Wire::Packer packer(sink);
    Pack(packer, j, "");
    return out;
}

// The checked-in root as its source writes it.
inline GameShared::Config::SharedConfigRoot CheckedInRoot() {
    std::ifstream in(FindInCheckout("assets/config/config_root.json"));
    return Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ToMessagePack(nlohmann::json::parse(in)));
}

// The checked-in world, every collection repeated `copies` times under fresh ids: a large, realistic
// root.
inline GameShared::Config::SharedConfigRoot CheckedInWorld(int copies) {
    std::ifstream in(FindInCheckout("assets/config/config_root.json"));
    auto root =
        Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ToMessagePack(nlohmann::json::parse(in)));
    return ConfigRootFixtures::Replicated(std::move(root), copies);
}

}  // namespace ConfigRootJson
