#pragma once

#include "run/core/RunState.h"
#include "run/screens/BaseGameScreen.h"

namespace engine {
class Text;
}

namespace run {

class PauseScreen final : public BaseGameScreen {
 public:
  bool ToPauseGame() const override { return true; }
  void Show() override;

  void Continue();
  /// Gives the run up. Nothing of it is recorded, and the clock stays paused until the scene is gone.
  void ReturnToMenu();

 private:
  Ref<Text> _txtStage;
  Injected<ISectionManager> _sectionManager;
  bool _isLeaving = false;

  REFLECT(PauseScreen, BaseGameScreen, _txtStage, _sectionManager, Continue, ReturnToMenu)
};

}  // namespace run
