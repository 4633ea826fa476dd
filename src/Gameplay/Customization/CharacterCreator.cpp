/*
 * Keeps one spawned model in step with the bound look. A change of clan, sect, entity or level
 * ends in CreateCharacter, which reuses the model while the selected entity is the same object and
 * otherwise destroys it and spawns another. It then places the model, binds its look view, applies
 * the stored animator mode and raises OnCreate. Setting the mode ends by starting the emote, while
 * an emote change goes straight to SetEmoteMode. The references to model, animator, look view and
 * entity describe one model and are cleared together.
 */
#include "Gameplay/Customization/CharacterCreator.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/IAssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Destruction.h"
#include "Engine/Format.h"
#include "Engine/Object.h"
#include "Engine/Renderer.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Rendering/NearCamFadeObject.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Gameplay::Customization {

namespace {
// Parameter ids are hashed at compile time. "viewUI" is set as a bool that lasts, the other four
// are fired as triggers.
constexpr int ViewUi = Engine::Animator::StringToHash("viewUI");
constexpr int OutUi = Engine::Animator::StringToHash("outUI");
constexpr int InUi = Engine::Animator::StringToHash("inUI");
constexpr int IntroUi = Engine::Animator::StringToHash("introUI");
constexpr int ProfileUi = Engine::Animator::StringToHash("profileUI");
}  // namespace

CharacterCreator::CharacterCreator(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager)
    : _assetsManager(std::move(assetsManager)) {
    // Tests the member, since the parameter has been moved from by now. Spawning and destroying
    // use the manager without a further check.
    if (!_assetsManager) throw std::invalid_argument("CharacterCreator needs an assets manager");
}

CharacterCreator::~CharacterCreator() = default;

// The callbacks ignore the value they are handed and read the whole look again through Target().
// Values the look doesn't offer are null and get no subscription.
void CharacterCreator::Subscribe(const std::shared_ptr<Player::ICustomizationInfo>& target) {
    if (!target) return;
    const auto values = target->Observed();
    for (auto* value : {values.clanId, values.sectId, values.entityId, values.level})
        if (value)
            _subscriptions.push_back(
                value->OnValueChanged.Subscribe([this](const int&) { CreateCharacter(); }));
    if (values.emoteId)
        _subscriptions.push_back(
            values.emoteId->OnValueChanged.Subscribe([this](const int&) { SetEmoteMode(); }));
}

void CharacterCreator::Unsubscribe(const std::shared_ptr<Player::ICustomizationInfo>&) {
    // Dropping the stored subscriptions is what ends them. The callbacks capture this, so they
    // must not outlive the creator.
    _subscriptions.clear();
}

void CharacterCreator::Draw(const std::shared_ptr<Player::ICustomizationInfo>&) {
    // Builds from Target() rather than from the parameter, so the look has to be the bound target
    // before Draw runs.
    CreateCharacter();
}

void CharacterCreator::CreateCharacter() {
    const auto target = Target();
    const ClanEntityConfig* entity = target ? target->SelectedEntity() : nullptr;
    // Without a look or a selected entity a model that is already there stays as it is.
    if (entity == nullptr) return;
    CreateCharacter(*entity);
}

void CharacterCreator::CreateCharacter(const ClanEntityConfig& entity) {
    auto* container = _container.Get() ? _container.Get() : GetTransform();
    // A holder that is going away (its scene's end, the client's exit) gets no model.
    if (Engine::IsBeingDestroyed(*container->GetGameObject())) return;
    if (auto* current = _characterView.Get()) {
        // The old binding goes in either case: a kept model is bound again below, and a discarded
        // one must not follow the look while it waits for its destruction.
        if (auto* view = _customizableView.Get()) view->Bind(nullptr);
        // Entities are compared by address, so a configuration with equal contents in another
        // object also leads to a new model.
        if (_clanEntityConfig != &entity || Engine::IsBeingDestroyed(*current)) DestroyCharacterView();
    }
    if (_characterView.Get() == nullptr) {
        auto* made = _assetsManager->CreateObjectFromReference(&entity.modelAsset, container, false);
        // After a failed spawn there is no model and no entity, and OnCreate stays silent. The
        // next build tries again.
        if (made == nullptr) return;
        _characterView = made;
    }
    _clanEntityConfig = &entity;
    auto* model = _characterView.Get();
    // Done for a kept model too, which moves it along when _container was changed since the last
    // build.
    model->GetTransform()->SetParent(container, false);
    model->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Utils::Extensions::TransformExtensions::SetLayerRecursively(model->GetTransform(), _layer);

    _customizableView = model->GetComponentInChildren<CustomizableCharacterView>(true);
    if (auto* view = _customizableView.Get()) view->Bind(Target());
    _characterAnimator = model->GetComponentInChildren<Engine::Animator>(true);
    SetAnimatorMode();
    if (auto* animations = _locationCharacterAnimationsView.Get()) animations->InitializeAnimator();
    // Removes the fade component and leaves its object in place. On a kept model an earlier build
    // may have removed it already, so finding none is normal.
    if (_deactivateFade)
        if (auto* fade = model->GetComponentInChildren<Rendering::NearCamFadeObject>(true))
            Engine::Object::Destroy(fade);
    for (auto* renderer : model->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        const auto usage = _useLightProbes ? Engine::ProbeUsage::BlendProbes : Engine::ProbeUsage::Off;
        renderer->lightProbeUsage = usage;
        renderer->reflectionProbeUsage = usage;
    }
    // Comes last, so listeners find the model, its animator and its look view already set up. It
    // is raised for a kept model as well.
    OnCreate.Invoke();
}

