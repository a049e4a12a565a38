/*
 * Forward-declares MainScene, so including this header stays cheap for AddWallet's callers.
 */
#pragma once

class MainScene;

void AddWallet(MainScene& scene);
