/*
 * Declares the loaders that turn JSON documents into currencies and boosters, returning objects
 * the caller owns. Forward declarations keep the JSON table code out of the files that include it.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class Booster;
struct BoosterControllerConfig;
template <typename TRecord>
class FieldTable;
class ContentDatabase;
struct ContentFile;
class CurrencyInfo;
class ReferenceResolver;

// Reads the currencies and the goods bought with them.
class BoosterLoader {
public:
    // Takes no database or resolver, because a currency refers to no other content.
    static std::unique_ptr<CurrencyInfo> LoadCurrency(const nlohmann::json& document, const std::string& id,
                                                      const ContentFile& file);
    // Needs the database and the resolver for the booster's currency.
    static std::unique_ptr<Booster> LoadBooster(const nlohmann::json& document, const std::string& id,
                                                const ContentFile& file, const ContentDatabase& content,
                                                ReferenceResolver& references);

private:
    static FieldTable<BoosterControllerConfig> ControllerFields();
};

} // namespace gridhold
