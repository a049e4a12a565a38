#pragma once

/// The jars of the sauce phase, and their models for the shop.
void RegisterSauces();
