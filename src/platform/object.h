#pragma once
// Scene objects and the behaviours attached to them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/coroutine.h"

namespace plat {

class Runtime;
class GameObject;
struct WebImage;

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  bool operator==(const Vec3&) const = default;
  float Length() const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// UI parts a scene object may carry.
enum class TextAlign { Left, Centre, Right };
struct UiLabel {
  std::string text;
  std::string font;  // a font name; set by the text manager for localised labels
  int fontSize = 24;
  bool localised = true;
  // The box the text keeps to, in reference-screen pixels before the object's
  // scale; 0 leaves that side free (one line at its own width).
  float boxWidth = 0, boxHeight = 0;
  bool wrap = true;         // break lines at the box's width
  bool shrinkToFit = true;  // a smaller font, down to minFontSize, until the text fits its box
  int minFontSize = 12;
  TextAlign align = TextAlign::Centre;
  Color textColor{0.353f, 0.251f, 0.251f, 1.0f};  // panel ink
  std::optional<Color> outline;                   // a thin outline, for white text on coloured buttons
  // Width the text wants at its font size, in pixels (an estimate without a renderer).
  float PreferredWidth() const;
};
struct UiImage {
  std::string sprite;
  float fillAmount = 1.0f;  // 0..1, clamped
  // A fetched picture drawn in the sprite's place; the sprite shows while
  // there is none or when it cannot be drawn.
  std::shared_ptr<const WebImage> picture{};
  void SetFill(float amount);
};
struct UiButton {
  // Reads and assigns like a bool; a change is told to `onChange` (the button's
  // look), so nothing has to watch it every step.
  class Switch {
   public:
    explicit Switch(bool on) : on_(on) {}
    Switch(const Switch& other) : on_(other.on_) {}  // the watcher stays with the original
    Switch& operator=(const Switch& other) { return *this = bool(other); }
    Switch& operator=(bool on) {
      if (on == on_) return *this;
      on_ = on;
      if (onChange) onChange();
      return *this;
    }
    operator bool() const { return on_; }
    std::function<void()> onChange;

   private:
    bool on_;
  };
  Switch interactable{true};
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
};
struct UiSlider {
  float value = 0, minValue = 0, maxValue = 1;
  std::function<void(float)> onValueChanged;
};
// A list the player scrolls with the wheel or a drag, while the game lets them.
struct UiScrollView {
  bool enabled = true;
  float wheelStep = 40;                        // reference pixels a notch of the wheel moves
  std::function<void(float pixels)> onScroll;  // pixels > 0: the later rows come up
  // The player's scroll: false, and nothing moves, while switched off.
  bool Scroll(float pixels) const {
    if (!enabled || !onScroll) return false;
    onScroll(pixels);
    return true;
  }
};
struct UiInputField {
  std::string text;
  int characterLimit = 0;
  std::function<void(const std::string&)> onEndEdit;
};

// A weak reference that reads as null once the object is gone.
class ObjRef {
 public:
  ObjRef() = default;
  explicit ObjRef(std::shared_ptr<GameObject*> life) : life_(std::move(life)) {}
  GameObject* get() const { return life_ ? *life_ : nullptr; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<GameObject*> life_;
};

class Behaviour {
 public:
  // Reads and assigns like a bool; an assignment goes through SetEnabled, so the
  // runtime learns at once whether to start or step the behaviour.
  class EnabledFlag {
   public:
    explicit EnabledFlag(Behaviour& owner) : owner_(owner) {}
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(const EnabledFlag& other) { return *this = bool(other); }
    EnabledFlag& operator=(bool on) {
      owner_.SetEnabled(on);
      return *this;
    }
    operator bool() const { return on_; }

   private:
    friend class Behaviour;
    Behaviour& owner_;
    bool on_ = true;
  };

  Behaviour() = default;
  virtual ~Behaviour() {
    if (life_) *life_ = false;
  }
  GameObject* gameObject() const { return go_; }
  EnabledFlag enabled{*this};
  // On an awake behaviour of an active object, disabling calls OnDisable and
  // enabling calls OnEnable (and Start on the next step if it never started).
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A behaviour that keeps this one (has no fixed step of its own) is stepped
  // once and then left out of the step.
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // A behaviour with nothing to do until something happens leaves the step and,
  // told so, comes back at its own place in the step's order (if its turn in
  // this step is still to come, it is stepped in this one).
  void LeaveStep();
  void RejoinStep();

  // Runs the sequence at once until its first wait; a name lets it be stopped.
  void StartCoroutine(Co co, const std::string& name = {});
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();
  bool IsCoroutineRunning(const std::string& name) const;