void CharacterCreator::DestroyCharacterView() {
    if (auto* model = _characterView.Get()) {
        // Out of the holder at once: the destruction waits for the frame's end, and the animations
        // looking for the new model's animator under the holder must not find this one. A model already
        // going down (with its holder, at a scene's end or the exit) cannot be moved and needs not be.
        if (!Engine::IsBeingDestroyed(*model)) {
            model->SetActive(false);
            model->GetTransform()->SetParent(nullptr, false);
        }
        _assetsManager->DestroyObject(model);
    }
    // Cleared even when the model has already vanished by other means, so that no entity remains
    // recorded without a model.
    _characterView = nullptr;
    _characterAnimator = nullptr;
    _customizableView = nullptr;
    _clanEntityConfig = nullptr;
}

void CharacterCreator::SetLayer(int value) {
    // Stored first, so a model spawned later gets the layer as well.
    _layer = value;
    if (auto* model = _characterView.Get())
        Utils::Extensions::TransformExtensions::SetLayerRecursively(model->GetTransform(), value);
}

void CharacterCreator::SetAnimatorMode(AnimatorMode animatorMode) {
    // Remembered even while there is no animator; CreateCharacter applies it to the next model.
    _animatorMode = animatorMode;
    SetAnimatorMode();
}

// Applies the stored mode. Without an animator it returns before the emote is started too. The UI
// modes share "viewUI" on and the "inUI" trigger, and the intro and profile modes add one trigger
// of their own: UI_Profile sets "viewUI" to true, then fires "inUI" and "profileUI".
void CharacterCreator::SetAnimatorMode() {
    auto* animator = _characterAnimator.Get();
    if (animator == nullptr) return;
    switch (_animatorMode) {
        case AnimatorMode::Base:
            animator->SetBool(ViewUi, false);
            animator->SetTrigger(OutUi);
            break;
        case AnimatorMode::UI:
            animator->SetBool(ViewUi, true);
            animator->SetTrigger(InUi);
            break;
        case AnimatorMode::UI_Intro:
            animator->SetBool(ViewUi, true);
            animator->SetTrigger(InUi);
            animator->SetTrigger(IntroUi);
            break;
        case AnimatorMode::UI_Profile:
            animator->SetBool(ViewUi, true);
            animator->SetTrigger(InUi);
            animator->SetTrigger(ProfileUi);
            break;
        // An enum class over int can hold values it doesn't name: a cast 4 ends here with "Unknown
        // animator mode 4".
        default:
            throw std::invalid_argument(
                Engine::Format("Unknown animator mode {0}", static_cast<int>(_animatorMode)));
    }
    SetEmoteMode();
}

void CharacterCreator::SetEmoteMode() {
    auto* animations = _locationCharacterAnimationsView.Get();
    const auto target = Target();
    if (animations == nullptr || !target) return;
    const auto values = target->Observed();
    // A look without an emote value counts as emote 0.
    const int emote = values.emoteId ? values.emoteId->Value() : 0;
    // The loop runs on by itself; Forget drops its result, so nothing here waits for it.
    animations
        ->LoopAnimation(static_cast<GameShared::User::Data::CharacterAnimationType>(emote),
                        target->EmoteSound())
        .Forget();
}

void CharacterCreator::ApplyVipCustomization(std::optional<GameShared::User::Data::VipCategory> category) {
    auto* view = _customizableView.Get();
    if (view == nullptr || !category) return;
    // The provider is a replaceable std::function and may be empty, hence the test before the
    // call. The local shared pointer keeps the configuration alive while vip points into it.
    const auto config = configuration ? configuration() : nullptr;
    if (const auto* vip = config ? config->GetVipLevelCustomization(category) : nullptr)
        view->SetModelAssets(vip->SlotId, vip->ModelId, true);
}

std::shared_ptr<const CustomizationModuleConfig> CharacterCreator::AppConfiguration() {
    const auto global = Core::App::GlobalConfig();
    return global ? global->GetConfigOfType<CustomizationModuleConfig>() : nullptr;
}

}  // namespace Gameplay::Customization
