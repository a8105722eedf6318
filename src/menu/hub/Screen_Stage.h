#pragma once

#include "menu/core/Screen.h"
#include "progress/stages/Stages.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace menu {

/// The stage picker: a strip of all stages that comes to rest on a whole one. Only a reached stage can be selected.
class Screen_Stage : public ScreenBase {
 public:
  std::string AnalyticsScreenName() const override { return "screen.stage"; }
  void Show() override;

  virtual int GetSelectedStage() const;
  virtual int GetCurrentStage() const;
  virtual void OnStageSelect(int stageIndex);
  const std::vector<StageData>& GetStages() const;
  /// Fills a header with the selected stage.
  void SetSelectedStageInfo(Text& title, Image& icon, GameObject& hardMark) const;

  void Button_Next() { GlideBy(1); }
  void Button_Prev() { GlideBy(-1); }
  void Button_Select();
  void OnBeginDrag();
  void OnEndDrag();

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  /// The stage in the middle of the view; of two as near, the earlier.
  int Nearest() const;
  void GlideBy(int step);

  Ref<Text> _levelName;
  Ref<GameObject> _prevArrow;
  Ref<GameObject> _nextArrow;
  Ref<GameObject> _selectButton;
  Ref<ScrollView> _scrollRect;
  /// Its first child shows the stage, and its second is the lock.
  Template<GameObject> _prefab;
  /// In lengths of the strip a second.
  float _dampSpeed = 1;

  bool _isDragging = false;
  /// Released, and still coasting.
  bool _isMoving = false;
  /// The stage to glide to; -1 for the nearest.
  int _forceIndex = -1;
  /// Jumps there in place of gliding.
  bool _snap = false;

  REFLECT(Screen_Stage, ScreenBase, _levelName, _prevArrow, _nextArrow, _selectButton, _scrollRect, _prefab, _dampSpeed,
          Button_Next, Button_Prev, Button_Select, OnBeginDrag, OnEndDrag)
};

}  // namespace menu
