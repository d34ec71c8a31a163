#pragma once

#include "engine/scene/Component.h"

namespace gridhold {

// Fades the text on its object in, in real time, each time it is enabled.
class AutoFadeText final : public engine::Component {
public:
    explicit AutoFadeText(float showTime) : _showTime(showTime) {}

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float _showTime;
};

} // namespace gridhold
