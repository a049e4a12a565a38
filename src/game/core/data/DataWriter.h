#pragma once

#include "engine/Core.h"

/// Writes compact JSON: records in the order of their `Fields`, enumerations as numbers.
class DataWriter {
public:
    template <class T>
    void Field(std::string_view name, const T& value) {
        Separate();
        Write(std::string(name));
        text += ':';
        Write(value);
    }

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { text += std::to_string(value); }
    void Write(int64_t value) { text += std::to_string(value); }
    /// With just the digits that read back as the same value. JSON has no infinity, so that becomes 0.
    void Write(float value);
    void Write(const std::string& value);

    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& element : list) {
            Separate();
            Write(element);
        }
        text += ']';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else {
            text += '{';
            // `Fields` also serves reading, so it cannot be const.
            const_cast<T&>(value).Fields(*this);
            text += '}';
        }
    }

    const std::string& Text() const { return text; }

private:
    void Separate();

    std::string text;
};
