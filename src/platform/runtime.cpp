/*
 * Drives the game in fixed steps and owns its object trees, scenes, timers and input. Each Step
 * moves the clocks, switches scenes, starts and updates behaviours, runs timers and tweens, and
 * frees what was destroyed. Most requests made in between, such as LoadScene, Schedule and
 * Destroy, only record something that a step carries out later. Behaviours wait in starting_ until
 * their Start and then move to updating_, and RefreshActivity alone decides which of the two holds
 * them. Objects live under the scene root, emptied at each switch, or under the persistent root,
 * which is kept.
 */
#include "platform/runtime.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/tween.h"

namespace plat {
namespace {
constexpr double kAsyncLoadSeconds = 0.2;

}  // namespace

uint64_t BehaviourList::OrderOf(const Behaviour* b) { return b->order_; }

// items_ is sorted by order_, and this gives the first index whose order is not below the one
// asked for. For orders 2, 5 and 9, asking for 5 or 4 gives index 1, and 10 gives 3, the end.
size_t BehaviourList::LowerBound(uint64_t order) const {
  return size_t(std::lower_bound(items_.begin(), items_.end(), order,
                                 [](const Behaviour* b, uint64_t o) { return b->order_ < o; }) -
                items_.begin());
}

size_t BehaviourList::After(uint64_t order) const { return LowerBound(order + 1); }

size_t BehaviourList::EndBefore(uint64_t limit) const {
  // A step's walk has every member before its limit: no search then.
  if (items_.empty() || items_.back()->order_ < limit) return items_.size();
  return LowerBound(limit);
}

// RegisterBehaviour gives each behaviour its own number, so the one place where the order fits is
// the only place to look.
bool BehaviourList::Contains(const Behaviour* b) const {
  size_t i = LowerBound(b->order_);
  return i < items_.size() && items_[i] == b;
}

void BehaviourList::Insert(Behaviour* b) {
  size_t i = LowerBound(b->order_);
  // Adding a member twice changes nothing and leaves version_ as it was, so RefreshActivity can be
  // called as often as needed. Erase treats an absent member the same way.
  if (i < items_.size() && items_[i] == b) return;
  items_.insert(items_.begin() + std::ptrdiff_t(i), b);
  ++version_;
}

void BehaviourList::Erase(Behaviour* b) {
  size_t i = LowerBound(b->order_);
  if (i >= items_.size() || items_[i] != b) return;
  items_.erase(items_.begin() + std::ptrdiff_t(i));
  ++version_;
}

Runtime::Runtime()
    : sceneRoot_(std::make_unique<GameObject>(this, "<scene>")),
      persistentRoot_(std::make_unique<GameObject>(this, "<survivors>")),
      popups_(std::make_unique<PopupManager>(*this)),
      tweens_(std::make_unique<Tweens>()),
      previous_(current_) {
  // The newest runtime becomes the current one, and previous_ keeps the one before it for the
  // destructor to put back, so runtimes can be nested.
  current_ = this;
}

Runtime::~Runtime() {
  // Objects go first, while the facilities they may call still exist.
  for (auto* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    // Destroy only marks and queues, so the list of children does not change under this loop.
    for (auto& c : root->children()) Destroy(c.get());
  }
  FlushDestroyed();
  tweens_->KillAll();
  sceneRoot_.reset();
  persistentRoot_.reset();
  if (current_ == this) current_ = previous_;
}


// The order matters: starts come before updates, so a behaviour can be started and updated in one
// step, and destruction comes last, so that objects destroyed along the way stay in memory until
// then. The current runtime is saved and put back because a step may run inside another runtime's
// step.
void Runtime::Step() {
  Runtime* saved = current_;
  current_ = this;
  ++frame_;
  unscaledTime_ = double(frame_) * kFixedStep;  // no drift from summing steps
  // With a time scale of 0 the scaled clock stands still, so scaled timers wait and FixedUpdate is
  // skipped, while realtime timers go on.
  deltaTime_ = kFixedStep * timeScale;
  time_ += deltaTime_;
  // Keys are seen for one step. On the next one, with nothing pending, the still filled list is
  // replaced by an empty one.
  if (!pendingKeys_.empty() || !keysThisStep_.empty()) {
    keysThisStep_ = std::move(pendingKeys_);
    pendingKeys_.clear();
  }

  if (pendingScene_) {
    const SceneEntry* entry = pendingScene_;
    // Cleared before the switch, so that a load asked for by the scene's builder is kept for the
    // next step.
    pendingScene_ = nullptr;
    SwitchScene(*entry);
  } else if (pendingAsync_) {
    double elapsed = unscaledTime_ - asyncStarted_;
    // Progress stops at 0.9 until the scene may be activated: 0.1 seconds in it is 0.45, from 0.2
    // on it is 0.9, and only the switch makes it 1.
    pendingAsync_->progress = float(std::min(0.9, 0.9 * elapsed / kAsyncLoadSeconds));
    // The small allowance keeps rounding in the elapsed time from costing an extra step.
    if (elapsed + kEpsilon >= kAsyncLoadSeconds && pendingAsync_->allowSceneActivation) {
      // Taken out of the member first, because the scene being built may start an async load of
      // its own, which must not be wiped afterwards.
      auto op = std::move(pendingAsync_);
      pendingAsync_.reset();
      op->progress = 1.0f;
      op->isDone = true;
      SwitchScene(*asyncEntry_);
    }
  }

  // Most steps have nothing to start, no timer due and nothing to destroy: those
  // are checked here, without a call.
  if (starting_.size() > 0) StartPending();
  if (Due(realTimers_, unscaledTime_)) RunTimers(realTimers_, unscaledTime_);
  if (Due(scaledTimers_, time_)) RunTimers(scaledTimers_, time_);

  if (deltaTime_ > 0) {
    // One without a step of its own leaves the walk from inside its first one.
    updating_.Walk(behaviourSeq_ + 1, [](Behaviour* b) { b->FixedUpdate(); });
  }
  tweens_->Update(deltaTime_, kFixedStep);

  if (!endOfFrame_.empty()) {
    // The list is moved out, so a function that calls AtEndOfFrame again adds to a fresh list for
    // a later step and does not disturb this loop.
    auto eof = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& fn : eof) fn();
  }

