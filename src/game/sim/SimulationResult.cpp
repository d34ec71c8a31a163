/*
 * Lists the result's fields as key and value pairs and dumps them as one compact JSON object.
 */
#include "game/sim/SimulationResult.h"

#include <nlohmann/json.hpp>

namespace gridhold {

std::string SimulationResult::ToJson() const
{
    // The pairs become an object because each starts with a string, and ordered_json keeps them in
    // this order. A field added to the struct appears in the output only once it is listed here.
    const nlohmann::ordered_json json {
        {"level", Level},
        {"mode", Mode},
        {"difficulty", Difficulty},
        {"result", Result},
        {"lives", Lives},
        {"money", Money},
        {"wave", Wave},
        {"totalWaves", TotalWaves},
        {"enemiesKilled", EnemiesKilled},
        {"enemiesReachedBase", EnemiesReachedBase},
        {"abilitiesUsed", AbilitiesUsed},
        {"boostersUsed", BoostersUsed},
        {"stars", Stars},
        {"researchPointsEarned", ResearchPointsEarned},
        {"coinsEarned", CoinsEarned},
        {"steps", Steps},
        {"simSeconds", SimSeconds},
        {"wallMs", WallMs},
        {"stateHash", StateHash},
    };
    return json.dump();
}

} // namespace gridhold
