/*
 * Turns a parsed JSON document and its id into an enemy or an enemy set that the caller alone
 * owns. The class declares no state of its own, so the database, the resolver and the file
 * collecting problems come in with each call.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
class Enemy;
class EnemySet;
class ReferenceResolver;

// Reads enemy definitions and the sets that group them.
class EnemyLoader {
public:
    static std::unique_ptr<Enemy> LoadEnemy(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                            const ContentDatabase& content, ReferenceResolver& references);
    static std::unique_ptr<EnemySet> LoadEnemySet(const nlohmann::json& document, const std::string& id,
                                                  const ContentFile& file, const ContentDatabase& content,
                                                  ReferenceResolver& references);
};

} // namespace gridhold
