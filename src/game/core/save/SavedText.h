#pragma once

#include "game/core/data/DataReader.h"
#include "game/core/save/IPlayerPrefsData.h"

/// The part of a saved value that does not depend on its type: the text {"m_Version":..., "m_Value":...} under a key.
class SavedText : public IPlayerPrefsData {
public:
    /// Of the build that last saved it; empty while nothing was saved or loaded.
    const std::string& Version() const { return m_Version; }

protected:
    SavedText() = default;
    explicit SavedText(std::string key) : m_Key(std::move(key)) {}

    /// Hands the stored value to `read`, if there is one. A text that cannot be read is logged and passed over.
    void Load(const std::function<void(const DataReader&)>& read, const IDataResolver* resolver = nullptr);
    /// `description` goes to the log.
    void Store(const std::string& json, const std::string& description);
    void Erase();
    /// What the log calls a type, such as "PlayerData.Settings".
    static std::string RecordName(const std::type_info& type);

private:
    std::string m_Key;
    std::string m_Version;
};
