#include "platform/tween.h"

#include <algorithm>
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

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    if (apply) apply(ApplyEase(ease, 1.0));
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

Sequence& Sequence::Append(TweenPtr t) {
  Hold(*t);
  lastStart = length + t->delay;
  items.push_back({lastStart, t, nullptr});
  length = std::max(length, lastStart + t->duration);
  return *this;
}

Sequence& Sequence::Join(TweenPtr t) {
  Hold(*t);
  items.push_back({lastStart, t, nullptr});
  length = std::max(length, lastStart + t->delay + t->duration);
  return *this;
}

void Sequence::LetGo() {
  if (!listed_) return;
  listed_ = false;
  for (auto& it : items)
    if (it.tween) --it.tween->heldBySequences;
}

Sequence& Sequence::AppendInterval(double seconds) {
  length += seconds;
  lastStart = length;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  items.push_back({length, nullptr, std::move(fn)});
  lastStart = length;
  return *this;
}

TweenPtr Tweens::Add(GameObject* obj, double duration) {
  auto t = std::make_shared<Tween>();
  t->duration = std::max(0.0, duration);
  if (obj) {
    t->target = obj->Ref();
    t->hasTarget = true;
  }
  tweens_.push_back(t);
  return t;
}

static Vec3 Lerp(const Vec3& a, const Vec3& b, double k) { return a + (b - a) * float(k); }

TweenPtr Tweens::Move(GameObject* obj, Vec3 to, double duration) {
  auto t = Add(obj, duration);
  auto from = std::make_shared<Vec3>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->WorldPosition();
  };
  t->apply = [raw, from, to](double k) {
    if (auto* o = raw->target.get()) o->SetWorldPosition(Lerp(*from, to, k));
  };
  return t;
}

TweenPtr Tweens::MoveLocal(GameObject* obj, Vec3 to, double duration) {
  auto t = Add(obj, duration);
  auto from = std::make_shared<Vec3>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->position;
  };
  t->apply = [raw, from, to](double k) {
    if (auto* o = raw->target.get()) o->position = Lerp(*from, to, k);
  };
  return t;
}

TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, double duration) {
  auto t = Add(obj, duration);
  auto from = std::make_shared<Vec3>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->scale;
  };
  t->apply = [raw, from, to](double k) {
    if (auto* o = raw->target.get()) o->scale = Lerp(*from, to, k);
  };
  return t;
}

TweenPtr Tweens::Fade(GameObject* obj, float alpha, double duration) {
  auto t = Add(obj, duration);
  auto from = std::make_shared<float>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->groupAlpha ? *o->groupAlpha : o->color.a;
  };
  t->apply = [raw, from, alpha](double k) {
    if (auto* o = raw->target.get()) {
      float a = float(*from + (alpha - *from) * k);
      if (o->groupAlpha)
        o->groupAlpha = a;
      else
        o->color.a = a;
    }
  };
  return t;
}

TweenPtr Tweens::Fill(GameObject* obj, float amount, double duration) {
  auto t = Add(obj, duration);
  auto from = std::make_shared<float>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get(); o && o->image) *from = o->image->fillAmount;
  };
  t->apply = [raw, from, amount](double k) {
    if (auto* o = raw->target.get(); o && o->image) o->image->SetFill(float(*from + (amount - *from) * k));
  };
  return t;
}

// A decaying oscillation around the start value, back to it at the end.
static float PunchOffset(double k, int vibrato, float elasticity) {
  double decay = 1.0 - k;
  double wave = std::sin(k * M_PI * 2.0 * std::max(1, vibrato) / 2.0);
  return float(wave * decay * std::clamp(elasticity, 0.0f, 1.0f) + (1.0f - elasticity) * wave * decay);
}

TweenPtr Tweens::Punch(GameObject* obj, Vec3 punch, double duration, int vibrato, float elasticity) {
  auto t = Add(obj, duration);
  t->ease = Ease::Linear;
  auto from = std::make_shared<Vec3>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->position;
  };
  t->apply = [raw, from, punch, vibrato, elasticity](double k) {
    if (auto* o = raw->target.get()) o->position = k >= 1 ? *from : *from + punch * PunchOffset(k, vibrato, elasticity);
  };
  return t;
}

TweenPtr Tweens::PunchScale(GameObject* obj, Vec3 punch, double duration, int vibrato, float elasticity) {
  auto t = Add(obj, duration);
  t->ease = Ease::Linear;
  auto from = std::make_shared<Vec3>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->scale;
  };
  t->apply = [raw, from, punch, vibrato, elasticity](double k) {
    if (auto* o = raw->target.get()) o->scale = k >= 1 ? *from : *from + punch * PunchOffset(k, vibrato, elasticity);
  };
  return t;
}

TweenPtr Tweens::Jump(GameObject* obj, Vec3 to, float power, int jumps, double duration) {
  auto t = Add(obj, duration);
  t->ease = Ease::Linear;
  auto from = std::make_shared<Vec3>();
  Tween* raw = t.get();
  t->onStart = [raw, from] {
    if (auto* o = raw->target.get()) *from = o->WorldPosition();
  };
  t->apply = [raw, from, to, power, jumps](double k) {
    if (auto* o = raw->target.get()) {
      Vec3 p = Lerp(*from, to, k);
      double phase = std::fmod(k * std::max(1, jumps), 1.0);
      if (k < 1) p.y += float(power * 4 * phase * (1 - phase));
      o->SetWorldPosition(p);
    }
  };
  return t;
}

static Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
  float u2 = u * u, u3 = u2 * u;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

