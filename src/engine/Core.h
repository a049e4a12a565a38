#pragma once

// What nearly every file needs: maths, the log, nodes and components, tasks and tweens. It is precompiled.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/flow/Event.h"
#include "engine/flow/Task.h"
#include "engine/flow/Time.h"
#include "engine/flow/Tween.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rect.h"
#include "engine/math/Rng.h"
#include "engine/math/Vec4.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
