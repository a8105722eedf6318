/*
 * Checks the physics queries in two ways. A sphere cast runs through a small scene whose distances
 * can be worked out by hand, before and after the scene is changed. Sweeps between random circles
 * and boxes are then compared with a separate measure of the gap, taken by sampling outlines,
 * which must close at the reported contact and stay open before it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

TEST(Physics, ACastKeepsTheNearestHitsOnItsLayers) {
  support::Sandbox sandbox(R"({"children": {"Lane": {"children": {
      "Far": {"layer": 7, "position": [0, 9, 6], "SphereCollider": {}},
      "Wall": {"layer": 7, "position": [0, 0, 3], "rotation": [0, 90, 0], "BoxCollider": {"_size": [1, 1, 8]}},
      "Around": {"layer": 7, "SphereCollider": {}},
      "Gate": {"layer": 10, "position": [0, 0, 1], "SphereCollider": {}}}}}})");
  // Room for two, while three colliders on layer 7 lie in the path, so the cast has to drop the
  // farthest. Gate is nearer than Wall but sits on layer 10, outside the mask.
  CastHit hits[2];
  const auto cast = [&] { return Physics::SphereCast({0, 0, 0}, 0.25f, kForward, INFINITY, LayerBit(7), hits); };
  ASSERT_EQ(cast(), 2);
  // Around already surrounds the starting point, so it counts as a hit at distance 0.
  EXPECT_EQ(hits[0].distance, 0);
  // The turned wall is 1 thick along z, so its near face is at 2.5; less the cast's radius of
  // 0.25, that leaves 2.25.
  EXPECT_NEAR(hits[1].distance, 2.25, 1e-5);
  EXPECT_NEAR(Distance(hits[1].normal, -kForward), 0, 1e-5);

  // Changes count at once, without a frame between.
  sandbox.Find("Around").SetActive(false);
  sandbox.Find("Wall").SetLayer(0);
  sandbox.Find("Lane").Translate({0, 0, 100});
  ASSERT_EQ(cast(), 1);
  // Far is hit although it hangs 9 above the path, so height plays no part. Its centre is now at z
  // 106, and 106 less its radius 0.5 and the cast's 0.25 is 105.25.
  EXPECT_NEAR(hits[0].distance, 105.25, 1e-2);
}

/// A slow, plain answer to set against the sweeps: the gap between two shapes, sampled along one's outline.
float Gap(const Shape& a, const Shape& b) {
  // A point inside a circle gets a negative distance, but one inside a box gets 0, because the
  // offsets are clamped per axis. Either way a touching pair yields no positive gap.
  const auto distanceTo = [](const Shape& shape, Vec2 point) {
    const Vec2 offset = point - shape.center;
    if (!shape.isBox) return Length(offset) - shape.halfSize.x;
    const Vec2 local(Dot(offset, shape.axis), Dot(offset, {-shape.axis.y, shape.axis.x}));
    return Length(glm::max(glm::abs(local) - shape.halfSize, Vec2(0)));
  };
  const auto oneWay = [&](const Shape& from, const Shape& to) {
    // A circle needs no sampling: the distance from its centre less its radius is exact.
    if (!from.isBox) return distanceTo(to, from.center) - from.halfSize.x;
    float gap = INFINITY;
    for (int i = -40; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40;
      for (const Vec2 unit : {Vec2(t, 1), Vec2(t, -1), Vec2(1, t), Vec2(-1, t)}) {
        const Vec2 local = unit * from.halfSize;
        gap = std::min(gap,
                       distanceTo(to, from.center + from.axis * local.x + Vec2(-from.axis.y, from.axis.x) * local.y));
      }
    }
    return gap;
  };
  // Two separate boxes can be closest at a corner of either one. The samples include the corners
  // of the shape they walk along, so both directions are needed to catch it.
  return std::min(oneWay(a, b), oneWay(b, a));
}

TEST(Physics, SweepsStopWhereShapesFirstTouch) {
  Random random(3);
  const auto anyShape = [&] {
    const Vec3 center = random.InsideUnitSphere() * 2.f;
    const Vec3 size{random.Range(0.1f, 0.8f), 1, random.Range(0.1f, 0.8f)};
    return random.Range(0, 2) ? Shape::Circle(center, size.x) : Shape::Box(center, size, Yaw(random.Range(0.f, 360.f)));
  };
  int hits = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const Shape moving = anyShape();
    const Shape still = anyShape();
    const Vec2 direction = Normalized(random.InsideUnitCircle());
    const auto gapAt = [&](float travel) {
      Shape moved = moving;
      moved.center += direction * travel;
      return Gap(moved, still);
    };
    const auto contact = Sweep(moving, direction, 2, still);
    if (contact) {
      ++hits;
      ASSERT_LT(gapAt(contact->distance), 1e-3) << trial;
    }
    // Stops 0.01 short of the contact, to allow for rounding. If the shapes overlap from the
    // start, the distance is 0 and the loop does not run at all; without a contact the full 2
    // units must be clear.
    for (float travel = 0; travel < (contact ? contact->distance - 0.01f : 2); travel += 0.1f) {
      ASSERT_GT(gapAt(travel), 0) << trial;
    }
  }
  // Makes sure that enough of the 400 trials really touched for the check at the contact to mean
  // something.
  EXPECT_GT(hits, 100);
}

}  // namespace