  if (!destroyQueue_.empty()) FlushDestroyed();
  current_ = saved;
}

void Runtime::RunFor(double seconds) {
  // Rounds to the nearest whole step: time for 2.4 steps runs 2, and for 2.6 runs 3.
  long steps = long(seconds / kFixedStep + 0.5);
  for (long i = 0; i < steps && !quitRequested_; ++i) Step();
}

// The condition is tested before each step and once more after the last, so it is asked even when
// the time allows no step at all.
bool Runtime::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  long steps = long(maxSeconds / kFixedStep + 0.5);
  for (long i = 0; i < steps; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

void Runtime::Advance(double realSeconds) {
  accumulator_ += std::min(realSeconds, 0.25);  // a stalled window does not fast-forward
  // What is left over, less than one step, stays for the next call. Time for two and a half steps
  // runs two and keeps the half.
  while (accumulator_ >= kFixedStep) {
    accumulator_ -= kFixedStep;
    Step();
  }
}

uint64_t Runtime::Schedule(double delaySeconds, std::function<void()> fn, bool realtime) {
  // The due time is counted on the clock the timer belongs to, and a negative delay counts as 0.
  // The sequence number doubles as the id for Cancel.
  Timer t{(realtime ? unscaledTime_ : time_) + std::max(0.0, delaySeconds), ++timerSeq_, realtime, std::move(fn)};
  uint64_t id = t.seq;
  TimerHeap& heap = realtime ? realTimers_ : scaledTimers_;
  heap.push_back(std::move(t));
  std::push_heap(heap.begin(), heap.end(), TimerLater{});
  return id;
}

// Only notes the id. The timer stays in its heap until it is due, and RunTimers then drops it
// unrun.
void Runtime::Cancel(uint64_t timerId) { cancelled_.insert(timerId); }

void Runtime::AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

void Runtime::RunTimers(TimerHeap& heap, double now) {
  // Only what was due when this step began: a timer set by a timer waits a step.
  // The list is taken from the member so that a step run inside a timer gets its own.
  std::vector<Timer> due = std::move(dueTimers_);
  due.clear();
  while (Due(heap, now)) {
    std::pop_heap(heap.begin(), heap.end(), TimerLater{});
    due.push_back(std::move(heap.back()));
    heap.pop_back();
  }
  for (auto& t : due) {
    // Asked just before each call, so a timer can still cancel a later one that fell due in the
    // same step.
    if (!cancelled_.empty() && cancelled_.erase(t.seq)) continue;
    t.fn();
  }
  due.clear();
  // Hands the emptied list back, so its memory serves the next step.
  dueTimers_ = std::move(due);
}

void Runtime::RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder) {
  scenes_.push_back(SceneEntry{buildIndex, name, std::move(builder)});
}

