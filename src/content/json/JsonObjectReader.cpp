/*
 * Reads the fields of one JSON object as typed values and collects problems instead of stopping at
 * the first. Read makes a reader, hands it to a visitor, and then reports the fields the visitor
 * did not ask for. The getters look values up through Field, which notes each name as known, so a
 * visitor must ask for every field it accepts before it returns. A value of the wrong kind is
 * reported with its JSON pointer, and the getter gives its fallback or an empty result. Object and
 * Objects call Read again for nested objects.
 */
#include "content/json/JsonObjectReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace gridhold {
namespace {

// Long values are cut in messages: the location already says where to look.
constexpr std::size_t MaxQuotedLength = 40;

// Exactly 40 bytes are still quoted whole; the dots appear from 41 on.
std::string Quote(std::string_view text)
{
    if (text.size() > MaxQuotedLength) {
        return "\"" + std::string(text.substr(0, MaxQuotedLength)) + "...\"";
    }
    return "\"" + std::string(text) + "\"";
}

} // namespace

// Supplies the "found" half of the messages. Scalars show their value, while objects and arrays
// are only named, since dumping them could flood a message.
std::string DescribeJson(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: return "a string " + Quote(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "the number " + value.dump();
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded: break;
    }
    return "an unreadable value";
}

JsonObjectReader::JsonObjectReader(const nlohmann::json& value, std::string pointer, const ContentFile& file)
    : _value(value), _pointer(std::move(pointer)), _file(file)
{
}

// False means only that the value was not an object, in which case the visitor does not run.
// Problems with single fields still give true. The reader lives on this call's stack, so a visitor
// must not keep a reference to it.
bool JsonObjectReader::Read(const nlohmann::json& value, std::string pointer, const ContentFile& file,
                            const Visitor& visit)
{
    if (!value.is_object()) {
        file.Report(std::move(pointer), "expected an object, found " + DescribeJson(value));
        return false;
    }
    JsonObjectReader reader(value, std::move(pointer), file);
    visit(reader);
    // Must follow the visit, because the visit is what fills the list of known fields.
    reader.ReportUnknownFields();
    return true;
}

// The root object has an empty pointer, so its field "Icon" becomes "/Icon". Escaping keeps a
// slash inside a name from looking like another level.
std::string JsonObjectReader::Pointer(std::string_view field) const
{
    return _pointer + "/" + EscapePointerToken(field);
}

std::string JsonObjectReader::Pointer(std::string_view field, std::size_t index) const
{
    return Pointer(field) + "/" + std::to_string(index);
}

// Treats null like an absent field. It does not mark the name as known, so a field that is only
// tested with Has is still reported as unknown.
bool JsonObjectReader::Has(std::string_view field) const
{
    const auto found = _value.find(field);
    return found != _value.end() && !found->is_null();
}

// Gives a null pointer for an absent field, but a pointer to a JSON null when the field is written
// as null. Most scalar getters therefore report a null as a wrong type, while the lists and Id
// accept it. The name is noted even when the field is absent.
const nlohmann::json* JsonObjectReader::Field(std::string_view field)
{
    if (std::find(_knownFields.begin(), _knownFields.end(), field) == _knownFields.end()) {
        _knownFields.emplace_back(field);
    }
    const auto found = _value.find(field);
    return found == _value.end() ? nullptr : &*found;
}

void JsonObjectReader::ReportType(std::string_view field, std::string_view expected, const nlohmann::json& found) const
{
    _file.Report(Pointer(field), "expected " + std::string(expected) + ", found " + DescribeJson(found));
}

// Walks the fields the object really has, so a known name that is absent causes no report here.
void JsonObjectReader::ReportUnknownFields() const
{
    for (const auto& [name, value] : _value.items()) {
        if (std::find(_knownFields.begin(), _knownFields.end(), name) == _knownFields.end()) {
            _file.Report(Pointer(name), "expected a known field, found unknown field " + Quote(name));
        }
    }
}

// Numbers and strings are not converted: 1 or "true" is reported and gives the fallback.
bool JsonObjectReader::Bool(std::string_view field, bool fallback)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        ReportType(field, "true or false", *value);
        return fallback;
    }
    return value->get<bool>();
}

