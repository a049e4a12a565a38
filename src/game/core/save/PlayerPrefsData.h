#pragma once

#include "engine/base/TypeName.h"
#include "game/core/data/DataWriter.h"
#include "game/core/save/SavedText.h"

/// One saved value: a number, a flag, a record with `Fields`, or a list of those.
template <class T>
class PlayerPrefsData final : public SavedText {
public:
    /// Bound to no key until another is assigned to it.
    PlayerPrefsData() = default;
    /// Reads the store, and writes nothing.
    PlayerPrefsData(std::string key, T defaultValue) : SavedText(std::move(key)), m_Value(std::move(defaultValue)) {
        Load([this](const DataReader& stored) { m_Value = stored.As<T>(); });
    }
    PlayerPrefsData(std::string key, const IDataResolver& dataResolver) : SavedText(std::move(key)) {
        Load([this](const DataReader& stored) { m_Value = stored.As<T>(); }, &dataResolver);
    }

    const T& Value() const { return m_Value; }
    /// A list or record is changed in place, and then needs `Save`.
    T& Value()
        requires std::is_class_v<T>
    {
        return m_Value;
    }
    operator const T&() const { return m_Value; }
    /// Saves at once, also when the value is the same.
    void SetValue(T value) {
        m_Value = std::move(value);
        Save();
    }

    void Save() override {
        DataWriter json;
        json.Write(m_Value);
        Store(json.Text(), Description(json));
        OnChange.Raise(m_Value);
    }
    void Dispose() override {
        m_Value = T();
        Erase();
    }

    /// Raised by every save.
    Event<const T&> OnChange;

private:
    static std::string Description(const DataWriter& json) {
        if constexpr (std::is_arithmetic_v<T>) {
            return json.Text();
        } else if constexpr (std::ranges::range<T>) {
            return fmt::format("List<{}>", RecordName(typeid(typename T::value_type)));
        } else {
            return RecordName(typeid(T));
        }
    }

    T m_Value{};
};
