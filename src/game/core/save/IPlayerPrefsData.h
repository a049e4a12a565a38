#pragma once

#include <string>

/// Any saved value.
class IPlayerPrefsData {
public:
    virtual ~IPlayerPrefsData() = default;

    virtual void Save() = 0;
    /// Empties the value and its key.
    virtual void Dispose() = 0;
};

/// Converts a stored text of an older form before it is parsed.
class IDataResolver {
public:
    virtual ~IDataResolver() = default;

    /// False leaves the text as it is.
    virtual bool Resolve(const std::string& data, std::string& resolvedData) const = 0;
};
