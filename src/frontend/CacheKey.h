#pragma once

#include <string>
#include <string_view>
#include <tuple>

namespace gridhold::frontend {

// A key of the drawing caches: a name (a sprite, a text) and some numbers (a size, a turn, an
// outline). A map stores the name as a string and is searched with a view of one, so a lookup
// allocates nothing.
template <typename Name, typename... Values>
struct CacheKey {
    Name Label;
    std::tuple<Values...> Numbers;
};

template <typename... Values>
using StoredCacheKey = CacheKey<std::string, Values...>;
template <typename... Values>
using CacheKeyView = CacheKey<std::string_view, Values...>;

struct CacheKeyOrder {
    using is_transparent = void;
    template <typename A, typename B, typename... Values>
    bool operator()(const CacheKey<A, Values...>& a, const CacheKey<B, Values...>& b) const
    {
        if (a.Numbers != b.Numbers) {
            return a.Numbers < b.Numbers;
        }
        return std::string_view(a.Label) < std::string_view(b.Label);
    }
};

} // namespace gridhold::frontend
