/*
 * Exercises the scene's life cycle, routines and delays, copying, file inheritance, content
 * errors, poses, freezing, the service container and data assets. Most tests watch the order of
 * events through a diary kept in a runtime slot: components write lines to it as their hooks run,
 * and a test takes the lines out to compare them. Time passes only when a test steps or runs its
 * sandbox. Errors in content or in hooks are matched against the log, through an expected message
 * declared before the step that causes it.
 */
#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace {

using namespace engine;
using support::ExpectedLog;
using support::Sandbox;
using testing::ElementsAre;

// Kept once per runtime, so components and the container's services write to the same list in the
// order they run.
struct Diary {
  std::vector<std::string> lines;
};

// Empties the diary as it returns it, so each expectation sees just the lines written since the
// last call. Tests also call it alone to drop the lines left by the setup.
std::vector<std::string> TakeDiary() { return std::exchange(Runtime::Slot<Diary>().lines, {}); }

class Diarist final : public Component {
 public:
  // The owner's name is read when the line is written, so renaming an object changes how its later
  // lines begin.
  void Note(std::string what) { Runtime::Slot<Diary>().lines.push_back(Owner().Name() + ' ' + what); }
  // Switches off its own object halfway. That ends the routine at the next wait, so the last note
  // must not appear in any diary.
  Routine Count() {
    Note("one");
    co_await Pause();
    Note("two");
    Owner().SetActive(false);
    co_await NextFrame();
    Note("never");
  }

  // Both flags are cleared by the hook that reads them, so each causes a single failure.
  bool throws = false;
  bool runsOutOfMemory = false;
  Event<> Rang;
  Event<std::string> Said;
  Ref<Diarist> other;

 private:
  Routine Pause() { co_await Seconds(0.1f); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override {
    if (std::exchange(runsOutOfMemory, false)) throw std::bad_alloc();
    // The test that sets the flag leaves `other` empty, so the access through it is what fails and
    // the note is not written.
    if (std::exchange(throws, false)) other->Note("unreachable");
  }

  // The names listed here can be used from JSON. The two flags are left out and can be set from
  // code only.
  REFLECT(Diarist, Component, Rang, Said, other, Note)
};
REGISTER(Diarist)

class Walker final : public Component {
  // Moves one unit per fixed step, so the z of its object counts the steps taken.
  void OnFixedStep() override { Owner().Translate(kForward); }
};
REGISTER(Walker)

TEST(Scene, HooksRunComponentByComponentAndStartsComeLast) {
  Sandbox sandbox(R"({"children": {"A": {"Diarist": {}, "children": {"B": {"Diarist": {}}}},
                                   "Off": {"active": false, "Diarist": {}}}})");
  // Create and enable run as a pair for each object, parent before child, and the starts follow
  // once all are enabled. Off is inactive and writes nothing, not even a create.
  EXPECT_THAT(TakeDiary(), ElementsAre("A create", "A enable", "B create", "B enable", "A start", "B start"));

  const Ref<GameObject> child = &sandbox.Find("B");
  sandbox.Find("A").Destroy();
  sandbox.Find("Off").Destroy();
  // Destroying takes effect during the next step, so the reference still holds here and is empty
  // afterwards. All disables come before the first destroy, and Off, which was not created, has
  // neither.
  EXPECT_TRUE(child);
  sandbox.Step();
  EXPECT_FALSE(child);
  EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
}

TEST(Scene, AFailingHookIsLoggedAndTheGameGoesOn) {
  Sandbox sandbox(R"({"children": {"A": {"Diarist": {}}, "B": {"Walker": {}}}})");
  const ExpectedLog error("Diarist on Sandbox/A failed");
  sandbox.Find<Diarist>("A").throws = true;
  sandbox.Step(5, 0.02);
  EXPECT_EQ(error.Count(), 1);
  // One fixed step per frame of 0.02 s. The failure in the first frame costs the other object none
  // of its five steps.
  EXPECT_EQ(sandbox.Find("B").Position().z, 5);
}

