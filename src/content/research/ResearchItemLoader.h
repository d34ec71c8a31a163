#pragma once

#include "content/json/JsonObjectReader.h"
#include "content/json/KindField.h"
#include "content/research/ResearchItem.h"
#include "content/research/ResearchItemSource.h"
#include "content/research/UpgradeLoader.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace gridhold {

// Reads what unit and ability files share: the "Kind" that picks the item's class, the fields
// every research item has, and the check of the tree against the item's elements.
class ResearchItemLoader {
public:
    template <typename TItem>
    struct Kind {
        std::string_view Name;
        std::unique_ptr<TItem> (*Load)(const ResearchItemSource& source);
    };

    // The item of the file's kind; null, with a problem naming the kinds, for any other kind.
    template <typename TItem>
    static std::unique_ptr<TItem> LoadKind(const ResearchItemSource& source, std::initializer_list<Kind<TItem>> kinds)
    {
        const std::string name = ReadKindField(source.Document);
        std::string expected;
        for (const Kind<TItem>& kind : kinds) {
            if (kind.Name == name) {
                return kind.Load(source);
            }
            expected += (expected.empty() ? "" : ", ") + std::string(kind.Name);
        }
        ReportUnknownKind(source.Document, source.File, expected);
        return nullptr;
    }

    // A TItem made from the file: readKind reads the fields of its kind, the shared fields follow,
    // and the tree is checked once the item is complete.
    template <typename TItem, typename TReadKind>
    static std::unique_ptr<TItem> Read(const ResearchItemSource& source, TReadKind readKind)
    {
        auto item = std::make_unique<TItem>();
        ResearchItem& shared = *item;
        shared._id = source.Id;
        JsonObjectReader::Read(source.Document, "", source.File, [&](JsonObjectReader& reader) {
            // LoadKind has picked the class by it already.
            reader.String("Kind");
            readKind(reader, *item);
            ReadShared(reader, shared, source);
        });
        UpgradeLoader::CheckTree(*item, source.File);
        return item;
    }

private:
    static void ReadShared(JsonObjectReader& reader, ResearchItem& item, const ResearchItemSource& source);
};

} // namespace gridhold
