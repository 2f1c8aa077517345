#pragma once
// Tweens driven by the loop, so they run in virtual time in tests.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace plat {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InBack, OutBounce, InOutSine, OutCubic, OutElastic };
enum class LoopType { Restart, Yoyo, Incremental };

double ApplyEase(Ease ease, double t);

struct PathCurve;

class Tween {
 public:
  // What a tween changes. The runner steps each kind as plain arithmetic on the
  // values kept below, with no call through a std::function per step.
  enum class Kind : uint8_t { None, Move, MoveLocal, Scale, Fade, Fill, Punch, PunchScale, Jump, Path, Value };

  Tween();
  ~Tween();
  Tween& SetEase(Ease e) {
    ease = e;
    return *this;
  }
  Tween& SetDelay(double d) {
    delay = d;
    return *this;
  }
  Tween& SetLoops(int count, LoopType type = LoopType::Restart) {
    loops = count;
    loopType = type;
    return *this;
  }
  Tween& SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete = std::move(fn);
    return *this;
  }
  void Kill(bool complete = false);
  bool IsActive() const { return !killed && !finished; }
  bool IsPlaying() const { return IsActive(); }

  // What a step reads comes first, so that it shares as few cache lines as it can.
  ObjRef target;
  double duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 loops for ever
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  bool hasTarget = false, unscaled = false, started = false, killed = false, finished = false;
  // Listed sequences holding it: they advance it, it leaves the runner's own list.
  int heldBySequences = 0;

 private:
  Kind kind_ = Kind::None;
  float power_ = 0;  // a jump's height, a punch's elasticity
  int times_ = 0;    // a jump's hops, a punch's vibrato
  Vec3 from_, to_;   // a fade, fill or value uses x only; a punch's `to_` is its punch

 public:
  std::function<void()> onComplete;

 private:
  friend class Tweens;
  // Takes the start values from the target: when the tween begins and at each restart.
  void Capture();
  // Sets the target to eased progress k of the current loop.
  void Apply(double k);
  void ApplyTo(GameObject* o, double k);  // `o` is the target, looked up by the caller
  void ApplyOther(GameObject* o, double k);

  std::function<void(float)> setValue_;  // a value tween's setter
  std::unique_ptr<PathCurve> path_;
};
using TweenPtr = std::shared_ptr<Tween>;

// Tweens played one after another, with intervals and callbacks between them.
class Sequence {
 public:
  Sequence& Append(TweenPtr t);
  Sequence& Join(TweenPtr t);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& SetLoops(int count) {
    loops = count;
    return *this;
  }
  Sequence& OnComplete(std::function<void()> fn) {
    onComplete = std::move(fn);
    return *this;
  }
  Sequence& SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
  }
  void Kill(bool complete = false);
  bool IsActive() const { return !killed && !finished; }

  struct Item {
    double at = 0;
    TweenPtr tween;  // or
    std::function<void()> callback;
    bool done = false;  // this round: the callback has fired, or the tween has ended
  };
  std::vector<Item> items;
  double length = 0, lastStart = 0, elapsed = 0;
  int loops = 1, loopsDone = 0;
  bool unscaled = false, killed = false, finished = false;
  std::function<void()> onComplete;

 private:
  friend class Tweens;
  void Hold(Tween& t) {
    if (listed_) ++t.heldBySequences;
  }
  // Gives back the tweens it held; those still playing that no other sequence
  // holds are added to `onTheirOwn`.
  void LetGo(std::vector<TweenPtr>& onTheirOwn);
  bool listed_ = false;  // in the runner's list, which steps it
  // Adds a part, keeping track of whether the parts still start in the order they were added.
  void Add(Item item);
  // Parts before this one are over for this round: a step starts looking here.
  size_t firstOpen_ = 0;
  // No part starts before the one added ahead of it (only a negative delay breaks
  // that): a step stops at the first part still to come.
  bool inOrder_ = true;
};
using SequencePtr = std::shared_ptr<Sequence>;

class Tweens {
 public:
  TweenPtr Move(GameObject* obj, Vec3 worldTo, double duration);
  TweenPtr MoveLocal(GameObject* obj, Vec3 to, double duration);
  TweenPtr Scale(GameObject* obj, Vec3 to, double duration);
  TweenPtr Fade(GameObject* obj, float alpha, double duration);  // colour alpha, or the group alpha
  TweenPtr Fill(GameObject* obj, float amount, double duration);
  TweenPtr Punch(GameObject* obj, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
  TweenPtr PunchScale(GameObject* obj, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
  TweenPtr Jump(GameObject* obj, Vec3 worldTo, float power, int jumps, double duration);
  // Speed-based Catmull-Rom path through the world points (starting from where the object is).
  TweenPtr Path(GameObject* obj, std::vector<Vec3> points, double speed);
  TweenPtr Value(float from, float to, double duration, std::function<void(float)> setter);
  TweenPtr Delay(double seconds, std::function<void()> fn);
  SequencePtr NewSequence();

  void KillTarget(GameObject* obj, bool complete = false);
  void KillAll();
  void SetCapacity(int tweens, int sequences) {
    tweenCapacity = tweens;
    sequenceCapacity = sequences;
  }
  int tweenCapacity = 200, sequenceCapacity = 50;
  // Stand-alone tweens and sequences; a sequence's tweens count in their sequence.
  size_t ActiveCount() const { return tweens_.size() + sequences_.size(); }

  void Update(double dt, double unscaledDt);

 private:
  TweenPtr Add(Tween::Kind kind, GameObject* obj, double duration);
  // Advances one tween by dt; true when it has ended.
  bool Advance(Tween& t, double dt);
  // Sets a round's end value, then starts the next round or ends the tween; true when it has ended.
  bool EndRound(Tween& t, GameObject* o, double local, bool back);
  double Eased(Ease ease, double k);
  void DropEnded();
  // Stand-alone tweens and sequences in the order they were made; ended ones,
  // and tweens a sequence has taken, leave at the end of the step, so a walk
  // may hold plain pointers.
  std::vector<TweenPtr> tweens_;
  std::vector<SequencePtr> sequences_;
  bool walking_ = false;
  // Something may have ended or been taken by a sequence since the last drop.
  // A walk sees every tween and sequence, and only callbacks run other code
  // during it, so a step that saw neither needs no drop.
  bool dropDue_ = false;
  uint64_t generation_ = 0;  // moves on when everything is killed, ending a walk in progress
  // The elastic curve's answers by the exact bits of the progress asked; every
  // slot starts as a true answer (0 at 0).
  struct KeptEase {
    uint64_t progressBits = 0;
    double value = 0;
  };
  static constexpr int kKeptEaseBits = 8;
  std::array<KeptEase, 1 << kKeptEaseBits> keptElastic_{};
};

}  // namespace plat
