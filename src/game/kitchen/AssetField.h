#pragma once

#include "game/core/data/DataReader.h"

/// Reads a member, if there is one, that names a registered asset by its resource path.
template <class T>
void ReadAssetField(const DataReader& data, std::string_view name, std::shared_ptr<T>& asset) {
    if (!data.Has(name)) return;
    const DataReader path = data.Member(name);
    asset = Resources::Load<T>(path.Text());
    if (!asset) path.Fail(fmt::format("\"{}\" is no asset of the right kind", path.Text()));
}
