#pragma once

#include <stdexcept>

#include "engine/Core.h"
#include "game/core/data/EnumNames.h"

/// A fault in a JSON text. Its message names the source and the field.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A place in a JSON text, from which typed fields are read. Every failure throws a `DataError`.
///
///     void KettlePhaseData::Read(const DataReader& data) {
///         data.Require("soup", soup);          // an enum class, by name
///         data.Field("fillSpeed", fillSpeed);  // keeps its default when absent
///     }
///
/// It reads numbers, texts, enumerations, vectors as [x, y, z], colours as "RRGGBB", links, items by name, optionals,
/// lists, and any record with a `Read` like the one above. Overload `ReadValue` to teach it another type.
class DataReader {
public:
    /// `source` names the text in error messages.
    static DataReader Parse(std::string_view text, std::string source);
    /// A file named relative to `data/`.
    static DataReader File(std::string_view name);

    /// Reads a member, or leaves `value` alone when there is none.
    template <class T>
    void Field(std::string_view name, T& value) const {
        if (Has(name)) ReadValue(Member(name), value);
    }
    template <class T>
    void Require(std::string_view name, T& value) const {
        ReadValue(Member(name), value);
    }
    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    bool Has(std::string_view name) const;
    DataReader Member(std::string_view name) const;
    /// The entries of a list.
    std::vector<DataReader> Elements() const;

    /// The same place, with "{name}" in every text below it standing for `name`.
    DataReader About(const std::string& name) const;

    bool IsText() const;
    bool Bool() const;
    int64_t Integer() const;
    double Number() const;
    std::string Text() const;
    /// The position of this text among `names`.
    int Choice(std::span<const std::string_view> names) const;

    /// Throws an error about this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on the first member below here that nobody has read, which as a rule is a misspelt one.
    void RejectUnread() const;

private:
    struct Document;
    struct Value;

    DataReader(std::shared_ptr<Document> document, const Value* value) : document(std::move(document)), value(value) {}
    DataReader Below(const Value* child, std::string childPlace) const;

    std::shared_ptr<Document> document;
    const Value* value;
    std::string place;
    std::string subject;
};

/// Runs `load`, and logs a fault in shipped data as an error so that one bad file costs no more than itself.
void LogDataErrors(const std::function<void()>& load);

void ReadValue(const DataReader& data, bool& value);
void ReadValue(const DataReader& data, int& value);
void ReadValue(const DataReader& data, int64_t& value);
void ReadValue(const DataReader& data, float& value);
void ReadValue(const DataReader& data, std::string& value);
void ReadValue(const DataReader& data, Vec2& value);
void ReadValue(const DataReader& data, Vec3& value);
void ReadValue(const DataReader& data, Color& value);

/// By name in authored data, by number in saved data.
template <class E>
    requires std::is_enum_v<E>
void ReadValue(const DataReader& data, E& value) {
    value = static_cast<E>(data.IsText() ? data.Choice(EnumNames<E>) : data.As<int>());
}

template <class T>
void ReadValue(const DataReader& data, std::vector<T>& list) {
    list.clear();
    for (const DataReader& element : data.Elements()) list.push_back(element.As<T>());
}

template <class T>
void ReadValue(const DataReader& data, std::optional<T>& value) {
    value = data.As<T>();
}

template <class T>
    requires requires(T& record, const DataReader& data) { record.Read(data); }
void ReadValue(const DataReader& data, T& record) {
    record.Read(data);
}

/// A record that is also written lists its fields once, in `void Fields(auto& data)`.
template <class T>
    requires requires(T& record, const DataReader& data) { record.Fields(data); }
void ReadValue(const DataReader& data, T& record) {
    record.Fields(data);
}
