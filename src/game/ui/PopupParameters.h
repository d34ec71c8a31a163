#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gridhold {

class CampaignLevel;
class Unit;

// What a popup is shown with; each popup reads the record of its own kind and ignores others.
struct PopupParameters {
    virtual ~PopupParameters() = default;
};

struct DialogParameters final : PopupParameters {
    DialogParameters(std::string title, std::string question, std::function<void()> yes, std::function<void()> no)
        : Title(std::move(title)), Question(std::move(question)), YesCallback(std::move(yes)), NoCallback(std::move(no))
    {
    }
    std::string Title;
    std::string Question;
    std::function<void()> YesCallback;
    std::function<void()> NoCallback;
};

struct MessagePopupParameters final : PopupParameters {
    MessagePopupParameters(std::string title, std::string message) : Title(std::move(title)), Message(std::move(message)) {}
    std::string Title;
    std::string Message;
};

// One choice of a selection popup; a locked one shows its tip instead of choosing.
struct SelectPopupItem {
    std::string Title;
    std::string Tip;
    std::function<void()> Callback;
    bool IsLocked = false;
};

struct SelectionPopupParameters final : PopupParameters {
    SelectionPopupParameters(std::string title, std::vector<SelectPopupItem> items) : Title(std::move(title)), Items(std::move(items)) {}
    std::string Title;
    std::vector<SelectPopupItem> Items;
};

struct LevelDetailsPopupParameters final : PopupParameters {
    explicit LevelDetailsPopupParameters(const CampaignLevel& level) : TargetLevel(&level) {}
    const CampaignLevel* TargetLevel;
};

struct NewTowerPopupParameters final : PopupParameters {
    explicit NewTowerPopupParameters(const Unit& unit) : Units {&unit} {}
    NewTowerPopupParameters(const Unit& first, const Unit& second) : Units {&first, &second} {}
    std::vector<const Unit*> Units;
};

} // namespace gridhold
