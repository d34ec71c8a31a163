#pragma once

#include "content/Enums.h"
#include "content/json/ContentFile.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/storage/BoundedJson.h"

#include <nlohmann/json_fwd.hpp>

#include <climits>
#include <limits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

// Reads the fields of one JSON object of a content file. Every read names its field, so
// fields nobody asked for are reported as unknown (they are usually typos). A field that is
// absent takes the fallback; a field of the wrong type is reported and takes the fallback,
// so one bad value never hides the problems after it.
class JsonObjectReader {
public:
    using Visitor = std::function<void(JsonObjectReader&)>;

    // Reads value as an object through visit, then reports its unknown fields. Reports and
    // returns false when value is not an object.
    static bool Read(const nlohmann::json& value, std::string pointer, const ContentFile& file, const Visitor& visit);

    const ContentFile& File() const { return _file; }
    std::string Pointer(std::string_view field) const;
    std::string Pointer(std::string_view field, std::size_t index) const;
    bool Has(std::string_view field) const;

    bool Bool(std::string_view field, bool fallback);
    int Int(std::string_view field, int fallback, int min = INT_MIN, int max = INT_MAX);
    float Float(std::string_view field, float fallback, float min = -std::numeric_limits<float>::max());
    std::string String(std::string_view field, std::string fallback = {});
    // A string that must not be empty when present or required.
    std::string NonEmptyString(std::string_view field, bool required);
    // A translation key; recorded so the string tables can be checked for it.
    std::string Key(std::string_view field);
    std::vector<std::string> StringList(std::string_view field);
    std::vector<std::string> KeyList(std::string_view field);
    // The id of another asset; nothing when absent or null.
    std::optional<std::string> Id(std::string_view field);
    engine::Vector2 Vector2(std::string_view field, engine::Vector2 fallback);
    // An array of points, each an array of two numbers.
    std::vector<engine::Vector2> Vector2List(std::string_view field);
    engine::Color Color(std::string_view field, engine::Color fallback);

    template <typename E>
    E Enum(std::string_view field, E fallback)
    {
        const std::optional<std::string> name = EnumName(field, ExpectedNames<E>());
        if (!name) {
            return fallback;
        }
        if (const std::optional<E> parsed = ParseEnum<E>(*name)) {
            return *parsed;
        }
        ReportEnum(Pointer(field), ExpectedNames<E>(), *name);
        return fallback;
    }

    // An array of enumeration names; an unknown name is reported and left out.
    template <typename E>
    std::vector<E> EnumList(std::string_view field)
    {
        std::vector<E> values;
        for (const PlacedString& name : PlacedStringList(field)) {
            if (const std::optional<E> parsed = ParseEnum<E>(name.Text)) {
                values.push_back(*parsed);
            } else {
                ReportEnum(name.Pointer, ExpectedNames<E>(), name.Text);
            }
        }
        return values;
    }

    // Visits a nested object when the field is present.
    void Object(std::string_view field, const Visitor& visit);
    // Visits each object of an array field; returns the number of elements (0 when absent).
    std::size_t Objects(std::string_view field, const std::function<void(JsonObjectReader&, std::size_t)>& visit);

private:
    JsonObjectReader(const nlohmann::json& value, std::string pointer, const ContentFile& file);

    struct PlacedString {
        std::string Text;
        std::string Pointer;
    };

    const nlohmann::json* Field(std::string_view field);
    // The strings of an array field, each with its place.
    std::vector<PlacedString> PlacedStringList(std::string_view field);
    void ReportType(std::string_view field, std::string_view expected, const nlohmann::json& found) const;
    void ReportUnknownFields() const;
    std::optional<std::string> EnumName(std::string_view field, const std::string& expected);
    // The elements of an array field that read gives, in order; nothing when absent or null.
    template <typename TElement, typename TRead>
    std::vector<TElement> List(std::string_view field, std::string_view expected, TRead read);
    std::optional<std::string> ListString(const nlohmann::json& element, const std::string& pointer) const;
    // Two numbers a float can hold.
    std::optional<engine::Vector2> ReadPoint(const nlohmann::json& value, const std::string& pointer) const;
    void ReportEnum(const std::string& pointer, const std::string& expected, std::string_view found) const;

    template <typename E>
    static const std::string& ExpectedNames()
    {
        static const std::string names = [] {
            std::string text = "one of ";
            for (std::size_t i = 0; i < EnumNames<E>::Values.size(); ++i) {
                text += (i == 0 ? "" : ", ") + std::string(EnumNames<E>::Values[i].second);
            }
            return text;
        }();
        return names;
    }

    const nlohmann::json& _value;
    std::string _pointer;
    const ContentFile& _file;
    std::vector<std::string> _knownFields;
};

// How a JSON value reads in a problem message: "a string \"abc\"", "the number 2.5", ...
std::string DescribeJson(const nlohmann::json& value);

using engine::EscapePointerToken;

} // namespace gridhold
