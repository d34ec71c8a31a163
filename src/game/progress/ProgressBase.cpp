#include "game/progress/ProgressBase.h"

namespace gridhold {

void ProgressBase::DeleteKey(std::string_view key)
{
    if (const auto found = IntPrefs.find(key); found != IntPrefs.end()) {
        IntPrefs.erase(found);
    }
    if (const auto found = StringPrefs.find(key); found != StringPrefs.end()) {
        StringPrefs.erase(found);
    }
}

} // namespace gridhold
