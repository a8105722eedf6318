/*
 * Builds the mixer's groups from the authored layout and links each to its parent by pointer. The
 * groups live in one runtime slot that levels, lookups and gains share. A gain is worked out on
 * each call, so a level set here counts in the next `Gain` of that group and of those below it.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

/// The groups of the mixer and the levels at which they start. A parent is listed before its children.
class MixerLayout final : public DataAsset {
 public:
  struct Group {
    float decibels = 0;
    std::string parent;

    REFLECT_RECORD(Group, decibels, parent)
  };

  OrderedMap<std::string, Group> groups;

  REFLECT(MixerLayout, DataAsset, groups)
};
REGISTER(MixerLayout)

}  // namespace

struct Mixer::Groups {
  Groups() {
    const MixerLayout* layout = Assets::Find<MixerLayout>("data/Mixer");
    if (!layout) return;
    for (const auto& [name, authored] : layout->groups) {
      MixerGroup group;
      group._decibels = authored.decibels;
      // `Named` throws for a parent that is not in the map yet, hence the order of the layout. The
      // pointer stays good because a `std::map` never moves its entries.
      if (!authored.parent.empty()) group._parent = &Named(authored.parent);
      byName.emplace(name, group);
    }
  }

  MixerGroup& Named(std::string_view name) {
    const auto found = byName.find(name);
    if (found == byName.end()) throw std::invalid_argument(fmt::format("data/Mixer has no group \"{}\"", name));
    return found->second;
  }

  std::map<std::string, MixerGroup, std::less<>> byName;
};

float Mixer::Level(std::string_view name) { return Runtime::Slot<Groups>().Named(name)._decibels; }

void Mixer::SetLevel(std::string_view name, float decibels) {
  Runtime::Slot<Groups>().Named(name)._decibels = decibels;
}

const MixerGroup* MixerGroup::Find(std::string_view name) {
  const auto& groups = Runtime::Slot<Mixer::Groups>().byName;
  const auto found = groups.find(name);
  return found != groups.end() ? &found->second : nullptr;
}

float MixerGroup::Gain() const {
  // -20 gives 0.1, and under a parent at -20 the product is 0.01. The formula alone would leave
  // 0.0001 at -80, so the cut makes it exactly 0.
  const float own = _decibels > Mixer::kOff ? std::pow(10.0f, _decibels / 20) : 0;
  return _parent ? own * _parent->Gain() : own;
}

}  // namespace engine
