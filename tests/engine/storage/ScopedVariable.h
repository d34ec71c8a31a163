/*
 * Changes the process environment for one scope; objects for the same name can be nested, as they
 * go in reverse order and each puts back what it found.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace gridhold::engine::testing {

// Sets (or, with nullopt, unsets) an environment variable and restores it when the object goes.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : _name(std::move(name))
    {
        // The old value is copied before Apply runs, since setenv may invalidate the pointer from
        // getenv. A null pointer leaves _previous empty, and the destructor then unsets the
        // variable.
        if (const char* previous = std::getenv(_name.c_str())) {
            _previous = previous;
        }
        Apply(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Apply(_previous); }

private:
    void Apply(const std::optional<std::string>& value) const
    {
        if (value) {
            ::setenv(_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }

    std::string _name;
    std::optional<std::string> _previous;
};

} // namespace gridhold::engine::testing