int JsonObjectReader::Int(std::string_view field, int fallback, int min, int max)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    // The wording names only the bounds that matter: a minimum of 1 alone gives "an integer of at
    // least 1", and with a maximum of 5 it gives "an integer from 1 to 5".
    const std::string expected = min == INT_MIN && max == INT_MAX ? std::string("an integer")
                                 : max == INT_MAX                 ? "an integer of at least " + std::to_string(min)
                                                  : "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // True for signed and unsigned values alike, but not for 3.0, which the parser stores as a
    // float.
    if (!value->is_number_integer()) {
        ReportType(field, expected, *value);
        return fallback;
    }
    // Compared as 64-bit so that values beyond int are reported rather than wrapped.
    const long long number = value->is_number_unsigned()
                                 ? static_cast<long long>(std::min<unsigned long long>(value->get<unsigned long long>(), LLONG_MAX))
                                 : value->get<long long>();
    // Tested before the caller's bounds so that the message can name the 32-bit limit. 3000000000
    // stops here even when no bounds were given, and so does an unsigned value that was cut to
    // LLONG_MAX.
    if (number < INT_MIN || number > INT_MAX) {
        ReportType(field, expected + " that fits in 32 bits", *value);
        return fallback;
    }
    if (number < min || number > max) {
        ReportType(field, expected, *value);
        return fallback;
    }
    return static_cast<int>(number);
}

float JsonObjectReader::Float(std::string_view field, float fallback, float min)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    const bool isNumber = value->is_number();
    // Asking a non-number for a double would throw, so 0.0 stands in until the next test refuses
    // the value.
    const double number = isNumber ? value->get<double>() : 0.0;
    // The magnitude is checked while the number is still a double: 1e39 is finite there but beyond
    // float range, and casting it would be undefined. Whole numbers such as 2 are accepted.
    if (!isNumber || !std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max() || number < min) {
        // A minimum left at its default is not mentioned. The fmt library prints 0.5 as "0.5",
        // where std::to_string would give "0.500000".
        ReportType(field, min > -std::numeric_limits<float>::max() ? "a number of at least " + fmt::format("{}", min) : "a number",
                   *value);
        return fallback;
    }
    return static_cast<float>(number);
}

// An empty string counts as a value and replaces the fallback.
std::string JsonObjectReader::String(std::string_view field, std::string fallback)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        ReportType(field, "a string", *value);
        return fallback;
    }
    return value->get<std::string>();
}

// The required flag matters only for an absent field. A field that is present but null, empty or
// not a string is reported either way, and each failure gives an empty string.
std::string JsonObjectReader::NonEmptyString(std::string_view field, bool required)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        if (required) {
            _file.Report(Pointer(field), "expected a non-empty string, found nothing");
        }
        return {};
    }
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
        ReportType(field, "a non-empty string", *value);
        return {};
    }
    return value->get<std::string>();
}

std::string JsonObjectReader::Key(std::string_view field)
{
    std::string key = String(field);
    // An absent, unreadable or empty key is not queued for the check against the string tables.
    if (!key.empty()) {
        _file.KeyUses.push_back({_file.Name, Pointer(field), key});
    }
    return key;
}

// Shared by the list getters. The read callback gets an element and its pointer, and reports what
// it refuses by giving nothing. Refused elements are left out, so positions can shift: ["a", 5,
// "b"] gives "a" and "b", with a problem at index 1. Absent and null both mean an empty list
// without a report.
template <typename TElement, typename TRead>
std::vector<TElement> JsonObjectReader::List(std::string_view field, std::string_view expected, TRead read)
{
    std::vector<TElement> elements;
    const nlohmann::json* value = Field(field);
    if (value == nullptr || value->is_null()) {
        return elements;
    }
    if (!value->is_array()) {
        ReportType(field, expected, *value);
        return elements;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (std::optional<TElement> element = read((*value)[i], Pointer(field, i))) {
            elements.push_back(std::move(*element));
        }
    }
    return elements;
}

std::optional<std::string> JsonObjectReader::ListString(const nlohmann::json& element, const std::string& pointer) const
{
    if (!element.is_string()) {
        _file.Report(pointer, "expected a string, found " + DescribeJson(element));
        return std::nullopt;
    }
    return element.get<std::string>();
}

std::vector<std::string> JsonObjectReader::StringList(std::string_view field)
{
    return List<std::string>(field, "an array of strings",
                             [this](const nlohmann::json& element, const std::string& pointer) { return ListString(element, pointer); });
}

// Keeps each string's pointer from the JSON array, so a later check can report the right place
// even if earlier elements were dropped.
std::vector<JsonObjectReader::PlacedString> JsonObjectReader::PlacedStringList(std::string_view field)
{
    return List<PlacedString>(field, "an array of strings", [this](const nlohmann::json& element, const std::string& pointer) {
        std::optional<std::string> text = ListString(element, pointer);
        return text ? std::optional<PlacedString>(PlacedString {std::move(*text), pointer}) : std::nullopt;
    });
}

