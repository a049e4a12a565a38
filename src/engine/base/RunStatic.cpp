#include "engine/base/RunStatic.h"

#include <deque>

namespace {

// Never destroyed, like the values that it points to.
std::deque<std::function<void()>>& Resets() {
    static auto* resets = new std::deque<std::function<void()>>;
    return *resets;
}

}  // namespace

void RunStatics::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void RunStatics::Reset() {
    // By index: a reset may touch a static for the first time, which adds to the list.
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}
