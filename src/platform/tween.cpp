#include "platform/tween.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace plat {

double ApplyEase(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  constexpr double kBack = 1.70158;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      double u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutSine: return -(std::cos(M_PI * t) - 1) / 2;
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      double u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t;
      // exp2 is the same power of two as pow(2, x), at a fraction of its cost.
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75) * (2 * M_PI / 3)) + 1;
    case Ease::OutBounce: {
      const double n = 7.5625, d = 2.75;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
      }
      if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
      }
      t -= 2.625 / d;
      return n * t * t + 0.984375;
    }
  }
  return t;
}

// A path sampled once when it starts, so that constant speed maps to arc length.
struct PathCurve {
  std::vector<Vec3> points;  // where it goes, after where it starts
  double speed = 0;
  // Each sample with what a step between it and the one before reads, side by
  // side: where it is, the way from the one before, the path's length up to it
  // and the stretch from the one before.
  struct Sample {
    Vec3 at, fromPrevious;
    double length = 0, stretch = 0;
  };
  std::vector<Sample> samples;
  // The sample the previous step fell before, in `samples`; none until it is built.
  const Sample* last = nullptr;

  // Samples the curve from `start` through the points; returns its length.
  double Build(const Vec3& start);
  // The first sample at least `want` along the path, as lower_bound finds it.
  const Sample* SampleAt(double want);
  Vec3 At(double k);
};

Tween::Tween() = default;
Tween::~Tween() = default;

static Vec3 Lerp(const Vec3& a, const Vec3& b, double k) { return a + (b - a) * float(k); }
static float Mix(float a, float b, double k) { return float(a + (b - a) * k); }

// A decaying oscillation around the start value, back to it at the end.
static float PunchOffset(double k, int vibrato, float elasticity) {
  double decay = 1.0 - k;
  double wave = std::sin(k * M_PI * 2.0 * std::max(1, vibrato) / 2.0);
  return float(wave * decay * std::clamp(elasticity, 0.0f, 1.0f) + (1.0f - elasticity) * wave * decay);
}

void Tween::Capture() {
  GameObject* o = target.get();
  if (!o) return;
  switch (kind_) {
    case Kind::Move:
    case Kind::Jump: from_ = o->WorldPosition(); break;
    case Kind::MoveLocal:
    case Kind::Punch: from_ = o->position; break;
    case Kind::Scale:
    case Kind::PunchScale: from_ = o->scale; break;
    case Kind::Fade: from_.x = o->groupAlpha ? *o->groupAlpha : o->color.a; break;
    case Kind::Fill:
      if (o->image) from_.x = o->image->fillAmount;
      break;
    case Kind::Path: {
      const double total = path_->Build(o->WorldPosition());
      duration = path_->speed > 0 ? total / path_->speed : 0;
      break;
    }
    case Kind::None:
    case Kind::Value: break;
  }
}

// The kinds most alive at once (a walk, a pulse, a slide) are set here, in line
// with the step; the others are out of line.
inline void Tween::ApplyTo(GameObject* o, double k) {
  switch (kind_) {
    case Kind::Path:
      if (o && path_->last) o->SetWorldPosition(path_->At(k));
      return;
    case Kind::Scale:
      if (o) o->scale = Lerp(from_, to_, k);
      return;
    case Kind::MoveLocal:
      if (o) o->position = Lerp(from_, to_, k);
      return;
    default: ApplyOther(o, k);
  }
}

void Tween::Apply(double k) { ApplyTo(target.get(), k); }

