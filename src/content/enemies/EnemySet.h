#pragma once

#include <string>
#include <vector>

namespace gridhold {

class Enemy;

// A named group of enemies that a side fights. Id is the name of its file.
class EnemySet {
public:
    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    const std::vector<const Enemy*>& Enemies() const { return _enemies; }

private:
    friend class EnemyLoader;

    std::string _id;
    std::string _icon;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    std::vector<const Enemy*> _enemies;
};

} // namespace gridhold
