#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.
//
// The player's character on the server: clan and gender, sect, look, bought customizations, name, the NFT
// claim, and the two pictures the server keeps (the portrait and the NFT card), which are captured by the
// image manager and uploaded over HTTPS. Values of the look are read from the player model
// (IPlayerInfo in the gameplay services) when an operation runs.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Png.h"
#include "Engine/Texture.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Meta::NetworkManager {

// The standard name of an HTTP status ("OK" for 200), or its number when it has none.
inline std::string HttpStatusName(int code) {
    static constexpr std::array<std::pair<int, const char*>, 20> names{{
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "NoContent"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {413, "RequestEntityTooLarge"},
        {415, "UnsupportedMediaType"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {302, "Redirect"},
    }};
    for (const auto& [value, name] : names)
        if (value == code) return name;
    return std::to_string(code);
}

template <class TOwner>
class CharacterCustomizationHandler {
public:
    using StartNftTransferResponse = GameShared::Nft::Rpc::StartNftTransferResponse;
    using TransferStatus = GameShared::Nft::Data::TransferStatus;

    static constexpr const char* PortraitScreen = "PortraitPhotoScreen";
    static constexpr int PortraitSize = 176;
    static constexpr const char* NftCardScreen = "NftPhotoScreen";
    static constexpr int NftCardSize = 1800;
    // Whole uploads (each with the image manager's own attempts) before a picture operation gives up.
    static constexpr int UploadRepeats = 5;
    // The pause after the first refused upload; each further one doubles it.
    static constexpr std::chrono::milliseconds FirstUploadPause{1000};

    explicit CharacterCustomizationHandler(TOwner& owner) : _owner(owner) {}

    // The image service used for pictures; nullptr (the default) means App::ImageManager().
    void SetImageManager(std::shared_ptr<ImageManager::IImageManager> imageManager) {
        _imageManager = std::move(imageManager);
    }

    // Captures the NFT card picture (1800 px, opaque, the player's own look) and uploads it to "upload".
    Tasks::Task<void> SetNftCardAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler SetNftCardAsync");
        auto images = Images();
        auto capture = images->CapturePhoto(NftCardScreen, NftCardSize, false, nullptr);
        std::shared_ptr<Engine::Texture2D> photo = co_await capture;
        auto upload = UploadImageAsync(*images, photo, "upload");
        co_await upload;
        photo.reset();
        Core::Data::AssetsManager::AssetsManager::Clean();
    }

    // Captures the portrait (176 px with alpha), stores it as "avatar_small" in place of both avatar
    // pictures, uploads it to "uploadavatar" and then tells the avatar drawers.
    Tasks::Task<void> SetAvatarAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler SetAvatarAsync");
        auto images = Images();
        auto capture = images->CapturePhoto(PortraitScreen, PortraitSize, true, nullptr);
        std::shared_ptr<Engine::Texture2D> photo = co_await capture;
        images->RemovePlayerAvatar(true);
        images->SaveImage("avatar_small", *photo);
        auto upload = UploadImageAsync(*images, photo, "uploadavatar");
        co_await upload;
        photo.reset();
        Core::Data::AssetsManager::AssetsManager::Clean();
        if (auto bus = Core::App::MessageBus()) bus->SendMessage(Meta::Messages::AvatarRefreshedMessage{});
    }

    Tasks::Task<void> SetClanAndGenderAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler SetClanAndGenderAsync");
        auto& look = Player().CustomizationInfo();
        Network::RpcCommands::SetClanAndGenderCommand::Request request;
        request.Clan =
            static_cast<GameShared::User::Data::RivuruvClan>(static_cast<std::uint8_t>(look.ClanId()));
        request.Gender =
            static_cast<GameShared::User::Data::RivuruvGender>(static_cast<std::uint8_t>(look.EntityId()));
        co_await _owner.template Send<Network::RpcCommands::SetClanAndGenderCommand>(std::move(request));
    }

    Tasks::Task<void> SetCustomizationAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler SetCustomizationAsync");
        auto& player = Player();
        Network::RpcCommands::SetCustomizationCommand::Request request;
        request.Customization.Customizations = player.CustomizationInfo().GetCustomizationData();
        request.Level = player.Level();
        co_await _owner.template Send<Network::RpcCommands::SetCustomizationCommand>(std::move(request));
    }

    Tasks::Task<void> BuyCustomizationAsync(std::string customizationId, bool isRecustomization) {
        Engine::Debug::Log("CharacterCustomizationHandler BuyCustomizationAsync " + customizationId);
        Network::RpcCommands::BuyCustomizationCommand::Request request;
        request.CustomizationId = std::move(customizationId);
        request.IsRecustomization = isRecustomization;
        co_await _owner.template Send<Network::RpcCommands::BuyCustomizationCommand>(std::move(request));
    }

    Tasks::Task<void> SetSectAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler SetSectAsync");
        Network::RpcCommands::SetSectCommand::Request request;
        request.Sect = Player().CustomizationInfo().RivuruvSect();
        co_await _owner.template Send<Network::RpcCommands::SetSectCommand>(std::move(request));
    }

    // The server's answer, or nothing when it refuses (logged).
    Tasks::Task<std::optional<StartNftTransferResponse>> StartNftClaimAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler StartNftClaimAsync");
        try {
            auto call = _owner.template Send<Network::RpcCommands::StartNftTransferCommand>({});
            co_return co_await call;
        } catch (const GameShared::ExceptionWithCode& error) {
            Engine::Debug::LogError(
                std::string("CharacterCustomizationHandler StartNftClaimAsync catch error: ") + error.what());
        }
        co_return std::nullopt;
    }

    Tasks::Task<TransferStatus> CheckTransferStatusAsync() {
        Engine::Debug::Log("CharacterCustomizationHandler CheckTransferStatusAsync");
        auto call = _owner.template Send<Network::RpcCommands::GetTransferStatusCommand>({});
        const auto response = co_await call;
        co_return response.Status;
    }

    // (true, name) when the server accepts the name, (false, name) for any server error.
    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterNameAsync(std::string characterName) {
        Network::RpcCommands::CheckNameCommand::Request request;
        request.Name = characterName;
        bool accepted = true;
        try {
            auto call = _owner.template Send<Network::RpcCommands::CheckNameCommand>(std::move(request));
            co_await call;
        } catch (const GameShared::ExceptionWithCode&) {
            accepted = false;
        }
        co_return std::pair<bool, std::string>{accepted, std::move(characterName)};
    }

    // true when the server accepts the name, false for any server error.
    Tasks::Task<bool> SetCharacterNameAsync(std::string characterName) {
        Network::RpcCommands::SetNameCommand::Request request;
        request.Name = std::move(characterName);
        try {
            auto call = _owner.template Send<Network::RpcCommands::SetNameCommand>(std::move(request));
            co_await call;
        } catch (const GameShared::ExceptionWithCode&) {
            co_return false;
        }
        co_return true;
    }

    // Uploads the photo's PNG (encoded once) until the server accepts it with 200, at most UploadRepeats
    // times with a growing pause (FirstUploadPause, then doubled, unscaled game time) between them; then
    // fails with std::runtime_error.
    static Tasks::Task<void> UploadImageAsync(ImageManager::IImageManager& images,
                                              std::shared_ptr<Engine::Texture2D> photo, std::string path) {
        Engine::Debug::Log("CharacterCustomizationHandler UploadImageAsync");
        const std::vector<std::uint8_t> png = Engine::EncodeToPNG(*photo);
        int lastCode = 0;
        auto pause = FirstUploadPause;
        for (int upload = 0; upload < UploadRepeats; ++upload) {
            if (upload > 0) {
                co_await Tasks::Delay(pause, Tasks::DelayType::UnscaledDeltaTime);
                pause *= 2;
            }
            auto send = images.UploadImageAsync(png, path);
            const auto result = co_await send;
            lastCode = result.responseCode;
            Engine::Debug::Log(
                Engine::Format("CharacterCustomizationHandler UploadImageAsync responseCode: {0}",
                               HttpStatusName(result.responseCode)));
            if (result.success && result.responseCode == 200) co_return;
        }
        throw std::runtime_error(
            Engine::Format("CharacterCustomizationHandler UploadImageAsync {0} not accepted: {1}", path,
                           HttpStatusName(lastCode)));
    }

private:
    std::shared_ptr<ImageManager::IImageManager> Images() const {
        auto images = _imageManager ? _imageManager : Core::App::ImageManager();
        if (!images) throw std::logic_error("CharacterCustomizationHandler needs the image manager");
        return images;
    }
    static Gameplay::Player::IPlayerInfo& Player() {
        auto player = ::Gameplay::GameplayFlow::GetGameplayService<Gameplay::Player::IPlayerInfo>();
        if (!player) throw std::logic_error("CharacterCustomizationHandler needs the player model");
        return *player;
    }

    TOwner& _owner;
    std::shared_ptr<ImageManager::IImageManager> _imageManager;
};

}  // namespace Meta::NetworkManager
