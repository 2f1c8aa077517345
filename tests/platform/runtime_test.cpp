/*
 * Drives the runtime on virtual time and checks what becomes visible after each step. Small
 * behaviours record their callbacks and coroutine progress, so order and timing can be read back
 * as plain lists. Other tests cover timers, scene changes, name lookup, activity inherited through
 * the object tree, and conversion between world and local positions, several of them from tables
 * of cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/runtime.h"

using namespace plat;

namespace {
// The log belongs to the test, not to the component, so the "destroy" entry can still be read once
// the component is gone.
struct Recorder : Behaviour {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("awake"); }
  void Start() override { log->push_back("start"); }
  void FixedUpdate() override { ++steps; }
  void OnDestroy() override { log->push_back("destroy"); }
  int steps = 0;
};

// Expected marks in order: start time, time after the first wait, -1 from Inner, time after Inner.
// The -1 cannot be a time, so its place shows that Run resumed only after Inner had finished.
struct Sequencer : Behaviour {
  std::vector<double> marks;
  Co Run() {
    marks.push_back(Runtime::Current().time());
    co_await Wait(0.1);
    marks.push_back(Runtime::Current().time());
    co_await Inner();
    marks.push_back(Runtime::Current().time());
  }
  Co Inner() {
    co_await Wait(0.5);
    marks.push_back(-1);
  }
};
}  // namespace

TEST(Runtime, LifecycleRunsInOrderAndEndsWithTheObject) {
  Runtime rt;
  std::vector<std::string> log;
  GameObject* obj = rt.CreateObject("thing");
  Recorder* r = obj->AddComponent<Recorder>(&log);
  // Awake has run before AddComponent returns, while Start waits for the stepping below.
  EXPECT_EQ(log, std::vector<std::string>{"awake"});
  rt.RunFor(1.0);
  // One virtual second makes 60 fixed updates, so a step is 1/60 s.
  EXPECT_EQ(r->steps, 60);
  rt.Destroy(obj);
  rt.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "start", "destroy"}));
  EXPECT_EQ(rt.FindActive("thing"), nullptr);
}

TEST(Runtime, SequencesWaitVirtualSecondsAndNest) {
  Runtime rt;
  auto* s = rt.CreateObject("s")->AddComponent<Sequencer>();
  s->StartCoroutine(s->Run(), "run");
  ASSERT_EQ(s->marks.size(), 1u);  // runs at once up to its first wait
  rt.RunFor(0.2);
  ASSERT_EQ(s->marks.size(), 2u);
  // A wait can only end on a step, so the wake-up may come up to one step late; the 1e-9 absorbs
  // rounding.
  EXPECT_NEAR(s->marks[1], 0.1, 1.0 / 60 + 1e-9);
  rt.RunFor(1.0);
  ASSERT_EQ(s->marks.size(), 4u);
  EXPECT_EQ(s->marks[2], -1);
  EXPECT_NEAR(s->marks[3] - s->marks[1], 0.5, 1.0 / 60 + 1e-9);
}

TEST(Runtime, StoppedOrDestroyedSequencesNeverResume) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("s");
  auto* s = obj->AddComponent<Sequencer>();
  s->StartCoroutine(s->Run(), "run");
  s->StopCoroutine("run");
  rt.RunFor(1.0);
  // The one mark was made before the first wait; the stop kept the others from following.
  EXPECT_EQ(s->marks.size(), 1u);

  // A sequence whose object is gone must not resume into freed memory.
  auto resumed = std::make_shared<int>(0);
  struct Counter : Behaviour {
    // Shared with the test, so the count can still be read after the component that raises it has
    // been destroyed.
    std::shared_ptr<int> count;
    Co Run() {
      co_await Wait(0.1);
      ++*count;
    }
  };
  auto* t = rt.CreateObject("t")->AddComponent<Counter>();
  t->count = resumed;
  t->StartCoroutine(t->Run());
  // Destroyed while the 0.1 s wait is pending; the run below goes well past the moment it would
  // have resumed.
  rt.Destroy(t->gameObject());
  rt.RunFor(1.0);
  EXPECT_EQ(*resumed, 0);
}

TEST(Runtime, ScheduledCallbacksNeverRunInsideTheCall) {
  Runtime rt;
  int calls = 0;
  rt.Schedule(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  rt.Step();
  EXPECT_EQ(calls, 1);
}

TEST(Runtime, SceneChangeKeepsOnlySurvivors) {
  Runtime rt;
  std::vector<std::string> log;
  // The scene's builder runs when the scene is loaded, not here. Of its two objects only the one
  // marked with DontDestroyOnLoad may outlive the change to scene 1.
  rt.RegisterScene(0, "Title", [&](Runtime& r) {
    r.CreateObject("plain");
    GameObject* keep = r.CreateObject("keeper");
    r.DontDestroyOnLoad(keep);
  });
  rt.RegisterScene(1, "Loading", [&](Runtime& r) { r.CreateObject("loading"); });
  rt.LoadScene(0);
  rt.Step();
  EXPECT_NE(rt.FindActive("plain"), nullptr);
  auto op = rt.LoadSceneAsync(1);
  // The load finishes during later steps, so the test steps the runtime until the operation
  // reports that it is done.
  rt.RunUntil([&] { return op->isDone; }, 2.0);
  EXPECT_EQ(rt.activeScene(), "Loading");
  EXPECT_EQ(rt.FindActive("plain"), nullptr);
  EXPECT_NE(rt.FindActive("keeper"), nullptr);
  EXPECT_NE(rt.FindActive("loading"), nullptr);
}

TEST(Runtime, TimersRunByDueTimeThenByOrderOfSettingAndACancelledOneNever) {
  Runtime rt;
  std::vector<std::string> ran;
  // Set first but due last, so it shows that due time outranks the order of setting. The other
  // 0.05 timer shows that equal due times fall back on that order.
  rt.Schedule(0.05, [&] { ran.push_back("late"); });
  rt.Schedule(0, [&] { ran.push_back("first"); });
  uint64_t dropped = rt.Schedule(0, [&] { ran.push_back("cancelled"); });
  rt.Schedule(0, [&] {
    ran.push_back("second");
    // Set while the step's due timers run: waits for the next step.
    rt.Schedule(0, [&] { ran.push_back("set by a timer"); });
  });
  rt.Schedule(0.05, [&] { ran.push_back("late, set after"); });
  rt.Cancel(dropped);
  rt.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  rt.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "set by a timer"}));
  // Two steps have brought the time to about 0.033 s; another 0.05 s passes the due time of both
  // late timers.
  rt.RunFor(0.05);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "set by a timer", "late", "late, set after"}));
}

TEST(Runtime, AnObjectsActivityFollowsEveryChangeAboveIt) {
  // Each change comes after a read, so an answer kept from before it would show.
  Runtime rt;
  GameObject* a = rt.CreateObject("A");
  GameObject* b = a->AddChild("B");
  GameObject* c = b->AddChild("C");
  GameObject* other = rt.CreateObject("Other");
  // The two flags are the expected activity of B and C once the change has been applied.
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool b, c;
  };
  // The changes add up, so the rows depend on their order. B is hidden in its own right from
  // "parent hidden" on and stays so to the end, while C leaves it and follows its new parents.
  const Case cases[] = {
      {"nothing yet", [] {}, true, true},
      {"grandparent hidden", [&] { a->SetActive(false); }, false, false},
      {"grandparent shown", [&] { a->SetActive(true); }, true, true},
      {"parent hidden", [&] { b->SetActive(false); }, false, false},
      {"moved out from under the hidden parent", [&] { c->SetParent(other); }, false, true},
      {"its new parent hidden", [&] { other->SetActive(false); }, false, false},
      {"moved back under a shown grandparent", [&] { c->SetParent(a); }, false, true},
      {"itself hidden", [&] { c->SetActive(false); }, false, false},
      {"shown again", [&] { c->SetActive(true); }, false, true},
  };
  for (const Case& k : cases) {
    k.apply();
    EXPECT_EQ(b->activeInHierarchy(), k.b) << k.change;
    EXPECT_EQ(c->activeInHierarchy(), k.c) << k.change;
  }
  EXPECT_FALSE(b->AddChild("New")->activeInHierarchy()) << "a new child of a hidden parent";
  EXPECT_TRUE(c->AddChild("New")->activeInHierarchy()) << "a new child of a shown parent";
}

TEST(Runtime, FindWalksPathsByNameAndFindActiveSkipsHiddenBranches) {
  Runtime rt;
  GameObject* panel = rt.CreateObject("Panel");
  GameObject* list = panel->AddChild("List");
  GameObject* deep = list->AddChild("Row")->AddChild("Label");
  GameObject* hidden = panel->AddChild("Hidden");
  GameObject* hiddenRow = hidden->AddChild("Item");
  hidden->SetActive(false);
  GameObject* shownRow = rt.CreateObject("Other")->AddChild("Item");

  EXPECT_EQ(panel->Find("List"), list);
  EXPECT_EQ(panel->Find("List/Row/Label"), deep);
  EXPECT_EQ(panel->Find("Row/Label"), deep) << "a path starts at any depth";
  EXPECT_EQ(panel->Find("Label"), deep);
  EXPECT_EQ(panel->Find("List/Missing"), nullptr);
  EXPECT_EQ(panel->Find("Hidden/Item"), hiddenRow) << "Find sees hidden objects";
  // The panel's branch was created first, so its item would be met before this one if hidden
  // branches were searched.
  EXPECT_EQ(rt.FindActive("Item"), shownRow) << "the hidden branch's item comes first but is skipped";
  EXPECT_EQ(rt.FindActive("Label"), deep);
  // No step follows: the object and what lies below it drop out of the search as soon as Destroy
  // is called.
  rt.Destroy(list);
  EXPECT_EQ(rt.FindActive("Label"), nullptr) << "an object to be destroyed is not found";
}

TEST(Runtime, AWorldPositionSetUnderScaledParentsReadsBackAsSet) {
  struct Case {
    const char* parents;
    Vec3 outer, inner;  // the two parents' scales
    Vec3 local;         // the local position that puts the object at the world point
  };
  // For "scaled twice" the inner parent lies at (1 + 2 * 1, 1 + 2 * 2, 0) = (3, 5, 0) with a
  // combined scale of (1, 8, 1). The local position is then (0 / 1, -10 / 8, 1 / 1) = (0, -1.25,
  // 1). The numbers are exact in binary, so plain equality works.
  const Vec3 world{3, -5, 1};
  // Outer parent at (1, 1, 0), inner parent at (1, 2, 0) in the outer one's frame.
  const Case cases[] = {
      {"unscaled", {1, 1, 1}, {1, 1, 1}, {1, -8, 1}},
      {"scaled twice", {2, 2, 1}, {0.5f, 4, 1}, {0, -1.25f, 1}},
      {"one axis flattened", {1, 0, 1}, {1, 1, 1}, {1, -6, 1}},
  };
  for (const Case& k : cases) {
    Runtime rt;
    GameObject* outer = rt.CreateObject("Outer");
    outer->position = {1, 1, 0};
    outer->scale = k.outer;
    GameObject* inner = outer->AddChild("Inner");
    inner->position = {1, 2, 0};
    inner->scale = k.inner;
    GameObject* obj = inner->AddChild("Obj");
    obj->SetWorldPosition(world);
    EXPECT_EQ(obj->position, k.local) << k.parents;
    // With y flattened to 0 the local y is the undivided difference, -5 - 1 = -6. Every local y
    // then maps to the same world y, so the point cannot be read back.
    if (k.outer.y != 0) {
      EXPECT_EQ(obj->WorldPosition(), world) << k.parents;
    }
  }
}

// Under containers that neither move nor scale, the local position is the
// world one bit for bit; a container that moves or scales, at any height, or
// sits at -0 (which can turn a -0 below it into +0), still counts.
TEST(Runtime, AWorldPositionSetUnderContainersAtTheOriginIsTheLocalOne) {
  struct Case {
    const char* parents;
    Vec3 outerAt, outerScale, innerAt;
    Vec3 world, local;
  };
  // In the last row subtracting -0 from -0 gives +0, so the local x differs from the world x in
  // its sign bit alone.
  const Case cases[] = {
      {"both at the origin", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {-0.0f, -5, 1}, {-0.0f, -5, 1}},
      {"the outer one moved", {1, 1, 0}, {1, 1, 1}, {0, 0, 0}, {3, -5, 1}, {2, -6, 1}},
      {"the outer one scaled", {0, 0, 0}, {2, 2, 1}, {0, 0, 0}, {3, -5, 1}, {1.5f, -2.5f, 1}},
      {"both at -0", {-0.0f, 0, 0}, {1, 1, 1}, {-0.0f, 0, 0}, {-0.0f, 2, 0}, {0.0f, 2, 0}},
  };
  // Compares bit patterns because -0.0f == 0.0f holds, which would hide the sign these cases are
  // about.
  auto bits = [](const Vec3& v) {
    return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                   std::bit_cast<uint32_t>(v.z)};
  };
  for (const Case& k : cases) {
    // Declared before the outer object, which is given its address, so it is destroyed after it.
    Runtime rt;
    // Outside the scene, so that the outer container is the top of the chain.
    GameObject outer(&rt, "Outer");
    outer.position = k.outerAt;
    outer.scale = k.outerScale;
    GameObject* inner = outer.AddChild("Inner");
    inner->position = k.innerAt;
    GameObject* obj = inner->AddChild("Obj");
    obj->SetWorldPosition(k.world);
    EXPECT_EQ(bits(obj->position), bits(k.local)) << k.parents;
    EXPECT_EQ(obj->WorldPosition(), k.world) << k.parents;
  }
}