TEST(Scene, RunningOutOfMemoryInAHookOrADelayEndsTheGame) {
  Sandbox sandbox(R"({"children": {"A": {"Diarist": {}}}})");
  auto& diarist = sandbox.Find<Diarist>("A");
  diarist.runsOutOfMemory = true;
  // Unlike the failure in the test above, this one is not turned into a log line but reaches the
  // caller.
  EXPECT_THROW(sandbox.Step(), std::bad_alloc);
  Delay(&diarist, 0.1f, [] { throw std::bad_alloc(); });
  EXPECT_THROW(sandbox.Run(1), std::bad_alloc);
}

TEST(Scene, RoutinesStopWithTheirObjectWhileDelaysGoOn) {
  Sandbox sandbox(R"({"children": {"A": {"Diarist": {}}}})");
  auto& diarist = sandbox.Find<Diarist>("A");
  TakeDiary();
  // Runs at once up to its first wait, which is why "one" is in the diary before any frame has
  // passed.
  const JobHandle routine = StartRoutine(&diarist, diarist.Count());
  Delay(&diarist, 0.3f, [&] { diarist.Owner().SetActive(true); });
  Delay(&diarist, 0.2f, [&] { diarist.Note("cancelled"); }).Cancel();
  EXPECT_THAT(TakeDiary(), ElementsAre("A one"));
  sandbox.Run(1);
  // At 0.1 s the routine writes "two" and switches its object off, and at 0.3 s the delay switches
  // it on again. A delay thus outlives its owner being inactive, while the routine does not
  // resume, and start is not repeated.
  EXPECT_THAT(TakeDiary(), ElementsAre("A two", "A disable", "A enable"));
  EXPECT_FALSE(routine.IsRunning());

  // Destroying the owner, unlike switching it off, drops the delay.
  Delay(&diarist, 0.1f, [] { FAIL() << "the owner is gone"; });
  diarist.Owner().Destroy();
  sandbox.Run(1);
}

TEST(Scene, ACopyRefersToItsOwnPartsAndStillToTheOutside) {
  // The delimiter after R is needed, since texts such as "Cell:Note(rang)" contain the characters
  // that would end a plain raw string.
  Sandbox sandbox(R"json({"children": {
    "Outside": {"Diarist": {}},
    "Row": {"Diarist": {"other": "./Cell", "Rang": ["Cell:Note(rang)", "Outside:Diarist.Note(too)"], "Said": "Note"},
            "children": {"Cell": {"Diarist": {"other": "Outside"}}}}}})json");
  Diarist& copy = Instantiate(sandbox.Find<Diarist>("Row"));
  // The new name tells the copy's cell from the original's, so the diary shows which of the two
  // was called.
  copy.Owner().Child(0).SetName("Twin");
  TakeDiary();
  copy.Rang();
  copy.Said("hello");
  // The copy's first listener went to its own cell and the second to the shared outside object.
  // "Said" names a method without an object, so it stays on the copy's own component and receives
  // the event's argument.
  EXPECT_THAT(TakeDiary(), ElementsAre("Twin rang", "Outside too", "Row hello"));
  EXPECT_EQ(copy.other->Owner().Name(), "Twin");
  EXPECT_EQ(copy.other->other, &sandbox.Find<Diarist>("Outside"));
}

TEST(Scene, AFileIsLaidOverTheOneItExtends) {
  Sandbox sandbox;
  sandbox.device.SetAsset("templates/Base.json", R"({"Diarist": {"other": "Label"}, "scale": 2,
      "children": {"Frame": {"children": {"Label": {"Diarist": {}}}}, "Extra": {}}})");
  // The outer Label is a decoy: the name inside the template must find the template's own label. A
  // key with a slash reaches a deeper child, and null removes one, which leaves Frame as the only
  // child.
  GameObject& made = sandbox.Spawn(R"({"children": {
      "Label": {"Diarist": {}},
      "Nested": {"extends": "templates/Base", "children": {"Frame/Label": {"position": [1, 2]}, "Extra": null}}}})");
  GameObject& nested = *made.Find("Nested");
  EXPECT_EQ(nested.ChildCount(), 1);
  // The position [1, 2] is scaled by the template's 2 on the root.
  EXPECT_EQ(nested.Get<Diarist>()->other->Owner().Position(), Vec3(2, 4, 0));
}

TEST(Scene, FaultyContentNamesTheFileAndTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"Diarist\": {\"colour\": 1\n}}", "Spawned1.json:2: \"colour\": Diarist has no such field"},
      {R"({"Diary": {}})", "\"Diary\": expected a component type"},
      {R"({"Diarist": {"other": "Nobody"}})", "\"Nobody\" names no object"},
      {R"({"Diarist": {"other": "A"}, "children": {"A": {}}})", "Spawned1/A has no"},
      {R"({"Diarist": {"Rang": "Sing"}})", "has no method Sing"},
      {R"({"Diarist": {"Rang": "Note"}})", "Note needs an argument"},
      {R"({"scale": [1, 2]})", "expected one number or a list of 3"},
      {R"({"layer": 1, "layer": 2})", "given twice"},
      {R"({"extends": "templates/Spawned1"})", "cannot contain itself"},
  };
  for (const auto& [content, message] : cases) {
    // A fresh sandbox for each case, because the messages expect the first spawned file's name,
    // Spawned1.
    Sandbox sandbox;
    const ExpectedLog error(message);
    sandbox.Spawn(content);
  }
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
  Sandbox sandbox(R"({"children": {"Turned": {"position": [1, 0, 1], "rotation": [0, 90, 0], "scale": 2},
                                   "A": {"position": [3, 0, 1]}}})");
  GameObject& object = sandbox.Find("A");
  object.SetParent(&sandbox.Find("Turned"));
  // The world offset is 2 along x. Undoing the parent's quarter turn makes that 2 along z, and
  // undoing its scale of 2 leaves 1.
  EXPECT_NEAR(Distance(object.LocalPosition(), {0, 0, 1}), 0, 1e-5);
  sandbox.Find("Turned").Translate(kUp);
  EXPECT_NEAR(Distance(object.Position(), {3, 1, 1}), 0, 1e-5);
}

TEST(Scene, DrawingBlendsBetweenFixedSteps) {
  Sandbox sandbox(R"({"children": {"Lane": {"Walker": {}, "children": {"Rider": {}}}}})");
  sandbox.Step(1, 0.05);
  EXPECT_EQ(sandbox.Find("Rider").Position().z, 2);
  // 0.05 s holds two fixed steps of 0.02 with half a step left over, so drawing lies halfway
  // between z 1 and z 2. The blend reaches Rider through its moving parent.
  EXPECT_NEAR(sandbox.Find("Rider").DrawnPose().position.z, 1.5, 1e-4);
  sandbox.Step(1, 5);
  EXPECT_EQ(sandbox.Find("Rider").Position().z, 7) << "a long frame is cut to five steps";
}

TEST(Scene, AFreezeHoldsEverythingButOneBranch) {
  Sandbox sandbox(R"({"children": {"Card": {}, "Lane": {"Walker": {}}}})");
  int calls = 0;
  FreezeAllBut(sandbox.Find("Card"));
  // One call adds 1 and the other adds 10, so the sum tells which of them ran.
  Delay(&sandbox.Find("Card"), 0, [&] { calls += 1; });
  Delay(&sandbox.Find("Lane"), 0, [&] { calls += 10; });
  sandbox.Run(1);
  EXPECT_EQ(calls, 1);
  Thaw();
  sandbox.Step(1, 0.02);
  EXPECT_EQ(calls, 11);
  // The frozen second is not made up for: after thawing, a single frame gives a single step.
  EXPECT_EQ(sandbox.Find("Lane").Position().z, 1);
}

