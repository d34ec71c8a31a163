#include "content/json/JsonDocumentReader.h"

#include "content/json/JsonObjectReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace gridhold {
namespace {

// Content files are small; anything larger is a mistake (a wrong file copied in), and reading
// it whole would only waste memory.
constexpr std::uintmax_t MaxFileSize = 8u * 1024u * 1024u;

std::string LineAndColumn(const std::string& text, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < std::min(byte, text.size()) && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann keeps the last of two equal fields silently; a repeated field is nearly always a
// copy-paste slip, so the parser's events are watched for them.
class DuplicateFieldFinder {
public:
    explicit DuplicateFieldFinder(const ContentFile& file) : _file(file) {}

    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, const nlohmann::json& parsed)
    {
        using Event = nlohmann::json::parse_event_t;
        if ((event == Event::value || event == Event::object_start || event == Event::array_start) && !_frames.empty()
            && _frames.back().IsArray) {
            ++_frames.back().Index;
        }
        switch (event) {
        case Event::object_start: _frames.push_back({false}); break;
        case Event::array_start: _frames.push_back({true}); break;
        case Event::object_end:
        case Event::array_end: _frames.pop_back(); break;
        case Event::key: {
            Frame& object = _frames.back();
            object.Key = parsed.get<std::string>();
            if (!object.Keys.insert(object.Key).second) {
                _file.Report(Pointer(), "expected each field once, found \"" + object.Key + "\" again");
            }
            break;
        }
        case Event::value: break;
        }
        return true;
    }

private:
    struct Frame {
        bool IsArray = false;
        std::size_t Index = static_cast<std::size_t>(-1);
        std::string Key;
        std::set<std::string> Keys;
    };

    std::string Pointer() const
    {
        std::string pointer;
        for (const Frame& frame : _frames) {
            pointer += "/" + (frame.IsArray ? std::to_string(frame.Index) : EscapePointerToken(frame.Key));
        }
        return pointer;
    }

    const ContentFile& _file;
    std::vector<Frame> _frames;
};

} // namespace

std::optional<nlohmann::json> ReadJsonDocument(const std::filesystem::path& path, const ContentFile& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        file.Report("", "expected a readable file, found none (" + error.message() + ")");
        return std::nullopt;
    }
    if (size > MaxFileSize) {
        file.Report("", "expected a file of at most 8 MiB, found " + std::to_string(size) + " bytes");
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    if (!stream && !stream.eof()) {
        file.Report("", "expected a readable file, found a read error");
        return std::nullopt;
    }
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text, DuplicateFieldFinder(file));
    } catch (const nlohmann::json::parse_error& parseError) {
        file.Report("", "expected valid JSON, found a syntax error at " + LineAndColumn(text, parseError.byte));
    } catch (const nlohmann::json::exception& readError) {
        // Well-formed text the reader still cannot hold, such as a number beyond double range.
        const std::string_view reason = readError.what();
        const std::size_t start = reason.find("] ");
        file.Report("", "expected valid JSON, found " + std::string(start == std::string_view::npos ? reason : reason.substr(start + 2)));
    }
    return std::nullopt;
}


} // namespace gridhold
