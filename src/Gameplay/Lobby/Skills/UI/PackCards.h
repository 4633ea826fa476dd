#pragma once

// The shop cards of the packs the player owns as items: the booster card and the phrase-book card. Each
// fills its texts' counts from the skills' common static data, binds its inner product card, and answers
// its buttons (buy, the pack's open popup, open, help). The shop's product popup is not in the client: that
// button logs that the popup is missing. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
class SkillCommonStatic;
}

namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}

namespace Gameplay::Lobby::Skills::UI {

// What a pack card reaches outside itself; the running app's is AppPackCardsEnvironment.
class IPackCardsEnvironment {
public:
    virtual ~IPackCardsEnvironment() = default;
    virtual std::shared_ptr<ISkillsManager> SkillsManager() = 0;
    // Null without the skills' common static data.
    virtual std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> SkillCommon() = 0;
    virtual void ShowPurchasePopup(const Shop::Configs::IProductConfig& product, const std::string& buttonId,
                                   const std::string& windowId) = 0;
    // The shop's product popup under viewId.
    virtual void ShowProductPopup(const Shop::Configs::IProductConfig& product, const std::string& viewId,
                                  const std::string& buttonId, const std::string& windowId) = 0;
    virtual void ShowLoadingWhileExecuting(std::function<Tasks::Task<void>()> operation) = 0;
    virtual void ShowBoosterFaq() = 0;
    virtual void ShowPhrasesBookFaq() = 0;
};

// The running app: the gameplay services' skills manager, the global configuration's statics, the screen
// manager and the loading overlay; the missing shop popups log a warning.
class AppPackCardsEnvironment final : public IPackCardsEnvironment {
public:
    std::shared_ptr<ISkillsManager> SkillsManager() override;
    std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> SkillCommon() override;
    void ShowPurchasePopup(const Shop::Configs::IProductConfig& product, const std::string& buttonId,
                           const std::string& windowId) override;
    void ShowProductPopup(const Shop::Configs::IProductConfig& product, const std::string& viewId,
                          const std::string& buttonId, const std::string& windowId) override;
    void ShowLoadingWhileExecuting(std::function<Tasks::Task<void>()> operation) override;
    void ShowBoosterFaq() override;
    void ShowPhrasesBookFaq() override;
};

// Shared by both cards: the environment, the parameter texts and the inner product card. A card is placed
// with AddComponent<Card>(environment) (the maker passes AppPackCardsEnvironment).
class PackCardDrawer : public Core::UI::Drawers::UIDrawer<const Shop::Configs::IProductConfig> {
public:
    std::vector<Engine::Ref<Engine::Localize>> paramsManagers;
    Engine::Ref<Core::UI::Drawers::UIDrawer<const Shop::Configs::IProductConfig>> productCard;  // optional

    // std::invalid_argument without an environment.
    explicit PackCardDrawer(std::shared_ptr<IPackCardsEnvironment> environment);

protected:
    IPackCardsEnvironment& Environment();
    void SetParameter(const std::string& name, std::uint32_t value);
    void BindProductCard(const std::shared_ptr<const Shop::Configs::IProductConfig>& product);
    void SubscribeAll(const std::vector<Engine::Ref<Engine::Button>>& buttons, Engine::Action<>& action);
    void UnsubscribeAll(const std::vector<Engine::Ref<Engine::Button>>& buttons, Engine::Action<>& action);
    // Runs with the drawn product, when there is one.
    void WithProduct(const std::function<void(const Shop::Configs::IProductConfig&)>& action);

private:
    std::shared_ptr<IPackCardsEnvironment> _environment;
};

class BoosterCardDrawer final : public PackCardDrawer {
public:
    using PackCardDrawer::PackCardDrawer;
    std::vector<Engine::Ref<Engine::Button>> openBuyBoosterPopupButtons;
    std::vector<Engine::Ref<Engine::Button>> openBoosterOpenPopupButtons;
    std::vector<Engine::Ref<Engine::Button>> openBoosterButtons;
    std::vector<Engine::Ref<Engine::Button>> openFaqButtons;

    void OpenBuyBoosterPopup();
    void OpenBoosterOpenPopup();
    void OpenBooster();
    void OpenFaq();

protected:
    void OnBind(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;

private:
    std::shared_ptr<ISkillsManager> _skillManager;
    Engine::Action<> _buy{[this] { OpenBuyBoosterPopup(); }};
    Engine::Action<> _openPopup{[this] { OpenBoosterOpenPopup(); }};
    Engine::Action<> _open{[this] { OpenBooster(); }};
    Engine::Action<> _faq{[this] { OpenFaq(); }};
};

class PhrasesBookDrawer final : public PackCardDrawer {
public:
    using PackCardDrawer::PackCardDrawer;
    std::vector<Engine::Ref<Engine::Button>> openBookOpenPopupButtons;
    std::vector<Engine::Ref<Engine::Button>> openBookButtons;
    std::vector<Engine::Ref<Engine::Button>> faqButtons;

    void OpenBookOpenPopup();
    void OpenBook();
    void OpenFaq();

protected:
    void Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;
    void Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) override;

private:
    Engine::Action<> _openPopup{[this] { OpenBookOpenPopup(); }};
    Engine::Action<> _open{[this] { OpenBook(); }};
    Engine::Action<> _faq{[this] { OpenFaq(); }};
};

// The shop's selectable card of a booster: a selectable product card whose inner drawer is the booster card.
class BoosterSelectorDrawer final : public Shop::UI::ProductConfigSelectorDrawer {};

}  // namespace Gameplay::Lobby::Skills::UI