TweenPtr Tweens::Path(GameObject* obj, std::vector<Vec3> points, double speed) {
  // The curve is sampled once so that constant speed maps to arc length.
  struct Curve {
    std::vector<Vec3> samples;
    std::vector<double> lengths;
    size_t last = 0;  // the sample the previous step fell before: the next is at or just after it

    // The first sample at least `want` along the path, as lower_bound finds it.
    size_t SampleAt(double want) {
      auto holds = [&](size_t i) {
        return i < lengths.size() && lengths[i] >= want && (i == 0 || lengths[i - 1] < want);
      };
      if (!holds(last) && !holds(++last))
        last = size_t(std::lower_bound(lengths.begin(), lengths.end(), want) - lengths.begin());
      return last;
    }
  };
  auto curve = std::make_shared<Curve>();
  auto t = Add(obj, 0);
  t->ease = Ease::Linear;
  Tween* raw = t.get();
  t->onStart = [raw, curve, points, speed] {
    GameObject* o = raw->target.get();
    if (!o) return;
    std::vector<Vec3> pts{o->WorldPosition()};
    pts.insert(pts.end(), points.begin(), points.end());
    constexpr int kPerSegment = 16;
    curve->samples.push_back(pts[0]);
    curve->lengths.push_back(0);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vec3& p0 = pts[i == 0 ? 0 : i - 1];
      const Vec3& p3 = pts[std::min(i + 2, pts.size() - 1)];
      for (int s = 1; s <= kPerSegment; ++s) {
        Vec3 q = CatmullRom(p0, pts[i], pts[i + 1], p3, float(s) / kPerSegment);
        curve->lengths.push_back(curve->lengths.back() + (q - curve->samples.back()).Length());
        curve->samples.push_back(q);
      }
    }
    double total = curve->lengths.back();
    raw->duration = speed > 0 ? total / speed : 0;
  };
  t->apply = [raw, curve](double k) {
    GameObject* o = raw->target.get();
    if (!o || curve->samples.empty()) return;
    double want = k * curve->lengths.back();
    size_t i = std::min<size_t>(curve->SampleAt(want), curve->samples.size() - 1);
    if (i == 0) {
      o->SetWorldPosition(curve->samples[0]);
      return;
    }
    double seg = curve->lengths[i] - curve->lengths[i - 1];
    double f = seg > 0 ? (want - curve->lengths[i - 1]) / seg : 1;
    o->SetWorldPosition(Lerp(curve->samples[i - 1], curve->samples[i], f));
  };
  return t;
}

TweenPtr Tweens::Value(float from, float to, double duration, std::function<void(float)> setter) {
  auto t = Add(nullptr, duration);
  t->apply = [from, to, setter](double k) { setter(float(from + (to - from) * k)); };
  return t;
}

TweenPtr Tweens::Delay(double seconds, std::function<void()> fn) {
  auto t = Add(nullptr, 0);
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
  for (auto& t : tweens_) t->killed = true;
  for (auto& s : sequences_) s->killed = true;
  if (!walking_) DropEnded();  // a walk in progress drops them when it ends
}

void Tweens::DropEnded() {
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
  std::erase_if(sequences_, [](const SequencePtr& s) {
    if (s->IsActive()) return false;
    s->LetGo();
    return true;
  });
}

// Advances one tween by dt; true when it has ended.
static bool AdvanceTween(Tween& t, double dt) {
  if (!t.IsActive()) return true;
  if (t.hasTarget && !t.target) {
    t.killed = true;
    return true;
  }
  t.elapsed += dt;
  if (t.elapsed < t.delay) return false;
  if (!t.started) {
    t.started = true;
    if (t.onStart) t.onStart();
    if (!t.IsActive()) return true;
  }
  double local = t.elapsed - t.delay;
  double k = t.duration > 0 ? local / t.duration : 1.0;
  if (k < 1.0) {
    bool back = t.loopType == LoopType::Yoyo && (t.loopsDone % 2 == 1);
    if (t.apply) t.apply(ApplyEase(t.ease, back ? 1.0 - k : k));
    return false;
  }
  bool back = t.loopType == LoopType::Yoyo && (t.loopsDone % 2 == 1);
  if (t.apply) t.apply(ApplyEase(t.ease, back ? 0.0 : 1.0));
  ++t.loopsDone;
  if (t.loops < 0 || t.loopsDone < t.loops) {
    t.elapsed = t.delay + (local - t.duration);
    if (t.loopType == LoopType::Restart && t.onStart) t.onStart();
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
    if (t->heldBySequences > 0) continue;  // its sequence advances it
    AdvanceTween(*t, t->unscaled ? unscaledDt : dt);
  }

  const uint64_t sequenceGeneration = generation_;
  for (size_t i = 0, n = sequences_.size(); i < n && sequenceGeneration == generation_; ++i) {
    Sequence* s = sequences_[i].get();
    if (!s->IsActive()) continue;
    double step = s->unscaled ? unscaledDt : dt;
    double before = s->elapsed;
    s->elapsed += step;
    for (auto& it : s->items) {
      if (!s->IsActive()) break;
      if (it.callback) {
        if (!it.fired && s->elapsed + 1e-9 >= it.at) {
          it.fired = true;
          it.callback();
        }
      } else if (it.tween && s->elapsed + 1e-9 >= it.at && it.tween->IsActive()) {
        double into = std::min(step, s->elapsed - std::max(before, it.at));
        AdvanceTween(*it.tween, std::max(0.0, into));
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
          for (auto& it : s->items) {
            it.fired = false;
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
  }
  walking_ = false;
  DropEnded();
}

}  // namespace plat
