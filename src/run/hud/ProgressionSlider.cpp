/*
 * Maps the sections of a stage onto one slider, leaving out those that do not show progress. At
 * the start it collects the shown sections, sizes the bar and places the markers. From then on the
 * section events steer it: a start turns the clock updates on or off, and an end fills the
 * section's part and moves on to the next.
 */
#include <limits>

#include "engine/ui/Ui.h"
#include "progress/stages/LevelLayoutSO.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"
#include "run/core/Settings.h"

namespace run {
namespace {

/// The way through the stage: an equal length of bar, and a marker, for each section that shows progress.
class ProgressionSlider final : public GameClockListener {
  void OnStart() override {
    FindShownSections();
    const auto sections = static_cast<float>(_relevantSectionsIndex.size());
    // With a `_maxLength` of 1000, three sections keep their 300 each, while five are squeezed to
    // 200 each. The floor of 1 avoids a division by zero when no section is shown.
    const float sectionLength = std::min(_sectionHeight, _maxLength / std::max(sections, 1.0f));
    _rect->SetWidth(sectionLength * sections);
    for (int i = 0; i < Count(_milestones); ++i) {
      _milestones[i]->Owner().SetActive(i < Count(_relevantSectionsIndex));
      // A marker stands at the end of its section, so the first is one length in and the last is
      // at the end of the bar.
      _milestones[i]->SetAnchoredPosition({sectionLength * static_cast<float>(i + 1), 0});
    }
    _slider->SetMaxValue(_sliderAmountPerSection * sections);
    _slider->SetValue(0);
    _eventManager->RegisterListener(GameEventType::SectionStarted, this, &ProgressionSlider::OnSectionStarted);
    _eventManager->RegisterListener(GameEventType::SectionEnded, this, &ProgressionSlider::OnSectionEnded);
  }

  // OnSectionStarted decides when to listen, since a section that is not shown must not move the
  // bar.
  bool ToRegisterListenerOnStart() const override { return false; }
  void OnGameTimeUpdated(float) override { SetSectionProgression(_sectionManager->GetCurrentSectionProgression()); }

  // Adds the indices in rising order, which the binary search in IsCurrentSectionShown relies on.
  // Without a level the list stays empty.
  void FindShownSections() {
    const LevelLayoutSO* level = _settingsManager->GetCurrentLevelSettings();
    for (int i = 0; level && i < Count(level->SectionLayouts()); ++i) {
      const SectionLayoutSO* section = level->SectionLayouts()[i];
      if (section && section->ToDisplayProgress()) _relevantSectionsIndex.push_back(i);
    }
  }

  bool IsCurrentSectionShown() const {
    return std::binary_search(_relevantSectionsIndex.begin(), _relevantSectionsIndex.end(),
                              _sectionManager->CurrentSection());
  }

  void OnSectionStarted() {
    if (!IsCurrentSectionShown()) return UnregisterListener();
    SetSectionProgression(0);
    RegisterListener();
  }

  void OnSectionEnded() {
    if (!IsCurrentSectionShown()) return;
    SetSectionProgression(1);
    // The next shown section starts where this one ended, however many hidden ones lie between.
    ++_currentSliderSection;
  }

  void SetSectionProgression(float progression) {
    // Halfway through the third shown section this gives (2 + 0.5) * 100 = 250. The clamp keeps a
    // section within its own part.
    _slider->SetValue((static_cast<float>(_currentSliderSection) + Clamp01(progression)) * _sliderAmountPerSection);
  }

  /// The length of one section along the bar.
  float _sectionHeight = 300;
  /// The sections of a stage that would outgrow this share it.
  float _maxLength = std::numeric_limits<float>::max();
  float _sliderAmountPerSection = 100;
  Ref<Slider> _slider;
  std::vector<Ref<RectTransform>> _milestones;
  Ref<RectTransform> _rect;
  Injected<ISettingsManager> _settingsManager;
  Injected<ISectionManager> _sectionManager;
  Injected<IGameEventManager> _eventManager;

  std::vector<int> _relevantSectionsIndex;
  // Counts the shown sections that have ended. It is not an index into the stage, which also
  // counts the hidden ones.
  int _currentSliderSection = 0;

  REFLECT(ProgressionSlider, GameClockListener, _sectionHeight, _maxLength, _sliderAmountPerSection, _slider,
          _milestones, _rect, _settingsManager, _sectionManager, _eventManager)
};

}  // namespace

REGISTER(ProgressionSlider)

}  // namespace run
