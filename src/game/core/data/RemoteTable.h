#pragma once

#include "game/core/data/DataReader.h"
#include "sdk/MoxKit.h"

/// Reads one JSON table of the configuration into a record. A malformed table is logged and the shipped one is used;
/// the answer is empty when there is no table at all. A record's `Read` may `Fail` to reject what it cannot use.
///
///     const auto levels = ReadRemoteTable<JSONLevels>(&MoxKitGameConfig::json_levels, "json_levels");
template <class Record>
std::optional<Record> ReadRemoteTable(MoxKitGameConfig::Table MoxKitGameConfig::* table, const std::string& name) {
    for (const MoxKitGameConfig* config : {&MoxKit::gameConfig(), &MoxKit::shippedGameConfig()}) {
        const MoxKitGameConfig::Table& text = config->*table;
        if (!text) continue;
        try {
            return DataReader::Parse(*text, name).template As<Record>();
        } catch (const DataError& error) {
            Log::Warning("Ignoring a malformed table. {}", error.what());
        }
    }
    return std::nullopt;
}
