#include "content/abilities/BoosterLoader.h"

#include "content/abilities/Booster.h"
#include "content/abilities/BoosterControllerConfig.h"
#include "content/ContentDatabase.h"
#include "content/abilities/CurrencyInfo.h"
#include "content/json/FieldTable.h"
#include "content/json/ReferenceResolver.h"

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
        references.Require(content.Currencies(), file, reader.Pointer("Currency"), reader.Id("Currency"), good._currency, true);
        good._price = reader.Int("Price", 0, 0);
        good._shopIcon = reader.String("ShopIcon");
        good._startCount = reader.Int("StartCount", 0, 0);
        good._titleLocalizationKey = reader.Key("TitleLocalizationKey");
        good._descriptionLocalizationKey = reader.Key("DescriptionLocalizationKey");
        booster->_inventoryIcon = reader.String("InventoryIcon");
        booster->_ingameIcon = reader.String("IngameIcon");
        booster->_template = reader.NonEmptyString("Template", true);
        // Without its values a booster would be used up for nothing.
        if (!reader.Has("Controller")) {
            file.Report(reader.Pointer("Controller"), "expected an object, found nothing");
        }
        reader.Object("Controller", [&](JsonObjectReader& controller) { ControllerFields().Read(controller, booster->_controller); });
    });
    return booster;
}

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
