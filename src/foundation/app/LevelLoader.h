#pragma once

#include <functional>

#include "foundation/Foundation.h"

namespace foundation {

inline constexpr int kManagerScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kGameScene = 2;

/// Switches scenes behind the fade, one switch at a time.
class LevelLoader final : public Component {
 public:
  /// Covers the screen, unloads every scene but the manager's, loads `level`, makes it active and uncovers the screen.
  /// A call during a switch is dropped, and so is one in a world with no loader.
  static void LoadLevel(int level, std::function<void()> beforeLoadAction = {},
                        std::function<void()> afterLoadAction = {});
  static bool IsLoading();

 private:
  void OnCreate() override;
  Routine GoToLevel(int level, std::function<void()> beforeLoadAction, std::function<void()> afterLoadAction);

  /// The lowest index that a switch unloads; negative unloads nothing.
  int _startScene = kMenuScene;
  JobHandle _switch;

  REFLECT(LevelLoader, Component, _startScene)
};

}  // namespace foundation
