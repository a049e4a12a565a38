/*
 * Cuts a slab section by section and scores how well the knife keeps to the guide lines. Prepare
 * lays out the sections and lines, BeginCut makes an empty strip, Cut runs for the steps inside,
 * and EndCut closes the line still open. Where the knife crosses a section, the part above moves
 * to the strip and the slab keeps the rest. Independently of that, the knife's point is matched
 * with the current line, which marks line points as done and drives emojis, haptics and GetResult.
 */
#include "game/fish/sashimi/Slice.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/utilities/VectorUtility.h"
#include "game/customers/EmojiShower.h"
#include "game/fish/sashimi/SliceGraber.h"
#include "game/fish/sashimi/SliceLine.h"
#include "game/fish/sashimi/SlicePlayer.h"
#include "game/fish/sashimi/SliceRender.h"

namespace {

/// The knife counts as inside this far before the first section and after the last.
constexpr float EndMargin = 0.25f;
// Counted from the first Cut step on this slab, as the entry time is set once and then kept.
constexpr float QuietSecondsAfterEntry = 0.25f;

}  // namespace

// Two of three points done give 66.7, rounded to 67. The size is not zero, because
// CollectLinePoints stores no empty run.
int Slice::Line::GetResult() const {
    return Math::RoundToInt(100.0 * double(std::ranges::count(isDone, true)) / double(isDone.size()));
}

void Slice::Prepare() {
    pointsA.clear();
    pointsB.clear();
    for (int i = 0; i < countSegments; ++i) {
        pointsA.push_back({0, height, spaceSegments * i});
        pointsB.push_back({0, 0, spaceSegments * i});
    }
    RebuildMesh();
    // With 10 sections 0.2 apart the last one stands at z 1.8, so the zone runs from -0.25 to
    // 2.05, although Lenght() is 2.
    bounds = {{-width / 2, 0, -EndMargin}, {width / 2, height, spaceSegments * (countSegments - 1) + EndMargin}};

    CollectLinePoints();
    DestroyChildren(this);
    lines.clear();
    for (const std::vector<Vec3>& points : linesPoints) CreateLine(points);
}

void Slice::RebuildMesh() {
    Self().Require<SliceRender>().PopulateMesh(pointsA, pointsB, width, height, Lenght(), true);
}

// Samples the curve once for each section and splits it into runs. If samples 3 and 4 of 10 rise
// above the slab, the lines are 0 to 2 and 5 to 9. A sample exactly at the top still belongs to a
// line, and neighbouring samples above it add no empty lines.
void Slice::CollectLinePoints() {
    linesPoints.clear();
    std::vector<Vec3> run;
    for (int i = 0; i < countSegments; ++i) {
        const float along = float(i) / countSegments;
        const Vec3 point{0, height * curve.Evaluate(along), along * Lenght()};
        const bool isAbove = point.y > height;
        if (!isAbove) run.push_back(point);
        if ((isAbove || i == countSegments - 1) && !run.empty()) linesPoints.push_back(std::exchange(run, {}));
    }
}

void Slice::CreateLine(const std::vector<Vec3>& points) {
    SliceLine& renderer = Instantiate(linePrefab, this);
    renderer.Self().SetLocalPosition({}).SetLocalRotation({}).SetActive(true);
    renderer.Clear();
    for (const Vec3 point : points) renderer.AddPosition(point);
    renderer.Prepare(width);

    // The zone spans the full height from the bottom up, so being inside it does not yet mean
    // being on the line; FollowLine measures that separately.
    const float margin = curveWidth / 2;
    const Bounds zone{{-width / 2, 0, points.front().z - margin},
                      {width / 2, height + margin, points.back().z + margin}};
    lines.push_back({renderer, points, std::vector<bool>(points.size()), zone});
}

void Slice::BeginCut(const SlicePlayer& player) {
    sliceOther = CreateStripCopy();
    // CutSections tests the stretch from the previous point to the present one, so the first
    // stretch must start where the knife is now.
    previusPoint = player.GetPoint(*this);
    Sounds::Play(&Sounds::cutInit);
}

// SplitSection hands points over unconverted, so the copy has to share the slab's parent and local
// space. It is emptied to start without sections.
Slice& Slice::CreateStripCopy() const {
    Slice& copy = Instantiate(*this, Self().Parent());
    copy.Clear();
    copy.RebuildMesh();
    return copy;
}

// The order matters: the sections need the old previusPoint, so it is replaced last. A line
// entered in this step has its points tested from the next step on, while leaving one line and
// entering another can happen in the same step.
void Slice::Cut(const SlicePlayer& player) {
    if (_timeValueOnEnter == 0) _timeValueOnEnter = Time::Now();
    const Vec3 point = player.GetPoint(*this);
    CutSections(player, point);
    if (FollowLine(point)) {
        ShowOnPath();
    } else {
        ShowOffPath();
    }
    if (!currentLine) EnterLine(point);
    previusPoint = point;
}

