/*
 * Builds clips from chained calls, each of which adds a track or an event. Every track becomes a
 * function from seconds to a `Vec4`, beside the channel it writes and whether it is an offset.
 * `Move`, `Turn`, `Stretch` and what builds on them change the value beneath, whereas `Position`,
 * `Rotation`, `Scale` and the rest replace it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using Kind = AnimationChannel::Kind;

/// Times are divided by a clip's length.
constexpr float ShortestClip = 0.001f;
/// Keeps a flattened thing from becoming endlessly wide.
constexpr float FlattestSquash = 0.1f;

}  // namespace

// A length of 0 becomes 0.001, so dividing by it stays finite.
AnimationClip::AnimationClip(std::string name, float length)
    : name(std::move(name)), length(Math::Max(length, ShortestClip)) {}

AnimationClip& AnimationClip::Loop(bool on) {
    looping = on;
    return *this;
}

AnimationClip& AnimationClip::Move(std::string path, AnimationTrack<Vec3> offset) {
    return AddVector({std::move(path), Kind::Position}, true, std::move(offset));
}

AnimationClip& AnimationClip::Turn(std::string path, AnimationTrack<Vec3> degrees) {
    return AddVector({std::move(path), Kind::Rotation}, true, std::move(degrees));
}

AnimationClip& AnimationClip::Stretch(std::string path, AnimationTrack<Vec3> factors) {
    return AddVector({std::move(path), Kind::Scale}, true, std::move(factors));
}

AnimationClip& AnimationClip::Grow(std::string path, AnimationTrack<float> factor) {
    return Stretch(std::move(path), [factor](float time) { return Vec3::All(factor.Evaluate(time)); });
}

AnimationClip& AnimationClip::Squash(std::string path, AnimationTrack<float> height) {
    return Stretch(std::move(path), [height](float time) {
        const float tall = height.Evaluate(time);
        // Width and depth grow so that the volume stays the same: a height of 0.25 gives 2 x 0.25
        // x 2 = 1. Below a height of 0.1 the width stops at about 3.16.
        const float wide = 1 / std::sqrt(Math::Max(tall, FlattestSquash));
        return Vec3{wide, tall, wide};
    });
}

AnimationClip& AnimationClip::Position(std::string path, AnimationTrack<Vec3> position) {
    return AddVector({std::move(path), Kind::Position}, false, std::move(position));
}

AnimationClip& AnimationClip::Rotation(std::string path, AnimationTrack<Vec3> degrees) {
    return AddVector({std::move(path), Kind::Rotation}, false, std::move(degrees));
}

AnimationClip& AnimationClip::Scale(std::string path, AnimationTrack<Vec3> scale) {
    return AddVector({std::move(path), Kind::Scale}, false, std::move(scale));
}

AnimationClip& AnimationClip::Active(std::string path, AnimationTrack<bool> active) {
    // Visibility travels as 1 or 0, which `AnimationChannel::Write` turns back at 0.5.
    const auto sample = [active](float time) { return Vec4{active.Evaluate(time) ? 1.0 : 0.0, 0, 0, 0}; };
    tracks.push_back({{std::move(path), Kind::Active}, false, sample});
    return *this;
}

AnimationClip& AnimationClip::BlendShape(std::string path, int index, AnimationTrack<float> weight) {
    const auto setWeight = [index](Node& node, float value) {
        // A node without a skinned mesh is passed over.
        if (auto* renderer = node.Get<SkinnedMeshRenderer>()) renderer->SetBlendShapeWeight(index, value);
    };
    // The index is part of the property name, so that two shapes of one mesh count as separate
    // channels.
    return Float(std::move(path), "blend shape " + std::to_string(index), setWeight, std::move(weight));
}

// `rest` is what the setter gets once no clip drives the channel, because a setter offers no way
// to read the value that was there before.
AnimationClip& AnimationClip::Float(std::string path, std::string property, AnimationChannel::Setter setter,
                                    AnimationTrack<float> value, float rest) {
    const auto sample = [value](float time) { return Vec4{value.Evaluate(time), 0, 0, 0}; };
    tracks.push_back({{std::move(path), Kind::Float, std::move(property), std::move(setter), rest}, false, sample});
    return *this;
}

AnimationClip& AnimationClip::Include(const AnimationClip& other) {
    // The tracks keep their own times in seconds; they are not stretched to this clip's length.
    tracks.insert(tracks.end(), other.tracks.begin(), other.tracks.end());
    // Going through `Call` keeps the events sorted and within this clip: one at 2 s lands at 1 s
    // in a clip of 1 s.
    for (const TimedEvent& event : other.events) Call(event.time, event.call);
    return *this;
}

AnimationClip& AnimationClip::Call(float time, std::function<void(Node&)> call) {
    time = Math::Clamp(time, 0, length);
    // Events stay sorted by time, and those at the same time keep the order in which they were
    // added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(call)});
    return *this;
}

// Shared by all vector tracks. Angles are evaluated in degrees and become a quaternion only
// afterwards, so a track from 0 to 360 makes a full turn instead of standing still.
AnimationClip& AnimationClip::AddVector(AnimationChannel channel, bool isOffset, AnimationTrack<Vec3> track) {
    const bool isRotation = channel.kind == Kind::Rotation;
    auto sample = [isRotation, track = std::move(track)](float time) {
        const Vec3 value = track.Evaluate(time);
        return isRotation ? AnimationChannel::Pack(Quat::Euler(value)) : Vec4{value, 0};
    };
    tracks.push_back({std::move(channel), isOffset, std::move(sample)});
    return *this;
}
