#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

// The assets of one kind, in file-name order, found by id.
template <typename TAsset>
class AssetCollection {
public:
    // Description names the kind in problem messages, for example "a currency (currencies/)".
    explicit AssetCollection(std::string description) : _description(std::move(description)) {}

    const std::string& Description() const { return _description; }
    const std::vector<std::unique_ptr<TAsset>>& All() const { return _assets; }
    std::size_t Count() const { return _assets.size(); }

    const TAsset* Find(std::string_view id) const
    {
        const auto asset = _byId.find(id);
        return asset == _byId.end() ? nullptr : asset->second;
    }

    // Used by the loaders. Ids are file names, so they are unique within a kind.
    TAsset& Add(std::string id, std::unique_ptr<TAsset> asset)
    {
        TAsset& added = *asset;
        _byId.emplace(std::move(id), asset.get());
        _assets.push_back(std::move(asset));
        return added;
    }

private:
    std::string _description;
    std::vector<std::unique_ptr<TAsset>> _assets;
    std::map<std::string, const TAsset*, std::less<>> _byId;
};

} // namespace gridhold
