#pragma once

#include "content/kit/Models.h"

class Camera;
class DataReader;

/// What the three fish mini-games share in setting their stage.
namespace FishStage {

constexpr const char* QualityBar = "Screens/QualityBar";

/// A camera anchor that looks at `target` from `distance` away. A yaw of -90 looks across the counter.
Camera& AddView(Node& parent, Vec3 target, float distance, float pitch, float yaw = -90, float fieldOfView = 45);

/// Reads a course whole, and answers what makes a node that course. Throws a `DataError` when the data is faulty.
using CourseReader = std::function<std::function<void(Node& root)>(const DataReader& course)>;

/// Makes each file of a folder of `data` a template, named `pathPrefix` and then the file's name. The files are read
/// here, so that a faulty one is logged and left out, and so then is every level that plays it.
void RegisterCourses(const std::string& folder, const std::string& pathPrefix, const CourseReader& read);

/// The level's key. It goes by itself from levels that have none to give.
void AddKey(Node& course, Vec3 position);

/// The layer of the tools and of strips on the knife. They do not collide with each other.
int ToolLayer();

/// Lying flat, of radius 1.15.
Shape LemonWheel();

/// A chequered cloth across the counter, for the end of a course.
Shape FinishCloth(float width);

/// Dresses the counter from `fromZ` to `toZ` with small garnishes, in a loose row at `x`.
void AddGarnishRow(Node& parent, float x, float fromZ, float toZ, int seed);

}  // namespace FishStage
