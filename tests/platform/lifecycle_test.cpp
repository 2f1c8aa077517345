// The lifecycle the game relies on, held against the runtime's sets of
// behaviours to step and to start: each case drives a small scene and compares
// the whole record of calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"

using namespace plat;

namespace {
using Record = std::vector<std::string>;

// Writes each lifecycle call into a record shared by all probes of a case, as "name:call", so the
// order between behaviours can be compared and not just their counts. The record is not owned and
// must outlive the runtime, whose end still makes calls.
struct Probe : Behaviour {
  Probe(std::string n, Record* r) : name(std::move(n)), record(r) {}
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    Note("start");
    if (onStart) onStart();
  }
  void FixedUpdate() override {
    // The frame count is already 1 during the first step, so "step@2" means the second step of the
    // runtime, not of this probe.
    Note("step@" + std::to_string(Runtime::Current().frameCount()));
    // Runs after the note, so whatever the hook causes stands behind the step that caused it.
    if (onStep) onStep();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const std::string& what) { record->push_back(name + ":" + what); }

  std::string name;
  Record* record;
  std::function<void()> onStart, onStep;
};

// The arguments after the object go on to Probe's constructor. The runtime's scene holds the
// result, so the pointer is for use only while the object lives.
Probe* AddProbe(GameObject* obj, const std::string& name, Record& record) {
  return obj->AddComponent<Probe>(name, &record);
}

// One scene to play and the exact record it must leave, so an extra call fails a case just as a
// missing one does.
struct LifecycleCase {
  const char* what;
  std::function<void(Runtime&, Record&)> play;
  Record expected;
};

