/*
 * Loads a content file into a JSON value in three steps: check its size, read it whole into
 * memory, then parse it. A failure at any step becomes a problem on the given file and an empty
 * result, so callers test the optional instead of catching parser exceptions.
 */
#include "content/json/JsonDocumentReader.h"

#include "engine/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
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

} // namespace

std::optional<nlohmann::json> ReadJsonDocument(const std::filesystem::path& path, const ContentFile& file)
{
    std::error_code error;
    // The error code overload reports a missing file here instead of throwing.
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
    // A file that could not be opened leaves the stream failed without end-of-file. An empty file
    // passes and goes to the parser as empty text.
    if (!stream && !stream.eof()) {
        file.Report("", "expected a readable file, found a read error");
        return std::nullopt;
    }
    const std::string text = buffer.str();
    try {
        // A repeated field is nearly always a copy-paste slip.
        return engine::BoundedJson::Parse(text, [&file](const std::string& pointer, const std::string& field) {
            file.Report(pointer, "expected each field once, found \"" + field + "\" again");
        });
    } catch (const engine::BoundedJson::TooDeep& tooDeep) {
        file.Report(tooDeep.Pointer, "expected arrays and objects nested at most " + std::to_string(engine::BoundedJson::MaxNesting) +
                                         " levels deep, found deeper nesting");
    } catch (const nlohmann::json::parse_error& parseError) {
        // Caught ahead of its base class json::exception, which has no byte position to report.
        file.Report("", "expected valid JSON, found a syntax error at " + LineAndColumn(text, parseError.byte));
    } catch (const nlohmann::json::exception& readError) {
        // Well-formed text the reader still cannot hold, such as a number beyond double range.
        const std::string_view reason = readError.what();
        // The library starts its messages with a bracketed exception name. Only the text after "]
        // " is kept, or the whole message when there is no such mark.
        const std::size_t start = reason.find("] ");
        file.Report("", "expected valid JSON, found " + std::string(start == std::string_view::npos ? reason : reason.substr(start + 2)));
    }
    return std::nullopt;
}


} // namespace gridhold
