#pragma once

#include "game/progress/TemporaryDataFolder.h"

#include "content/ContentDatabase.h"
#include "game/app/AppServices.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

#include <memory>

namespace gridhold::test {

// A level world for parts tested outside a whole level: it plays the campaign of the content, or
// no content and no campaign at all, with the progress (made only when asked for) fresh in a
// scratch folder. Set it on the engine before the scenes are built and keep it until they are gone.
class TestWorld {
public:
    explicit TestWorld(const ContentDatabase* content = nullptr, const CampaignInfo* campaign = nullptr)
        : app(content != nullptr ? *content : noContent, folder.Path()),
          world(app, std::make_shared<CampaignGameContext>(campaign))
    {
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    const ContentDatabase noContent;
    TemporaryDataFolder folder;
    AppServices app;
    LevelWorld world;
};

} // namespace gridhold::test
