// Option-table tweens: reading the table, building the track, and the named-operation callbacks.
#include "platform/tween/TableTween.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TrackBuilders.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTargets.h"

namespace twelve {

namespace {

using Kind = TableTween::Kind;
using TrackPtr = std::shared_ptr<TweenTrack>;

// Indexed by the enum's integer value, so the names must stay in the order of TableTween::Kind,
// one for each kind. A kind added to the enum alone would shift the logged names or read past the
// end of the array.
const char* KindName(Kind k) {
  static const char* names[] = {"value",    "move-to",     "move-by",        "move-from", "scale-to",
                                "scale-by", "scale-from",  "rotate-to",      "rotate-by", "colour-to",
                                "fade-to",  "punch-scale", "punch-position", "shake"};
  return names[static_cast<int>(k)];
}

// Tweens of one family replace each other on an object; 0 is no family.
int FamilyOf(Kind k) {
  // Absolute, relative and "from" variants share a number because they write the same property.
  // Punches and shakes have numbers of their own, so starting a shake does not end a running move.
  // Value tweens get 0, so several can run on one object at once.
  switch (k) {
    case Kind::Move:
    case Kind::MoveRelative:
    case Kind::MoveBack: return 1;
    case Kind::Resize:
    case Kind::ResizeRelative:
    case Kind::ResizeBack: return 2;
    case Kind::Turn:
    case Kind::TurnRelative: return 3;
    case Kind::Recolor: return 4;
    case Kind::Fade: return 5;
    case Kind::KickScale: return 6;
    case Kind::KickPosition: return 7;
    case Kind::Shake: return 8;
    case Kind::Value: return 0;
  }
  return 0;
}

void WarnUnknownKeys(const TweenOptions& o) {
  using namespace TweenKey;
  static const std::set<std::string> known{
      From,    To,       By,         Duration,      Delay,          EaseName,        Loop, Local, RealTime,
      StartOp, UpdateOp, CompleteOp, StartReceiver, UpdateReceiver, CompleteReceiver};
  // Only warns: a misspelt key leaves its option at the default and the tween still runs. A new
  // key must also be added to the set above, or its users get this warning.
  for (auto& [key, value] : o.Entries())
    if (!known.count(key)) Log::Warning(Log::Cat("unknown tween option \"", key, "\" ignored"));
}

// A named operation sent to a receiver; the receiver may be gone by the time it is due.
struct OpCall {
  std::string op;
  Ref<GameObject> receiver;
  // Set after the first failed send, so an update operation that nobody declares logs once and not
  // at every step.
  bool warned = false;
  void Send(const OpArg& arg) {
    GameObject* g = receiver.get();
    if (!g) return;
    if (!g->SendMessage(op, arg) && !warned) {
      warned = true;
      Log::Warning(Log::Cat("tween callback \"", op, "\": no component of ", g->name, " declares it"));
    }
  }
};

std::shared_ptr<OpCall> CallOf(const TweenOptions& o, const std::string& opKey, const std::string& receiverKey,
                               GameObject* object) {
  auto op = o.Text(opKey);
  // A null result means there is nothing to call; Run then leaves the matching callback unset.
  if (!op || op->empty()) return nullptr;
  auto call = std::make_shared<OpCall>();
  call->op = *op;
  // The tweened object is the receiver only when the receiver key is absent. A key that is present
  // but holds no usable object gives an empty Ref, and Send then does nothing.
  call->receiver = o.Has(receiverKey) ? o.Object(receiverKey) : Ref<GameObject>(object);
  return call;
}

// A number (as every axis, or as z only) or a vector; empty when absent or of another type.
std::optional<Vec3> NumberOrVector(const TweenOptions& o, const std::string& key, bool numberIsZOnly,
                                   bool* wasNumber = nullptr) {
  const TweenOptions::Value* v = o.Find(key);
  if (!v) return std::nullopt;
  // The type is tested before the typed read because Vector would log a warning for a number,
  // which is a legal value here.
  if (std::holds_alternative<Vec3>(*v)) return o.Vector(key);
  auto n = o.Number(key);
  if (!n) return std::nullopt;
  if (wasNumber) *wasNumber = true;
  // For 2 this gives (0, 0, 2) for rotations and (2, 2, 2) for scales.
  return numberIsZOnly ? Vec3{0, 0, *n} : Vec3{*n, *n, *n};
}

// Passes the value through unchanged, so a caller can log and test in one condition. An option of
// the wrong type has already been warned about by its typed read and arrives here as missing.
template <class T>
std::optional<T> Required(std::optional<T> value, const std::string& key, Kind kind) {
  if (!value) Log::Error(Log::Cat(KindName(kind), " tween needs \"", key, "\"; not started"));
  return value;
}

// Jumps the channel to `from` now and tweens back to the value it had.
template <class T>
TrackPtr FromTrack(TweenChannel<T> channel, T from, float seconds) {
  // Read before the write below, otherwise the value to return to would be lost. Both ends are
  // then fixed, so the blend does not depend on what the channel holds when the track begins.
  T back = channel.get();
  channel.set(from);
  return TrackBuilders::Blend(channel, TrackBuilders::Fixed(from, back), seconds);
}

bool IsNumber(const TweenOptions::Value* v) {
  return v && (std::holds_alternative<float>(*v) || std::holds_alternative<int>(*v));
}

// The value a value tween hands to its update operation goes through `current`.
TrackPtr ValueTrack(const TweenOptions& o, float seconds, std::shared_ptr<OpArg>& current) {
  const TweenOptions::Value* from = o.Find(TweenKey::From);
  const TweenOptions::Value* to = o.Find(TweenKey::To);
  current = std::make_shared<OpArg>();
  auto blend = [&](auto a, auto b) {
    using T = decltype(a);
    // The channel has no getter, which MakeBlend accepts, and Fixed ignores the current value
    // anyway. The setter owns a share of the slot, so the slot lives as long as the track does.
    TweenChannel<T> ch{nullptr, [slot = current](T v) { *slot = v; }};
    return TrackBuilders::Blend(ch, TrackBuilders::Fixed(a, b), seconds);
  };
  if (from && to) {
    if (std::holds_alternative<Vec3>(*from) && std::holds_alternative<Vec3>(*to))
      return blend(std::get<Vec3>(*from), std::get<Vec3>(*to));
    if (std::holds_alternative<Color>(*from) && std::holds_alternative<Color>(*to))
      return blend(std::get<Color>(*from), std::get<Color>(*to));
    // Number turns ints into floats, so an int "from" of 0 and a float "to" of 1.0 still blend: at
    // eased progress 0.25 the slot holds 0.25f.
    if (IsNumber(from) && IsNumber(to)) return blend(*o.Number(TweenKey::From), *o.Number(TweenKey::To));
  }
  Log::Error("value tween needs \"from\" and \"to\" of one type (numbers, vectors or colours); not started");
  return nullptr;
}

// Returns null, after logging, when an option or channel is missing. In that case nothing has been
// written to the object, since only FromTrack writes at once and it runs after its option was
// found. `current` is filled for value tweens only.
TrackPtr BuildTrack(GameObject* object, Kind kind, const TweenOptions& o, float seconds,
                    std::shared_ptr<OpArg>& current) {
  using TrackBuilders::Blend;
  using TrackBuilders::FromCurrent;
  using TrackBuilders::ToValue;
  Transform* tr = object->transform();
  const bool local = o.Flag(TweenKey::Local).value_or(false);
  auto position = TransformChannel(tr, local ? TransformProperty::LocalPosition : TransformProperty::Position);
  // Scale has no world variant, so the "local" option changes nothing for the scale kinds.
  auto scale = TransformChannel(tr, TransformProperty::LocalScale);
  auto angles = TransformChannel(tr, local ? TransformProperty::LocalRotation : TransformProperty::Rotation);
  auto punch = [](Vec3 by) { return [by](Vec3 base, float p) { return base + by * Ease::PunchShape(p); }; };
  switch (kind) {
    case Kind::Value: return ValueTrack(o, seconds, current);
    case Kind::Move:
      if (auto to = Required(o.Vector(TweenKey::To), TweenKey::To, kind))
        return Blend(position, ToValue(*to), seconds);
      return nullptr;
    case Kind::MoveRelative:
      // The end is computed when the track begins, not here, so the offset counts from wherever
      // the object stands by then.
      if (auto by = Required(o.Vector(TweenKey::By), TweenKey::By, kind))
        return Blend(position, FromCurrent<Vec3>([by = *by](Vec3 c) { return c + by; }), seconds);
      return nullptr;
    case Kind::MoveBack:
      if (auto from = Required(o.Vector(TweenKey::From), TweenKey::From, kind))
        return FromTrack(position, *from, seconds);
      return nullptr;
    case Kind::Resize:
      if (auto to = Required(NumberOrVector(o, TweenKey::To, false), TweenKey::To, kind))
        return Blend(scale, ToValue(*to), seconds);
      return nullptr;
    case Kind::ResizeRelative:
      // Multiplies axis by axis: a scale of (1, 2, 1) with "by" 1.5 ends at (1.5, 3, 1.5).
      if (auto by = Required(NumberOrVector(o, TweenKey::By, false), TweenKey::By, kind))
        return Blend(scale, FromCurrent<Vec3>([by = *by](Vec3 c) { return Vec3::Scale(c, by); }), seconds);
      return nullptr;
    case Kind::ResizeBack:
      if (auto from = Required(NumberOrVector(o, TweenKey::From, false), TweenKey::From, kind))
        return FromTrack(scale, *from, seconds);
      return nullptr;
    case Kind::Turn: {
      bool zOnly = false;
      auto to = Required(NumberOrVector(o, TweenKey::To, true, &zOnly), TweenKey::To, kind);
      if (!to) return nullptr;
      // The shorter way round: start from the current angle's equivalent nearest `to`, land exactly on `to`.
      TrackBuilders::Range<Vec3> shorter = [to = *to, zOnly](const TweenTrack&, Vec3 c) {
        // With a plain number, x and y end at their current angles, so their differences are 0 and
        // only z turns. For z at 350 and `to` at 10 the difference is 20, so the blend runs from
        // -10 to 10 and not back through 180.
        Vec3 end = zOnly ? Vec3{c.x, c.y, to.z} : to;
        Vec3 start{end.x - Mathf::DeltaAngle(c.x, end.x), end.y - Mathf::DeltaAngle(c.y, end.y),
                   end.z - Mathf::DeltaAngle(c.z, end.z)};
        return std::pair{start, end};
      };
      return Blend(angles, shorter, seconds);
    }
    case Kind::TurnRelative:
      // Adds degrees without looking for a shorter way, so whole turns are kept: 0.25 adds 90
      // degrees and 2 adds 720.
      if (auto turns = Required(NumberOrVector(o, TweenKey::By, true), TweenKey::By, kind))
        return Blend(angles, FromCurrent<Vec3>([by = *turns * 360.0f](Vec3 c) { return c + by; }), seconds);
      return nullptr;
    case Kind::Recolor: {
      auto to = Required(o.Colour(TweenKey::To), TweenKey::To, kind);
      auto channel = TweenTargets::ColorOf(object);
      if (to && !channel) Log::Error(Log::Cat("colour-to tween: ", object->name, " has no colour to tween"));
      // Both must be present; if both are missing, both errors are logged. ToValue takes the start
      // colour from the channel when the track begins.
      return to && channel ? Blend(channel, ToValue(*to), seconds) : nullptr;
    }
    case Kind::Fade: {
      auto to = Required(o.Number(TweenKey::To), TweenKey::To, kind);
      auto channel = TweenTargets::AlphaOf(object);
      if (to && !channel) Log::Error(Log::Cat("fade-to tween: ", object->name, " has no alpha to tween"));
      return to && channel ? Blend(channel, ToValue(*to), seconds) : nullptr;
    }
    case Kind::KickScale:
      if (auto by = Required(NumberOrVector(o, TweenKey::By, false), TweenKey::By, kind))
        return TrackBuilders::Shaped(scale, punch(*by), seconds);
      return nullptr;
    case Kind::KickPosition:
      if (auto by = Required(o.Vector(TweenKey::By), TweenKey::By, kind))
        return TrackBuilders::Shaped(position, punch(*by), seconds);
      return nullptr;
    case Kind::Shake:
      if (auto by = Required(o.Vector(TweenKey::By), TweenKey::By, kind)) {
        auto shake = [by = *by](Vec3 base, float p) {
          // The last step returns the base itself, so the object ends exactly where it was.
          if (p >= 1) return base;
          auto jitter = [k = 1 - p](float a) {
            // The absolute value keeps the range in order for a negative "by". The factor shrinks
            // with progress: for an axis of -4 at p = 0.75, the offset lies within -1 and 1. An
            // axis of 0 stays still and draws no random number.
            return a == 0 ? 0.0f : Random::Range(-std::fabs(a), std::fabs(a)) * k;
          };
          return base + Vec3{jitter(by.x), jitter(by.y), jitter(by.z)};
        };
        return TrackBuilders::Shaped(position, shake, seconds);
      }
      return nullptr;
  }
  return nullptr;
}

void Configure(TweenTrack& track, GameObject* object, Kind kind, const TweenOptions& o) {
  track.delay = std::max(0.0f, o.Number(TweenKey::Delay).value_or(0));
  // These kinds come from Shaped, which sets a linear ease because the shape needs raw progress.
  // Applying an ease option here would distort the punch or the fading of the shake.
  const bool ownCurve = kind == Kind::KickScale || kind == Kind::KickPosition || kind == Kind::Shake;
  if (!ownCurve) {
    // The ease option may hold a function or a name. Curve is empty for anything but a function,
    // and the name is looked up only then.
    if (EaseFn curve = o.Curve(TweenKey::EaseName))
      track.customEase = std::move(curve);
    else
      track.ease = o.EaseByName(TweenKey::EaseName).value_or(Ease::Default);
  }
  std::string loop = o.Text(TweenKey::Loop).value_or("none");
  if (loop == "restart" || loop == "pingpong") {
    // A negative count means without end; a timeline that takes such a track in sets it back to
    // one run.
    track.cycles = -1;
    track.loopMode = loop == "restart" ? LoopMode::Restart : LoopMode::PingPong;
  } else if (loop != "none") {
    Log::Warning(Log::Cat("unknown tween loop \"", loop, "\"; it runs once"));
  }
  track.realTime = o.Flag(TweenKey::RealTime).value_or(false);
  track.pauseWhileInactive = true;
  track.SetOwner(object);
  track.family = FamilyOf(kind);
  if (track.family != 0) {
    // The stop is wrapped around begin so that the older tween of the family gives way when this
    // one starts, not when it is created. It comes before the original begin, which reads the
    // start value. `self` is passed so that the new track is spared.
    auto begin = std::move(track.begin);
    const TweenTrack* self = &track;
    Ref<GameObject> owner(object);
    track.begin = [begin, self, owner, family = track.family] {
      if (GameObject* g = owner.get()) TweenRunner::StopFamily(g, family, self);
      if (begin) begin();
    };
  }
}

}  // namespace

// Reads the options, builds the track, sets it up and attaches the callbacks, and only then hands
// it to TweenRunner, so the runner gets a finished track. An early return gives an empty Motion
// and adds nothing.
Motion TableTween::Run(GameObject* object, Kind kind, const TweenOptions& o) {
  if (!object) {
    Log::Warning(Log::Cat(KindName(kind), " tween of a missing object ignored"));
    return {};
  }
  WarnUnknownKeys(o);
  float seconds = o.Number(TweenKey::Duration).value_or(1.0f);
  if (seconds < 0) {
    Log::Warning("negative tween duration taken as 0");
    seconds = 0;
  }
  auto start = CallOf(o, TweenKey::StartOp, TweenKey::StartReceiver, object);
  auto update = CallOf(o, TweenKey::UpdateOp, TweenKey::UpdateReceiver, object);
  auto complete = CallOf(o, TweenKey::CompleteOp, TweenKey::CompleteReceiver, object);
  std::shared_ptr<OpArg> current;
  TrackPtr track = BuildTrack(object, kind, o, seconds, current);
  if (!track) return {};
  Configure(*track, object, kind, o);
  if (start) track->onStart = TweenTrack::MakeCallback([start] { start->Send({}); });
  // `current` is the slot the value track's setter writes, so it must be captured after BuildTrack
  // has filled it. For the other kinds it is null and the operation gets an empty argument.
  if (update)
    track->onUpdate = TweenTrack::MakeCallback([update, current] { update->Send(current ? *current : OpArg{}); });
  if (complete) track->onComplete = TweenTrack::MakeCallback([complete] { complete->Send({}); });
  TweenRunner::Add(track);
  return Motion(track);
}

int TableTween::Stop(GameObject* object, bool includeChildren) {
  // Finds tweens by the owner that Configure sets, so the caller needs no handle.
  return TweenRunner::StopOwnedBy(object, false, includeChildren);
}

}  // namespace twelve
