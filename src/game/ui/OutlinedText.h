#pragma once

#include "engine/ui/UiText.h"

namespace gridhold::engine {
class RectTransform;
}

namespace gridhold {

// The text every interface element uses: a dark outline keeps it readable over any ground.
engine::UiText& AddOutlinedText(engine::RectTransform& rect, float fontSize,
                                engine::UiText::HorizontalAlignment alignment = engine::UiText::HorizontalAlignment::Center);

} // namespace gridhold
