/*
 * Builds currency and booster assets from parsed JSON documents. Each method creates the object,
 * stamps it with the id it was given and fills its fields inside a reader callback on the document
 * root. The object is returned whatever the reader finds, while the file handle goes along for
 * reporting.
 */
#include "content/BoosterLoader.h"

#include "content/Booster.h"
#include "content/ContentDatabase.h"
#include "content/CurrencyInfo.h"
#include "content/JsonObjectReader.h"
#include "content/ReferenceResolver.h"

namespace gridhold {

std::unique_ptr<CurrencyInfo> BoosterLoader::LoadCurrency(const nlohmann::json& document, const std::string& id,
                                                          const ContentFile& file)
{
    auto currency = std::make_unique<CurrencyInfo>();
    currency->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { currency->_icon = reader.String("Icon"); });
    return currency;
}

std::unique_ptr<Booster> BoosterLoader::LoadBooster(const nlohmann::json& document, const std::string& id,
                                                    const ContentFile& file, const ContentDatabase& content,
                                                    ReferenceResolver& references)
{
    auto booster = std::make_unique<Booster>();
    IngameGoodInfo& good = *booster;
    good._id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        good._selectActionId = reader.String("SelectActionId");
        good._applyActionId = reader.String("ApplyActionId");
        // The currency slot is handed over by reference and is filled once the resolver runs,
        // after all folders are loaded. The booster must therefore stay at the same address until
        // then, which holds because it lives on the heap behind a unique_ptr.
        references.Require(content.Currencies(), file, reader.Pointer("Currency"), reader.Id("Currency"), good._currency, true);
        good._price = reader.Int("Price", 0, 0);
        good._shopIcon = reader.String("ShopIcon");
        good._startCount = reader.Int("StartCount", 0, 0);
        good._titleLocalizationKey = reader.Key("TitleLocalizationKey");
        good._descriptionLocalizationKey = reader.Key("DescriptionLocalizationKey");
        booster->_inventoryIcon = reader.String("InventoryIcon");
        booster->_ingameIcon = reader.String("IngameIcon");
        booster->_template = reader.NonEmptyString("Template", true);
    });
    return booster;
}

} // namespace gridhold
