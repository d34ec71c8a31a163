#pragma once

namespace gridhold {

// A screen the back key can step out of: one screen back, or false when it is the first.
class IMenuBack {
public:
    virtual bool GoBack() = 0;

protected:
    ~IMenuBack() = default;
};

} // namespace gridhold
