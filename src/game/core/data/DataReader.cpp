/*
 * Turns JSON text into a tree of values and hands out light readers, each of which points at one
 * value and knows the path to it for error messages. Parse builds the tree, Member and Elements
 * step down it through Below, and the typed getters with the ReadValue overloads convert a value
 * or throw through Fail. Every reader shares ownership of the document, so it stays usable after
 * the reader it came from is gone. Member also marks what it hands out, and RejectUnread goes by
 * those marks, so it has to run after the reading.
 */
#include "game/core/data/DataReader.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/DataFiles.h"

/// The parsed tree in a plain form, so that the JSON library stays out of the header.
struct DataReader::Value {
    // Filled for scalars only. For an object or a list it stays null, so the type checks of the
    // getters turn such a value down.
    nlohmann::ordered_json leaf;
    nlohmann::json::value_t type;
    /// The name under which an object holds this value.
    std::string name;
    std::vector<Value> children;
    // Mutable because readers hold the tree as const. The mark belongs to the tree, so all readers
    // of one document see it.
    mutable bool wasRead = false;

    explicit Value(const nlohmann::ordered_json& json, std::string name = {})
        : type(json.type()), name(std::move(name)) {
        if (!json.is_structured()) {
            leaf = json;
            return;
        }
        // Recurses once per nesting level. The entries of a list get their index as a name, "0",
        // "1" and so on.
        for (const auto& entry : json.items()) children.emplace_back(entry.value(), entry.key());
    }

    bool IsObject() const { return type == nlohmann::json::value_t::object; }
    bool IsList() const { return type == nlohmann::json::value_t::array; }
    const Value* Find(std::string_view member) const {
        const auto found = std::ranges::find(children, member, &Value::name);
        return found == children.end() ? nullptr : &*found;
    }
};

struct DataReader::Document {
    std::string source;
    Value root;
};

namespace {

constexpr int DeepestNesting = 64;
constexpr std::string_view NameToken = "{name}";

std::vector<float> ReadNumbers(const DataReader& data, size_t count) {
    const auto numbers = data.As<std::vector<float>>();
    if (numbers.size() != count) data.Fail(fmt::format("expected {} numbers", count));
    return numbers;
}

}  // namespace

// Passes the subject on, so a name set by About reaches everything read below that place.
DataReader DataReader::Below(const Value* child, std::string childPlace) const {
    DataReader below(document, child);
    below.place = std::move(childPlace);
    below.subject = subject;
    return below;
}

DataReader DataReader::About(const std::string& name) const {
    DataReader about = *this;
    about.subject = name;
    return about;
}

DataReader DataReader::Parse(std::string_view text, std::string source) {
    // The constructor of Value and RejectUnread recurse per level, so this limit bounds their
    // stack use. DataError is not a JSON exception and passes the catch below unchanged, without a
    // second source prefix.
    const auto limitDepth = [&](int depth, auto, auto&) {
        if (depth > DeepestNesting) throw DataError(source + ": nested too deeply");
        return true;
    };
    try {
        Value root(nlohmann::ordered_json::parse(text, limitDepth));
        const auto document = std::make_shared<Document>(Document{source, std::move(root)});
        // The root is already in its final place inside the shared document, so this pointer holds
        // as long as any reader does.
        return {document, &document->root};
    } catch (const nlohmann::json::exception& error) {
        throw DataError(fmt::format("{}: {}", source, error.what()));
    }
}

DataReader DataReader::File(std::string_view name) {
    const std::string source = fmt::format("data/{}", name);
    if (!DataFiles::Exists(name)) throw DataError(source + ": there is no such file");
    return Parse(DataFiles::Read(name), source);
}

// A member that is written as null still counts as present, so Field goes on to read it and fails
// instead of keeping the default. Asking does not mark the member as read.
bool DataReader::Has(std::string_view name) const {
    if (!value->IsObject()) Fail("expected an object");
    return value->Find(name) != nullptr;
}

DataReader DataReader::Member(std::string_view name) const {
    const std::string memberPlace = place.empty() ? std::string(name) : fmt::format("{}.{}", place, name);
    // There is no value to point at, so a reader of the parent borrows the member's path: for
    // "price" in "items[2]" the message says "items[2].price: is missing".
    if (!Has(name)) Below(value, memberPlace).Fail("is missing");
    const Value* member = value->Find(name);
    member->wasRead = true;
    return Below(member, memberPlace);
}

