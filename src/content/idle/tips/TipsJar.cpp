#include "content/idle/tips/TipsJar.h"

#include "game/idle/tips/TeaBank.h"

TeaBank& AddTipsJar(Node& jar) {
    return jar.Add<TeaBank>();
}
