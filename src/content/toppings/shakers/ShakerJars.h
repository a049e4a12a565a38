#pragma once

#include "content/toppings/shakers/Pieces.h"

/// What a shaker looks like. Its label shows the piece that it throws.
struct JarLook {
    enum class Form { Jar, Tin, Mill, Carton, Globe, Cup, Barrel, Gem };

    Form form;
    Color body, lid, label;
    Pieces::Model piece;
};

/// 2 tall, centred, with its mouth on top and a label in front (-z) and behind.
Shape ShakerJar(const JarLook& look);
