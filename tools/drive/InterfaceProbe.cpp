/*
 * Answers each query with an empty result, whatever the interface is showing.
 */
#include "drive/InterfaceProbe.h"

std::vector<std::string> InterfaceProbe::Texts() {
    return {};
}
std::vector<InterfaceProbe::ReachableButton> InterfaceProbe::Buttons() {
    return {};
}
std::optional<Vec2> InterfaceProbe::PlaceToTap(const Node&) {
    return {};
}