std::vector<DataReader> DataReader::Elements() const {
    if (!value->IsList()) Fail("expected a list");
    std::vector<DataReader> elements;
    for (const Value& element : value->children) {
        // The size before the push is the index of this element, so the first one is "items[0]".
        elements.push_back(Below(&element, fmt::format("{}[{}]", place, elements.size())));
    }
    return elements;
}

bool DataReader::IsText() const {
    return value->leaf.is_string();
}

bool DataReader::Bool() const {
    if (!value->leaf.is_boolean()) Fail("expected true or false");
    return value->leaf.get<bool>();
}

// The form of the number decides: 3 is accepted, 3.0 is a floating number and fails.
int64_t DataReader::Integer() const {
    if (!value->leaf.is_number_integer()) Fail("expected a whole number");
    return value->leaf.get<int64_t>();
}

double DataReader::Number() const {
    if (!value->leaf.is_number()) Fail("expected a number");
    return value->leaf.get<double>();
}

std::string DataReader::Text() const {
    if (!IsText()) Fail("expected a text");
    std::string text = value->leaf.get<std::string>();
    // Only the first token in a text is replaced, and without a subject it stays as written. With
    // the subject "Plate", "{name}_icon" becomes "Plate_icon".
    const size_t at = subject.empty() ? text.npos : text.find(NameToken);
    return at == text.npos ? text : text.replace(at, NameToken.size(), subject);
}

int DataReader::Choice(std::span<const std::string_view> names) const {
    const std::string text = Text();
    std::string known;
    for (size_t index = 0; index < names.size(); ++index) {
        // EnumNames leaves gaps empty. Skipping them keeps an empty text from matching a gap,
        // while the index still equals the enum's value.
        if (names[index].empty()) continue;
        if (names[index] == text) return int(index);
        known += fmt::format("{}{}", known.empty() ? "" : ", ", names[index]);
    }
    Fail(fmt::format("\"{}\" is not one of {}", text, known));
}

void DataReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", document->source, place, place.empty() ? "" : ": ", problem));
}

void DataReader::RejectUnread() const {
    if (value->IsList()) {
        for (const DataReader& element : Elements()) element.RejectUnread();
        return;
    }
    for (const Value& child : value->children) {
        // Taken before the call to Member, which sets the mark itself and would make every member
        // look read.
        const bool wasRead = child.wasRead;
        const DataReader member = Member(child.name);
        if (!wasRead) member.Fail("is not a known field");
        member.RejectUnread();
    }
}

// Other exceptions pass through, and whatever the callback did before the fault stays done.
void LogDataErrors(const std::function<void()>& load) {
    try {
        load();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
}

void ReadValue(const DataReader& data, bool& value) {
    value = data.Bool();
}

void ReadValue(const DataReader& data, int& value) {
    const int64_t number = data.Integer();
    // 3000000000 fits the 64-bit integer but not an int, and is refused here instead of being cut
    // off.
    if (!std::in_range<int>(number)) data.Fail("is out of range");
    value = int(number);
}

void ReadValue(const DataReader& data, int64_t& value) {
    value = data.Integer();
}

void ReadValue(const DataReader& data, float& value) {
    const double number = data.Number();
    // Checked while still a double, since converting a number beyond the float range, such as
    // 1e39, is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) data.Fail("is out of range");
    value = float(number);
}

void ReadValue(const DataReader& data, std::string& value) {
    value = data.Text();
}

void ReadValue(const DataReader& data, Vec2& value) {
    const auto numbers = ReadNumbers(data, 2);
    value = {numbers[0], numbers[1]};
}

void ReadValue(const DataReader& data, Vec3& value) {
    const auto numbers = ReadNumbers(data, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ReadValue(const DataReader& data, Color& value) {
    const std::string text = data.Text();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // Parsing stops at the first character that is not a hex digit, so only a full match reaches
    // the end: "FF7F50" passes, "FF7FG0" stops at the G and fails.
    const bool isHex = text.size() == 6 && std::from_chars(text.data(), end, rgb, 16).ptr == end;
    if (!isHex) data.Fail("expected a colour such as \"FF7F50\"");
    value = Color::Hex(rgb);
}