const std::vector<LifecycleCase>& Cases() {
  // Built once and returned by reference, so the cases last for the whole run.
  static const std::vector<LifecycleCase> cases = {
      {"a child under an inactive parent wakes when the parent activates and starts on the next step",
       [](Runtime& rt, Record& r) {
         GameObject* parent = rt.CreateObject("parent");
         parent->SetActive(false);
         AddProbe(parent->AddChild("child"), "child", r);
         // Passes without a call for the child, yet still counts as a frame, which is why its
         // first step is step@2.
         rt.Step();
         r.push_back("activate");
         // Waking and enabling happen inside this call; the start waits for the next step.
         parent->SetActive(true);
         rt.Step();
       },
       {"activate", "child:awake", "child:enable", "child:start", "child:step@2"}},

      {"a child switched off itself stays asleep when its parent activates",
       [](Runtime& rt, Record& r) {
         GameObject* parent = rt.CreateObject("parent");
         parent->SetActive(false);
         GameObject* child = parent->AddChild("child");
         AddProbe(child, "child", r);
         // Done before the parent comes on, so that activation has to pass the child over because
         // of the child's own switch.
         child->SetActive(false);
         parent->SetActive(true);
         rt.Step();
         r.push_back("child on");
         child->SetActive(true);
         rt.Step();
       },
       {"child on", "child:awake", "child:enable", "child:start", "child:step@2"}},

      {"deactivated mid-step by an earlier behaviour: not stepped in that step",
       [](Runtime& rt, Record& r) {
         Probe* a = AddProbe(rt.CreateObject("a"), "a", r);
         GameObject* bObj = rt.CreateObject("b");
         AddProbe(bObj, "b", r);
         rt.Step();
         // a was added first, so b is switched off before its turn: "b:disable" follows "a:step@2"
         // and there is no "b:step@2".
         a->onStep = [bObj] { bObj->SetActive(false); };
         rt.Step();
         a->onStep = nullptr;
         rt.Step();
       },
       {"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:step@1", "b:step@1", "a:step@2",
        "b:disable", "a:step@3"}},

      {"deactivated mid-step by a later behaviour: already stepped, gone from the next step",
       [](Runtime& rt, Record& r) {
         GameObject* aObj = rt.CreateObject("a");
         AddProbe(aObj, "a", r);
         Probe* b = AddProbe(rt.CreateObject("b"), "b", r);
         rt.Step();
         // By b's turn a has already stepped, so "a:step@2" stays and the disabling comes after
         // "b:step@2".
         b->onStep = [aObj] { aObj->SetActive(false); };
         rt.Step();
         b->onStep = nullptr;
         rt.Step();
       },
       {"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:step@1", "b:step@1", "a:step@2",
        "b:step@2", "a:disable", "b:step@3"}},

      {"activated mid-step ahead of the walk: stepped in the same step",
       [](Runtime& rt, Record& r) {
         Probe* a = AddProbe(rt.CreateObject("a"), "a", r);
         GameObject* bObj = rt.CreateObject("b");
         AddProbe(bObj, "b", r);
         rt.Step();
         bObj->SetActive(false);
         // b's turn is still to come when a switches it on, so it is enabled and stepped in the
         // same walk. It started earlier, so it does not start again.
         a->onStep = [bObj] { bObj->SetActive(true); };
         rt.Step();
       },
       {"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:step@1", "b:step@1", "b:disable",
        "a:step@2", "b:enable", "b:step@2"}},

      {"destroyed during a step: stepped to the end of that step, then disabled and destroyed",
       [](Runtime& rt, Record& r) {
         Probe* a = AddProbe(rt.CreateObject("a"), "a", r);
         GameObject* bObj = rt.CreateObject("b");
         AddProbe(bObj, "b", r);
         rt.Step();
         // Destroy only marks the object here: b still takes its turn, and the disable and destroy
         // calls come when the step ends.
         a->onStep = [&rt, bObj] { rt.Destroy(bObj); };
         rt.Step();
         // The hook holds a pointer to an object that is now gone, so it must not run in the third
         // step.
         a->onStep = nullptr;
         rt.Step();
       },
       {"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:step@1", "b:step@1", "a:step@2",
        "b:step@2", "b:disable", "b:destroy", "a:step@3"}},

      {"a behaviour destroying its own object in its first step",
       [](Runtime& rt, Record& r) {
         GameObject* obj = rt.CreateObject("a");
         Probe* a = AddProbe(obj, "a", r);
         // The object destroys itself from inside its own call, so it has to live until the step
         // ends. Two more steps then add nothing.
         a->onStep = [&rt, obj] { rt.Destroy(obj); };
         rt.RunFor(3 * Runtime::kFixedStep);
       },
       {"a:awake", "a:enable", "a:start", "a:step@1", "a:disable", "a:destroy"}},

      {"a behaviour disabled before its first step starts once when enabled later",
       [](Runtime& rt, Record& r) {
         Probe* a = AddProbe(rt.CreateObject("a"), "a", r);
         // Assigning the flag makes the call at once: "a:disable" is recorded before any step. The
         // start is still owed.
         a->enabled = false;
         rt.Step();
         r.push_back("enable it");
         a->enabled = true;
         rt.Step();
         // Off and on again between steps gives both calls, but the start has been used up and is
         // not repeated.
         a->enabled = false;
         a->enabled = true;
         rt.Step();
       },
       {"a:awake", "a:enable", "a:disable", "enable it", "a:enable", "a:start", "a:step@2", "a:disable", "a:enable",
        "a:step@3"}},

      {"disabled on an inactive object: no calls until the object activates, then none until enabled",
       [](Runtime& rt, Record& r) {
         GameObject* obj = rt.CreateObject("a");
         obj->SetActive(false);
         Probe* a = AddProbe(obj, "a", r);
         // The behaviour has not woken yet, so switching it off records no disable.
         a->enabled = false;
         obj->SetActive(true);
         rt.Step();
         a->enabled = true;
         rt.Step();
       },
       {"a:awake", "a:enable", "a:start", "a:step@2"}},

      {"deactivated and reactivated: enabled again without a second start",
       [](Runtime& rt, Record& r) {
         GameObject* obj = rt.CreateObject("a");
         AddProbe(obj, "a", r);
         rt.Step();
         obj->SetActive(false);
         // The frame count moves on while the object is off, so the record goes from step@1 to
         // step@3.
         rt.Step();
         obj->SetActive(true);
         rt.Step();
       },
       {"a:awake", "a:enable", "a:start", "a:step@1", "a:disable", "a:enable", "a:step@3"}},

      {"deactivated before it ever started: starts when it comes back, not before",
       [](Runtime& rt, Record& r) {
         GameObject* obj = rt.CreateObject("a");
         AddProbe(obj, "a", r);
         // Switched off between waking and starting. The step that follows must not start it, and
         // the start stays owed until it is back.
         obj->SetActive(false);
         rt.Step();
         obj->SetActive(true);
         rt.Step();
       },
       {"a:awake", "a:enable", "a:disable", "a:enable", "a:start", "a:step@2"}},

      {"a start that deactivates its own object: never stepped",
       [](Runtime& rt, Record& r) {
         GameObject* obj = rt.CreateObject("a");
         Probe* a = AddProbe(obj, "a", r);
         // The start runs ahead of the stepping within one step, so switching off here is early
         // enough to prevent "a:step@1".
         a->onStart = [obj] { obj->SetActive(false); };
         rt.Step();
         rt.Step();
       },
       {"a:awake", "a:enable", "a:start", "a:disable"}},

      {"added during a step: wakes at once, starts and steps from the next step",
       [](Runtime& rt, Record& r) {
         Probe* a = AddProbe(rt.CreateObject("a"), "a", r);
         a->onStep = [&rt, &r] {
           // The frame check adds just one probe, though the hook runs in both steps. The new one
           // wakes within the first step, but its start waits for the second, where starts come
           // before any stepping: "late:start" stands ahead of "a:step@2".
           if (rt.frameCount() == 1) AddProbe(rt.CreateObject("late"), "late", r);
         };
         rt.Step();
         rt.Step();
       },
       {"a:awake", "a:enable", "a:start", "a:step@1", "late:awake", "late:enable", "late:start", "a:step@2",
        "late:step@2"}},

      {"re-parented under an inactive object and back: disabled, then enabled in its old place",
       [](Runtime& rt, Record& r) {
         GameObject* off = rt.CreateObject("off");
         off->SetActive(false);
         GameObject* aObj = rt.CreateObject("a");
         AddProbe(aObj, "a", r);
         AddProbe(rt.CreateObject("b"), "b", r);
         rt.Step();
         // Moving under an inactive parent disables the behaviour as switching it off would,
         // though its own object was never switched.
         aObj->SetParent(off);
         rt.Step();
         // Coming back does not put a at the end of the order: it steps before b again, as it was
         // added first.
         aObj->SetParent(rt.sceneRoot());
         rt.Step();
       },
       {"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:step@1", "b:step@1", "a:disable",
        "b:step@2", "a:enable", "a:step@3", "b:step@3"}},

      {"stepped in the order added, whatever the hierarchy",
       [](Runtime& rt, Record& r) {
         GameObject* parent = rt.CreateObject("parent");
         GameObject* child = parent->AddChild("child");
         // The parent's probe is added between the two on the child, so walking the hierarchy in
         // either direction could not give this order.
         AddProbe(child, "first", r);
         AddProbe(parent, "second", r);
         AddProbe(child, "third", r);
         // Drops the waking and enabling calls, leaving only starts and steps to compare.
         r.clear();
         rt.Step();
       },
       {"first:start", "second:start", "third:start", "first:step@1", "second:step@1", "third:step@1"}},

      {"built whole before anything wakes; an object left inactive by the build stays asleep",
       [](Runtime& rt, Record& r) {
         {
           // Holds back waking until the scope closes, so "built" is the first entry. The inner
           // block matters: the scope has to end before the step.
           BuildScope scope(rt);
           AddProbe(rt.CreateObject("a"), "a", r);
           GameObject* hidden = rt.CreateObject("hidden");
           AddProbe(hidden, "hidden", r);
           // Switched off before the scope ends, so it is inactive when the waking comes and
           // leaves nothing in the record.
           hidden->SetActive(false);
           AddProbe(rt.CreateObject("b"), "b", r);
           r.push_back("built");
         }
         rt.Step();
       },
       {"built", "a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:step@1", "b:step@1"}},
  };
  return cases;
}
}  // namespace

