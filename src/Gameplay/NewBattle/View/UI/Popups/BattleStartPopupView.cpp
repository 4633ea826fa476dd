/*
 * Puts the battle's participants on screen before the fight and holds them there for a configured
 * time, then serves two simpler popups, a result banner and a skill card. Drawing the versus popup
 * sets its look, arms a timer and starts loading portraits in the background, so a slow image
 * never delays the timer. The per-frame update marks the model finished when the time is up, and
 * whoever awaits the model continues from that flag.
 */
#include "Gameplay/NewBattle/View/UI/Popups/BattleStartPopupView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/Time.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Gameplay/Battle/IRemotePlayerBattleStats.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/NewBattle/View/UI/Drawers/DrawerSprites.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::View::UI::Popups {

namespace {
// In milliseconds. Without a global config or battle section, the value comes from a
// default-constructed BattleModuleConfig, so the popup still gets a delay.
std::int32_t BattleStartDelay() {
    auto global = ::Core::App::GlobalConfig();
    auto battle = global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
    return battle ? battle->BattleStartDelay() : Battle::BattleModuleConfig{}.BattleStartDelay();
}

void SetActive(::Core::UI::Drawers::SpriteDrawer* drawer, bool active) {
    if (drawer != nullptr) drawer->GetGameObject()->SetActive(active);
}
}  // namespace

// ---- versus popup ----

BattleStartPopupViewModel::BattleStartPopupViewModel(
    std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> allies,
    std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> enemies)
    : BasePopupViewModel(nullptr), _allies(std::move(allies)), _enemies(std::move(enemies)) {}

// A model that is already finished completes at once, without waiting a frame. The loop reads a
// member after each resume, so the model must outlive the wait.
Tasks::Task<void> BattleStartPopupViewModel::WaitForShow() {
    while (!_finished) co_await Tasks::NextFrame();
}

void BattleStartPopupView::Draw(const std::shared_ptr<BattleStartPopupViewModel>& model) {
    if (!model) return;
    const auto& enemies = model->Enemies();
    // Null entries are skipped, and an empty enemy list gives the Base look.
    const bool boss = std::any_of(enemies.begin(), enemies.end(),
                                  [](const auto& enemy) { return enemy && enemy->IsUnique(); });
    _state = boss ? BattleState::Boss : BattleState::Base;
    for (auto& visual : _stateVisuals) visual.SetState(_state);

    // Clearing the flag arms Update, which does nothing until a model has been drawn. With a game
    // time of 10 s and a delay of 1500 ms, the hide time is 10 + 1500 / 1000 = 11.5 s.
    _hidden = false;
    _hideTime =
        static_cast<float>(Engine::Time::GameTime()) + static_cast<float>(BattleStartDelay()) / 1000.0f;

    // Shows one drawer per participant: with three drawers and two allies, indices 0 and 1 are on
    // and 2 is off. Participants beyond the last drawer are not shown.
    for (std::size_t i = 0; i < _alliesDrawers.size(); ++i)
        SetActive(_alliesDrawers[i].Get(), i < model->Allies().size());
    for (std::size_t i = 0; i < _enemiesDrawers.size(); ++i)
        SetActive(_enemiesDrawers[i].Get(), i < enemies.size());

    LoadIconsAndDraw().Forget();
}

void BattleStartPopupView::Update() {
    if (_hidden) return;
    if (static_cast<float>(Engine::Time::GameTime()) < _hideTime) return;
    // Finish only raises the flag that WaitForShow polls; the popup is not closed here. Setting
    // _hidden afterwards makes this happen once per Draw.
    if (auto model = Target()) model->Finish();
    _hidden = true;
}

Tasks::Task<void> BattleStartPopupView::LoadIconsAndDraw() {
    const auto model = Target();
    if (!model) co_return;
    // The view can go away while an image loads, so this reference is tested after every await,
    // before the drawer members are touched.
    const Engine::Ref<BattleStartPopupView> self(this);
    try {
        // A copy of the list, which keeps the stats alive while GetSprite holds a reference to one
        // of them across its own await.
        const auto allies = model->Allies();
        for (std::size_t i = 0; i < allies.size(); ++i) {
            if (!allies[i]) continue;
            auto sprite = co_await GetSprite(*allies[i]);
            if (!self) co_return;
            if (i < _alliesDrawers.size())
                if (auto* drawer = _alliesDrawers[i].Get()) drawer->Bind(sprite);
        }
        const auto enemies = model->Enemies();
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            if (!enemies[i]) continue;
            auto sprite = co_await GetSprite(*enemies[i]);
            if (!self) co_return;
            if (i < _enemiesDrawers.size())
                if (auto* drawer = _enemiesDrawers[i].Get()) drawer->Bind(sprite);
        }
    } catch (const std::exception& error) {
        // The portraits after a failing one stay empty; the popup and its timer go on.
        Engine::Debug::LogError(error.what());
    }
}

Tasks::Task<std::shared_ptr<Engine::Sprite>> BattleStartPopupView::GetSprite(
    const Battle::IBattleCharacterStats& stats) {
    if (dynamic_cast<const Battle::StaticConfigCharacterStats*>(&stats) != nullptr) {
        auto storages = ::Core::App::ItemStorages();
        auto visual = storages ? storages->GetCharacter(stats.VisualId()) : nullptr;
        // A missing storage or visual gives a null sprite, not an error, so the portraits that
        // follow still load.
        co_return visual ? Drawers::ImageSprite(visual->Icon().get()) : nullptr;
    }
    if (const auto* remote = dynamic_cast<const Battle::IRemotePlayerBattleStats*>(&stats)) {
        auto images = ::Core::App::ImageManager();
        // Unlike a missing visual above, this throws, and the caller's catch then ends the whole
        // loading loop.
        if (!images)
            throw std::runtime_error("BattleStartPopupView no image service for " + stats.LocalizedName());
        co_return co_await images->RequestImageAsync(remote->PlayerAvatarId());
    }
    throw std::runtime_error("Failed to load sprite for battle character " + stats.LocalizedName());
}

// ---- finish and tutorial popups ----

void NewBattleFinishPopupView::Draw(const std::shared_ptr<NewBattleFinishPopupViewModel>& model) {
    if (!model) return;
    if (auto* win = winObject.Get()) win->SetActive(model->ResultType() == BattleResultType::Win);
    if (auto* lose = loseObject.Get()) lose->SetActive(model->ResultType() == BattleResultType::Lose);
}

void BattleSkillTutorialPopupView::Draw(const std::shared_ptr<BattleSkillTutorialPopupViewModel>& /*model*/) {
    auto* card = skillDataDrawer.Get();
    // The model carries nothing; the card depends only on the view's own fields, and without a
    // drawer or a skill id it is left as it was.
    if (card == nullptr || skillIdToShow.empty()) return;
    const std::shared_ptr<const Battle::Skills::ISkillData> skill =
        std::make_shared<const Battle::Skills::StaticSkillData>(
            GameShared::Config::SkillId(skillIdToShow, 1));
    card->Bind(skill);
}

}  // namespace Gameplay::NewBattle::View::UI::Popups
