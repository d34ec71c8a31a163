// Writes src/engine/ui/TextMeasurerTable.cpp: the advance widths of the interface font for every
// letter of the game's texts and printable ASCII, as shares of the letter height. The table lets
// the window and headless runs measure text alike without opening a font (docs/text-measurement.md).
//
//   font-widths --texts data/i18n --out src/engine/ui/TextMeasurerTable.cpp [--font FILE]

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TextMeasurerTable.h"

#include <CLI/CLI.hpp>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using gridhold::engine::FontLetterWidths;
using gridhold::engine::TextMeasurer;

void CollectLetters(const nlohmann::json& value, std::set<char32_t>& letters)
{
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (std::size_t position = 0; position < text.size();) {
            const char32_t letter = TextMeasurer::ReadLetter(text, position);
            // Line breaks are never measured: lines are split at them first.
            if (letter != U'\n') {
                letters.insert(letter);
            }
        }
    } else if (value.is_structured()) {
        for (const nlohmann::json& item : value) {
            CollectLetters(item, letters);
        }
    }
}

std::set<char32_t> LettersOfTexts(const std::filesystem::path& textsFolder)
{
    std::set<char32_t> letters;
    for (char32_t letter = U' '; letter <= U'~'; ++letter) {
        letters.insert(letter);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(textsFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        throw std::runtime_error(fmt::format("no .json texts in {}", textsFolder.string()));
    }
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file);
        CollectLetters(nlohmann::json::parse(stream), letters);
    }
    if (letters.contains(TextMeasurer::Unreadable)) {
        throw std::runtime_error(fmt::format("a text in {} uses U+FFFD, which the measurer keeps for unreadable bytes",
                                             textsFolder.string()));
    }
    return letters;
}

// Advances at a size of UnitsPerLetterHeight pixels, unhinted, are the font's own widths in
// units of the letter height; the drawer renders the same font at the letter height.
std::map<char32_t, std::uint16_t> MeasureLetters(const std::filesystem::path& fontFile, const std::set<char32_t>& letters)
{
    TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), static_cast<int>(FontLetterWidths::UnitsPerLetterHeight));
    if (font == nullptr) {
        throw std::runtime_error(fmt::format("cannot open the font {}: {}", fontFile.string(), TTF_GetError()));
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    std::map<char32_t, std::uint16_t> widths;
    for (const char32_t letter : letters) {
        int advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(letter), nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
            TTF_CloseFont(font);
            throw std::runtime_error(fmt::format("cannot measure U+{:04X}: {}", static_cast<std::uint32_t>(letter), TTF_GetError()));
        }
        widths[letter] = static_cast<std::uint16_t>(std::clamp(advance, 0, 0xFFFF));
    }
    TTF_CloseFont(font);
    return widths;
}

std::string TableSource(const std::map<char32_t, std::uint16_t>& widths, const std::string& fontName)
{
    std::uint16_t widest = 0;
    for (const auto& [letter, width] : widths) {
        widest = std::max(widest, width);
    }
    std::string source = fmt::format("// Made by tools/font-widths from {} and the game's texts: regenerate, do not edit\n"
                                     "// (docs/text-measurement.md).\n\n"
                                     "#include \"engine/ui/TextMeasurerTable.h\"\n\n"
                                     "#include <array>\n\n"
                                     "namespace gridhold::engine {{\n"
                                     "namespace {{\n\n"
                                     "constexpr std::array<LetterWidth, {}> Widths {{{{\n",
                                     fontName, widths.size());
    for (const auto& [letter, width] : widths) {
        source += fmt::format("    {{U'\\x{:04X}', {}}},\n", static_cast<std::uint32_t>(letter), width);
    }
    source += fmt::format("}}}};\n\n"
                          "}} // namespace\n\n"
                          "std::span<const LetterWidth> FontLetterWidths::Table()\n"
                          "{{\n"
                          "    return Widths;\n"
                          "}}\n\n"
                          "const std::uint16_t FontLetterWidths::Fallback = {};\n\n"
                          "}} // namespace gridhold::engine\n",
                          widest);
    return source;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app {"Writes the letter width table of the interface font"};
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path textsFolder;
    std::filesystem::path output;
    app.add_option("--font", fontFile, "the interface font")->check(CLI::ExistingFile);
    app.add_option("--texts", textsFolder, "folder of the string tables (data/i18n)")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", output, "the table source to write")->required();
    CLI11_PARSE(app, argc, argv);

    if (TTF_Init() != 0) {
        std::cerr << "font-widths: cannot start SDL_ttf: " << TTF_GetError() << '\n';
        return 1;
    }
    int status = 0;
    try {
        const std::string source = TableSource(MeasureLetters(fontFile, LettersOfTexts(textsFolder)), fontFile.filename().string());
        const std::filesystem::path staged = output.string() + ".new";
        {
            std::ofstream stream(staged, std::ios::binary | std::ios::trunc);
            stream << source;
            if (!stream.flush()) {
                throw std::runtime_error(fmt::format("cannot write {}", staged.string()));
            }
        }
        std::filesystem::rename(staged, output);
    } catch (const std::exception& error) {
        std::cerr << "font-widths: " << error.what() << '\n';
        status = 1;
    }
    TTF_Quit();
    return status;
}
