#pragma once

#include "content/research/IUpgradeTreeElement.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gridhold {

// An ordered list of one kind's upgrades: a unit's common upgrades, a level's own upgrades or
// an ability's upgrades.
template <typename TUpgrade>
class UpgradeList {
public:
    UpgradeList() = default;
    explicit UpgradeList(std::vector<TUpgrade> items) : _items(std::move(items)) {}

    const std::vector<TUpgrade>& Items() const { return _items; }

    void AppendTo(std::vector<const IUpgradeTreeElement*>& elements) const
    {
        for (const TUpgrade& upgrade : _items) {
            elements.push_back(&upgrade);
        }
    }

    // Authoring: appends a new common upgrade with the given id.
    void Add(std::string id) { _items.emplace_back(std::move(id)); }

    // Authoring: removes the element when it is one of this list's upgrades.
    bool Remove(const IUpgradeTreeElement* element)
    {
        const auto found = std::find_if(_items.begin(), _items.end(),
                                        [&](const TUpgrade& upgrade) { return &upgrade == element; });
        if (found == _items.end()) {
            return false;
        }
        _items.erase(found);
        return true;
    }

private:
    std::vector<TUpgrade> _items;
};

} // namespace gridhold
