/*
 * Stores text tables by language code and resolves keys against the current one. FormatText goes
 * through Translate, which looks in CurrentTable and falls back to the key. The current language
 * is kept as a code and looked up on each call, so a replaced table takes effect at once.
 */
#include "engine/i18n/Localization.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace gridhold::engine {

void Localization::AddLanguage(std::string code, Table table)
{
    if (std::find(_languages.begin(), _languages.end(), code) == _languages.end()) {
        _languages.push_back(code);
    }
    if (_currentLanguage.empty()) {
        _currentLanguage = code;
    }
    // Must stay last: the steps above still read code, which is moved from here.
    _tables.insert_or_assign(std::move(code), std::move(table));
}

void Localization::Clear()
{
    _languages.clear();
    _tables.clear();
    _currentLanguage.clear();
    // Forgetting the reported misses lets them be logged again for tables added later.
    _reportedMissing.clear();
}

bool Localization::SetCurrentLanguage(std::string_view code)
{
    const auto table = _tables.find(code);
    if (table == _tables.end()) {
        return false;
    }
    _currentLanguage = table->first;
    return true;
}

const Localization::Table* Localization::CurrentTable() const
{
    const auto table = _tables.find(_currentLanguage);
    return table == _tables.end() ? nullptr : &table->second;
}

bool Localization::HasKey(std::string_view key) const
{
    const Table* table = CurrentTable();
    return table != nullptr && table->find(key) != table->end();
}

std::string Localization::Translate(std::string_view key) const
{
    if (const Table* table = CurrentTable()) {
        if (const auto text = table->find(key); text != table->end()) {
            return text->second;
        }
    }
    std::string missing = _currentLanguage + ":" + std::string(key);
    // insert reports true only for a new entry, so a repeated miss stays quiet. The set is mutable
    // because this method is const.
    if (_reportedMissing.insert(std::move(missing)).second) {
        Log::Warning("No translation for key \"{0}\" in language \"{1}\"", key, _currentLanguage);
    }
    return std::string(key);
}

std::string Localization::FormatText(std::string_view key,
                                     const fmt::dynamic_format_arg_store<fmt::format_context>& args) const
{
    std::string text = Translate(key);
    try {
        // A missing key arrives here as its own text and is formatted like a translation.
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Error("Translation of \"{0}\" is not a valid format: {1}", key, error.what());
        return text;
    }
}

} // namespace gridhold::engine