void Slice::CutSections(const SlicePlayer& player, Vec3 point) {
    // In the order in which the knife crossed them: linked the other way round, the strip would fold.
    const int count = int(pointsA.size());
    for (int step = 0; step < count; ++step) {
        // A knife moving towards -z meets the highest index first: with 10 sections, step 0 tests
        // section 9.
        const int index = point.z < previusPoint.z ? count - 1 - step : step;
        Vec3 intersection;
        const bool isCrossed =
            VectorUtility::LineIntersection(intersection, pointsA[index], pointsB[index], point, previusPoint);
        // A section is split once at most, so crossing it again adds no second link to the strip.
        if (isCrossed && std::ranges::count(intersects, index) == 0) SplitSection(player, index, intersection);
    }
}

// A section from 0 to 2 crossed at 1.5 leaves 0 to 1.5 on the slab and gives 1.5 to 2 to the
// strip. The old top must be copied before it is overwritten. New points go to the front, the same
// order in which AddChain keeps its links.
void Slice::SplitSection(const SlicePlayer& player, int index, Vec3 intersection) {
    std::vector<Vec3>& splitPointsA = sliceOther->pointsA;
    std::vector<Vec3>& splitPointsB = sliceOther->pointsB;
    splitPointsA.insert(splitPointsA.begin(), pointsA[index]);
    splitPointsB.insert(splitPointsB.begin(), intersection);
    pointsA[index] = intersection;
    intersects.insert(intersects.begin(), index);
    RebuildMesh();
    sliceOther->RebuildMesh();

    auto& strip = sliceOther->Self().Require<SlicePhysic>();
    strip.AddChain(splitPointsA.front(), splitPointsB.front(), width, spaceSegments);
    // Repeated for each split, but the graber keeps the first strip it was given.
    player.CurrentSliceGraber->Track(strip);
    Sounds::Play(&Sounds::cutBaseSfx);
    intersectPoint = intersection;
}

bool Slice::FollowLine(Vec3 point) {
    if (!currentLine) return false;
    Line& line = lines[*currentLine];
    if (!line.bounds.Contains(point)) {
        ExitLine();
        return false;
    }
    const float tolerance = curveWidth / 3;
    for (size_t i = 0; i < line.points.size(); ++i) {
        // A point counts once the knife is past it towards -z and still close: with curveWidth 0.2
        // the tolerance is about 0.067, so a knife 0.05 beyond a point at the same height marks
        // it.
        if (line.isDone[i] || point.z >= line.points[i].z || Vec3::Distance(point, line.points[i]) >= tolerance)
            continue;
        line.isDone[i] = true;
        OnUpdateLine.Raise(line);
        line.renderer->Cut(point, tolerance);
    }
    return line.renderer->GetClosestDistanceAlongPath(point) < tolerance;
}

void Slice::EnterLine(Vec3 point) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isContains || !lines[i].bounds.Contains(point)) continue;
        lines[i].isContains = true;
        currentLine = i;
        OnEnterLine.Raise(lines[i]);
    }
    // Restarted even when no zone matches, so time spent between lines does not count towards the
    // bad emoji's delay.
    lastTimeEmoji = Time::Now();
}

// Needs a current line, which both callers check. Listeners are told before the line is unmarked.
void Slice::ExitLine() {
    Line& line = lines[*currentLine];
    OnExitLine.Raise(line);
    line.isContains = false;
    currentLine.reset();
}

// The good emoji shows once and is not repeated until a bad one has come between. Each step on the
// path also restarts the wait for the bad one.
void Slice::ShowOnPath() {
    lastTimeEmoji = Time::Now();
    if (_isGoodEmojiSpawned) return;
    _isBadEmojiSpawned = false;
    _isGoodEmojiSpawned = true;
    EmojiShower::Instance().ShowEmoji(EmojiShower::Type::GoodSurface, true);
}

void Slice::ShowOffPath() {
    const double now = Time::Now();
    // After a good emoji the haptics stay silent until the bad one replaces it; with the default
    // delay that takes over 2 seconds off the path.
    if (now - lastTimeVibration > vibrationDelay && !_isGoodEmojiSpawned &&
        now - _timeValueOnEnter > QuietSecondsAfterEntry) {
        VibrationInitiator::Instance().VibrateByType(HapticTypes::SoftImpact);
        lastTimeVibration = now;
    }
    if (!_isBadEmojiSpawned && currentLine && now - lastTimeEmoji > emojiShowDelay) {
        _isBadEmojiSpawned = true;
        _isGoodEmojiSpawned = false;
        EmojiShower::Instance().ShowEmoji(EmojiShower::Type::BadSurface, true);
        lastTimeEmoji = now;
    }
}

void Slice::EndCut(const SlicePlayer&) {
    if (!intersects.empty()) {
        pointsA[intersects.front()].y = intersectPoint.y;
        RebuildMesh();
    }
    // Cut runs only inside the slab, so a line still open here would otherwise never raise its
    // exit event.
    if (currentLine) ExitLine();
}

void Slice::Clear() {
    pointsA.clear();
    pointsB.clear();
    for (const Line& line : lines) Destroy(line.renderer);
    lines.clear();
}

int Slice::GetResult() const {
    if (lines.empty()) return 0;
    int sum = 0;
    for (const Line& line : lines) sum += line.GetResult();
    // The division drops the fraction: lines at 67 and 100 give 83.
    return sum / int(lines.size());
}

Node* Slice::GetFirstGameObject() const {
    const Ref<Rigidbody> link = Self().Require<SlicePhysic>().FirstRigdbody();
    return link ? &link->Self() : nullptr;
}