void Tween::ApplyOther(GameObject* o, double k) {
  if (kind_ == Kind::Value) {
    if (setValue_) setValue_(Mix(from_.x, to_.x, k));
    return;
  }
  if (!o) return;
  switch (kind_) {
    case Kind::Move: o->SetWorldPosition(Lerp(from_, to_, k)); break;
    case Kind::Fade: {
      const float a = Mix(from_.x, to_.x, k);
      if (o->groupAlpha)
        o->groupAlpha = a;
      else
        o->color.a = a;
      break;
    }
    case Kind::Fill:
      if (o->image) o->image->SetFill(Mix(from_.x, to_.x, k));
      break;
    case Kind::Punch: o->position = k >= 1 ? from_ : from_ + to_ * PunchOffset(k, times_, power_); break;
    case Kind::PunchScale: o->scale = k >= 1 ? from_ : from_ + to_ * PunchOffset(k, times_, power_); break;
    case Kind::Jump: {
      Vec3 p = Lerp(from_, to_, k);
      double phase = std::fmod(k * std::max(1, times_), 1.0);
      if (k < 1) p.y += float(power_ * 4 * phase * (1 - phase));
      o->SetWorldPosition(p);
      break;
    }
    case Kind::Path:
    case Kind::Scale:
    case Kind::MoveLocal:
    case Kind::None:
    case Kind::Value: break;
  }
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    // A tween ended before its first step still ends at its end value from where the target stands.
    if (!started) Capture();
    Apply(ApplyEase(ease, 1.0));
    killed = true;
    if (onComplete) onComplete();
  }
  killed = true;
}

void Sequence::Kill(bool complete) {
  if (!IsActive()) return;
  killed = true;
  for (auto& it : items)
    if (it.tween) it.tween->Kill(complete);
  if (complete && onComplete) onComplete();
}

void Sequence::Add(Item item) {
  if (!items.empty() && item.at < items.back().at) inOrder_ = false;
  items.push_back(std::move(item));
}

Sequence& Sequence::Append(TweenPtr t) {
  Hold(*t);
  lastStart = length + t->delay;
  Add({lastStart, t, nullptr});
  length = std::max(length, lastStart + t->duration);
  return *this;
}

Sequence& Sequence::Join(TweenPtr t) {
  Hold(*t);
  Add({lastStart, t, nullptr});
  length = std::max(length, lastStart + t->delay + t->duration);
  return *this;
}

void Sequence::LetGo(std::vector<TweenPtr>& onTheirOwn) {
  if (!listed_) return;
  listed_ = false;
  for (auto& it : items)
    if (it.tween && --it.tween->heldBySequences == 0 && it.tween->IsActive()) onTheirOwn.push_back(it.tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
  length += seconds;
  lastStart = length;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  Add({length, nullptr, std::move(fn)});
  lastStart = length;
  return *this;
}

TweenPtr Tweens::Add(Tween::Kind kind, GameObject* obj, double duration) {
  auto t = std::make_shared<Tween>();
  t->kind_ = kind;
  t->duration = std::max(0.0, duration);
  if (obj) {
    t->target = obj->Ref();
    t->hasTarget = true;
  }
  tweens_.push_back(t);
  return t;
}

TweenPtr Tweens::Move(GameObject* obj, Vec3 to, double duration) {
  auto t = Add(Tween::Kind::Move, obj, duration);
  t->to_ = to;
  return t;
}

TweenPtr Tweens::MoveLocal(GameObject* obj, Vec3 to, double duration) {
  auto t = Add(Tween::Kind::MoveLocal, obj, duration);
  t->to_ = to;
  return t;
}

TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, double duration) {
  auto t = Add(Tween::Kind::Scale, obj, duration);
  t->to_ = to;
  return t;
}

TweenPtr Tweens::Fade(GameObject* obj, float alpha, double duration) {
  auto t = Add(Tween::Kind::Fade, obj, duration);
  t->to_.x = alpha;
  return t;
}

TweenPtr Tweens::Fill(GameObject* obj, float amount, double duration) {
  auto t = Add(Tween::Kind::Fill, obj, duration);
  t->to_.x = amount;
  return t;
}

TweenPtr Tweens::Punch(GameObject* obj, Vec3 punch, double duration, int vibrato, float elasticity) {
  auto t = Add(Tween::Kind::Punch, obj, duration);
  t->ease = Ease::Linear;
  t->to_ = punch;
  t->times_ = vibrato;
  t->power_ = elasticity;
  return t;
}

