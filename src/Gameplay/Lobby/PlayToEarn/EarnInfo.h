/*
 * Gives the play-to-earn pages one place to read account and player facts, together with the
 * localization keys they share. It stores nothing but the environment, and its getters ask that
 * again on each read, so a login or a new NFT shows at the next call without a refresh.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Lobby/PlayToEarn/IPlayToEarnEnvironment.h"

namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::PlayToEarn {

// The account and player facts every play-to-earn page reads; each is computed when read.
class EarnInfo {
public:
    // These are localization keys, not texts to show; they have to go through Translate first.
    static constexpr const char* ShareTitle = "account/wallet_share_title";
    static constexpr const char* InfoNftEarnTitle = "account/info_nftearn_title";
    static constexpr const char* InfoNftEarnText = "account/info_nftearn_text";
    static constexpr const char* InfoNftEarnButton = "account/info_nftearn_button";
    static constexpr const char* SaveAlbum = "save_image_album";
    static constexpr const char* SaveFilename = "save_image_file";
    static constexpr const char* EntityMan = "customization/entity_man";
    static constexpr const char* EntityWoman = "customization/entity_woman";
    static constexpr const char* ToastSaveSuccessKey = "account/toast_save_image_success";
    static constexpr const char* ToastSaveErrorKey = "account/toast_save_image_error";

    // std::invalid_argument without the environment.
    explicit EarnInfo(std::shared_ptr<IPlayToEarnEnvironment> environment);

    // Null outside a play session, so test it before use.
    std::shared_ptr<Player::PlayerInfo> PlayerInfo() const { return _environment->PlayerInfo(); }
    bool IsCharacterCreated() const;
    bool IsLogined() const { return _environment->IsLogined(); }
    std::string NftId() const { return _environment->NftId(); }
    // The NFT id is not a temporary one (empty or "tmp_...").
    bool IsNftCreated() const;
    // Without a translation this returns the key itself.
    std::string ToastSaveSuccess() const { return _environment->Translate(ToastSaveSuccessKey); }
    std::string ToastSaveError() const { return _environment->Translate(ToastSaveErrorKey); }
    // Builds the id only to test it; a caller that needs both should call NftEarnId once.
    bool HaveNftEarn() const { return NftEarnId().has_value(); }
    // The first earn NFT of the player.
    std::optional<std::string> NftEarnId() const;
    std::string WalletAddress() const { return _environment->WalletAddress(); }

    // The reference is valid only while the environment lives; work that may outlast this object
    // should hold SharedEnvironment instead.
    IPlayToEarnEnvironment& Environment() const { return *_environment; }
    const std::shared_ptr<IPlayToEarnEnvironment>& SharedEnvironment() const { return _environment; }

private:
    // Checked for null by the constructor, so the getters dereference it directly.
    std::shared_ptr<IPlayToEarnEnvironment> _environment;
};

}  // namespace Gameplay::Lobby::PlayToEarn
