#pragma once

#include <string>
#include <vector>

namespace gridhold {

// A hint the defeat menu may offer when it fits the situation; the kinds decide when it fits.
class SpecialTip {
public:
    virtual ~SpecialTip() = default;

    const std::string& Id() const { return _id; }
    const std::vector<std::string>& TextLocalizationKeys() const { return _textLocalizationKeys; }

protected:
    SpecialTip() = default;

private:
    friend class TipsLoader;

    std::string _id;
    std::vector<std::string> _textLocalizationKeys;
};

} // namespace gridhold
