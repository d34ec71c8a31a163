#include "content/levels/Level.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Level::LocalizedName() const
{
    return engine::Localization::Instance().Translate(_nameLocalizationKey);
}

std::string Level::LocalizedDescription() const
{
    return engine::Localization::Instance().Translate(_descLocalizationKey);
}

} // namespace gridhold
