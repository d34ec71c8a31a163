#pragma once

#include <fmt/args.h>
#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {

// The game's string tables: one table of key -> text per language. Texts may be "{0}"-style
// formats. A key missing from the current language translates to the key itself, so a screen
// shows something readable, and the miss is logged once per key and language.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Adds or replaces a language; languages keep the order in which they were first added.
    // The first language added becomes the current one.
    void AddLanguage(std::string code, Table table);
    void Clear();

    const std::vector<std::string>& Languages() const { return _languages; }
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    // Returns false (and changes nothing) for a language that has no table.
    bool SetCurrentLanguage(std::string_view code);

    bool HasKey(std::string_view key) const;
    std::string Translate(std::string_view key) const;

    // Translates the key and fills its "{0}" placeholders. A text whose placeholders do not
    // match the arguments is logged and returned unformatted rather than thrown at the caller.
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const
    {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatText(key, store);
    }

private:
    const Table* CurrentTable() const;
    std::string FormatText(std::string_view key,
                           const fmt::dynamic_format_arg_store<fmt::format_context>& args) const;

    std::vector<std::string> _languages;
    std::map<std::string, Table, std::less<>> _tables;
    std::string _currentLanguage;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

} // namespace gridhold::engine
