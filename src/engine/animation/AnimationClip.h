#pragma once

#include <string>

#include "engine/animation/AnimationChannel.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/scene/Node.h"

/// A named stretch of motion. A path is relative to the animator's node: "" is that node, "Body/Head" a grandchild,
/// and a bare name the first descendant so called. A track whose node is absent is skipped.
///
///     AnimationClip("nod", 0.6).Turn("Head", {{0, {}}, {0.2, {20, 0, 0}}, {0.6, {}, Ease::OutBack}})
class AnimationClip {
public:
    struct Track {
        AnimationChannel channel;
        bool isOffset = false;
        std::function<Vec4(float)> sample;
    };
    struct TimedEvent {
        float time = 0;
        std::function<void(Node&)> call;
    };

    /// `length` is in seconds. A clip with no tracks shows the rest pose.
    explicit AnimationClip(std::string name = "", float length = 1);

    /// Starts again at its end; otherwise the last pose is held.
    AnimationClip& Loop(bool on = true);

    /// Adds to the rest position. Offsets to one node add up, so a shake can lie over a keyed move.
    AnimationClip& Move(std::string path, AnimationTrack<Vec3> offset);
    /// Turns from the rest rotation about the node's own axes, by Euler degrees that may pass 360.
    AnimationClip& Turn(std::string path, AnimationTrack<Vec3> degrees);
    /// Multiplies the rest scale.
    AnimationClip& Stretch(std::string path, AnimationTrack<Vec3> factors);
    /// Multiplies the rest scale evenly.
    AnimationClip& Grow(std::string path, AnimationTrack<float> factor);
    /// Multiplies the rest height and keeps the volume: below 1 is squat and wide.
    AnimationClip& Squash(std::string path, AnimationTrack<float> height);

    /// These three set the local value outright, whatever the rest pose.
    AnimationClip& Position(std::string path, AnimationTrack<Vec3> position);
    AnimationClip& Rotation(std::string path, AnimationTrack<Vec3> degrees);
    AnimationClip& Scale(std::string path, AnimationTrack<Vec3> scale);

    AnimationClip& Active(std::string path, AnimationTrack<bool> active);
    /// A weight of the node's skinned renderer, 0..100 and 0 at rest.
    AnimationClip& BlendShape(std::string path, int index, AnimationTrack<float> weight);
    /// Any number, written through `setter`. Tracks with the same `property` blend; `rest` is its value without one.
    AnimationClip& Float(std::string path, std::string property, AnimationChannel::Setter setter,
                         AnimationTrack<float> value, float rest = 0);

    /// Lays all tracks and events of another clip over these.
    AnimationClip& Include(const AnimationClip& other);

    /// Calls with the animator's node each time play passes `time`. Jumping and scrubbing call nothing.
    AnimationClip& Call(float time, std::function<void(Node&)> call);
    /// Calls a method of the nearest component of its class: on the animator's node, below it, or else above it.
    ///
    ///     clip.Call(0.4, &AnimationSound::PlaySoundEffect, chop);
    template <class T, class Result, class... Parameters, class... Arguments>
    AnimationClip& Call(float time, Result (T::*method)(Parameters...), Arguments... arguments) {
        return Call(time, [=](Node& node) {
            T* receiver = node.GetInChildren<T>(Inactive::Include);
            if (!receiver) receiver = node.GetInParents<T>();
            if (receiver) (receiver->*method)(arguments...);
        });
    }

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool IsLooping() const { return looping; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return events; }

private:
    AnimationClip& AddVector(AnimationChannel channel, bool isOffset, AnimationTrack<Vec3> track);

    std::string name;
    float length;
    bool looping = false;
    std::vector<Track> tracks;
    std::vector<TimedEvent> events;
};
