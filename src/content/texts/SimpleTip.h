#pragma once

#include <string>
#include <vector>

namespace gridhold {

// A general hint of the loading screen; each key is one variant of its text.
class SimpleTip {
public:
    const std::string& Id() const { return _id; }
    const std::vector<std::string>& TextLocalizationKeys() const { return _textLocalizationKeys; }

private:
    friend class TipsLoader;

    std::string _id;
    std::vector<std::string> _textLocalizationKeys;
};

} // namespace gridhold
