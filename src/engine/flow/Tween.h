#pragma once

#include <vector>

#include "engine/flow/Event.h"
#include "engine/flow/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/scene/AnyNode.h"

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode {
    Shortest,
    Beyond360,  ///< From the present Euler angles to the given ones, however many turns that is.
    LocalAdd,   ///< By the given angles, about the node's own axes.
    WorldAdd,   ///< By the given angles, about the world's (or the parent's) axes.
};
enum class PathType { Linear, Smooth };

/// A handle to a change over time. A tween starts by itself, reads its start value after its delay, eases out
/// (quadratic) unless told otherwise, outlives deactivation, and dies silently with its target. Tweens update in the
/// order they were made, so the newest wins. One of duration 0 completes, with its callbacks, at its first update.
/// `co_await` one to wait until it is complete or killed. An empty or finished handle is harmless.
class Tween {
public:
    static constexpr int Forever = -1;
    using Apply = std::function<void(float progress)>;

    Tween() = default;
    Tween(const Tween& other) : state(CloneScope::Active() ? std::weak_ptr<TweenState>() : other.state) {}
    Tween& operator=(const Tween&) = default;

    // Nodes. An empty node gives an empty tween.

    static Tween Move(AnyNode node, Vec3 to, float duration);
    /// The single-axis tweens leave the other axes to whoever else moves the node.
    static Tween MoveX(AnyNode node, float to, float duration);
    static Tween MoveY(AnyNode node, float to, float duration);
    static Tween MoveZ(AnyNode node, float to, float duration);
    static Tween LocalMove(AnyNode node, Vec3 to, float duration);
    static Tween LocalMoveX(AnyNode node, float to, float duration);
    static Tween LocalMoveY(AnyNode node, float to, float duration);
    static Tween LocalMoveZ(AnyNode node, float to, float duration);
    /// To a world position in `jumps` arcs of `height`.
    static Tween Jump(AnyNode node, Vec3 to, float height, int jumps, float duration);
    /// From where it is through the points, at even speed.
    static Tween Path(AnyNode node, std::vector<Vec3> points, float duration, PathType type = PathType::Linear);
    static Tween LocalPath(AnyNode node, std::vector<Vec3> points, float duration, PathType type = PathType::Linear);

    static Tween Rotate(AnyNode node, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(AnyNode node, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween RotateTo(AnyNode node, Quat to, float duration);
    static Tween LocalRotateTo(AnyNode node, Quat to, float duration);

    static Tween Scale(AnyNode node, Vec3 to, float duration);
    static Tween Scale(AnyNode node, float to, float duration) { return Scale(node, Vec3::All(to), duration); }
    static Tween ScaleX(AnyNode node, float to, float duration);
    static Tween ScaleY(AnyNode node, float to, float duration);
    static Tween ScaleZ(AnyNode node, float to, float duration);

    /// Out by `punch` and back, in `vibrato` dying swings a second; `elasticity` is the share that swings the other
    /// way. Punches that overlap or are killed leave the node as they found it.
    static Tween PunchScale(AnyNode node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(AnyNode node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// Adds to whatever else turns the node meanwhile.
    static Tween PunchRotation(AnyNode node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    // Values: float, Vec2, Vec3 or Color

    /// Calls `set` with values from `from` to `to`.
    template <class T, class Set>
    static Tween Value(Owner target, T from, T to, float duration, Set set) {
        return To(target, [from] { return from; }, std::move(set), to, duration);
    }
    /// Takes a property from what `get` answers at the start to `to`.
    template <class Get, class Set>
    static Tween To(Owner target, Get get, Set set, std::decay_t<decltype(get())> to, float duration) {
        return Make(target, duration, [=](bool relative) -> Apply {
            const auto from = get();
            const auto end = relative ? from + to : to;
            return [=](float t) { set(t == 1 ? end : Math::Mix(from, end, t)); };
        });
    }
    /// Changes a field of `target`.
    template <class T>
    static Tween Field(Owner target, T& field, std::type_identity_t<T> to, float duration) {
        return To(target, [p = &field] { return *p; }, [p = &field](T value) { *p = value; }, to, duration);
    }
    /// For an object with `Alpha` and `SetAlpha`.
    template <class T>
    static Tween Fade(T& target, float to, float duration) {
        return To(
            target, [p = &target] { return p->Alpha(); }, [p = &target](float a) { p->SetAlpha(a); }, to, duration);
    }
    /// For an object with `Tint` and `SetTint`.
    template <class T>
    static Tween Tint(T& target, Color to, float duration) {
        return To(target, [p = &target] { return p->Tint(); }, [p = &target](Color c) { p->SetTint(c); }, to, duration);
    }
    /// Calls `apply` with the eased progress.
    static Tween Progress(Owner target, float duration, Apply apply);
    /// Calls back later, also if the owner's node has been switched off meanwhile.
    static Tween Call(Owner owner, float delay, Action callback);

    // Sequences. A tween that has joined one is played, and killed, by it.

    static Tween Sequence(Owner target);
    Tween Append(Tween next) const;
    /// Starts together with the last one appended.
    Tween Join(Tween next) const;
    Tween Insert(float time, Tween next) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    // Settings, given straight after making it

    /// An `Ease` or a `Curve`.
    Tween Ease(Curve ease) const;
    Tween Delay(float seconds) const;
    /// How often it plays in all.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on while the game is paused.
    Tween RealTime(bool on = true) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// A callback is dropped when its owner, usually `this`, is gone. A second call replaces the first.
    Tween OnStart(Owner owner, Action callback) const;
    Tween OnUpdate(Owner owner, Action callback) const;
    Tween OnLoop(Owner owner, Action callback) const;
    Tween OnComplete(Owner owner, Action callback) const;

    // Control

    /// Neither complete nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played, without the delay; 0 when it is not active.
    float Elapsed() const;
    /// Of one loop; 0 when it is not active.
    float Duration() const;
    void Pause() const;
    void Play() const;
    /// Stops where it is, with no callback.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween is killed.
    void Complete() const;
    /// For the tweens of one target: the node of a transform tween, else the object that was given.
    static void KillAll(Owner target);
    static void CompleteAll(Owner target);
    static bool IsTweening(Owner target);
    static void KillEverything();

    Suspension operator co_await() const;

    /// For the engine: advances every tween.
    static void StepAll();

private:
    friend struct TweenState;
    /// Called when the tween starts: reads the start value and answers how to apply progress.
    using Begin = std::function<Apply(bool relative)>;
    static Tween Make(Owner target, float duration, Begin begin);
    Tween Change(const std::function<void(TweenState&)>& change) const;

    std::weak_ptr<TweenState> state;
};
