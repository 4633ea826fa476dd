#pragma once

// The win splash of a PvP battle: the standard win splash with the beaten opponent's portrait. Main thread.

#include <memory>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Texture.h"
#include "Engine/UI/Graphic.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"

namespace Gameplay::Online::UI {

class SplashWinOnlinePopupView;

class SplashWinOnlinePopupViewModel final
    : public NewBattle::View::UI::Popups::BaseSplashWinPopupViewModel<SplashWinOnlinePopupView,
                                                                      SplashWinOnlinePopupViewModel> {
public:
    static constexpr const char* ViewId = "PvPSplashEndWin";

    // The splash environment grants or announces the rewards on hide (none: neither).
    SplashWinOnlinePopupViewModel(
        Callback afterShowCallback, Callback afterHideCallback, std::vector<Items::InventoryItemPair> rewards,
        bool giveRewardsOnClose, std::shared_ptr<Engine::Texture> avatar,
        std::shared_ptr<NewBattle::View::UI::Popups::IBattleSplashEnvironment> environment)
        : BaseSplashWinPopupViewModel(std::move(afterShowCallback), std::move(afterHideCallback),
                                      std::move(rewards), giveRewardsOnClose, std::move(environment)),
          enemyAvatar(std::move(avatar)) {}

    // The opponent's portrait; none when it could not be made.
    std::shared_ptr<Engine::Texture> enemyAvatar;
};

class SplashWinOnlinePopupView final
    : public NewBattle::View::UI::Popups::BaseSplashWinPopupView<SplashWinOnlinePopupView,
                                                                 SplashWinOnlinePopupViewModel> {
public:
    Engine::Ref<Engine::RawImage> enemyAvatarImage;

protected:
    void Draw(const std::shared_ptr<SplashWinOnlinePopupViewModel>& model) override {
        BaseSplashWinPopupView::Draw(model);
        if (auto* image = enemyAvatarImage.Get()) image->SetTexture(model->enemyAvatar);
    }
};

}  // namespace Gameplay::Online::UI
