/*
 * Logs the configured store address and hands it to the device unless it is empty.
 */
#include "game/screens/rating/StorePage.h"

#include "engine/platform/Device.h"
#include "sdk/MoxKit.h"

void OpenStorePage() {
    const std::string address = MoxKit::storeUrl();
    Log::Info("Opening the store page: {}", address.empty() ? "none is set" : address);
    if (!address.empty()) Device::OpenUrl(address);
}
