/*
 * Picks colors, sizes, speeds and lifetime for an effect from words found in its name. ForEffect
 * tests groups of words in a fixed order and the first match decides, while SizeFactor separately
 * scales the sizes. Fields that a branch does not set keep the defaults of ParticleLook. Every
 * branch ends with an alpha of 0, so particles fade out rather than pop away.
 */
#include "frontend/ParticleLook.h"

namespace gridhold::frontend {
namespace {

bool Has(std::string_view name, std::string_view word)
{
    // A plain, case-sensitive substring search: "ice" is also found in "device", and "Smoke" does
    // not match "smoke".
    return name.find(word) != std::string_view::npos;
}

float SizeFactor(std::string_view name)
{
    if (Has(name, "small")) {
        return 0.6f;
    }
    if (Has(name, "large") || Has(name, "big")) {
        return 1.6f;
    }
    return 1.0f;
}

} // namespace

ParticleLook ParticleLook::ForEffect(std::string_view name)
{
    ParticleLook look;
    const float size = SizeFactor(name);
    // Tested first, so "bomb_trail" becomes an explosion. Only this branch scales speed by size
    // too: "small_explosion" starts at a size of 0.25 * 0.6 = 0.15 and flies at up to 2.2 * 0.6 =
    // 1.32.
    if (Has(name, "explosion") || Has(name, "blast") || Has(name, "bomb")) {
        look.StartColor = {1.0f, 0.85f, 0.4f, 1.0f};
        look.EndColor = {0.35f, 0.3f, 0.28f, 0.0f};
        look.StartSize = 0.25f * size;
        look.EndSize = 0.7f * size;
        look.MinSpeed = 0.4f * size;
        look.MaxSpeed = 2.2f * size;
        look.Lifetime = 0.7f;
    } else if (Has(name, "hit") || Has(name, "spark")) {
        look.Form = Shape::Spark;
        look.StartColor = {1.0f, 0.95f, 0.6f, 1.0f};
        look.EndColor = {1.0f, 0.5f, 0.1f, 0.0f};
        look.StartSize = 0.12f * size;
        look.EndSize = 0.04f * size;
        look.MinSpeed = 1.5f;
        look.MaxSpeed = 4.0f;
        look.Lifetime = 0.25f;
        look.Drag = 4.0f;
    } else if (Has(name, "exhaust") || Has(name, "smoke")) {
        look.StartColor = {0.55f, 0.55f, 0.55f, 0.5f};
        look.EndColor = {0.7f, 0.7f, 0.7f, 0.0f};
        look.StartSize = 0.08f * size;
        look.EndSize = 0.3f * size;
        look.MinSpeed = 0.05f;
        look.MaxSpeed = 0.3f;
        look.Lifetime = 0.8f;
        look.Rate = 12.0f;
    } else if (Has(name, "trail") || Has(name, "track") || Has(name, "footprint") || Has(name, "leg")) {
        // Marks on the ground stay where they were left and fade.
        look.StartColor = {0.2f, 0.16f, 0.12f, 0.45f};
        look.EndColor = {0.2f, 0.16f, 0.12f, 0.0f};
        look.StartSize = 0.08f * size;
        look.EndSize = 0.08f * size;
        look.MinSpeed = 0.0f;
        look.MaxSpeed = 0.0f;
        look.Lifetime = 2.0f;
        // With lifetimes of up to 2 s, one playing emitter keeps about 20 marks on the ground at
        // most.
        look.Rate = 10.0f;
    } else if (Has(name, "freeze") || Has(name, "frost") || Has(name, "ice")) {
        look.StartColor = {0.75f, 0.95f, 1.0f, 0.9f};
        look.EndColor = {0.6f, 0.85f, 1.0f, 0.0f};
        look.StartSize = 0.12f * size;
        look.EndSize = 0.2f * size;
        look.Lifetime = 0.6f;
        look.Rate = 20.0f;
    } else if (Has(name, "emp") || Has(name, "electric") || Has(name, "tesla")) {
        look.Form = Shape::Spark;
        look.StartColor = {0.7f, 0.85f, 1.0f, 1.0f};
        look.EndColor = {0.3f, 0.5f, 1.0f, 0.0f};
        look.StartSize = 0.14f * size;
        look.EndSize = 0.05f * size;
        look.MinSpeed = 1.0f;
        look.MaxSpeed = 3.0f;
        look.Lifetime = 0.35f;
    } else {
        // A name without a known word ends here, so an unfamiliar effect still shows, as white
        // particles. The size words keep working: "large_dust" starts at 0.15 * 1.6 = 0.24.
        look.StartColor = {1.0f, 1.0f, 1.0f, 0.8f};
        look.EndColor = {1.0f, 1.0f, 1.0f, 0.0f};
        look.StartSize = 0.15f * size;
        look.EndSize = 0.3f * size;
    }
    return look;
}

} // namespace gridhold::frontend
