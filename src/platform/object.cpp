#include "platform/object.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/runtime.h"
#include "platform/text_markup.h"

namespace plat {

float Vec3::Length() const { return std::sqrt(x * x + y * y + z * z); }

float UiLabel::PreferredWidth() const {
  // Without glyph metrics: half an em for a Latin byte, a full em for a wide glyph.
  float width = 0;
  const std::string text = StripColorMarkup(this->text);
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    width += len == 1 ? 0.55f : 1.0f;
    i += len;
  }
  return width * float(fontSize);
}

void UiImage::SetFill(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Behaviour::SetEnabled(bool on) {
  if (enabled.on_ == on) return;
  enabled.on_ = on;
  if (!go_ || destroyed_) return;
  if (awoken_ && go_->activeInHierarchy()) {
    if (on)
      OnEnable();
    else
      OnDisable();
  }
  go_->runtime()->RefreshActivity(this);
}

void Behaviour::FixedUpdate() { LeaveStep(); }

void Behaviour::LeaveStep() {
  if (stepless_) return;
  stepless_ = true;
  if (go_ && !destroyed_) go_->runtime()->RefreshActivity(this);
}

void Behaviour::RejoinStep() {
  if (!stepless_) return;
  stepless_ = false;
  if (go_ && !destroyed_) go_->runtime()->RefreshActivity(this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled && !destroyed_ && go_ && go_->activeInHierarchy(); }

void Behaviour::StartCoroutine(Co co, const std::string& name) {
  if (!co.handle() || destroyed_) return;
  auto state = std::make_shared<CoState>();
  auto h = co.Release();
  h.promise().state = state;
  state->top = h;
  state->current = h;
  state->name = name;
  state->owner = this;
  coroutines_.push_back(state);
  Runtime::Current().ResumeCoroutine(state);
}

void Behaviour::StopCoroutine(const std::string& name) {
  for (auto& s : coroutines_)
    if (s->name == name && !s->stopped) Runtime::Current().DestroyCoroutine(s);
  DropFinished();
}

void Behaviour::StopAllCoroutines() {
  auto all = coroutines_;
  for (auto& s : all)
    if (!s->stopped) Runtime::Current().DestroyCoroutine(s);
  DropFinished();
}

bool Behaviour::IsCoroutineRunning(const std::string& name) const {
  for (auto& s : coroutines_)
    if (s->name == name && !s->stopped && !s->done) return true;
  return false;
}

void Behaviour::DropFinished() {
  std::erase_if(coroutines_, [](const std::shared_ptr<CoState>& s) { return (s->stopped || s->done) && !s->running; });
}

GameObject::GameObject(Runtime* runtime, std::string n)
    : name(std::move(n)), runtime_(runtime) {}

GameObject::~GameObject() {
  if (life_) *life_ = nullptr;
}

ObjRef GameObject::Ref() const {
  if (!life_) life_ = std::make_shared<GameObject*>(const_cast<GameObject*>(this));
  return ObjRef(life_);
}

bool GameObject::GetBool(const std::string& param) const {
  auto it = animBools.find(param);
  return it != animBools.end() && it->second;
}

bool GameObject::activeInHierarchy() const {
  // Its own flag first: most objects asked about are pooled ones, hidden themselves.
  if (!active_) return false;
  if (!parent_) return true;
  if (activeEpoch_ != activationEpoch_) {
    activeKept_ = parent_->activeInHierarchy();
    activeEpoch_ = activationEpoch_;
  }
  return activeKept_;
}

void GameObject::ChangeActive(bool active) {
  bool was = activeInHierarchy();
  active_ = active;
  ActivationChanged();
  PropagateActivation(was);
}

void GameObject::PropagateActivation(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b->destroyed_) continue;
    if (now) {
      if (!b->awoken_) {
        if (runtime_->deferAwake()) continue;
        runtime_->AwakeNow(b);
      }
      if (b->enabled) b->OnEnable();
    } else if (b->awoken_ && b->enabled) {
      b->OnDisable();
    }
    runtime_->RefreshActivity(b);
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* c = children_[i].get();
    if (c->active_) c->PropagateActivation(wasActive);
  }
}

GameObject* GameObject::AddChild(const std::string& childName) {
  children_.push_back(std::make_unique<GameObject>(runtime_, childName));
  GameObject* c = children_.back().get();
  c->parent_ = this;
  return c;
}