  // Wraps a callback (such as a back-end answer) so that it does nothing once
  // this behaviour is gone: answers may arrive after a scene change.
  template <typename F>
  auto Guard(F fn) const {
    return [life = std::weak_ptr<bool>(Life()), fn = std::move(fn)](auto&&... args) mutable {
      if (auto alive = life.lock(); alive && *alive) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class GameObject;
  friend class Runtime;
  friend class BuildScope;
  friend class BehaviourList;
  template <typename T>
  friend class BehaviourRef;
  void DropFinished();
  GameObject* go_ = nullptr;
  uint64_t order_ = 0;  // when it was added: the runtime steps behaviours in this order
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool stepless_ = false;  // its class has no fixed step
  // Alive while not destroyed; made at the first Guard or reference, as most
  // behaviours never hand one out (the block is an allocation and a free).
  const std::shared_ptr<bool>& Life() const {
    if (!life_) life_ = std::make_shared<bool>(!destroyed_);
    return life_;
  }
  void EndLife() {
    if (life_) *life_ = false;
  }
  mutable std::shared_ptr<bool> life_;
  std::vector<std::shared_ptr<CoState>> coroutines_;
};

// A behaviour found once and kept: reads as null once it is destroyed.
template <typename T>
class BehaviourRef {
 public:
  BehaviourRef() = default;
  explicit BehaviourRef(T* b) : b_(b), life_(b ? static_cast<const Behaviour*>(b)->Life() : nullptr) {}
  T* get() const { return life_ && *life_ ? b_ : nullptr; }

 private:
  T* b_ = nullptr;
  std::shared_ptr<const bool> life_;
};

class GameObject {
 public:
  GameObject(Runtime* runtime, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;  // a scene tag the game looks objects up by

  // Transform, local to the parent.
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;
  Vec3 WorldPosition() const;
  void SetWorldPosition(const Vec3& world);

  // Rendering.
  std::string sprite;
  std::string sortingLayer;
  int sortingOrder = 0;
  Color color;
  float size = 1.0f;  // placeholder extent in world units, for drawing and hit tests

  // Animator parameters.
  std::map<std::string, bool> animBools;
  std::vector<std::string> animTriggers;
  float animSpeed = 1.0f;
  std::string animController;
  void SetBool(const std::string& param, bool v) { animBools[param] = v; }
  bool GetBool(const std::string& param) const;
  void SetTrigger(const std::string& param) { animTriggers.push_back(param); }

  // UI parts.
  std::optional<UiLabel> label;
  std::optional<UiImage> image;
  std::optional<UiButton> button;
  std::optional<UiSlider> slider;
  std::optional<UiInputField> inputField;
  std::optional<UiScrollView> scrollView;
  std::optional<float> groupAlpha;  // an alpha group over the object and its children
  bool clipChildren = false;        // its descendants show only inside its box (a scroll list's well)

  // Taps: press, release (a click), pointer leaving the object.
  std::function<void()> onPress, onRelease, onPointerExit;
  // Run by the tap routing before any of those (a button's look puts itself in front of them again).
  std::function<void()> beforeTap;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active) {
    if (active != active_) ChangeActive(active);  // the step sets most flags to what they are
  }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* AddChild(const std::string& childName);
  void SetParent(GameObject* newParent, bool keepWorldPosition = false);
  // First descendant with this name (depth first); a path "A/B" walks names.
  GameObject* Find(const std::string& path) const;
  int SiblingIndex() const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = b.get();
    Attach(std::move(b));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& c : children_)
      if (auto* t = c->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  ObjRef Ref() const;
  bool destroyPending() const { return destroyPending_; }
  Runtime* runtime() const { return runtime_; }
  bool dontDestroyOnLoad = false;

 private:
  friend class Runtime;
  void Attach(std::unique_ptr<Behaviour> b);
  void ChangeActive(bool active);
  void PropagateActivation(bool wasActive);
  // Any object's active flag or parent changing ends every kept activeInHierarchy answer.
  static void ActivationChanged() { ++activationEpoch_; }
  static inline uint64_t activationEpoch_ = 1;
  Runtime* runtime_;
  GameObject* parent_ = nullptr;
  bool active_ = true;
  mutable bool activeKept_ = false;   // the parent's activeInHierarchy as last read ...
  mutable uint64_t activeEpoch_ = 0;  // ... in this epoch (0: never read)
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  // Made at the first Ref: most widgets are never referred to, and the block is an
  // allocation and a free per object.
  mutable std::shared_ptr<GameObject*> life_;
};

// An object's component as GetComponent finds it, looked up once and kept for
// the step's callers: looked up again for another object or once it is destroyed.
template <typename T>
class KeptComponent {
 public:
  T* Of(const GameObject* obj) {
    if (!obj) return nullptr;
    T* kept = ref_.get();
    if (obj != object_ || !kept) {
      kept = obj->GetComponent<T>();
      object_ = obj;
      ref_ = BehaviourRef<T>(kept);
    }
    return kept;
  }

 private:
  const GameObject* object_ = nullptr;
  BehaviourRef<T> ref_;
};

// Sets the object's label text, giving it a label part if it has none; nothing without an object.
void SetLabelText(GameObject* obj, const std::string& text);
// Shows a sprite: on the object's UI image when it has one (that is what is drawn), else on the object.
void SetSprite(GameObject* obj, const std::string& sprite);

}  // namespace plat
