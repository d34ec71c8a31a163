#pragma once

#include "content/AssetCollection.h"
#include "content/json/ContentFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gridhold {

// Collects the references between content files while they are read and resolves them once
// every file is in, so files can be read in any order.
class ReferenceResolver {
public:
    // Points slot at the asset with the id once resolved. A missing id is a problem only when
    // required. The slot must stay where it is until Resolve runs.
    template <typename TAsset, typename TSlot>
    void Require(const AssetCollection<TAsset>& assets, const ContentFile& file, std::string pointer,
                 const std::optional<std::string>& id, const TSlot*& slot, bool required)
    {
        if (!id) {
            if (required) {
                file.Report(std::move(pointer), "expected the id of " + assets.Description() + ", found nothing");
            }
            return;
        }
        _pending.push_back({file.Name, std::move(pointer), *id, assets.Description(), [&assets, &slot, id = *id] {
                                slot = assets.Find(id);
                                return slot != nullptr;
                            }});
    }

    // Resolves a list of ids into a list of assets, keeping the order.
    template <typename TAsset, typename TSlot>
    void RequireEach(const AssetCollection<TAsset>& assets, const ContentFile& file, const std::string& pointer,
                     const std::vector<std::string>& ids, std::vector<const TSlot*>& slots)
    {
        slots.assign(ids.size(), nullptr);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Require(assets, file, pointer + "/" + std::to_string(i), std::optional<std::string>(ids[i]), slots[i], true);
        }
    }

    // As RequireEach, for lists that must not name the same asset twice.
    template <typename TAsset, typename TSlot>
    void RequireEachDistinct(const AssetCollection<TAsset>& assets, const ContentFile& file, const std::string& pointer,
                             const std::vector<std::string>& ids, std::vector<const TSlot*>& slots)
    {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (ids[j] == ids[i]) {
                    file.Report(pointer + "/" + std::to_string(i), "expected each id once, found \"" + ids[i]
                                                                         + "\" again (first at " + pointer + "/"
                                                                         + std::to_string(j) + ")");
                    break;
                }
            }
        }
        RequireEach(assets, file, pointer, ids, slots);
    }

    // Resolves everything collected; every id that names no asset becomes a problem.
    void Resolve(std::vector<ContentProblem>& problems);

private:
    struct PendingReference {
        std::string File;
        std::string Pointer;
        std::string Id;
        std::string Description;
        std::function<bool()> Resolve;
    };

    std::vector<PendingReference> _pending;
};

} // namespace gridhold
