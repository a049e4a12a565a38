/*
 * Holds one player's values and passes each by name to the data object given to Fields, so a
 * changed key would no longer match values saved under the old one.
 */
#pragma once

#include <string>

/// A player of the league, as saved.
struct IdlePlayer {
    int id = 0;
    std::string nickname;
    float level = 0;
    float temporaryLevel = 0;
    int flagIndex = 0;

    IdlePlayer Copy() const { return *this; }

    void Fields(auto& data) {
        data.Field("id", id);
        data.Field("nickname", nickname);
        data.Field("level", level);
        data.Field("temporaryLevel", temporaryLevel);
        data.Field("flagIndex", flagIndex);
    }
};