const Runtime::SceneEntry* Runtime::FindScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

const Runtime::SceneEntry* Runtime::FindScene(int buildIndex) const {
  for (auto& s : scenes_)
    if (s.buildIndex == buildIndex) return &s;
  return nullptr;
}

void Runtime::LoadScene(const std::string& name) {
  if (const SceneEntry* e = FindScene(name)) {
    // The switch waits for the next step, so the caller's own scene is not torn down while its
    // code runs. The last request wins: a pending async load is dropped and its operation is not
    // finished.
    pendingScene_ = e;
    pendingAsync_.reset();
    asyncEntry_ = nullptr;
  } else {
    Log::Error("no scene named " + name);
  }
}

void Runtime::LoadScene(int buildIndex) {
  if (const SceneEntry* e = FindScene(buildIndex)) {
    pendingScene_ = e;
    pendingAsync_.reset();
    asyncEntry_ = nullptr;
  } else {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
  }
}

std::shared_ptr<AsyncOperation> Runtime::StartAsyncLoad(const SceneEntry* entry) {
  auto op = std::make_shared<AsyncOperation>();
  if (!entry) {
    Log::Error("no such scene to load");
    // The caller gets an operation, not null, but it will not become done.
    return op;
  }
  // The switch happens on the step that completes the operation.
  asyncStarted_ = unscaledTime_;
  // Replaces any earlier load, async or not.
  pendingAsync_ = op;
  asyncEntry_ = entry;
  pendingScene_ = nullptr;
  return op;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
  return StartAsyncLoad(FindScene(name));
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex) {
  return StartAsyncLoad(FindScene(buildIndex));
}

// The old scene is fully gone, its OnDestroy calls included, before the builder makes the new one.
// Objects under the persistent root are left alone.
void Runtime::SwitchScene(const SceneEntry& entry) {
  popups_->ClearScene();
  for (auto& c : sceneRoot_->children()) Destroy(c.get());
  FlushDestroyed();
  pressed_ = nullptr;
  activeScene_ = entry.name;
  Log::Info("Scene loaded: " + entry.name);
  {
    // Holds back Awake until the builder has made the whole scene. The scope closes before
    // onSceneLoaded, so its listener meets objects that are already awake.
    BuildScope scope(*this);
    entry.builder(*this);
  }
  if (onSceneLoaded) onSceneLoaded(entry.name);
}

GameObject* Runtime::CreateObject(const std::string& name, GameObject* parent) {
  return (parent ? parent : sceneRoot_.get())->AddChild(name);
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* top = obj;
  // Climbs to the topmost ancestor below a root, since the whole tree has to move: keeping a child
  // keeps its parents and siblings too.
  while (top->parent() && top->parent() != sceneRoot_.get() && top->parent() != persistentRoot_.get())
    top = top->parent();
  top->dontDestroyOnLoad = true;
  if (top->parent() == sceneRoot_.get()) top->SetParent(persistentRoot_.get());
}

void Runtime::Destroy(GameObject* obj) {
  // A second call for the same object is ignored, so it is queued once. The two roots cannot be
  // destroyed this way.
  if (!obj || obj->destroyPending_ || obj == sceneRoot_.get() || obj == persistentRoot_.get()) return;
  obj->destroyPending_ = true;
  destroyQueue_.push_back(obj);
}

// Ends the behaviours of a whole tree, children before parents, without freeing memory. OnDisable
// and OnDestroy go only to behaviours that had their Awake.
void Runtime::DestroyTree(GameObject* obj) {
  for (auto& c : obj->children_) DestroyTree(c.get());
  for (auto& b : obj->behaviours_) {
    // A child queued along with its parent is visited twice. This keeps its callbacks from running
    // again.
    if (b->destroyed_) continue;
    if (b->awoken_) {
      if (b->enabled && obj->activeInHierarchy()) b->OnDisable();
      b->OnDestroy();
    }
    b->StopAllCoroutines();
    b->destroyed_ = true;
    b->EndLife();
    RefreshActivity(b.get());
    behavioursDirty_ = true;
  }
  tweens_->KillTarget(obj);
  if (pressed_ == obj) pressed_ = nullptr;
}

