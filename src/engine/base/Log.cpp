/*
 * Passes log lines to the registered sinks and keeps errors for later collection. One mutex guards
 * the shared state and stays locked while sinks run, so a sink that logs, or that adds or removes
 * sinks, would wait on itself.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace Log {
namespace {

constexpr size_t MostErrorsKept = 100;

struct State {
    std::mutex mutex;
    std::map<int, Sink> sinks;
    int lastSinkNumber = 0;
    int errorCount = 0;
    std::vector<std::string> errors;
};

// Never destroyed: worker threads and static destructors may log while the program ends.
State& TheState() {
    static State* state = new State;
    return *state;
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (level == Level::Error) {
        ++state.errorCount;
        // Only the text is capped; the count goes on, so it can exceed the number of kept lines.
        if (state.errors.size() < MostErrorsKept) state.errors.emplace_back(line);
    }
    if (state.sinks.empty() && level != Level::Info) fmt::print(stderr, "{}\n", line);
    for (const auto& [number, sink] : state.sinks) sink(level, line);
}

int AddSink(Sink sink) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // Numbers start at 1 and are not reused, so an old number cannot remove a newer sink.
    state.sinks.emplace(++state.lastSinkNumber, std::move(sink));
    return state.lastSinkNumber;
}

void RemoveSink(int number) {
    const std::lock_guard lock(TheState().mutex);
    TheState().sinks.erase(number);
}

int ErrorCount() {
    const std::lock_guard lock(TheState().mutex);
    return TheState().errorCount;
}

std::vector<std::string> TakeErrors() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.errorCount = 0;
    // Count and list are emptied under one lock, so no error falls between them.
    return std::exchange(state.errors, {});
}

}  // namespace Log
