/*
 * Moves one value between memory and a text in the preferences, wrapped together with the version
 * that wrote it. Store wraps and writes; Load unwraps and passes the inner value to its callback.
 * Erase writes an empty text, which Load treats as nothing stored.
 */
#include "game/core/save/SavedText.h"

#include "engine/base/Version.h"
#include "engine/platform/Prefs.h"
#include "game/core/DottedName.h"

void SavedText::Load(const std::function<void(const DataReader&)>& read, const IDataResolver* resolver) {
    // A key that holds a bare integer is as unreadable as one that holds a broken text.
    std::string text = Prefs::Has(m_Key) ? Prefs::GetString(m_Key, "?") : "";
    // The resolver also sees an empty text, so it can supply a value for a missing key.
    if (std::string resolved; resolver && resolver->Resolve(text, resolved)) {
        Log::Info("Resolved from: {} to: {}", text, resolved);
        text = resolved;
    }
    if (text.empty()) return;
    try {
        const DataReader stored = DataReader::Parse(text, m_Key);
        std::string version;
        stored.Field("m_Version", version);
        read(stored.Member("m_Value"));
        // Set last, so a text that fails to read leaves the version unchanged.
        m_Version = version;
    } catch (const DataError& error) {
        Log::Warning("Using the default for an unreadable saved value. {}", error.what());
    }
}

void SavedText::Store(const std::string& json, const std::string& description) {
    m_Version = AppVersion();
    Log::Info("Save:  v. {} {} = {}", m_Version, m_Key, description);
    // The value goes in unquoted and must already be valid JSON: 5 gives "m_Value":5.
    Prefs::SetString(m_Key, fmt::format(R"({{"m_Version":"{}","m_Value":{}}})", m_Version, json));
}

void SavedText::Erase() {
    Prefs::SetString(m_Key, "");
}

std::string SavedText::RecordName(const std::type_info& type) {
    constexpr std::string_view Records = "SaveRecords";
    std::string name = DottedName(type);
    return name.starts_with(Records) ? name.replace(0, Records.size(), "PlayerData") : name;
}