TweenPtr Tweens::PunchScale(GameObject* obj, Vec3 punch, double duration, int vibrato, float elasticity) {
  auto t = Punch(obj, punch, duration, vibrato, elasticity);
  t->kind_ = Tween::Kind::PunchScale;
  return t;
}

TweenPtr Tweens::Jump(GameObject* obj, Vec3 to, float power, int jumps, double duration) {
  auto t = Add(Tween::Kind::Jump, obj, duration);
  t->ease = Ease::Linear;
  t->to_ = to;
  t->power_ = power;
  t->times_ = jumps;
  return t;
}

// A Catmull-Rom segment's cubic, its coefficients worked out once for all its samples.
struct CatmullRom {
  Vec3 k0, k1, k2, k3;
  CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    auto axis = [](float a, float b, float c, float d, float& c0, float& c1, float& c2, float& c3) {
      c0 = 2 * b;
      c1 = -a + c;
      c2 = 2 * a - 5 * b + 4 * c - d;
      c3 = -a + 3 * b - 3 * c + d;
    };
    axis(p0.x, p1.x, p2.x, p3.x, k0.x, k1.x, k2.x, k3.x);
    axis(p0.y, p1.y, p2.y, p3.y, k0.y, k1.y, k2.y, k3.y);
    axis(p0.z, p1.z, p2.z, p3.z, k0.z, k1.z, k2.z, k3.z);
  }
  Vec3 At(float u) const {
    const float u2 = u * u, u3 = u2 * u;
    auto axis = [&](float c0, float c1, float c2, float c3) { return 0.5f * (c0 + c1 * u + c2 * u2 + c3 * u3); };
    return {axis(k0.x, k1.x, k2.x, k3.x), axis(k0.y, k1.y, k2.y, k3.y), axis(k0.z, k1.z, k2.z, k3.z)};
  }
};

double PathCurve::Build(const Vec3& start) {
  constexpr int kPerSegment = 16;
  // A restart walks the path again from where the target now stands.
  samples.clear();
  samples.reserve(1 + points.size() * kPerSegment);
  samples.push_back({start, {}, 0, 0});
  // Point i of the curve: the start, then the given points.
  auto at = [&](size_t i) -> const Vec3& { return i == 0 ? start : points[i - 1]; };
  const size_t count = points.size() + 1;
  for (size_t i = 0; i + 1 < count; ++i) {
    const CatmullRom curve(at(i == 0 ? 0 : i - 1), at(i), at(i + 1), at(std::min(i + 2, count - 1)));
    for (int s = 1; s <= kPerSegment; ++s) {
      const Vec3 q = curve.At(float(s) / kPerSegment);
      const Sample& before = samples.back();
      const Vec3 way = q - before.at;
      const double length = before.length + way.Length();
      samples.push_back({q, way, length, length - before.length});
    }
  }
  last = samples.data();
  return samples.back().length;
}

inline const PathCurve::Sample* PathCurve::SampleAt(double want) {
  // Within a round a walk only goes on, so the sample is the last step's or one
  // a little further; a way back (or a NaN) is looked up afresh.
  const Sample *first = samples.data(), *end = first + samples.size();
  const Sample* at = last;
  if (at != first && !(at[-1].length < want))
    at = std::lower_bound(first, end, want, [](const Sample& s, double length) { return s.length < length; });
  else
    while (at != end && at->length < want) ++at;
  last = at;
  return at;
}

inline Vec3 PathCurve::At(double k) {
  const Sample *first = samples.data(), *end = first + samples.size();
  const double want = k * end[-1].length;
  const Sample* b = std::min(SampleAt(want), end - 1);
  if (b == first) return b->at;
  const Sample& a = b[-1];
  const double f = b->stretch > 0 ? (want - a.length) / b->stretch : 1;
  // Lerp(a.at, b.at, f), with the difference taken when the path was sampled.
  return a.at + b->fromPrevious * float(f);
}

