#pragma once
// The game loop on a virtual clock: fixed steps of 1/60 s, scenes built by
// functions of the app, timers and timed sequences, input and app lifecycle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "platform/object.h"

namespace plat {

class Camera;
class PopupManager;
class Tweens;

enum class Key { Escape, C, Space, A };

// Behaviours kept in the order they were added. A walk tolerates the changes the
// visited behaviours make: one removed before its turn is skipped, one inserted
// ahead of the walk is visited, and one added after the walk began waits.
class BehaviourList {
 public:
  void Insert(Behaviour* b);
  void Erase(Behaviour* b);
  bool Contains(const Behaviour* b) const;
  size_t size() const { return items_.size(); }

  // Visits, in order, the members added before `limit` (an order number).
  // Visits seldom change the list, so the walk keeps its place by index and
  // looks it up again only when the list's version moved.
  template <typename F>
  void Walk(uint64_t limit, F&& visit) {
    uint64_t seen = version_;
    size_t i = 0, end = EndBefore(limit);
    while (i < end) {
      Behaviour* b = items_[i++];
      // The walk waits on memory, not on work: fetch the next one while this one runs.
      if (i < end) __builtin_prefetch(items_[i]);
      const uint64_t order = OrderOf(b);
      visit(b);
      if (version_ != seen) {
        seen = version_;
        i = After(order);
        end = EndBefore(limit);
      }
    }
  }

 private:
  static uint64_t OrderOf(const Behaviour* b);
  size_t After(uint64_t order) const;
  size_t LowerBound(uint64_t order) const;
  // How many members were added before `limit`.
  size_t EndBefore(uint64_t limit) const;
  std::vector<Behaviour*> items_;
  uint64_t version_ = 0;
};

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class Runtime {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime the game code talks to; the newest one constructed.
  // Inline: the game asks for it millions of times an hour.
  static Runtime& Current() { return *current_; }
  static bool HasCurrent() { return current_ != nullptr; }

  // Clock.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frame_; }
  float timeScale = 1.0f;
  int targetFrameRate = 60;
  bool runInBackground = true;

  void Step();
  void RunFor(double seconds);
  // Steps until the condition holds or the time is up; true when it held.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
  // Real elapsed time from a window: runs as many whole steps as fit.
  void Advance(double realSeconds);

  // Timers on the loop. A zero delay fires on the next step, never inside the call.
  uint64_t Schedule(double delaySeconds, std::function<void()> fn, bool realtime = true);
  void Cancel(uint64_t timerId);
  void AtEndOfFrame(std::function<void()> fn);

  // Scenes.
  using SceneBuilder = std::function<void(Runtime&)>;
  void RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder);
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  const std::string& activeScene() const { return activeScene_; }
  std::function<void(const std::string&)> onSceneLoaded;

  // Objects.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  void Destroy(GameObject* obj);
  void DontDestroyOnLoad(GameObject* obj);
  GameObject* sceneRoot() const { return sceneRoot_.get(); }
  GameObject* persistentRoot() const { return persistentRoot_.get(); }
  // First active object of that name in the scene or among the survivors.
  GameObject* FindActive(const std::string& name) const;
  std::vector<GameObject*> AllActiveObjects() const;
  // The first enabled camera on an active object, in the objects' order, or null
  // (the cameras are kept as they are added, so the scene is not searched).
  Camera* MainCamera();

  // Input.
  void PressKey(Key key) { pendingKeys_.insert(key); }
  bool GetKeyDown(Key key) const { return keysThisStep_.count(key) > 0; }
  void Press(GameObject* obj);
  void Release(GameObject* obj);
  void PointerExit(GameObject* obj);
  // Press then release, as a quick tap; a button part clicks on release.
  void Tap(GameObject* obj);

  // App lifecycle.
  void SetPaused(bool paused);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  PopupManager& popups() { return *popups_; }
  Tweens& tweens() { return *tweens_; }

  // Behaviour bookkeeping (used by GameObject).
  void RegisterBehaviour(Behaviour* b);
  void AwakeNow(Behaviour* b);
  // Re-reads whether the behaviour waits to start or is stepped; called wherever
  // its waking, starting, enabled flag, object's activation or life changes.
  void RefreshActivity(Behaviour* b);
  size_t steppedCount() const { return updating_.size(); }
  size_t waitingToStartCount() const { return starting_.size(); }
  bool deferAwake() const { return buildDepth_ > 0; }
  void ResumeCoroutine(const std::shared_ptr<CoState>& state);
  void DestroyCoroutine(const std::shared_ptr<CoState>& state);

 private:
  friend class BuildScope;
  static inline Runtime* current_ = nullptr;
  // Timers (and a scene's load) this close before their due time count as due.
  static constexpr double kEpsilon = 1e-6;
  struct Timer {
    double due;
    uint64_t seq;
    bool realtime;
    std::function<void()> fn;
  };
  struct TimerLater {
    bool operator()(const Timer& a, const Timer& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  };
  struct SceneEntry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  // A heap by TimerLater (std::push_heap/pop_heap), so a due timer's function is moved out, not copied.
  using TimerHeap = std::vector<Timer>;
  static bool Due(const TimerHeap& heap, double now) { return !heap.empty() && heap.front().due <= now + kEpsilon; }
  void RunTimers(TimerHeap& heap, double now);
  void SwitchScene(const SceneEntry& entry);
  const SceneEntry* FindScene(const std::string& name) const;
  const SceneEntry* FindScene(int buildIndex) const;
  std::shared_ptr<AsyncOperation> StartAsyncLoad(const SceneEntry* entry);
  void StartPending();
  void FlushDestroyed();
  void DestroyTree(GameObject* obj);
  void CompactBehaviours();

  double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, accumulator_ = 0;
  uint64_t frame_ = 0;
  uint64_t timerSeq_ = 0;
  std::set<uint64_t> cancelled_;
  TimerHeap scaledTimers_, realTimers_;
  std::vector<Timer> dueTimers_;  // RunTimers' list, kept for its capacity
  std::vector<std::function<void()>> endOfFrame_;
  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  const SceneEntry* pendingScene_ = nullptr;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  const SceneEntry* asyncEntry_ = nullptr;
  double asyncStarted_ = 0;
  std::unique_ptr<GameObject> sceneRoot_, persistentRoot_;
  std::vector<Behaviour*> behaviours_;  // every live one, for the app's pause and resume
  std::vector<BehaviourRef<Camera>> cameras_;
  uint64_t behaviourSeq_ = 0;
  // Awake, enabled and active in the hierarchy: started ones are stepped, the rest wait to start.
  BehaviourList updating_, starting_;
  std::vector<Behaviour*> awakeQueue_;
  std::vector<GameObject*> destroyQueue_;
  bool behavioursDirty_ = false;
  int buildDepth_ = 0;
  std::set<Key> pendingKeys_, keysThisStep_;
  bool quitRequested_ = false;
  GameObject* pressed_ = nullptr;
  std::unique_ptr<PopupManager> popups_;
  std::unique_ptr<Tweens> tweens_;
  Runtime* previous_ = nullptr;
};

// Scene objects built by a function run with Awake deferred until the build is
// complete, as a scene file would be loaded whole before any object wakes.
class BuildScope {
 public:
  explicit BuildScope(Runtime& rt);
  ~BuildScope();

 private:
  Runtime& rt_;
};

}  // namespace plat
