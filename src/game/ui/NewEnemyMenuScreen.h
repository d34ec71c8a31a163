#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/INewEnemyMenu.h"

#include <functional>
#include <memory>

namespace gridhold::engine {
class CanvasGroup;
class Localization;
class UiImage;
class UiText;
} // namespace gridhold::engine

namespace gridhold {

class HeadlessNewEnemyMenu;
class MenuPanel;

// The card that introduces an enemy kind before its first wave: its picture, name and
// description, and a button that lets the level go on. It fades in over half a second of real
// time and takes no press until then, and fades out before the level resumes. It wraps the
// headless card as the other drawn menus wrap theirs: a person's press is that card's press, and
// when that card closes itself (a bot plays, nobody reads) the drawn one goes with it.
class NewEnemyMenuScreen final : public engine::Component, public INewEnemyMenu {
public:
    static constexpr float AnimationTime = 0.5f;

    // `personReads`: the card waits for the person's press instead of closing itself.
    NewEnemyMenuScreen(const engine::Localization& texts, HeadlessNewEnemyMenu& inner, bool personReads);
    ~NewEnemyMenuScreen() override;

    void Show(const Enemy& enemy) override;

    MenuPanel& Panel() const { return *_panel; }
    const engine::UiImage& Preview() const { return *_preview; }
    const engine::UiText& Name() const { return *_name; }
    const engine::UiText& Description() const { return *_description; }
    // The fade-in has ended and the button takes a press.
    bool IsUnlocked() const;
    bool IsShown() const;
    // Continue as its button gives it (the back key's way); false until the card takes a press.
    bool PressContinue();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Fade(float to, std::function<void()> done);
    void Continue();

    const engine::Localization* _texts;
    HeadlessNewEnemyMenu* _inner;
    std::unique_ptr<MenuPanel> _panel;
    engine::CanvasGroup* _group = nullptr;
    engine::UiImage* _preview = nullptr;
    engine::UiText* _name = nullptr;
    engine::UiText* _description = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
