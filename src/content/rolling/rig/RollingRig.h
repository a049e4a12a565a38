#pragma once

/// Registers the phase template "Rolling/Phase", with its rig, its roll and its boost.
void RegisterRollingRig();
