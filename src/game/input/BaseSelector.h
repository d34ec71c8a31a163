#pragma once

#include "game/common/BaseBehaviour.h"

namespace gridhold {

// Base of the battlefield's selection markers. The selector manager initialises every marker it
// owns when it is created; a marker prepares its animations then.
class BaseSelector : public BaseBehaviour {
public:
    void Init() { InitInternal(); }

protected:
    virtual void InitInternal() {}
};

} // namespace gridhold