TEST(RuntimeLifecycle, EveryCaseKeepsItsOrderOfCalls) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.what);
    Record record;  // outlives the runtime, whose end disables and destroys what is left
    // A new runtime for each case makes the frame count begin afresh, which the step numbers in
    // the records depend on.
    Runtime rt;
    c.play(rt, record);
    // Compared while the runtime is still alive, so the calls made at its end are not part of the
    // expected records.
    EXPECT_EQ(record, c.expected);
  }
}

TEST(RuntimeLifecycle, AStepVisitsOnlyWhatIsActive) {
  Record record;
  Runtime rt;
  GameObject* shelf = rt.CreateObject("shelf");
  shelf->SetActive(false);
  // These are added under an inactive parent, so they neither wake nor join the counted sets: only
  // the 3 live ones are stepped.
  for (int i = 0; i < 200; ++i) AddProbe(shelf->AddChild("idle"), "idle", record);
  for (int i = 0; i < 3; ++i) AddProbe(rt.CreateObject("live"), "live", record);
  rt.Step();
  EXPECT_EQ(rt.steppedCount(), 3u);
  EXPECT_EQ(rt.waitingToStartCount(), 0u);

  // Woken by the shelf, the idle ones wait for the next step to start.
  shelf->SetActive(true);
  EXPECT_EQ(rt.waitingToStartCount(), 200u);
  rt.Step();
  // The 200 woken probes join the 3 already stepping, and none is left waiting.
  EXPECT_EQ(rt.steppedCount(), 203u);
  EXPECT_EQ(rt.waitingToStartCount(), 0u);

  shelf->SetActive(false);
  // Switching the shelf off takes its children out at once, without a step in between.
  EXPECT_EQ(rt.steppedCount(), 3u);
  // Three objects share this name and one of them is returned. The count is read after a step,
  // when the destruction has been carried out.
  rt.Destroy(rt.FindActive("live"));
  rt.Step();
  EXPECT_EQ(rt.steppedCount(), 2u);

  // One without a fixed step of its own is stepped once, then left out; it still starts.
  struct Still : Behaviour {
    int starts = 0;
    void Start() override { ++starts; }
  };
  auto* still = rt.CreateObject("still")->AddComponent<Still>();
  rt.Step();
  rt.Step();
  EXPECT_EQ(still->starts, 1);
  // Only the two remaining live probes are still stepped, although the new behaviour is active and
  // enabled.
  EXPECT_EQ(rt.steppedCount(), 2u);
}