Vec3 GameObject::WorldPosition() const {
  Vec3 p = position;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    p = Vec3{p.x * o->scale.x, p.y * o->scale.y, p.z * o->scale.z} + o->position;
  }
  return p;
}

// A parent that neither moves nor scales what it holds: at +0 (bit for bit:
// a -0 would turn a -0 below it into +0) with a scale of exactly one.
static bool MovesNothing(const GameObject& o) {
  // Read as whole words: x and y together, then z.
  uint64_t at, scaleXY;
  uint32_t atZ, scaleZ;
  std::memcpy(&at, &o.position, sizeof at);
  std::memcpy(&atZ, &o.position.z, sizeof atZ);
  std::memcpy(&scaleXY, &o.scale, sizeof scaleXY);
  std::memcpy(&scaleZ, &o.scale.z, sizeof scaleZ);
  constexpr uint32_t kOne = 0x3f800000;
  return (at | atZ) == 0 && scaleXY == (uint64_t(kOne) << 32 | kOne) && scaleZ == kOne;
}

void GameObject::SetWorldPosition(const Vec3& world) {
  // Most objects hang under containers that sit at the origin: the walk below
  // would give the world position itself (0 * 1 + 0 is 0, x - 0 is x, x / 1 is x).
  const GameObject* moving = parent_;
  while (moving && MovesNothing(*moving)) moving = moving->parent_;
  if (!moving) {
    position = world;
    return;
  }
  // The parent's world position and scale in one walk up, with the products of
  // WorldPosition's walk and of a scale started at one (1 * x is x exactly).
  Vec3 origin = parent_->position;
  Vec3 s = parent_->scale;
  for (const GameObject* o = parent_->parent_; o; o = o->parent_) {
    origin = Vec3{origin.x * o->scale.x, origin.y * o->scale.y, origin.z * o->scale.z} + o->position;
    s = Vec3{s.x * o->scale.x, s.y * o->scale.y, s.z * o->scale.z};
  }
  Vec3 d = world - origin;
  // Most parents have a scale of one: x / 1 is x exactly, and the divide is the walk's dearest step.
  auto unscale = [](float v, float k) { return k == 1.0f || k == 0.0f ? v : v / k; };
  position = Vec3{unscale(d.x, s.x), unscale(d.y, s.y), unscale(d.z, s.z)};
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (!newParent || newParent == parent_ || !parent_) return;
  for (GameObject* o = newParent; o; o = o->parent_)
    if (o == this) return;  // would make a loop
  Vec3 world = WorldPosition();
  bool was = activeInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  newParent->children_.push_back(std::move(self));
  parent_ = newParent;
  ActivationChanged();
  if (keepWorldPosition) SetWorldPosition(world);
  PropagateActivation(was);
}

namespace {
// A child of that name first, then each child's descendants in turn.
GameObject* FindNamed(const GameObject& parent, std::string_view name) {
  for (auto& c : parent.children())
    if (c->name == name && !c->destroyPending()) return c.get();
  for (auto& c : parent.children())
    if (GameObject* f = FindNamed(*c, name)) return f;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& path) const {
  // Each name of a path is looked up under the one found for the name before it.
  std::string_view rest = path;
  const GameObject* at = this;
  while (true) {
    auto slash = rest.find('/');
    GameObject* found = FindNamed(*at, rest.substr(0, slash));
    if (!found || slash == std::string_view::npos) return found;
    at = found;
    rest.remove_prefix(slash + 1);
  }
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return int(i);
  return 0;
}

void GameObject::Attach(std::unique_ptr<Behaviour> b) {
  Behaviour* raw = b.get();
  raw->go_ = this;
  behaviours_.push_back(std::move(b));
  runtime_->RegisterBehaviour(raw);
  if (activeInHierarchy() && !runtime_->deferAwake()) {
    runtime_->AwakeNow(raw);
    if (!raw->destroyed_ && raw->enabled && activeInHierarchy()) raw->OnEnable();
  }
}

void SetSprite(GameObject* obj, const std::string& sprite) {
  if (!obj) return;
  if (obj->image)
    obj->image->sprite = sprite;
  else
    obj->sprite = sprite;
}

void SetLabelText(GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (!obj->label) obj->label.emplace();
  obj->label->text = text;
}

}  // namespace plat
