#pragma once

#include "content/json/JsonObjectReader.h"
#include "content/json/ReferenceResolver.h"

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gridhold {

// The plain values a field row reads; the record's current value is the fallback.
inline int ReadFieldValue(JsonObjectReader& reader, std::string_view field, int fallback, int min = INT_MIN, int max = INT_MAX)
{
    return reader.Int(field, fallback, min, max);
}

inline float ReadFieldValue(JsonObjectReader& reader, std::string_view field, float fallback,
                            float min = -std::numeric_limits<float>::max())
{
    return reader.Float(field, fallback, min);
}

inline bool ReadFieldValue(JsonObjectReader& reader, std::string_view field, bool fallback)
{
    return reader.Bool(field, fallback);
}

inline std::string ReadFieldValue(JsonObjectReader& reader, std::string_view field, std::string fallback)
{
    return reader.String(field, std::move(fallback));
}

inline engine::Vector2 ReadFieldValue(JsonObjectReader& reader, std::string_view field, engine::Vector2 fallback)
{
    return reader.Vector2(field, fallback);
}

inline engine::Color ReadFieldValue(JsonObjectReader& reader, std::string_view field, engine::Color fallback)
{
    return reader.Color(field, fallback);
}

inline std::vector<engine::Vector2> ReadFieldValue(JsonObjectReader& reader, std::string_view field,
                                                   const std::vector<engine::Vector2>&)
{
    return reader.Vector2List(field);
}

inline std::vector<std::string> ReadFieldValue(JsonObjectReader& reader, std::string_view field,
                                               const std::vector<std::string>&)
{
    return reader.StringList(field);
}

// What a list of references must hold besides ids that name assets.
struct ReferenceListRules {
    // Whether one asset may be named twice.
    bool Distinct = true;
    // What an element is called when the list must not be empty ("level"); empty when it may be.
    std::string AtLeastOne;
};

template <typename E>
    requires std::is_enum_v<E>
E ReadFieldValue(JsonObjectReader& reader, std::string_view field, E fallback)
{
    return reader.Enum(field, fallback);
}

// The fields of one record type in reading order, one row each: the JSON field, the member it
// fills and the bounds of its value. An absent or unreadable field leaves the member as the
// record's initialiser made it, so a default is written once, in the record. Rows may name
// members of the record's bases.
template <typename TRecord>
class FieldTable {
public:
    // Reads the field (its full name is given) into the record.
    using ReadRow = std::function<void(JsonObjectReader&, std::string_view field, TRecord&)>;

    // A plain value with optional bounds (a minimum, and a maximum for integers).
    template <typename TValue, typename TOwner, typename... TBounds>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Field(std::string name, TValue TOwner::*member, TBounds... bounds)
    {
        return Custom(std::move(name), [member, bounds...](JsonObjectReader& reader, std::string_view field, TRecord& record) {
            record.*member = ReadFieldValue(reader, field, record.*member, bounds...);
        });
    }

    // A value whose reader takes the object's reader and the field, like a stat modifier.
    template <typename TValue, typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Field(std::string name, TValue TOwner::*member, TValue (*read)(JsonObjectReader&, std::string_view))
    {
        return Custom(std::move(name), [member, read](JsonObjectReader& reader, std::string_view field, TRecord& record) {
            record.*member = read(reader, field);
        });
    }

    // A string that must be present and not empty.
    template <typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Required(std::string name, std::string TOwner::*member)
    {
        return Custom(std::move(name), [member](JsonObjectReader& reader, std::string_view field, TRecord& record) {
            record.*member = reader.NonEmptyString(field, true);
        });
    }

    // A translation key, checked against the string tables.
    template <typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Key(std::string name, std::string TOwner::*member)
    {
        return Custom(std::move(name), [member](JsonObjectReader& reader, std::string_view field, TRecord& record) {
            record.*member = reader.Key(field);
        });
    }

    template <typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Keys(std::string name, std::vector<std::string> TOwner::*member)
    {
        return Custom(std::move(name), [member](JsonObjectReader& reader, std::string_view field, TRecord& record) {
            record.*member = reader.KeyList(field);
        });
    }

    // An array of objects, each read by the element table and appended to the member.
    template <typename TElement, typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Each(std::string name, std::vector<TElement> TOwner::*member, FieldTable<TElement> elementFields)
    {
        return Custom(std::move(name), [member, elementFields = std::move(elementFields)](
                                           JsonObjectReader& reader, std::string_view field, TRecord& record) {
            reader.Objects(field, [&](JsonObjectReader& entry, std::size_t) {
                TElement element;
                elementFields.Read(entry, element);
                (record.*member).push_back(std::move(element));
            });
        });
    }

    // A nested object read by its own table into the member.
    template <typename TValue, typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Object(std::string name, TValue TOwner::*member, FieldTable<TValue> valueFields, bool required = false)
    {
        return Custom(std::move(name), [member, valueFields = std::move(valueFields), required](
                                           JsonObjectReader& reader, std::string_view field, TRecord& record) {
            if (required && !reader.Has(field)) {
                reader.File().Report(reader.Pointer(field), "expected an object, found nothing");
            }
            reader.Object(field, [&](JsonObjectReader& value) { valueFields.Read(value, record.*member); });
        });
    }

    // The id of another asset, pointed at once every file is in. The assets and the resolver
    // must outlive the table's reads.
    template <typename TAsset, typename TSlot, typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& Reference(std::string name, const TSlot* TOwner::*member, const AssetCollection<TAsset>& assets,
                          ReferenceResolver& references, bool required)
    {
        return Custom(std::move(name), [member, &assets, &references, required](JsonObjectReader& reader, std::string_view field,
                                                                                TRecord& record) {
            references.Require(assets, reader.File(), reader.Pointer(field), reader.Id(field), record.*member, required);
        });
    }

    // A list of ids of other assets, in order.
    template <typename TAsset, typename TSlot, typename TOwner>
        requires std::is_base_of_v<TOwner, TRecord>
    FieldTable& References(std::string name, std::vector<const TSlot*> TOwner::*member, const AssetCollection<TAsset>& assets,
                           ReferenceResolver& references, ReferenceListRules rules = {})
    {
        return Custom(std::move(name), [member, &assets, &references, rules = std::move(rules)](
                                           JsonObjectReader& reader, std::string_view field, TRecord& record) {
            const std::vector<std::string> ids = reader.StringList(field);
            if (ids.empty() && !rules.AtLeastOne.empty()) {
                reader.File().Report(reader.Pointer(field), "expected at least one " + rules.AtLeastOne + ", found none");
            }
            if (rules.Distinct) {
                references.RequireEachDistinct(assets, reader.File(), reader.Pointer(field), ids, record.*member);
            } else {
                references.RequireEach(assets, reader.File(), reader.Pointer(field), ids, record.*member);
            }
        });
    }

    // A field that depends on other fields or assets: references, checks across fields.
    FieldTable& Custom(std::string name, ReadRow read)
    {
        _rows.push_back({std::move(name), std::move(read)});
        return *this;
    }

    // The rows of a base record's table, in their order.
    template <typename TBase>
        requires std::is_base_of_v<TBase, TRecord>
    FieldTable& Include(const FieldTable<TBase>& base)
    {
        for (const auto& row : base.Rows()) {
            Custom(row.Name, [read = row.Read](JsonObjectReader& reader, std::string_view field, TRecord& record) {
                read(reader, field, static_cast<TBase&>(record));
            });
        }
        return *this;
    }

    // Reads every row; prefix goes before each field name (a level's "Heroic" mode fields).
    void Read(JsonObjectReader& reader, TRecord& record, std::string_view prefix = {}) const
    {
        for (const Row& row : _rows) {
            row.Read(reader, std::string(prefix) + row.Name, record);
        }
    }

    struct Row {
        std::string Name;
        ReadRow Read;
    };

    const std::vector<Row>& Rows() const { return _rows; }

private:
    std::vector<Row> _rows;
};

} // namespace gridhold
