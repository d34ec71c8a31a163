/*
 * Reads currencies and boosters from JSON into new objects. Both loaders work alike: create the
 * object, set its id from the argument, build a field table that maps JSON names to members, and
 * run the table over the document. A booster also refers to a currency by id, which goes through
 * the reference resolver, and holds a nested controller object with a table of its own.
 */
#include "content/abilities/BoosterLoader.h"

#include "content/ContentDatabase.h"
#include "content/abilities/Booster.h"
#include "content/abilities/BoosterControllerConfig.h"
#include "content/abilities/CurrencyInfo.h"
#include "content/json/FieldTable.h"
#include "content/json/ReferenceResolver.h"

namespace gridhold {

std::unique_ptr<CurrencyInfo> BoosterLoader::LoadCurrency(const nlohmann::json& document, const std::string& id,
                                                          const ContentFile& file)
{
    auto currency = std::make_unique<CurrencyInfo>();
    // The id comes from the caller and not from the document, so no field for it is read.
    currency->_id = id;
    FieldTable<CurrencyInfo> fields;
    fields.Field("Icon", &CurrencyInfo::_icon);
    // The empty string is the JSON pointer of the document's root, from which the places of
    // problems are told.
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *currency); });
    return currency;
}

std::unique_ptr<Booster> BoosterLoader::LoadBooster(const nlohmann::json& document, const std::string& id,
                                                    const ContentFile& file, const ContentDatabase& content,
                                                    ReferenceResolver& references)
{
    using Good = IngameGoodInfo;
    auto booster = std::make_unique<Booster>();
    booster->_id = id;
    FieldTable<Booster> fields;
    // The shared goods fields are named through the base class that declares them, the last two
    // pictures and the template through Booster. The true that ends the currency row makes the
    // reference required, as it does for the controller.
    fields.Field("SelectActionId", &Good::_selectActionId)
        .Field("ApplyActionId", &Good::_applyActionId)
        .Reference("Currency", &Good::_currency, content.Currencies(), references, true)
        .Field("Price", &Good::_price, 0)
        .Field("ShopIcon", &Good::_shopIcon)
        .Field("StartCount", &Good::_startCount, 0)
        .Key("TitleLocalizationKey", &Good::_titleLocalizationKey)
        .Key("DescriptionLocalizationKey", &Good::_descriptionLocalizationKey)
        .Field("InventoryIcon", &Booster::_inventoryIcon)
        .Field("IngameIcon", &Booster::_ingameIcon)
        .Required("Template", &Booster::_template)
        // Without its values a booster would be used up for nothing.
        .Object("Controller", &Booster::_controller, ControllerFields(), true);
    // The table is run inside the callback, while the reader for the root object exists.
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *booster); });
    return booster;
}

// One table covers all booster kinds, so a bomb's file may also hold MoneyToAdd, which a bomb does
// not use. The numbers may be zero but not negative.
FieldTable<BoosterControllerConfig> BoosterLoader::ControllerFields()
{
    using Config = BoosterControllerConfig;
    FieldTable<Config> fields;
    fields.Field("Kind", &Config::Kind)
        .Field("Damage", &Config::Damage, 0.0f)
        .Field("Range", &Config::Range, 0.0f)
        .Field("Timer", &Config::Timer, 0.0f)
        .Field("Duration", &Config::Duration, 0.0f)
        .Field("LifesToAdd", &Config::LifesToAdd, 0)
        .Field("MoneyToAdd", &Config::MoneyToAdd, 0);
    return fields;
}

} // namespace gridhold
