/*
 * Starts the kit with the build's key, or an empty one.
 */
#include "game/screens/ads/MoxKitApp.h"

#include "sdk/MoxKit.h"

#ifndef ITAMAE_APP_KEY
#define ITAMAE_APP_KEY ""
#endif

void MoxKitApp::init() {
    MoxKit::init({.appKey = ITAMAE_APP_KEY});
}
