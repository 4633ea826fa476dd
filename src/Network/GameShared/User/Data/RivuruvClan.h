#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// The character's clan. Max is a second name of Assabesque: the highest clan the per-clan tables cover.
enum class RivuruvClan : std::uint8_t {
    Ghoul = 0,
    Integrin = 1,
    Aristo = 2,
    Lunacy = 3,
    Rabfeet = 4,
    Vipery = 5,
    Vizari = 6,
    Nomadize = 7,
    Ogremus = 8,
    Assabesque = 9,
    Gipsy = 10,
    Guerilla = 11,
    Balgojiani = 12,
    Arrossa = 13,
    Max = 9,
};

}  // namespace GameShared::User::Data