TweenPtr Tweens::Path(GameObject* obj, std::vector<Vec3> points, double speed) {
  auto t = Add(Tween::Kind::Path, obj, 0);
  t->ease = Ease::Linear;
  t->path_ = std::make_unique<PathCurve>();
  t->path_->points = std::move(points);
  t->path_->speed = speed;
  return t;
}

TweenPtr Tweens::Value(float from, float to, double duration, std::function<void(float)> setter) {
  auto t = Add(Tween::Kind::Value, nullptr, duration);
  t->from_.x = from;
  t->to_.x = to;
  t->setValue_ = std::move(setter);
  return t;
}

TweenPtr Tweens::Delay(double seconds, std::function<void()> fn) {
  auto t = Add(Tween::Kind::None, nullptr, 0);
  t->delay = seconds;
  t->onComplete = std::move(fn);
  return t;
}

SequencePtr Tweens::NewSequence() {
  auto s = std::make_shared<Sequence>();
  s->listed_ = true;
  sequences_.push_back(s);
  return s;
}

void Tweens::KillTarget(GameObject* obj, bool complete) {
  dropDue_ = true;
  for (auto& t : tweens_)
    if (t->hasTarget && t->target.get() == obj) t->Kill(complete);
  // A looping sequence's tweens leave the list after their first round, and one
  // that finished this round would play again at the next: the sequence holds them.
  for (auto& s : sequences_)
    for (auto& it : s->items)
      if (it.tween && it.tween->hasTarget && it.tween->target.get() == obj) {
        it.tween->Kill(complete);
        it.tween->killed = true;
      }
}

void Tweens::KillAll() {
  ++generation_;
  dropDue_ = true;
  for (auto& t : tweens_) t->killed = true;
  for (auto& s : sequences_) {
    s->killed = true;
    for (auto& it : s->items)
      if (it.tween) it.tween->killed = true;
  }
  if (!walking_) DropEnded();  // a walk in progress drops them when it ends
}

void Tweens::DropEnded() {
  if (!dropDue_) return;
  dropDue_ = false;
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->heldBySequences > 0; });
  std::vector<TweenPtr> onTheirOwn;
  std::erase_if(sequences_, [&](const SequencePtr& s) {
    if (s->IsActive()) return false;
    s->LetGo(onTheirOwn);
    return true;
  });
  tweens_.insert(tweens_.end(), onTheirOwn.begin(), onTheirOwn.end());
}

// The elastic curve costs an exp2 and a sin, and is asked for the same
// progress over and over: tweens of one length step through the same values,
// and a looping pulse's every round repeats the last. A kept answer is the one
// the curve gave for those very bits.
inline double Tweens::Eased(Ease ease, double k) {
  // Most tweens are linear: a path's walk always is.
  if (ease == Ease::Linear) return std::clamp(k, 0.0, 1.0);
  if (ease != Ease::OutElastic) return ApplyEase(ease, k);
  const uint64_t bits = std::bit_cast<uint64_t>(k);
  KeptEase& kept = keptElastic_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kKeptEaseBits)];
  if (kept.progressBits != bits) kept = {bits, ApplyEase(ease, k)};
  return kept.value;
}

// A step within a round is the common case and is taken here; the rest (the
// start, a round's end) is out of line.
[[gnu::always_inline]] inline bool Tweens::Advance(Tween& t, double dt) {
  if (!t.IsActive()) return true;
  GameObject* o = t.target.get();
  if (!o && t.hasTarget) {
    t.killed = true;
    return true;
  }
  t.elapsed += dt;
  if (t.elapsed < t.delay) return false;
  if (!t.started) {
    t.started = true;
    t.Capture();
  }
  const double local = t.elapsed - t.delay;
  const double k = t.duration > 0 ? local / t.duration : 1.0;
  const bool back = t.loopType == LoopType::Yoyo && (t.loopsDone % 2 == 1);
  if (k >= 1.0) return EndRound(t, o, local, back);
  t.ApplyTo(o, Eased(t.ease, back ? 1.0 - k : k));
  return false;
}

