#pragma once

#include <functional>

#include "foundation/Foundation.h"

namespace foundation {

/// Something that the stand-in lays over the game, which is frozen and silent until it closes. The back key closes it.
class StandInOverlay : public Component {
 public:
  void Open(std::function<void()> onClosed = {});
  /// Takes effect at the end of the frame, so that the game below never sees the press that closed it.
  void Close();

  REFLECT(StandInOverlay, Component, Close)

 protected:
  void OnFrame() override;
  virtual void OnBack() { Close(); }
  bool IsClosing() const { return _closing.IsRunning(); }

 private:
  Routine CloseAtEndOfFrame();

  std::function<void()> _onClosed;
  JobHandle _closing;
};

}  // namespace foundation
