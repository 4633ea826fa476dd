/*
 * Keeps one flag per link under keys 0 to 5, which equal the SocialNetworkType values: Youtube is
 * 3 in both. Each flag starts as false.
 */
#pragma once
// Which social-network links the player has followed.

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct SocialNetworkDto {
    bool TelegramClicked{};
    bool XClicked{};
    bool DiscordClicked{};
    bool YoutubeClicked{};
    bool GateClicked{};
    bool MexcClicked{};
};
WIRE_RECORD(SocialNetworkDto, (0, TelegramClicked), (1, XClicked), (2, DiscordClicked), (3, YoutubeClicked),
            (4, GateClicked), (5, MexcClicked));

}  // namespace GameShared::User::Data
