/*
 * Drives whole runs through a test driver and checks what the HUD then shows: where widgets lie,
 * what they say, what is drawn over what, and when they come and go. Layout tests set a screen
 * shape, let frames pass, then compare screen rectangles; drawing-order tests look through the
 * quads of a built frame. Behaviour tests raise game events or call the run's services, advance
 * the clock and read the widgets. Each test builds its own run or sandbox, so no state passes from
 * one to the next. The last tests try the multiplier slider alone, without a run.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/WorldText.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "foundation/currencies/CurrencyManager.h"
#include "foundation/widgets/UnsavedNotice.h"
#include "run/core/Damage.h"
#include "run/core/GameClock.h"
#include "run/core/IExperienceManager.h"
#include "run/core/Player.h"
#include "run/core/Pools.h"
#include "run/core/Screens.h"
#include "run/core/Weapon.h"
#include "run/hud/HudRun.h"
#include "run/hud/MultiplicatorSliderUI.h"
#include "run/projectiles/ProjectilesManager.h"
#include "support/AllocationCounter.h"
#include "support/Sandbox.h"

namespace {

using namespace run;
using namespace support;
using enum GameEventType;

// Raises the event alone, with no enemy behind it, so whatever listens for kills counts them all
// within one frame and nothing on the road is hurt.
void Kill(const RunDriver& game, int times) {
  for (int i = 0; i < times; ++i) game.Raise(EnemyKilled);
}

TEST(Hud, TheHintStaysUntilTheFirstTouchAndOnlyButtonsTakeTheFinger) {
  RunDriver game;
  EXPECT_TRUE(game.IsShown("Hud/Hint"));
  game.Picture("hud_hint");
  game.Start();
  EXPECT_FALSE(game.IsShown("Hud/Hint"));

  // Hidden widgets have to be tested too. From each graphic the walk goes up, switching objects on
  // until it meets one that is already active, so it needs an active ancestor to end.
  for (Graphic* graphic : game.Find("Hud").GetAllInChildren<Graphic>(Inactive::Include)) {
    for (GameObject* object = &graphic->Owner(); !object->IsActive(); object = object->Parent())
      object->SetActive(true);
  }
  game.Step();
  for (Graphic* graphic : game.Find("Hud").GetAllInChildren<Graphic>()) {
    // The check works both ways: the centre of a graphic in a button must count as interface, and
    // that of any other graphic must not. A plain graphic centred under a button would therefore
    // fail as well.
    const bool isOnButton = graphic->Owner().GetInParents<Button>() != nullptr;
    EXPECT_EQ(IsOverInterface(RectTransform::Of(graphic->Owner()).ScreenCenter()), isOnButton)
        << graphic->Owner().Path();
  }
}

bool Overlap(Rect a, Rect b) {
  const Rect overlap = Intersection(a, b);
  // Rectangles that only touch do not overlap. One from y 0 to 100 and one from 100 to 150 share a
  // height of 0, which passes as clear.
  return overlap.width > 0 && overlap.height > 0;
}

/// A phone of 9:16, a tall one of 9:20 and a tablet of 3:4.
const Vec2 kShapes[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

std::string ShapeName(Vec2 screen) { return fmt::format("{} by {}", screen.x, screen.y); }

// Each at rest, with whatever it may meet in the band or on the road's edge. The bonus phase's countdown goes with
// the bonus meter, in place of the stage's progress.
TEST(Hud, NoHintOrBannerCoversAnythingThatTheBandShows) {
  RunDriver game;
  for (const Vec2 screen : kShapes) {
    game.device.SetScreen(screen);
    game.Step();
    // Two hints are named by path, and the rest are picked by the ending of their names. A new
    // child of the banners is covered by this test only if its name ends in "Banner".
    std::vector<GameObject*> hints{&game.Find("Hud/Hint"), &game.Find("Banners/Countdown")};
    for (GameObject* child : game.Find("Hud/Banners").Children()) {
      if (child->Name().ends_with("Banner")) hints.push_back(child);
    }
    const Rect band = game.Find<RectTransform>("Hud/Band").ScreenRect();
    for (GameObject* hint : hints) {
      // Hints are measured one at a time: switched on, given time to settle, compared, and
      // switched off again before the next, so that two never stand on the screen together because
      // of this loop.
      hint->SetActive(true);
      game.Run(0.6);
      if (hint->Name() == "GatesBanner" && screen == kShapes[0]) game.Picture("hud_banner");
      const Rect rect = RectTransform::Of(*hint).ScreenRect();
      // The power-ups' column, whose size holds both bars.
      std::vector<const char*> kept{"Hud/Top/Pause", "Hud/Top/Hearts", "Hud/Top/Level",  "Hud/Top/Experience",
                                    "Hud/Top/Coins", "Hud/PowerUps",   "Streak/Counter", "BossPanel/BonusMeter"};
      if (hint->Name() != "Countdown") kept.push_back("Hud/Progress/Bar");
      // Each nested part is compared, not just the hint's own rectangle, because a child may reach
      // outside its parent's bounds.
      for (const RectTransform* part : hint->GetAllInChildren<RectTransform>()) {
        for (const char* each : kept) {
          EXPECT_FALSE(Overlap(part->ScreenRect(), RectTransform::Of(game.Find(each)).ScreenRect()))
              << part->Owner().Path() << " covers " << each << " on " << ShapeName(screen);
        }
      }
      // A hint may lie wholly within the band's height or wholly below the band's lower edge, but
      // not across it. With a band from y 1600 to 1920, a hint from 1500 to 1600 passes and one
      // from 1590 to 1650 fails.
      const bool isInBand = rect.y >= band.y && rect.y + rect.height <= band.y + band.height;
      EXPECT_TRUE(isInBand || rect.y + rect.height <= band.y)
          << hint->Name() << " lies across the band's edge on " << ShapeName(screen);
      hint->SetActive(false);
    }
  }
}

/// Where a label on the field is drawn, on the screen.
Rect ScreenRectOf(const WorldText& text) {
  // The label's layout size is in its own units, so it is scaled to pixels by the width that one
  // world unit has on the screen at that place. A layout of 2 by 1 at a world scale of 0.5, where
  // a unit is 100 pixels wide, gives 100 by 50 pixels. The same factor serves for height, so any
  // tilt of the label is ignored.
  const Camera& camera = *Camera::Main();
  const Vec3 place = text.Owner().DrawnPose().position;
  const Vec2 center = camera.WorldToScreen(place);
  const float unit = camera.WorldToScreen(place + Vec3(1, 0, 0)).x - center.x;
  const Vec2 size = text.Layout().Size() * unit * text.Owner().WorldScale().x;
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

/// Until no banner is left, each frame: no banner covers a number of the hero's or of anything ahead of it. A picture,
/// if named, is taken as the banner leaves.
void ExpectBannersToLeaveTheNumbersAhead(RunDriver& game, const std::string& where, std::string_view picture = {}) {
  // The health service is also a component on the hero, which is how the hero's object is reached.
  // Were it not a component, the cast to a reference would throw.
  const GameObject& hero = dynamic_cast<Component&>(game.Service<IPlayerHealth>()).Owner();
  // Call this with the banner already up, since the first frame without one ends the check. The
  // limit of 400 frames turns a banner that never leaves into a failure instead of an endless
  // loop.
  for (int frame = 0; frame < 400; ++frame) {
    GameObject* banner = nullptr;
    for (GameObject* child : game.Find("Hud/Banners").Children()) {
      if (child->Name().ends_with("Banner") && child->IsActive()) banner = child;
    }
    if (!banner) return;
    const Rect rect = RectTransform::Of(*banner).ScreenRect();
    for (const WorldText* text : game.Service<Container>().Root().GetAllInChildren<WorldText>()) {
      // The margin of one unit keeps the hero's own number in the check, along with anything level
      // with the hero. Things further behind no longer matter to the player.
      const bool isAhead = text->Owner().Position().z > hero.Position().z - 1;
      // Empty or fully transparent labels show nothing, so a banner may cross them.
      if (isAhead && !text->Text().empty() && text->GetColor().a > 0 && Overlap(rect, ScreenRectOf(*text))) {
        ADD_FAILURE() << banner->Name() << " covers " << text->Owner().Path() << " on " << where << " frame " << frame
                      << " z " << text->Owner().Position().z << " at " << ScreenRectOf(*text).y << " banner " << rect.y;
        // One report is enough. Without this return the same overlap would be reported again for
        // each frame that it lasts.
        return;
      }
    }
    if (frame == 150 && !picture.empty()) game.Picture(picture);
    game.Step();
  }
  // This ends only the helper, not the test that called it, so the caller goes on with its next
  // shape or section.
  FAIL() << "a banner stays on " << where;
}

// The first seconds of each kind of section, as its first, and of the bonus phase: the banner shows while the
// section's first formations come into view, and a bonus gate pops up between the hero and the target.
TEST(Hud, NoBannerCoversTheNumbersOfWhatLiesAhead) {
  // Each section gets a fresh run on each shape, so that it is the first section and its banner
  // meets its first formations.
  for (const char* section : {"Gateway", "Bazaar", "Observatory", "StackRush", "PinataParty", "Minefield", "Sawmill",
                              "Trampolines", "Slingshot", "GuardedCrabFight"}) {
    for (const Vec2 screen : kShapes) {
      const std::string where = fmt::format("{} on {}", section, ShapeName(screen));
      const bool isBoss = std::string_view(section).ends_with("Fight");
      // A boss fight stands alone as the last section, while any other is followed by an empty
      // one. "Gateway" thus becomes the list "data/sections/Gateway", {} and "GuardedCrabFight"
      // just its own path.
      RunDriver game(QuietRun(fmt::format(R"("data/sections/{}"{})", section, isBoss ? "" : ", {}")));
      game.device.SetScreen(screen);
      // Nobody steers the hero here, and a death would end the run before the banners have gone.
      game.Service<IPlayerHealth>().DisableDeath();
      game.Start();
      game.Lift();
      const char* picture = std::string_view(section) == "Gateway"     ? "hud_gates_begin"
                            : std::string_view(section) == "Slingshot" ? "hud_slingshot_begin"
                                                                       : "";
      ExpectBannersToLeaveTheNumbersAhead(game, where, screen == kShapes[0] ? picture : "");
      if (!isBoss) continue;
      // The order matters: the boss is struck only after its entrance has ended. A blow of exactly
      // its current health then finishes it, and the bonus phase with its own banner follows.
      game.UntilEvent(BossEntranceEnded);
      IEnemyBoss& boss = *game.Service<BossContainer>().Boss().Value();
      dynamic_cast<IDamageable&>(boss).TakeDamage(boss.CurrentHealth());
      game.UntilEvent(PostBossMinigameStarted);
      ExpectBannersToLeaveTheNumbersAhead(game, where + " in the bonus phase");
    }
  }
}

/// The banners of the notice that progress is not being saved that are shown, wherever they stand.
std::vector<GameObject*> ShownUnsavedBanners() {
  std::vector<GameObject*> shown;
  // The notice may be placed in more than one scene, so all the loaded ones are searched. A place
  // may have no banner, hence the null check before asking whether it is active.
  for (const auto& scene : Scenes::Loaded()) {
    for (const foundation::UnsavedPlace* place : scene->Root().GetAllInChildren<foundation::UnsavedPlace>()) {
      if (place->Banner() && place->Banner()->IsActive()) shown.push_back(place->Banner());
    }
  }
  return shown;
}

// It may come at any moment of a run, as a streak pays or a power-up runs, with the stage's progress or the bonus
// meter in the band. While the run plays, a mark in the band stands for it; under a screen that stops the run, the
// sentence is told in one line at the top, clear of the screen's window.
TEST(Hud, TheNoticeThatProgressIsNotSavedCoversNothingThatARunShows) {
  // Declared before the run, and so destroyed after it: the warning stays expected for as long as
  // the run can still try to save.
  const ExpectedLog warning("could not be written");
  RunDriver game;
  game.FailEverySave();
  const GameObject& hero = dynamic_cast<Component&>(game.Service<IPlayerHealth>()).Owner();
  for (const Vec2 screen : kShapes) {
    game.device.SetScreen(screen);
    game.Step(2);
    if (screen == kShapes[0]) game.Picture("hud_unsaved");
    ASSERT_TRUE(game.IsShown("NotSaved/Mark")) << ShapeName(screen);
    // The mark is what should show during play, but any full banner that is up as well is held to
    // the same rule.
    std::vector<Rect> notices{game.Find<RectTransform>("NotSaved/Mark").ScreenRect()};
    for (GameObject* banner : ShownUnsavedBanners()) notices.push_back(RectTransform::Of(*banner).ScreenRect());
    for (const Rect notice : notices) {
      for (const char* each : {"Hud/Top/Pause", "Hud/Top/Hearts", "Hud/Top/Level", "Hud/Top/Experience",
                               "Hud/Top/Coins", "Hud/PowerUps", "Hud/Progress/Bar", "Streak/Counter", "Streak/Reward",
                               "BossPanel/BonusMeter", "Timers/Timer", "Banners/Countdown", "Hud/Bottom"}) {
        // The rectangle is read whether or not the widget is showing at the moment, so the notice
        // must also keep clear of things that turn up later, such as the streak's reward or the
        // countdown.
        EXPECT_FALSE(Overlap(notice, RectTransform::Of(game.Find(each)).ScreenRect()))
            << "it covers " << each << " on " << ShapeName(screen);
      }
      // Wherever the hero steers.
      const Rect number = ScreenRectOf(*hero.GetInChildren<WorldText>());
      // Only the vertical spans are compared, because the hero's number may be anywhere from side
      // to side. If it spans y 300 to 340, the notice has to end at 300 or lower, or begin at 340
      // or higher.
      EXPECT_TRUE(notice.y >= number.y + number.height || notice.y + notice.height <= number.y)
          << "it lies across the hero's way on " << ShapeName(screen);
    }
  }

  game.device.SetScreen(kShapes[1]);
  // From here on the run is paused, so the notice must change its form: exactly one banner with
  // the sentence, and no mark in the band.
  game.Tap("Hud/Top/Pause");
  game.Run(0.5);
  game.Picture("hud_unsaved_paused");
  for (const Vec2 screen : kShapes) {
    game.device.SetScreen(screen);
    game.Step(2);
    const auto shown = ShownUnsavedBanners();
    ASSERT_EQ(shown.size(), 1u) << ShapeName(screen);
    EXPECT_FALSE(game.IsShown("NotSaved/Mark"));
    const Rect banner = RectTransform::Of(*shown.front()).ScreenRect();
    EXPECT_FALSE(Overlap(banner, game.Find<RectTransform>("PauseScreen/Window").ScreenRect())) << ShapeName(screen);
    const Text& message = *shown.front()->GetInChildren<Text>();
    // The text is laid out anew in the size that its own rectangle has on this shape, which gives
    // its line count and whether it fits. A single line is demanded only on the tall phone, but
    // the text may not overflow on any shape.
    const TextLayout& layout = message.LaidOutIn(RectTransform::Of(message.Owner()).LaidOutRect().Size());
    EXPECT_EQ(message.Value(), "Progress is not being saved: the storage cannot be written to");
    if (screen == kShapes[1]) EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.Overflows());
  }
  // Leaving the pause must swap the forms back, with the banner gone and the mark in the band
  // again.
  game.Back();
  game.Step(2);
  EXPECT_TRUE(ShownUnsavedBanners().empty());
  EXPECT_TRUE(game.IsShown("NotSaved/Mark"));
}

/// Of the frame's quads that cover a screen point, in the order in which they are drawn: whether each is a glyph, and
/// the image of each.
std::vector<std::pair<bool, int>> QuadsAt(Vec2 point) {
  const DrawList& frame = Graphics::BuildFrame();
  const auto vertices = frame.Vertices();
  std::vector<std::pair<bool, int>> quads;
  // Each quad owns four vertices in a row, so quad 3 has vertices 12 to 15. The order of the quads
  // is the order of drawing, and the result keeps it: the last entry is the one on top.
  for (std::size_t quad = 0; quad < vertices.size() / 4; ++quad) {
    // The corners start at opposite extremes so that the first vertex replaces both. The test uses
    // the box around the quad, so for a turned quad a point just outside its edge may still count
    // as covered.
    Vec2 low(1e9f), high(-1e9f);
    for (std::size_t corner = quad * 4; corner < quad * 4 + 4; ++corner) {
      low = glm::min(low, vertices[corner].position);
      high = glm::max(high, vertices[corner].position);
    }
    if (point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y)
      quads.emplace_back(vertices[quad * 4].sharpness > 0, frame.QuadImages()[quad]);
  }
  return quads;
}

/// None when nothing of that image covers the point; otherwise whether a glyph is drawn there after it, on top.
std::optional<bool> IsGlyphOver(Vec2 point, std::string_view image) {
  // The search runs from the top down and so finds the uppermost quad of the image. With a coin
  // and then a glyph the answer is true, with a glyph and then a coin it is false, and with a
  // glyph alone there is none. The topmost quad of all has to be a glyph: if anything else is
  // drawn over it, the answer is false.
  const auto quads = QuadsAt(point);
  const int id = Sprite::Find(image)->Place().image;
  const auto covering = std::find_if(quads.rbegin(), quads.rend(), [&](auto quad) { return quad.second == id; });
  if (covering == quads.rend()) return std::nullopt;
  return covering != quads.rbegin() && quads.back().first;
}

// A boomerang and a dropped coin, which is nearer to the hero and so in front of the thing whose number it crosses.
TEST(Hud, ANumberOnTheRoadLiesOverTheShotsAndCoinsThatCrossIt) {
  RunDriver game(QuietRun(R"({"_endCondition": "ByScript", "_toSpawnPickables": false, "_isPlayerInvulnerable": true,
      "_layoutsSettings": [{"LayoutPrefab": "templates/formations/bosses/Crab", "MovementType": "Static",
      "OverrideAutoBalance": true, "UseBossHealth": true},
      {"LayoutPrefab": "templates/formations/Row", "ChildAmount": 3, "MovementType": "Static", "SpawnOffset": [0, 0, -7]}]})"));
  game.Start();
  game.Lift();
  game.UntilEvent(BossEntranceEnded);
  game.Service<IPlayerWeaponsManager>().AddWeapon(WeaponType::Boomerang);
  game.Run(0.5);

  // The hero's number is put in by hand, and the search adds those called "Number" that lie ahead
  // of z -1. With the boss's and at least one stack's, that makes three or more.
  std::vector<const WorldText*> numbers{
      dynamic_cast<Component&>(game.Service<IPlayerHealth>()).Owner().GetInChildren<WorldText>()};
  for (const WorldText* text : game.Service<Container>().Root().GetAllInChildren<WorldText>()) {
    if (text->Owner().Name() == "Number" && text->Owner().Position().z > -1) numbers.push_back(text);
  }
  ASSERT_GE(numbers.size(), 3u) << "the boss's and a stack's";
  for (const WorldText* number : numbers) {
    SCOPED_TRACE(number->Owner().Path());
    const Vec3 place = number->Owner().Position();
    const Vec2 point = Camera::Main()->WorldToScreen(place);

    IPoolablePickable& coin = *game.Service<IPickablePool>().GetPooledItem(PickableType::Coin);
    // Lifted half a unit and moved towards the hero, the coin stands before the number in depth
    // while still crossing it on the screen. By depth alone it would hide the number.
    coin.SetPosition(place + Vec3(0, 0.5f, -0.35f));
    coin.SceneObject().SetActive(true);
    game.Run(0.3);
    // The answer is optional, and an empty one does not equal true. The check therefore also fails
    // if the coin is not drawn at that point at all.
    EXPECT_EQ(IsGlyphOver(point, "art/pickups/coin"), true);
    // The coin is put away before the shot is tried, so that each is tested against the number
    // alone.
    coin.Disable();

    ProjectilesManager::Instance()->EnableProjectile(
        WeaponType::Boomerang,
        {place - Vec3(0, 0.2f, 0), place + kForward, kForward, ProjectileSpawnData::kWeaponSpeed});
    game.Step(1, 0);
    EXPECT_EQ(IsGlyphOver(point, "art/projectiles/boomerang"), true);
    ProjectilesManager::Instance()->DisableAllProjectiles();
    game.Step(1, 0);
  }
}

// Coins that come from the road, as a picked one's do, pass the streak on their way to the counter.
TEST(Hud, TheStreaksNumbersLieOverTheCoinsThatFlyToTheCounter) {
  RunDriver game(QuietRun());
  game.Start();
  // A streak of 25 brings up both the count of kills and the reward with its title, which are the
  // two labels tried below.
  Kill(game, 25);
  game.RunGameTime(0.5);
  for (const char* number : {"Streak/Kills", "Streak/Reward/Title"}) {
    SCOPED_TRACE(number);
    const Vec2 point = RectTransform::Of(game.Find(number)).ScreenCenter();
    // The flight begins at the centre of the label itself, so the coins are sure to cross the
    // point that is watched.
    game.Service<ICoinParticlesManager>().PlayUI({point.x, point.y, 0});
    bool isCrossed = false;
    for (int frame = 0; frame < 20; ++frame) {
      game.Step();
      const std::optional<bool> isGlyphOver = IsGlyphOver(point, "art/icons/coin");
      // This asks whether the optional holds a value, not what the value is: a coin over the point
      // counts as a crossing even when it hides the glyph. The check below catches that case,
      // since it accepts true and none but not false.
      isCrossed = isCrossed || isGlyphOver;
      if (frame == 16 && std::string_view(number) == "Streak/Reward/Title") game.Picture("hud_streak_coins");
      EXPECT_NE(isGlyphOver, false) << "in frame " << frame;
    }
    // Without a crossing the checks in the loop would all pass with nothing tested.
    EXPECT_TRUE(isCrossed);
  }
}

TEST(Hud, AFrameInWhichNothingChangesAllocatesNothing) {
  RunDriver game(QuietRun(R"({"_hasEndTimer": true, "_endTimerStartDelay": 0, "_indicationType": "Pinata"})"));
  game.Start();
  game.Lift();
  // The run warms up first, so that what is created once, such as the timer and the streak's
  // widgets, exists before counting starts.
  game.Run(3);
  Kill(game, 3);
  game.Run(0.5);

  int framesThatAllocate = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // A new counter for each frame makes the total one of frames, not of allocations: a frame that
    // allocates fifty times adds one.
    const AllocationCounter allocations;
    game.Step();
    if (allocations.Count() > 0) ++framesThatAllocate;
  }
  // One of them may write the save.
  EXPECT_LE(framesThatAllocate, 1);
}

TEST(Hud, FlyInsStartWhereTheThingIsDrawnAndKeepTheirCount) {
  RunDriver game(QuietRun());
  const auto& coins = game.Find<FlyingParticles>("CoinFlight");
  const Vec3 place(1, 0, 2);
  game.Service<ICoinParticlesManager>().Play(place, 30);
  // The flight's object must have moved to where the camera shows the world position, to within a
  // pixel. It is read before the next call, which starts from another point.
  EXPECT_LT(Distance(RectTransform::Of(coins.Owner()).ScreenCenter(), Camera::Main()->WorldToScreen(place)), 1);
  game.Service<ICoinParticlesManager>().PlayUI({100, 200, 0});
  // The 30 asked for above and 30 more from the second call, which names no count. A new flight
  // thus adds to the one under way instead of replacing it.
  EXPECT_EQ(coins.ParticleCount(), 60);

  const Color red{1, 0, 0, 1};
  game.Service<IXpParticlesManager>().Play(place, red, 4);
  EXPECT_EQ(game.Find<FlyingParticles>("XpFlight").ParticleCount(), 4);
  EXPECT_EQ(game.Find<FlyingParticles>("XpFlight").Color(), red);
}

TEST(Hud, AStreakShowsFromTheSecondKillAndWaitsOutAJump) {
  RunDriver game(QuietRun());
  Object listener;
  std::vector<int> counts;
  game.Service<IKillStreakCounter>().CounterIncreased().Subscribe(&listener,
                                                                  [&](int count) { counts.push_back(count); });
  Kill(game, 1);
  // Gaps of 1.5 seconds are short enough to keep the streak going, so the three kills count as one
  // streak of three.
  game.RunGameTime(1.5);
  EXPECT_FALSE(game.IsShown("Streak/Counter"));
  Kill(game, 1);
  game.RunGameTime(1.5);
  Kill(game, 1);
  EXPECT_EQ(game.TextOf("Streak/Kills"), "3x");

  Reactive<bool>& isJumping = game.Service<GameplayProperties>().IsPlayerJumping();
  isJumping.SetValue(true);
  game.RunGameTime(0.5);
  isJumping.SetValue(false);
  // By the first check 2.4 seconds have passed since the last kill, but only 1.9 of them on the
  // ground, and the streak holds. At 2.1 on the ground it is gone, so its limit lies between the
  // two and the jump does not count.
  game.RunGameTime(1.9);
  EXPECT_TRUE(game.IsShown("Streak/Counter"));
  game.RunGameTime(0.2);
  EXPECT_FALSE(game.IsShown("Streak/Counter"));

  Kill(game, 4);
  // Only counts from three on are announced. The first streak reached 3; the second began again
  // from nothing and its four kills gave 3 and 4.
  EXPECT_EQ(counts, (std::vector{3, 3, 4}));
}

// The road shows only below the band, so a stack comes into view whole, never half under a bar or a label. Seven
// hearts are more than a phone's row has room for.
TEST(Hud, TheTopBarsAndTheStreakSitOnABandThatHidesTheRoad) {
  for (const int height : {1280, 1680}) {
    SCOPED_TRACE(height);
    RunDriver game(QuietRun());
    game.device.SetScreen({720, height}, height > 1500 ? 60 : 0);
    game.Start();
    IPlayerHealth& health = game.Service<IPlayerHealth>();
    // Adds whatever is missing to make seven, so the test does not depend on the health that a run
    // starts with.
    health.AddHealthPoints(7 - health.CurrentHealth());
    Kill(game, 3);
    game.Run(0.5);
    ASSERT_TRUE(game.IsShown("Streak/Counter"));
    const Rect band = game.Find<RectTransform>("Hud/Band").ScreenRect();
    std::vector<GameObject*> widgets;
    for (const char* widget :
         {"Top/Pause", "Top/Experience", "Top/Level", "Top/Coins", "Top/Hearts", "Progress/Bar", "Streak/Counter"}) {
      widgets.push_back(&game.Find(std::string("Hud/") + widget));
    }
    // Hearts are checked one by one as well as by their row, since a heart too many for the row
    // could stick out of its rectangle.
    const std::vector<GameObject*> hearts = game.Find("Hud/Hearts").Children();
    ASSERT_EQ(hearts.size(), 7u);
    if (height == 1280) game.Picture("hud_seven_hearts");
    widgets.insert(widgets.end(), hearts.begin(), hearts.end());
    for (GameObject* widget : widgets) {
      const Rect rect = RectTransform::Of(*widget).ScreenRect();
      EXPECT_GE(rect.y, band.y) << widget->Path();
      EXPECT_LE(rect.y + rect.height, band.y + band.height) << widget->Path();
    }
  }
}

// Both power-ups at once, in a stack rush, whose gauge hangs under the band: each bar, its icon and name lie whole in
// the band's third row, clear of everything else that the band shows, so that none hangs over a stack already in view.
TEST(Hud, PowerUpBarsLieWholeInTheBand) {
  RunDriver game(QuietRun(R"("data/sections/StackRush", {})"));
  game.Service<IPlayerHealth>().DisableDeath();
  game.Start();
  game.RunGameTime(4);
  ASSERT_TRUE(game.IsShown("Timers/RushPanel"));
  // Both start in the same frame, so the two bars have to share the row instead of taking turns in
  // it.
  game.Raise(FrenzyStart);
  game.Raise(StarRushStart);
  game.RunGameTime(0.6);
  game.Picture("hud_power_ups_in_a_rush");
  for (const Vec2 screen : kShapes) {
    game.device.SetScreen(screen);
    game.Step(2);
    const Rect band = game.Find<RectTransform>("Hud/Band").ScreenRect();
    for (const char* bar : {"FrenzyBar", "StarRushBar"}) {
      for (const RectTransform* part :
           game.Find(std::string("Hud/PowerUps/") + bar).GetAllInChildren<RectTransform>()) {
        const Rect rect = part->ScreenRect();
        const std::string where = fmt::format("{} on {}", part->Owner().Path(), ShapeName(screen));
        // The band's lip is not free space, so the floor is the band's lower edge plus the lip's
        // height. With the edge at y 1600 and a lip of 10, a part may begin at 1610.
        EXPECT_GE(rect.y, band.y + RectTransform::Of(game.Find("Hud/Band/Lip")).ScreenRect().height) << where;
        EXPECT_LE(rect.y + rect.height, band.y + band.height) << where;
        EXPECT_GE(rect.x, 0) << where;
        EXPECT_LE(rect.x + rect.width, screen.x) << where;
        for (const char* other :
             {"Hud/Top", "Hud/Progress/Bar", "Streak/Counter", "Timers/RushPanel", "NotSaved/Mark"}) {
          EXPECT_FALSE(Overlap(rect, RectTransform::Of(game.Find(other)).ScreenRect())) << where << " meets " << other;
        }
      }
    }
  }
}

// On every shape it stands over the road, not over a tablet's verges.
TEST(Hud, TheBottomBarStaysOverTheRoad) {
  RunDriver game(QuietRun());
  game.Start();
  for (const Vec2 screen : kShapes) {
    game.device.SetScreen(screen);
    game.Step(2);
    const Rect bar = game.Find<RectTransform>("Hud/Bottom").ScreenRect();
    // The road's sides are taken at x -2.5 and 2.5, level with z 0, and projected again for each
    // shape, because the same road covers a different share of each screen.
    EXPECT_GE(bar.x, Camera::Main()->WorldToScreen({-2.5f, 0, 0}).x) << ShapeName(screen);
    EXPECT_LE(bar.x + bar.width, Camera::Main()->WorldToScreen({2.5f, 0, 0}).x) << ShapeName(screen);
  }
}

// It stays over the road, not the wall or a tablet's verge. Its coins fly from the prize up to the counter, so the
// words above the prize would be covered on their way.
TEST(Hud, AStreakRewardStaysOverTheRoadAndItsCoinsFlyClearOfItsTitle) {
  RunDriver game(QuietRun());
  game.Start();
  Kill(game, 10);
  game.RunGameTime(0.5);
  for (const Vec2 screen : kShapes) {
    SCOPED_TRACE(ShapeName(screen));
    game.device.SetScreen(screen);
    game.Step(3, 0);
    const Rect reward = game.Find<RectTransform>("Streak/Reward").ScreenRect();
    const float wall = Camera::Main()->WorldToScreen({2.5f, 0, 0}).x;
    EXPECT_LE(reward.x + reward.width, wall);

    const Vec2 from = game.Find<RectTransform>("Streak/Reward/Icon").ScreenCenter();
    const Vec2 to = game.Find<RectTransform>("Hud/Top/Coins/Icon").ScreenCenter();
    const Rect title = game.Find<RectTransform>("Streak/Reward/Title").ScreenRect();
    // Walks the straight line from the prize's icon to the counter's icon in steps of a hundredth.
    // A step is small beside the title, so the line cannot jump across it unnoticed.
    for (float share = 0; share <= 1; share += 0.01f) {
      EXPECT_FALSE(title.Contains(from + (to - from) * share)) << "at " << share << " of the way";
    }
  }
}

TEST(Hud, AStreakRewardIsPaidASecondLaterOrAsTheRunEnds) {
  RunDriver game(QuietRun());
  game.Start();
  Kill(game, 10);
  // The reward is already on show with its prize but not yet paid after 0.9 seconds. By 1.2
  // seconds the 5 coins are in.
  game.RunGameTime(0.9);
  EXPECT_EQ(game.TextOf("Streak/Reward/Title"), "10x Streak");
  EXPECT_EQ(game.TextOf("Streak/Reward/Prize"), "5");
  EXPECT_EQ(GainedCoins(game), 0);
  game.RunGameTime(0.3);
  EXPECT_EQ(GainedCoins(game), 5);
  game.Picture("hud_streak");

  Kill(game, 15);
  game.Raise(PostBossMinigameEnded);
  // The fifteen kills carry the streak from 10 to 25, whose prize is 10. The run ends before its
  // second of waiting is over, so the prize has to be paid at once, together with the stage's 250:
  // 265 in all.
  EXPECT_EQ(GainedCoins(game), 5 + 10 + 250);
}

TEST(Hud, HeartsFollowTheHealthAndLostOnesLinger) {
  RunDriver game(QuietRun());
  IPlayerHealth& health = game.Service<IPlayerHealth>();
  const GameObject& hearts = game.Find("Hud/Hearts");
  const int full = health.CurrentHealth();
  EXPECT_EQ(hearts.ChildCount(), full);

  game.Start();
  game.RunGameTime(2);
  health.TakeDamage(1);
  game.Run(0.2);
  EXPECT_EQ(hearts.ChildCount(), full);
  game.Picture("hud_hurt");
  health.AddHealthPoints(2);
  // The lost heart is still leaving while the new ones come in. With 3 to begin with, the damage
  // leaves 2 in health but 3 on show, adding two makes 4 and 5, and once the lost one has gone
  // both are 4.
  EXPECT_EQ(hearts.ChildCount(), full + 2);
  game.Run(0.4);
  EXPECT_EQ(hearts.ChildCount(), full + 1);
}

TEST(Hud, TheCoinsAreTheBalanceAndTheGains) {
  RunDriver::Setup setup = QuietRun();
  // The balance is set while the save is prepared, before the run exists, so the counter has to
  // add the run's 40 to the stored 1000.
  setup.prepareSave = [] { CurrencyManager::GetCurrency(kCoinsId)->SetValue(1000); };
  RunDriver game(setup);
  game.Service<IRewardsInventory>().AddMoney(40);
  game.Run(1);
  EXPECT_EQ(game.TextOf("Hud/Coins"), "1040");
}

TEST(Hud, TheExperienceBarHoldsFullUntilTheLevelIsApplied) {
  // The quiet setup is not used here, because its threshold is fixed and this test needs the
  // second level to ask for more than the first.
  RunDriver game({.sections = "{}"});
  game.Start();
  IExperienceManager& experience = game.Service<IExperienceManager>();
  const auto& bar = game.Find<Slider>("Hud/Experience");
  const auto firstThreshold = static_cast<float>(experience.PointsToNextLevel());
  experience.AddPointsOnEnemyDeath({0, 0, 0}, kWhite);
  game.Until("the bar to move", [&] { return bar.Value() > 0; });

  // Time goes on for the driver while the game's clock stands, so a bar that followed real time
  // would creep on during this half second.
  GameClock::Pause();
  const float held = bar.Value();
  game.Run(0.5);
  EXPECT_EQ(bar.Value(), held);
  GameClock::Resume();
  game.RunGameTime(1);
  EXPECT_NEAR(bar.Value(), static_cast<float>(experience.CurrentPoints()), 0.1);

  experience.ForceLevelUp();
  game.Run(1.5);
  // Gaining a level and applying it are two steps. After the first the label already says 2, but
  // the bar stays full against the old threshold; only the second empties it and brings in the
  // larger one.
  EXPECT_GT(bar.NormalizedValue(), 0.95);
  EXPECT_EQ(bar.MaxValue(), firstThreshold);
  EXPECT_EQ(game.TextOf("Hud/Level"), "2");
  experience.ApplyLevelUp();
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_GT(bar.MaxValue(), firstThreshold);
}

TEST(Hud, TheProgressBarCountsOnlyTheSectionsThatShowIt) {
  // Each ends as its one formation appears, two units in.
  const auto section = [](bool isShown) {
    // Doubled braces come out of the formatter as single ones, and the flag is written as true or
    // false, which is valid JSON as it stands.
    return fmt::format(R"({{"_toDisplayProgress": {}, "_duration": 4, "_toSpawnPickables": false, "_layoutsSettings": [
      {{"TimeSinceStartToSpawn": 2, "LayoutPrefab": "templates/formations/CoinLine", "ChildAmount": 1}}]}})",
                       isShown);
  };
  RunDriver game(QuietRun(fmt::format("{}, {}, {}, {{}}", section(true), section(false), section(true))));
  const auto& bar = game.Find<Slider>("Progress/Bar");
  // Each section that is shown is worth 100. Of the four, the second is hidden and the empty last
  // one counts, which makes 300 and three marks, the third at the bar's very end.
  EXPECT_EQ(bar.MaxValue(), 300);
  EXPECT_TRUE(game.IsShown("Mark3"));
  EXPECT_FALSE(game.IsShown("Mark4"));
  EXPECT_FLOAT_EQ(game.Find("Mark3").LocalPosition().x, RectTransform::Of(bar.Owner()).Width());
  EXPECT_FLOAT_EQ(RectTransform::Of(bar.Owner()).Width(), 290) << "however many sections share it";

  game.Start();
  for (const int started : {2, 3}) {
    game.UntilEvent(SectionStarted, 5, started);
    game.RunGameTime(1);
    // The first section fills 100. A second into the hidden one the bar has not moved, and a
    // second into the third it has gone on from 100 to 135.
    EXPECT_NEAR(bar.Value(), started == 2 ? 100 : 135, 2);
  }
}

TEST(Hud, WeaponWidgetsShowShotsAndReloadAndStandStillInAPause) {
  RunDriver game(QuietRun());
  game.Start();
  IPlayerWeaponsManager& weapons = game.Service<IPlayerWeaponsManager>();
  weapons.AddWeapon(WeaponType::Rocket);
  const GameObject& widgets = game.Find("Hud/Cooldowns");
  ASSERT_EQ(widgets.ChildCount(), 2);
  const Weapon& rocket = *weapons.GetWeapon(WeaponType::Rocket);
  game.Until("the reload", [&] { return rocket.IsOnCooldown(); });
  EXPECT_EQ(widgets.Child(0).GetInChildren<Text>()->Value(), "1");
  EXPECT_EQ(widgets.Child(1).GetInChildren<Text>()->Value(), "");

  // Half of the reload passes in game time and then a full second goes by in the pause. The fill
  // must still be at a half, which shows that it follows the game's clock.
  game.RunGameTime(rocket.CooldownDuration() / 2);
  GameClock::Pause();
  game.Run(1);
  EXPECT_NEAR(widgets.Child(1).Find("Fill")->Get<Image>()->FillAmount(), 0.5, 0.05);
}

TEST(Hud, TheSuperBarIsReadyOnlyWhileTheWeaponCanFire) {
  RunDriver game(QuietRun());
  game.Start();
  IPlayerWeaponsManager& weapons = game.Service<IPlayerWeaponsManager>();
  game.Run(weapons.GetSuperWeapon()->CooldownDuration() / 2);
  EXPECT_NEAR(BarShare(game, "Super/Bar"), 0.5, 0.05);
  EXPECT_FALSE(game.IsShown("Super/Ready"));
  game.Until("the charge", [&] { return game.IsShown("Super/Ready"); });

  // No frame passes between the change and the check, so the sign has to follow the flag at once.
  // The last value is false, which leaves the weapon able to fire for the next step.
  for (const bool isDisabled : {true, false}) {
    weapons.IsWeaponsDisabled().SetValue(isDisabled);
    EXPECT_EQ(game.IsShown("Super/Ready"), !isDisabled);
  }
  // The lift comes last because the shot follows it, and the shot hides the sign and empties the
  // bar.
  game.Lift();
  game.Until(
      "the shot", [&] { return !game.IsShown("Super/Ready"); }, 2);
  EXPECT_LT(BarShare(game, "Super/Bar"), 0.05);
}

TEST(Hud, PowerUpBarsRunOutWithTheirPowerUps) {
  struct Case {
    GameEventType start, end;
    std::string bar;
  };
  RunDriver game(QuietRun());
  game.Start();
  for (const Case& each :
       {Case{FrenzyStart, FrenzyEnd, "FrenzyBar"}, Case{StarRushStart, StarRushEnd, "StarRushBar"}}) {
    const auto& fill = game.Find<Image>(each.bar + "/Fill");
    game.Raise(each.start);
    game.RunGameTime(1);
    game.Picture("hud_" + each.bar);
    // Starting the power-up again while it runs must fill its bar at once, without a frame in
    // between, and not leave it a second down.
    game.Raise(each.start);
    EXPECT_EQ(fill.FillAmount(), 1);
    game.Until(
        "the bar to drain", [&] { return fill.FillAmount() < 0.02; }, 20);
    // An empty bar is not yet a hidden one: it stays until the end event, which has to come within
    // half a second of the bar running dry.
    EXPECT_TRUE(game.IsShown(each.bar));
    game.UntilEvent(each.end, 0.5);
    EXPECT_FALSE(game.IsShown(each.bar));
  }
}

TEST(Hud, EverythingAtOnceStillFits) {
  RunDriver::Setup setup;
  // Only the experience settings are taken from the quiet setup, so no level-up breaks in, while
  // the stages and sections stay as they are by default.
  setup.content = {*QuietRun().content.find("data/run/ExperienceSettings")};
  setup.prepareSave = [] { CurrencyManager::GetCurrency(kCoinsId)->SetValue(123456); };
  RunDriver game(setup);
  game.Start();
  game.Service<IPlayerHealth>().AddHealthPoints(5);
  for (const WeaponType type : {WeaponType::Kunai, WeaponType::Uzi, WeaponType::Boomerang}) {
    game.Service<IPlayerWeaponsManager>().AddWeapon(type);
  }
  game.RunGameTime(7);
  game.Raise(FrenzyStart);
  Kill(game, 25);
  game.RunGameTime(0.5);
  game.Picture("hud_busy");
  // With all the weapons' widgets in place the super bar must still keep more than 280 units of
  // width.
  EXPECT_GT(RectTransform::Of(game.Find("Super/Bar")).Width(), 280);
}

TEST(MultiplierSlider, SwingsAlongItsArcAndStopsOnASectionOrOnNone) {
  Sandbox sandbox;
  auto& slider = sandbox.Spawn<MultiplicatorSliderUI>(R"({
    "extends": "templates/kit/Canvas",
    "MultiplicatorSliderUI": {
      "_handle": "Needle", "_posStart": [-200, 0], "_posEnd": [200, 0], "_curveHeight": 50,
      "_sections": [{"End": 0.3, "Value": 2}, {"Start": 0.7, "End": 1, "Value": 3}]
    },
    "children": {"Needle": {"RectTransform": {"_size": 40}}}
  })");
  slider.Stop();
  // The slider is stopped before the needle has moved, and until it has entered a section there is
  // none to report.
  EXPECT_EQ(slider.CurrentSection(), nullptr);
  slider.Resume();

  sandbox.Until("the middle", [&] { return slider.GetCurrentValue() > 0.49; });
  const GameObject& needle = sandbox.Find("Needle");
  // Halfway between the two ends the arc is at its full height, so the needle should be near x 0,
  // y 50.
  EXPECT_LT(Distance(Vec2(needle.LocalPosition()), Vec2(0, 50)), 8);
  EXPECT_NEAR(EulerAngles(needle.LocalRotation()).z, 22.5, 3);
  // The middle lies in the gap between 0.3 and 0.7, yet the section is still the first: the last
  // one entered is kept until the needle reaches another.
  EXPECT_EQ(slider.CurrentSection()->Value, 2);

  sandbox.Run(0.4);
  slider.Stop();
  // A second more would carry a moving needle well away from 0.9, so the value shows that the stop
  // holds. At 0.9 it is inside the section from 0.7 to 1, which is worth 3.
  sandbox.Run(1);
  EXPECT_EQ(slider.CurrentSection()->Value, 3);
  EXPECT_NEAR(slider.GetCurrentValue(), 0.9, 0.03);
}

TEST(MultiplierSlider, TheButtonStopsTheNeedleOverTheCellThatItPays) {
  Sandbox sandbox;
  auto& slider = sandbox.Spawn<MultiplicatorSliderUI>(R"({
    "extends": "templates/kit/Canvas",
    "children": {"Backdrop": "templates/kit/Backdrop", "Slider": "templates/hud/MultiplierSlider"}
  })");
  int stops = 0;
  slider.Stopped.Subscribe(&slider, [&] { ++stops; });
  for (GameObject* cell : sandbox.Find("Cells").Children()) {
    const auto distance = [&] { return std::abs(sandbox.Find("Needle").Position().x - cell->Position().x); };
    const float halfWidth = RectTransform::Of(*cell).ScreenRect().Size().x / 2;
    // The previous pass left the needle stopped, and without this it would never reach the next
    // cell.
    slider.Resume();
    sandbox.Until("the needle to enter the cell", [&] { return distance() < halfWidth; });
    sandbox.Tap("Stop");
    // Long enough for a needle that had not stopped to leave the cell, so being inside it
    // afterwards means that the tap took hold.
    sandbox.Run(2);
    EXPECT_LT(distance(), halfWidth);
    EXPECT_EQ(sandbox.TextOf(cell->Name()), fmt::format("x{}", slider.CurrentSection()->Value));
    if (cell->Name() == "Middle") sandbox.Picture("multiplier_slider");
  }
  // One stop for each of the five cells, so a tap must report itself exactly once.
  EXPECT_EQ(stops, 5);
}

}  // namespace
