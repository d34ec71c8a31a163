#include "engine/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace gridhold::engine {
namespace {

// Builds the document as nlohmann's own parse does, following where the parser is: the open
// containers, the place in each, and the fields each open object has had so far. (nlohmann's
// parse callback would do as well, but it scans the whole enclosing array after every object,
// which makes a long array of objects quadratic.)
class BoundedDocumentBuilder {
public:
    using Json = nlohmann::json;

    BoundedDocumentBuilder(Json& document, const BoundedJson::RepeatedFieldHandler& onRepeatedField)
        : _builder(document), _onRepeatedField(onRepeatedField)
    {
    }

    bool null() { return Value() && _builder.null(); }
    bool boolean(bool value) { return Value() && _builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Value() && _builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value() && _builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return Value() && _builder.number_float(value, text); }
    bool string(Json::string_t& value) { return Value() && _builder.string(value); }
    bool binary(Json::binary_t& value) { return Value() && _builder.binary(value); }

    bool start_object(std::size_t elements) { return Open(false) && _builder.start_object(elements); }
    bool start_array(std::size_t elements) { return Open(true) && _builder.start_array(elements); }
    bool end_object() { return Close() && _builder.end_object(); }
    bool end_array() { return Close() && _builder.end_array(); }

    bool key(Json::string_t& field)
    {
        Frame& object = _frames.back();
        object.Key = field;
        if (!object.Keys.insert(field).second && _onRepeatedField) {
            _onRepeatedField(Pointer(), field);
        }
        return _builder.key(field);
    }

    // Throws the parser's exception, of its own type.
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& error)
    {
        return _builder.parse_error(position, lastToken, error);
    }

private:
    struct Frame {
        bool IsArray = false;
        std::size_t Index = static_cast<std::size_t>(-1);
        std::string Key;
        std::set<std::string> Keys;
    };

    // A value, array or object starts: the next place in an enclosing array.
    bool Value()
    {
        if (!_frames.empty() && _frames.back().IsArray) {
            ++_frames.back().Index;
        }
        return true;
    }

    bool Open(bool isArray)
    {
        Value();
        if (_frames.size() >= BoundedJson::MaxNesting) {
            throw BoundedJson::TooDeep(Pointer());
        }
        _frames.push_back({isArray});
        return true;
    }

    bool Close()
    {
        _frames.pop_back();
        return true;
    }

    std::string Pointer() const
    {
        std::string pointer;
        for (const Frame& frame : _frames) {
            pointer += "/" + (frame.IsArray ? std::to_string(frame.Index) : EscapePointerToken(frame.Key));
        }
        return pointer;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _builder;
    const BoundedJson::RepeatedFieldHandler& _onRepeatedField;
    std::vector<Frame> _frames;
};

} // namespace

std::string EscapePointerToken(std::string_view token)
{
    std::string escaped;
    for (const char letter : token) {
        if (letter == '~') {
            escaped += "~0";
        } else if (letter == '/') {
            escaped += "~1";
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

BoundedJson::TooDeep::TooDeep(std::string pointer)
    : std::runtime_error("nesting deeper than " + std::to_string(MaxNesting) + " levels"), Pointer(std::move(pointer))
{
}

nlohmann::json BoundedJson::Parse(std::string_view text, const RepeatedFieldHandler& onRepeatedField)
{
    nlohmann::json document;
    BoundedDocumentBuilder builder(document, onRepeatedField);
    nlohmann::json::sax_parse(text, &builder);
    return document;
}

std::string BoundedJson::Describe(const TooDeep& error)
{
    return std::string(error.what()) + " at " + (error.Pointer.empty() ? "/" : error.Pointer);
}

} // namespace gridhold::engine
