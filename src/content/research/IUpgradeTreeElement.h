#pragma once

#include <string>

namespace gridhold {

// Anything that sits in a research tree: a unit level or an upgrade.
class IUpgradeTreeElement {
public:
    virtual ~IUpgradeTreeElement() = default;

    virtual const std::string& GetId() const = 0;
    // Name of the element's picture; the front end resolves it to a texture.
    virtual const std::string& GetSprite() const = 0;
    // Research points needed to open the element.
    virtual int GetPrice() const = 0;
};

} // namespace gridhold