bool Tweens::EndRound(Tween& t, GameObject* o, double local, bool back) {
  t.ApplyTo(o, Eased(t.ease, back ? 0.0 : 1.0));
  ++t.loopsDone;
  if (t.loops < 0 || t.loopsDone < t.loops) {
    t.elapsed = t.delay + (local - t.duration);
    if (t.loopType == LoopType::Restart) t.Capture();
    return false;
  }
  t.finished = true;
  if (t.onComplete) t.onComplete();
  return true;
}

void Tweens::Update(double dt, double unscaledDt) {
  // Callbacks may add tweens (they start on the next step) or kill everything
  // (the walk ends): only what was there when the walk began is advanced.
  // Nothing leaves the lists before the walk ends, so plain pointers stay good.
  walking_ = true;
  const uint64_t generation = generation_;
  for (size_t i = 0, n = tweens_.size(); i < n && generation == generation_; ++i) {
    Tween* t = tweens_[i].get();
    // One a sequence holds is its sequence's to advance.
    if (t->heldBySequences == 0 && !Advance(*t, t->unscaled ? unscaledDt : dt)) continue;
    dropDue_ = true;  // ended, or taken by a sequence
  }

  const uint64_t sequenceGeneration = generation_;
  for (size_t i = 0, n = sequences_.size(); i < n && sequenceGeneration == generation_; ++i) {
    Sequence* s = sequences_[i].get();
    if (!s->IsActive()) {
      dropDue_ = true;
      continue;
    }
    double step = s->unscaled ? unscaledDt : dt;
    double before = s->elapsed;
    s->elapsed += step;
    // A callback may add parts (they wait for the next step) and so move the
    // list: it is walked by index, and a part is not held across a callback.
    for (size_t p = s->firstOpen_, n = s->items.size(); p < n; ++p) {
      if (!s->IsActive()) break;
      Sequence::Item& it = s->items[p];
      // A part over for this round is not looked at again: its tween stays ended until the next round.
      if (it.done) {
        if (p == s->firstOpen_) ++s->firstOpen_;
        continue;
      }
      if (s->elapsed + 1e-9 < it.at) {
        if (s->inOrder_) break;  // and so is every part after it
        continue;
      }
      if (it.callback) {
        it.done = true;
        dropDue_ = true;  // whatever it did
        auto callback = it.callback;  // the part may move while it runs
        callback();
      } else if (it.tween) {
        Tween& tween = *it.tween;
        double into = std::min(step, s->elapsed - std::max(before, it.at));
        const bool done = Advance(tween, std::max(0.0, into));
        s->items[p].done = done;
        if (done && tween.onComplete) dropDue_ = true;
      }
    }
    if (s->IsActive() && s->elapsed + 1e-9 >= s->length) {
      bool anyRunning = false, anyTween = false, allKilled = true;
      for (auto& it : s->items) {
        if (!it.tween) continue;
        anyTween = true;
        if (it.tween->IsActive()) anyRunning = true;
        if (!it.tween->killed) allKilled = false;
      }
      // A loop whose every tween was killed (its target's tweens were) can never play again.
      if (anyTween && allKilled) s->killed = true;
      if (!anyRunning && s->IsActive()) {
        ++s->loopsDone;
        if (s->loops < 0 || s->loopsDone < s->loops) {
          s->elapsed = 0;
          s->firstOpen_ = 0;
          for (auto& it : s->items) {
            it.done = false;
            if (it.tween) {
              it.tween->finished = false;
              it.tween->elapsed = 0;
              it.tween->loopsDone = 0;
              it.tween->started = false;
            }
          }
        } else {
          s->finished = true;
          if (s->onComplete) s->onComplete();
        }
      }
    }
    if (!s->IsActive()) dropDue_ = true;
  }
  walking_ = false;
  DropEnded();
}

}  // namespace plat
