/*
 * Reads commands line by line from standard input and writes each answer as one line of JSON,
 * until the input ends or the reader goes away.
 */
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace {

/// Keeps standard output for the answers: whatever a library prints there goes to standard error instead.
std::FILE* TakeStandardOutput() {
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    if (!answers) throw std::runtime_error("standard output is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void AnswerCommands(const Options& options) {
    // Without this, writing to a closed pipe would end the process before fflush could report it.
    std::signal(SIGPIPE, SIG_IGN);
    // Taken before the Driver exists, so that what is printed while it starts stays out of the
    // answers.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers(TakeStandardOutput(), std::fclose);
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // The indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced instead of
        // throwing.
        const std::string answer = Execute(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
        std::fprintf(answers.get(), "%s\n", answer.c_str());
        if (std::fflush(answers.get()) != 0) return;  // Nobody is listening any more.
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Program program{
        .name = "itamae-drive",
        .description = "Plays Itamae with no window: a command a line in, a line of JSON out. See docs/driver.md.",
        .takesClock = true,
    };
    return program.Main(argc, argv, AnswerCommands);
}