struct IBell {
  virtual ~IBell() = default;
};
struct Bell final : Object, IBell {};
struct Ringer final : Object {
  // Takes its dependencies as constructor parameters, which the container fills in. The diary line
  // shows when that happens.
  Ringer(IBell& bell, Container&) : bell(bell) { Runtime::Slot<Diary>().lines.emplace_back("ringer made"); }
  IBell& bell;
};
// The bell must be bound when the listener is made, or an error is logged. The lazy reference may
// stay empty and is looked up when used.
struct Listener final : Component {
  Injected<IBell> bell;
  Lazy<Diarist> late;
  REFLECT(Listener, Component, bell, late)
};
REGISTER(Listener)
struct BellInstaller final : Installer {
  void Install(Container& container) override {
    // Bound before the bell it depends on, so eager services cannot be made until the installer
    // has gone on to the next line.
    container.BindEager<Ringer>();
    container.BindSingle<Bell, IBell>();
  }
};
REGISTER(BellInstaller)

TEST(Scene, TheContainerSharesOneInstanceAndFollowsLateBindings) {
  Sandbox sandbox(R"({"BellInstaller": {}})");
  EXPECT_THAT(TakeDiary(), ElementsAre("ringer made"));
  Container& container = Scenes::Active().Services();
  auto& listener = sandbox.Spawn<Listener>(R"({"Listener": {}})");
  // The listener and the eager service hold the same bell, although they asked for it at different
  // times.
  EXPECT_EQ(listener.bell.Get(), &container.Resolve<Ringer>().bell);
  EXPECT_FALSE(listener.late);
  // The second round binds over the first, and the lazy reference must follow to the newer one.
  for (int i = 0; i < 2; ++i) {
    auto& diarist = sandbox.Spawn<Diarist>(R"({"Diarist": {}})");
    container.Bind<Diarist>(diarist);
    EXPECT_EQ(listener.late.Get(), &diarist);
  }
  listener.late->Owner().Destroy();
  sandbox.Step();
  EXPECT_FALSE(listener.late);
}

TEST(Scene, AMissingServiceIsNamed) {
  Sandbox sandbox;
  const ExpectedLog error("nothing is bound to (anonymous namespace)::IBell");
  sandbox.Spawn(R"({"Listener": {}})");
}

// The values have a gap between them, and content refers to them by name.
enum class Grade { Low = 1, High = 5 };
REFLECT_ENUM(Grade, Low, High)
struct Row {
  Grade grade = Grade::Low;
  Color color;
  REFLECT_RECORD(Row, grade, color)
};
struct Table final : DataAsset {
  Row row;
  OrderedMap<Grade, std::vector<int>> prices;
  const Table* next = nullptr;
  REFLECT(Table, DataAsset, row, prices, next)
};
REGISTER(Table)

TEST(Scene, DataAssetsExtendOneAnotherAndMayReferInACircle) {
  Sandbox sandbox;
  sandbox.device.SetAsset("data/t/A.json", R"({"type": "Table", "row": {"grade": "High"}, "next": "data/t/B"})");
  // B takes its type and grade from A and adds a colour. Its `next` is a table written in place,
  // which replaces the path inherited from A.
  sandbox.device.SetAsset("data/t/B.json", R"({"extends": "data/t/A", "row": {"color": "white/50"},
                                               "next": {"prices": {"High": [3]}, "next": "data/t/A"}})");
  const auto tables = Assets::FindAll<Table>("data/t");
  // The table written in place has no file of its own and is not counted.
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[1]->Name(), "B");
  EXPECT_EQ(tables[1]->row.grade, Grade::High);
  EXPECT_EQ(tables[1]->row.color, kWhite.WithAlpha(0.5f));
  EXPECT_THAT(tables[1]->next->prices.At(Grade::High), ElementsAre(3));
  // Closes the circle: A leads to B, B to the table written in place, and that one back to A.
  EXPECT_EQ(tables[1]->next->next, tables[0]);
}

}  // namespace
