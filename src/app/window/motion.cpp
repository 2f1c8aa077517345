/*
 * Turns an object's animator flags and its movement between calls into a scale, lift, tilt and
 * facing for drawing. For compares the object with the state kept from its previous call, picks an
 * activity and derives the waves from the clock it is given. EndFrame closes the frame: it drops
 * the states For did not touch since the last sweep and unmarks the rest.
 */
#include "app/window/motion.h"

#include <cmath>

namespace snugwin {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kIdleSquash = 0.025f, kWorkSquash = 0.02f, kBreath = 0.03f, kPop = 0.12f;
constexpr float kWalkLift = 4.0f, kWorkLift = 3.0f, kWalkTilt = 4.0f;
constexpr float kMoveEpsilon = 1e-4f;

// A per-object phase, so that a crowd does not breathe in step; from the
// object's name and place, so a picture is the same on every run.
double Phase(const plat::GameObject& o) {
  // FNV-1a over the name's bytes, with the sibling index mixed in as one last step. The remainder
  // by 1000 gives a phase from 0 to 0.999 of a cycle.
  uint32_t h = 2166136261u;
  for (unsigned char c : o.name) h = (h ^ c) * 16777619u;
  h = (h ^ uint32_t(o.SiblingIndex())) * 16777619u;
  return double(h % 1000) / 1000.0;
}

float Wave(double seconds, double period, double phase) { return float(std::sin(kTau * (seconds / period + phase))); }

}  // namespace

Activity MotionTracker::ActivityOf(const plat::GameObject& o, bool moving) {
  if (o.animController.empty()) return Activity::Still;
  // The order settles conflicts: with both Sleep and Walk set the object sleeps, and an animSpeed
  // above 1 counts as work even while it moves.
  if (o.GetBool("Sleep") || o.GetBool("Rest")) return Activity::Sleep;
  if (o.GetBool("Massage") || o.GetBool("Hair") || o.GetBool("Work") || o.animSpeed > 1.0f) return Activity::Work;
  if (o.GetBool("Walk") || moving) return Activity::Walk;
  return Activity::Idle;
}

Motion MotionTracker::For(const plat::GameObject& o, double seconds, float pixelScale) {
  Motion m;
  if (o.animController.empty()) return m;
  State& s = states_[&o];
  const plat::Vec3 at = o.WorldPosition();
  if (s.ref.get() != &o) {  // first sight, or another object at a freed one's address
    s = State{};
    s.ref = o.Ref();
    s.last = at;
    // Starting from the present count keeps triggers fired before first sight from popping.
    s.triggers = o.animTriggers.size();
  }
  s.seen = true;
  const float dx = at.x - s.last.x, dy = at.y - s.last.y;
  if (std::fabs(dx) > kMoveEpsilon || std::fabs(dy) > kMoveEpsilon) {
    s.movedAt = seconds;
    // A purely vertical move keeps the last facing.
    if (std::fabs(dx) > kMoveEpsilon) s.faceLeft = dx < 0;
  }
  s.last = at;
  if (o.animTriggers.size() != s.triggers) {
    // Only a growing count pops; a smaller one just becomes the new baseline.
    if (o.animTriggers.size() > s.triggers) s.poppedAt = seconds;
    s.triggers = o.animTriggers.size();
  }

  const double phase = Phase(o);
  m.activity = ActivityOf(o, seconds - s.movedAt <= kStillAfter);
  m.faceLeft = s.faceLeft;
  switch (m.activity) {
    case Activity::Still: break;
    case Activity::Idle: {
      float w = Wave(seconds, kIdlePeriod, phase);
      m.scaleY = 1 + kIdleSquash * w;
      m.scaleX = 1 - kIdleSquash * 0.5f * w;
      break;
    }
    case Activity::Walk:
      m.lift = kWalkLift * pixelScale * std::fabs(Wave(seconds, kWalkPeriod, phase));
      // The lift's absolute sine makes two hops in each 0.5 second period, while the tilt takes a
      // full second to swing to both sides.
      m.tilt = kWalkTilt * Wave(seconds, 2 * kWalkPeriod, phase);
      break;
    case Activity::Work: {
      m.lift = kWorkLift * pixelScale * std::fabs(Wave(seconds, kWorkPeriod, phase));
      float w = Wave(seconds, kWorkPeriod, phase);
      m.scaleY = 1 + kWorkSquash * w;
      m.scaleX = 1 - kWorkSquash * 0.5f * w;
      break;
    }
    case Activity::Sleep: {
      float w = Wave(seconds, kSleepPeriod, phase);
      m.scaleY = 1 + kBreath * w;
      m.scaleX = 1 + kBreath * 0.3f * w;
      break;
    }
  }
  const double sincePop = seconds - s.poppedAt;
  if (sincePop >= 0 && sincePop < kPopSeconds) {
    // Half a sine: k climbs from 0 to 0.12 at 0.15 seconds and is back near 0 at 0.3, so the pop
    // joins the activity's own scale without a jump.
    float k = kPop * float(std::sin(kTau / 2 * sincePop / kPopSeconds));
    m.scaleX *= 1 + k;
    m.scaleY *= 1 + k;
  }
  return m;
}

void MotionTracker::EndFrame() {
  for (auto it = states_.begin(); it != states_.end();) {
    if (!it->second.seen || !it->second.ref) {
      it = states_.erase(it);
    } else {
      it->second.seen = false;
      ++it;
    }
  }
}

}  // namespace snugwin
