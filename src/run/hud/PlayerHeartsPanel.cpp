#include "run/hud/HeroWidget.h"

namespace run {
namespace {

/// One heart, which stays for its farewell after it is lost.
class HeartDisplay final : public Component {
 public:
  void StartDestroy() {
    DestroyStarted();
    Delay(this, _delayDestroy, [this] { Owner().Destroy(); });
  }

 private:
  Event<> DestroyStarted;
  float _delayDestroy = 0.5f;

  REFLECT(HeartDisplay, Component, DestroyStarted, _delayDestroy, StartDestroy)
};

/// A heart for each point of the hero's health.
class PlayerHeartsPanel final : public HeroWidget {
  void OnPlayerSpawned() override {
    UpdateHearts();
    _playerHealth->HealthChanged().Subscribe(this, &PlayerHeartsPanel::UpdateHearts);
  }

  void UpdateHearts() {
    const int health = std::max(_playerHealth->CurrentHealth(), 0);
    while (Count(_currentHearts) < health) _currentHearts.emplace_back(&Instantiate(*_prefabHeart, &Owner()));
    for (; Count(_currentHearts) > health; _currentHearts.pop_back()) _currentHearts.back()->StartDestroy();
    AmountChanged();
  }

  Event<> AmountChanged;
  Template<HeartDisplay> _prefabHeart;
  Lazy<IPlayerHealth> _playerHealth;

  /// Oldest first, without those on their way out.
  std::vector<Ref<HeartDisplay>> _currentHearts;

  REFLECT(PlayerHeartsPanel, HeroWidget, AmountChanged, _prefabHeart, _playerHealth)
};

}  // namespace

REGISTER(HeartDisplay)
REGISTER(PlayerHeartsPanel)

}  // namespace run