std::vector<std::string> JsonObjectReader::KeyList(std::string_view field)
{
    return List<std::string>(field, "an array of strings", [this](const nlohmann::json& element, const std::string& pointer) {
        std::optional<std::string> key = ListString(element, pointer);
        if (key) {
            // Noted with the element's own pointer, so a missing translation is traced to its
            // entry. Unlike in Key, an empty string is noted too.
            _file.KeyUses.push_back({_file.Name, pointer, *key});
        }
        return key;
    });
}

// Absent and null both give nothing without a report. Whether an id is needed is left to the
// caller, as FieldTable::Reference does by passing its required flag to the resolver.
std::optional<std::string> JsonObjectReader::Id(std::string_view field)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        ReportType(field, "an id (a string) or null", *value);
        return std::nullopt;
    }
    return value->get<std::string>();
}

engine::Vector2 JsonObjectReader::Vector2(std::string_view field, engine::Vector2 fallback)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    // ReadPoint has already reported a bad point by the time the fallback is used. A null counts
    // as a bad point.
    return ReadPoint(*value, Pointer(field)).value_or(fallback);
}

std::vector<engine::Vector2> JsonObjectReader::Vector2List(std::string_view field)
{
    return List<engine::Vector2>(field, "an array of points",
                                 [this](const nlohmann::json& element, const std::string& pointer) { return ReadPoint(element, pointer); });
}

std::optional<engine::Vector2> JsonObjectReader::ReadPoint(const nlohmann::json& value, const std::string& pointer) const
{
    // The order matters: the elements may be indexed only once the value is known to be an array
    // of two.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        _file.Report(pointer, "expected an array of two numbers, found " + DescribeJson(value));
        return std::nullopt;
    }
    // Narrowing a double beyond float range is undefined, so such a coordinate is refused here.
    for (const nlohmann::json& coordinate : value) {
        if (std::abs(coordinate.get<double>()) > std::numeric_limits<float>::max()) {
            _file.Report(pointer, "expected coordinates that fit in a float, found " + DescribeJson(coordinate));
            return std::nullopt;
        }
    }
    return engine::Vector2 {value[0].get<float>(), value[1].get<float>()};
}

engine::Color JsonObjectReader::Color(std::string_view field, engine::Color fallback)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    const auto isComponent = [](const nlohmann::json& component) {
        return component.is_number() && component.get<double>() >= 0.0 && component.get<double>() <= 1.0;
    };
    // All four components are needed, so a colour without alpha is refused, as is one written from
    // 0 to 255 such as [255, 0, 0, 1]. One bad component gives the whole fallback, not a mix.
    if (!value->is_array() || value->size() != 4 || !std::all_of(value->begin(), value->end(), isComponent)) {
        ReportType(field, "an array of four numbers from 0 to 1 (red, green, blue, alpha)", *value);
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), (*value)[3].get<float>()};
}

void JsonObjectReader::ReportEnum(const std::string& pointer, const std::string& expected, std::string_view found) const
{
    _file.Report(pointer, "expected " + expected + ", found " + Quote(found));
}

// Checks only that the value is a string; the text is not compared with the accepted names here.
// Nothing is returned for both an absent field and a reported wrong type.
std::optional<std::string> JsonObjectReader::EnumName(std::string_view field, const std::string& expected)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        ReportType(field, expected, *value);
        return std::nullopt;
    }
    return value->get<std::string>();
}

// An absent field skips the visitor silently, while a null reaches Read and is reported as not
// being an object.
void JsonObjectReader::Object(std::string_view field, const Visitor& visit)
{
    const nlohmann::json* value = Field(field);
    if (value != nullptr) {
        Read(*value, Pointer(field), _file, visit);
    }
}

// Returns the length of the array, not the number of visits. With three entries of which the
// second is a number, the visitor runs for 0 and 2, the second is reported, and the result is 3.
std::size_t JsonObjectReader::Objects(std::string_view field,
                                      const std::function<void(JsonObjectReader&, std::size_t)>& visit)
{
    const nlohmann::json* value = Field(field);
    if (value == nullptr || value->is_null()) {
        return 0;
    }
    if (!value->is_array()) {
        ReportType(field, "an array of objects", *value);
        return 0;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        // Each element gets its own reader, so unknown fields are judged per element and one
        // entry's fields do not count as known in the next.
        Read((*value)[i], Pointer(field, i), _file, [&](JsonObjectReader& element) { visit(element, i); });
    }
    return value->size();
}

} // namespace gridhold
