#include <cctype>

#include "engine/ui/Ui.h"
#include "foundation/app/HapticsManager.h"
#include "run/core/Weapon.h"
#include "run/hud/HeroWidget.h"

namespace run {
namespace {

/// One weapon's icon, with its shots and how far it has reloaded.
class WeaponCooldownDisplay final : public Component {
 public:
  void Init(Weapon& weapon) {
    _weapon = &weapon;
    _imgIcon->SetSprite(weapon.Data().Icon());
    _imgFill->SetFillAmount(0);
    UpdateAmount();
    weapon.Initialized.Subscribe(this, &WeaponCooldownDisplay::UpdateAmount);
    weapon.AttackEnded.Subscribe(this, &WeaponCooldownDisplay::OnAttackEnded);
    weapon.CooldownStarted.Subscribe(this, &WeaponCooldownDisplay::OnCooldownStarted);
    weapon.CooldownEnded.Subscribe(this, &WeaponCooldownDisplay::OnCooldownEnded);
    Owner().SetActive(true);
    Initialized();
  }

  void Disable() { Owner().SetActive(false); }

 private:
  void OnFrame() override {
    if (!_isFilling || GameClock::IsPaused()) return;
    _elapsed += Time::Delta();
    _isFilling = _elapsed < _duration;
    _imgFill->SetFillAmount(_isFilling ? _elapsed / _duration : 1);
  }

  void OnAttackEnded() {
    UpdateAmount();
    AttackEnded();
  }

  void OnCooldownStarted() {
    _isFilling = true;
    _elapsed = 0;
    _duration = _weapon->CooldownDuration();
    _imgFill->SetFillAmount(0);
    CooldownStarted();
  }

  void OnCooldownEnded() {
    _isFilling = false;
    _imgFill->SetFillAmount(0);
    UpdateAmount();
    CooldownEnded();
  }

  void UpdateAmount() {
    const int amount = _weapon->GetAmountToShot();
    const bool isShown = amount != 0 && _weapon->Data().TriggerType() != WeaponTriggerType::EveryNSeconds;
    _txtAmount->SetText(isShown ? std::to_string(amount) : "");
  }

  Event<> Initialized;
  Event<> AttackEnded;
  Event<> CooldownStarted;
  Event<> CooldownEnded;
  Ref<Image> _imgIcon;
  Ref<Image> _imgFill;
  Ref<Text> _txtAmount;

  Ref<Weapon> _weapon;
  bool _isFilling = false;
  float _elapsed = 0;
  float _duration = 0;

  REFLECT(WeaponCooldownDisplay, Component, Initialized, AttackEnded, CooldownStarted, CooldownEnded, _imgIcon,
          _imgFill, _txtAmount, Disable)
};

/// Holds a widget for each of the hero's weapons that asks for one, and nothing else.
class WeaponCooldownDisplayManager final : public HeroWidget {
  void OnStart() override {
    for (GameObject* child : Owner().Children()) child->Destroy();
    HeroWidget::OnStart();
  }

  void OnPlayerSpawned() override {
    for (Weapon* weapon : _weaponsManager->GetAllWeapons()) OnWeaponAdded(*weapon);
    _weaponsManager->WeaponAdded().Subscribe(this, &WeaponCooldownDisplayManager::OnWeaponAdded);
  }

  void OnWeaponAdded(Weapon& weapon) {
    if (!weapon.Data().ToShowCooldownIndication()) return;
    Instantiate(*_prefabCooldownDisplay, &Owner()).Init(weapon);
    NewCooldownAdded();
  }

  Event<> NewCooldownAdded;
  Template<WeaponCooldownDisplay> _prefabCooldownDisplay;
  Lazy<IPlayerWeaponsManager> _weaponsManager;

  REFLECT(WeaponCooldownDisplayManager, HeroWidget, NewCooldownAdded, _prefabCooldownDisplay, _weaponsManager)
};

/// The super weapon's charge, and whether it can be fired.
class SuperWeaponCooldown final : public HeroWidget {
  void OnPlayerSpawned() override {
    if (Weapon* weapon = _weaponsManager->GetSuperWeapon()) return Init(*weapon);
    _weaponsManager->WeaponAdded().Subscribe(this, [this](Weapon& weapon) {
      if (weapon.Data().IsSuperWeapon()) Init(weapon);
    });
  }

  void Init(Weapon& weapon) {
    _weapon = &weapon;
    _slider->SetValue(0);
    // Upgrades name the super weapon, so the bar says which it is.
    if (_name) {
      std::string name = weapon.Data().DisplayName();
      for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      _name->SetText(name);
    }
    // A beam burns on after the finger has lifted, and must not go on asking for that.
    weapon.AttackStarted.Subscribe(this, [this] { Unavailable(); });
    weapon.AttackEnded.Subscribe(this, &SuperWeaponCooldown::OnAttackEnded);
    weapon.CooldownStarted.Subscribe(this, &SuperWeaponCooldown::OnCooldownStarted);
    weapon.CooldownEnded.Subscribe(this, &SuperWeaponCooldown::OnCooldownEnded);
    _weaponsManager->IsWeaponsDisabled().Unsubscribe(this);
    _weaponsManager->IsWeaponsDisabled().Subscribe(this, &SuperWeaponCooldown::OnWeaponsDisabledChange);
    Owner().SetActive(true);
  }

  void OnFrame() override {
    if (!_weapon || !_weapon->IsOnCooldown() || GameClock::IsPaused()) return;
    const float elapsed = _weapon->CooldownElapsed();
    if (std::abs(elapsed - _slider->Value()) >= _minValueToAdd) _slider->SetValue(elapsed);
  }

  void OnWeaponsDisabledChange(bool isDisabled) {
    if (isDisabled) return Unavailable();
    if (_weapon->IsInitialized() && !_weapon->IsOnCooldown()) Available();
  }

  void OnAttackEnded() {
    Unavailable();
    HapticsManager::HeavyImpact();
  }

  void OnCooldownStarted() {
    _slider->SetValue(0);
    _slider->SetMaxValue(_weapon->CooldownDuration());
    // The charge also starts anew without a shot, when a section hands the trigger back to the finger.
    Unavailable();
  }

  void OnCooldownEnded() {
    _slider->SetValue(_slider->MaxValue());
    if (!_weaponsManager->IsWeaponsDisabled().Value()) Available();
  }

  Event<> Available;
  Event<> Unavailable;
  Ref<Slider> _slider;
  /// Shows the weapon's name while it charges.
  Ref<Text> _name;
  /// The bar moves in steps of this many seconds of charge.
  float _minValueToAdd = 1;
  Lazy<IPlayerWeaponsManager> _weaponsManager;

  Ref<Weapon> _weapon;

  REFLECT(SuperWeaponCooldown, HeroWidget, Available, Unavailable, _slider, _name, _minValueToAdd, _weaponsManager)
};

}  // namespace

REGISTER(WeaponCooldownDisplay)
REGISTER(WeaponCooldownDisplayManager)
REGISTER(SuperWeaponCooldown)

}  // namespace run