void Runtime::FlushDestroyed() {
  // Loops because OnDisable and OnDestroy may destroy further objects, which form the next batch.
  while (!destroyQueue_.empty()) {
    std::vector<ObjRef> batch;
    // References and not pointers, since freeing a parent also frees children that stand later in
    // the same batch.
    for (GameObject* o : destroyQueue_) batch.push_back(o->Ref());
    destroyQueue_.clear();
    for (auto& ref : batch)
      if (GameObject* o = ref.get()) DestroyTree(o);
    // Must come between the callbacks and the freeing: it reads destroyed_ through raw pointers,
    // which would dangle once the objects were erased.
    CompactBehaviours();
    for (auto& ref : batch) {
      GameObject* o = ref.get();
      if (!o || !o->parent_) continue;
      auto& siblings = o->parent_->children_;
      std::erase_if(siblings, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    }
  }
}

void Runtime::CompactBehaviours() {
  if (!behavioursDirty_) return;
  std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
  std::erase_if(awakeQueue_, [](Behaviour* b) { return b->destroyed_; });
  behavioursDirty_ = false;
}

void Runtime::RegisterBehaviour(Behaviour* b) {
  // Numbers only grow, so the sorted lists walk behaviours in the order they were registered.
  b->order_ = ++behaviourSeq_;
  behaviours_.push_back(b);
  if (auto* cam = dynamic_cast<Camera*>(b)) cameras_.emplace_back(cam);
  if (deferAwake()) awakeQueue_.push_back(b);
}

void Runtime::AwakeNow(Behaviour* b) {
  if (b->awoken_ || b->destroyed_) return;
  // Set before the call, so that a path leading back here from Awake does not run it twice.
  b->awoken_ = true;
  b->Awake();
  RefreshActivity(b);
}

void Runtime::RefreshActivity(Behaviour* b) {
  // A live behaviour is in starting_ before its Start and in updating_ after it, unless it is
  // stepless; one that is not live is in neither. Whatever changes one of these flags has to call
  // this again, or the behaviour keeps its old place.
  bool live = b->awoken_ && !b->destroyed_ && b->enabled && b->go_ && b->go_->activeInHierarchy();
  if (live && !b->started_)
    starting_.Insert(b);
  else
    starting_.Erase(b);
  if (live && b->started_ && !b->stepless_)
    updating_.Insert(b);
  else
    updating_.Erase(b);
}

void Runtime::StartPending() {
  starting_.Walk(behaviourSeq_ + 1, [this](Behaviour* b) {
    // Marked and moved to updating_ before Start runs, so its first FixedUpdate can follow in this
    // same step.
    b->started_ = true;
    RefreshActivity(b);
    b->Start();
  });
}

void Runtime::ResumeCoroutine(const std::shared_ptr<CoState>& state) {
  // The running flag also stops a coroutine from being resumed from inside itself.
  if (state->stopped || state->done || state->running) return;
  state->running = true;
  state->current.resume();
  state->running = false;
  // A coroutine stopped while it ran is destroyed here, after control has come back from it.
  if (state->top.done() || state->stopped) {
    state->done = true;
    state->top.destroy();
  }
  if (state->owner && !state->owner->destroyed_) state->owner->DropFinished();
}

void Runtime::DestroyCoroutine(const std::shared_ptr<CoState>& state) {
  state->stopped = true;
  // A running coroutine is only marked as stopped, because destroying the frame that is executing
  // would be undefined; ResumeCoroutine cleans it up. The done flag keeps the frame from being
  // destroyed twice.
  if (!state->running && !state->done) {
    state->done = true;
    state->top.destroy();
  }
}

namespace {
// Depth first, parents before children, skipping inactive and doomed subtrees.
GameObject* FindActiveUnder(const GameObject& parent, const std::string& name) {
  for (auto& c : parent.children()) {
    if (!c->activeSelf() || c->destroyPending()) continue;
    if (c->name == name) return c.get();
    if (GameObject* found = FindActiveUnder(*c, name)) return found;
  }
  return nullptr;
}

void CollectActiveUnder(const GameObject& parent, std::vector<GameObject*>& out) {
  for (auto& c : parent.children()) {
    if (!c->activeSelf() || c->destroyPending()) continue;
    out.push_back(c.get());
    CollectActiveUnder(*c, out);
  }
}
}  // namespace

GameObject* Runtime::FindActive(const std::string& name) const {
  // The scene is searched first, so its object wins over a persistent one of the same name.
  for (const GameObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    if (!root->activeSelf()) continue;
    if (GameObject* found = FindActiveUnder(*root, name)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Runtime::AllActiveObjects() const {
  std::vector<GameObject*> out;
  for (const GameObject* root : {sceneRoot_.get(), persistentRoot_.get()})
    if (root->activeSelf()) CollectActiveUnder(*root, out);
  return out;
}

Camera* Runtime::MainCamera() {
  std::erase_if(cameras_, [](const BehaviourRef<Camera>& c) { return !c.get(); });
  if (cameras_.empty()) return nullptr;
  // With one camera it is enough to climb its parents, which avoids listing every active object.
  // An inactive or doomed ancestor, or a tree that hangs under neither root, gives null.
  if (cameras_.size() == 1) {
    // The one camera: is it on an active object of the scene or the survivors?
    Camera* cam = cameras_.front().get();
    if (!cam->enabled) return nullptr;
    for (const GameObject* o = cam->gameObject(); o; o = o->parent_) {
      if (o == sceneRoot_.get() || o == persistentRoot_.get()) return cam;
      if (!o->active_ || o->destroyPending_) return nullptr;
    }
    return nullptr;
  }
  // With several, the first enabled one in tree order wins, not the first registered.
  for (GameObject* o : AllActiveObjects())
    if (auto* cam = o->GetComponent<Camera>(); cam && cam->enabled) return cam;
  return nullptr;
}

void Runtime::Press(GameObject* obj) {
  if (!obj || !obj->activeInHierarchy() || obj->destroyPending_) return;
  pressed_ = obj;
  if (obj->beforeTap) obj->beforeTap();
  if (obj->onPress) obj->onPress();
}

void Runtime::Release(GameObject* obj) {
  if (!obj || !obj->activeInHierarchy() || obj->destroyPending_) return;
  // The callbacks below may destroy the object, so the button is reached through a reference asked
  // afresh. It is also judged after onRelease, which may have switched it off.
  auto ref = obj->Ref();
  if (obj->beforeTap) obj->beforeTap();
  if (obj->onRelease) obj->onRelease();
  if (GameObject* o = ref.get(); o && o->button && o->button->interactable && o->activeInHierarchy()) {
    auto listeners = o->button->onClick;  // a click may rebuild the button's own listeners
    for (auto& fn : listeners) fn();
  }
  pressed_ = nullptr;
}

void Runtime::PointerExit(GameObject* obj) {
  if (!obj || obj->destroyPending_) return;
  if (obj->beforeTap) obj->beforeTap();
  if (obj->onPointerExit) obj->onPointerExit();
  if (pressed_ == obj) pressed_ = nullptr;
}

void Runtime::Tap(GameObject* obj) {
  // Taken before Press, whose callbacks may free the object. Release then gets null and returns.
  auto ref = obj ? obj->Ref() : ObjRef();
  Press(obj);
  Release(ref.get());
}

void Runtime::SetPaused(bool paused) {
  // Walks a copy, because a callback may register behaviours and so make the member list move its
  // storage.
  std::vector<Behaviour*> list = behaviours_;
  for (Behaviour* b : list)
    if (!b->destroyed_ && b->awoken_) b->OnApplicationPause(paused);
}

BuildScope::BuildScope(Runtime& rt) : rt_(rt) { ++rt_.buildDepth_; }

BuildScope::~BuildScope() {
  // Scopes nest, and only the outermost one wakes what was queued.
  if (--rt_.buildDepth_ > 0) return;
  auto queue = std::move(rt_.awakeQueue_);
  rt_.awakeQueue_.clear();
  for (Behaviour* b : queue) {
    // A behaviour on an inactive object leaves the queue without its Awake.
    if (b->destroyed_ || b->awoken_ || !b->gameObject()->activeInHierarchy()) continue;
    rt_.AwakeNow(b);
    // Asked again because Awake may have disabled or destroyed the behaviour. Each one gets its
    // Awake and OnEnable before the next one's turn.
    if (!b->destroyed_ && b->enabled && b->gameObject()->activeInHierarchy()) b->OnEnable();
  }
}

}  // namespace plat
