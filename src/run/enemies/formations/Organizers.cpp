/*
 * Arranges the children of an object in set patterns by writing their local positions. Apply walks
 * them in sibling order and works out each place from the running index, so the order of the
 * siblings decides who stands where, except in the random grid. Circles share OnCircle, and the
 * grids share the cell arithmetic of GridOrganizer.
 */
#include "run/enemies/formations/Organizers.h"

#include <numeric>

#include "engine/core/Random.h"

namespace run {

REGISTER(AsteriskChildOrganizer)
REGISTER(CircleChildOrganizer)
REGISTER(CircularOrganizer)
REGISTER(ConcentricCirclesLayout)
REGISTER(ConcentricCirclesCenterDistanceLayout)
REGISTER(GridFixedOrganizer)
REGISTER(GridRandomOrganizer)
REGISTER(ManualPositionsOrganizer)
REGISTER(PlusOrganizer)

Vec3 OnCircle(float degrees, float radius) {
  // Lies flat: 0 degrees points along x and 90 along z.
  return Vec3(std::cos(Radians(degrees)), 0, std::sin(Radians(degrees))) * radius;
}

void AsteriskChildOrganizer::Apply() {
  if (_numberOfLines < 1) return;
  // Starting at -1 gives the first child the center and leaves the numbering of the lines
  // unchanged.
  for (int k = _fillCenter ? -1 : 0; GameObject * child : Owner().Children()) {
    const float angle = _startAngle + 360.f / _numberOfLines * (k % _numberOfLines);
    // With 3 lines, k = 4 stands on the second line, at 120 degrees from the start angle, in ring
    // 2.
    const int ring = k / _numberOfLines + 1;
    child->SetLocalPosition(k < 0 ? Vec3(0) : OnCircle(angle, _distanceBetweenObjects * ring));
    ++k;
  }
}

void CircleChildOrganizer::Apply() {
  // Centers the fan on the start angle: three children 30 apart around 90 stand at 60, 90 and 120.
  const float first = _startAngle - _spacingAngle * (Owner().ChildCount() - 1) * 0.5f;
  for (int i = 0; GameObject * child : Owner().Children()) {
    const Vec3 point = OnCircle(first + _spacingAngle * i++, _radius);
    // The circle is stood upright, its z becoming the local y.
    child->SetLocalPosition({point.x, point.z, 0});
  }
}

void CircularOrganizer::Apply() {
  for (int i = 0; GameObject * child : Owner().Children()) {
    child->SetLocalPosition(OnCircle(360.f / Owner().ChildCount() * i++, _radius));
  }
}

int ConcentricCirclesLayout::CalculateObjectsInCircle(int ring) const {
  // A radius of 1 with 0.5 between objects has room for 12.57, rounded to 13.
  return ring < 1 ? 0 : RoundToInt(RingRadius(ring) * 2 * kPi / _distanceBetweenObjects);
}

Vec3 ConcentricCirclesLayout::CalculatePosition(int ring, int slot, int objectsInRing) const {
  // The count must not be 0; Apply calls this only for a ring that has slots.
  return OnCircle(360.f * slot / objectsInRing, RingRadius(ring));
}

void ConcentricCirclesLayout::Apply() {
  constexpr int kMaxRings = 1000;
  const int count = Owner().ChildCount();
  int placed = 0;
  // The limit ends the search when rings offer no slots, as with a radius of 0, where it would
  // otherwise run on forever.
  for (int ring = 1; placed < count && ring <= kMaxRings; ++ring) {
    const int slots = CalculateObjectsInCircle(ring);
    for (int slot = 0; slot < slots && placed < count; ++slot) {
      Owner().Child(placed++).SetLocalPosition(CalculatePosition(ring, slot, slots));
    }
  }
  if (placed == count) return;
  Log::Error("The rings of {} have no room for its members, which are put in a line", Owner().Path());
  for (int i = 0; i < count; ++i) Owner().Child(i).SetLocalPosition(kForward * static_cast<float>(i));
  SetEnabled(false);
}

// Centers the grid on its parent: 3 columns with a pitch of 2 stand at -2, 0 and 2.
Vec3 GridOrganizer::GetStartOffset() const { return Pitch() * Vec3(_numColumns - 1, 0, _numRows - 1) * -0.5f; }

void GridOrganizer::SetChildPosition(GameObject& child, Vec3 startOffset, int row, int column) const {
  child.SetLocalPosition(startOffset + Pitch() * Vec3(column, 0, row));
}

void GridOrganizer::PlaceInCell(GameObject& child, int cell) const {
  // Cells are counted along a row first: with 3 columns, cell 5 is row 1, column 2.
  SetChildPosition(child, GetStartOffset(), cell / _numColumns, cell % _numColumns);
}

void GridFixedOrganizer::Apply() {
  const int count = Owner().ChildCount();
  // Children beyond the last cell stay where they are.
  for (int cell = 0; cell < std::min(count, CellCount()); ++cell) {
    PlaceInCell(Owner().Child(_toReverse ? count - 1 - cell : cell), cell);
  }
}

void GridRandomOrganizer::Apply() {
  std::vector<int> cells(CellCount());
  std::iota(cells.begin(), cells.end(), 0);
  for (GameObject* child : Owner().Children()) {
    if (cells.empty()) return;
    const auto cell = cells.begin() + Random::Shared().Range(0, static_cast<int>(cells.size()));
    PlaceInCell(*child, *cell);
    // A cell that is taken leaves the list, so no two children share one.
    cells.erase(cell);
  }
}

void ManualPositionsOrganizer::Apply() {
  auto next = _positions.begin();
  for (GameObject* child : (_overrideParent ? *_overrideParent : Owner()).Children()) {
    if (next == _positions.end()) return;
    // An excluded child uses up no position; the next one that is not excluded gets it.
    if (std::find(_excluded.begin(), _excluded.end(), child) == _excluded.end()) child->SetLocalPosition(*next++);
  }
}

// This and the three methods below change only the stored positions; the children follow at the
// next Apply.
void ManualPositionsOrganizer::AddToAllX(float value) {
  for (Vec3& position : _positions) position.x += value;
}

void ManualPositionsOrganizer::AddToAllZ(float value) {
  for (Vec3& position : _positions) position.z += value;
}

void ManualPositionsOrganizer::SetAllX(float value) {
  for (Vec3& position : _positions) position.x = value;
}

void ManualPositionsOrganizer::SetAllZ(float value) {
  for (Vec3& position : _positions) position.z = value;
}

void PlusOrganizer::Apply() {
  const Vec3 arms[] = {kForward, -kForward, kRight, -kRight};
  for (int k = -1; GameObject * child : Owner().Children()) {
    // After the center, four children fill a ring, one on each arm: k = 5 is the second arm,
    // backward, at twice the spacing.
    const int ring = k / 4 + 1;
    child->SetLocalPosition(k < 0 ? Vec3(0) : arms[k % 4] * (_spacing * ring));
    ++k;
  }
}

}  // namespace run
