#include "drive/GameProbe.h"

namespace GameProbe {
std::string Screen() {
    return "NONE";
}
bool IsScreenType(const std::string&) {
    return true;
}
std::optional<std::string> Phase() {
    return {};
}
int PhaseNumber() {
    return 0;
}
std::string Scene() {
    return Phase().value_or(Screen());
}
int Level() {
    return 0;
}
int Money() {
    return 0;
}
int Crystals() {
    return 0;
}
std::string OrderType() {
    return "NONE";
}
std::string Customer() {
    return {};
}
std::vector<ResultRow> ResultRows() {
    return {};
}
int Result() {
    return 0;
}
std::string Emotion() {
    return {};
}
}  // namespace GameProbe
