/*
 * Synthesizes a clip as 16-bit samples from its name alone. Make seeds a noise source with the
 * name's hash and passes both to ByFamily, which tests the name for words in a fixed order; the
 * first match picks the recipe. A recipe describes its sound as a function of time that Render
 * evaluates sample by sample, some recipes then soften the result with LowPass, and Make clamps
 * the floats and converts them. The noise source lives for one call, so one clip does not affect
 * another.
 */
#include "frontend/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace gridhold::frontend {
namespace {

constexpr float Pi = 3.14159265f;
constexpr float Rate = static_cast<float>(SoundSynth::SampleRate);

bool Has(std::string_view name, std::string_view word)
{
    return name.find(word) != std::string_view::npos;
}

// A deterministic noise source seeded by the name, so each clip sounds the same every run.
class Noise {
public:
    // Setting the lowest bit keeps the state from being zero, a value the shifts and xors in Next
    // could never leave.
    explicit Noise(std::uint32_t seed) : _state(seed | 1u) {}
    float Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The low 16 bits become a value from -1 to 1: 0 gives -1 and 65535 gives 65535 / 32767.5
        // - 1 = 1.
        return static_cast<float>(_state & 0xffffu) / 32767.5f - 1.0f;
    }

private:
    std::uint32_t _state;
};

std::uint32_t HashOf(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        // FNV-1a: xor first, then multiply, wrapping at 32 bits. The cast keeps a negative char
        // from being sign-extended over the upper bits.
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    return hash;
}

using Voice = std::function<float(float time, float progress)>;

// Calls the voice once per sample in time order, which voices drawing from a Noise rely on to
// repeat exactly. Half a second gives 22050 samples, and progress runs from 0 to just below 1.
std::vector<float> Render(float seconds, const Voice& voice)
{
    const auto count = static_cast<std::size_t>(seconds * Rate);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / Rate;
        samples[i] = voice(time, time / seconds);
    }
    return samples;
}

// One-pole low-pass: turns white noise into rumble.
void LowPass(std::vector<float>& samples, float cutoffHz)
{
    // The share of the gap to the input that is closed per sample. At 900 Hz it is 1 -
    // exp(-0.128), about 0.12; a higher cutoff brings it nearer 1, which filters less.
    const float alpha = 1.0f - std::exp(-2.0f * Pi * cutoffHz / Rate);
    float state = 0.0f;
    for (float& sample : samples) {
        state += alpha * (sample - state);
        sample = state;
    }
}

std::vector<float> Shot(Noise& noise, float weight)
{
    // Weight lengthens the clip and lowers the cutoff together: 1.6 gives 0.288 seconds filtered
    // at 3125 Hz, against 0.18 seconds at 5000 Hz for 1.
    auto samples = Render(0.18f * weight, [&](float time, float) {
        const float crack = noise.Next() * std::exp(-time * 40.0f);
        const float thump = std::sin(2.0f * Pi * 90.0f * time) * std::exp(-time * 25.0f);
        return crack * 0.6f + thump * 0.7f;
    });
    LowPass(samples, 5000.0f / weight);
    return samples;
}

std::vector<float> Rocket(Noise& noise)
{
    auto samples = Render(0.6f, [&](float, float progress) {
        return noise.Next() * std::sin(Pi * progress) * 0.7f;
    });
    LowPass(samples, 1800.0f);
    return samples;
}

std::vector<float> Beam()
{
    return Render(0.3f, [](float time, float progress) {
        const float frequency = 1400.0f - 900.0f * progress;
        // The phase is the integral of the falling frequency: 900 * progress integrates to 450 *
        // time * progress. Multiplying the current frequency by time instead would make the pitch
        // fall twice as fast.
        const float phase = 2.0f * Pi * (1400.0f * time - 450.0f * time * progress);
        return (std::sin(phase) * 0.5f + std::sin(phase * 2.01f) * 0.15f) * (1.0f - progress) * (frequency > 0.0f ? 1.0f : 0.0f);
    });
}

std::vector<float> Arc(Noise& noise)
{
    return Render(0.35f, [&](float time, float progress) {
        // The sign of a 120 Hz sine makes a square wave; the last factor below makes the loudness
        // waver between 0.2 and 1 at 31 Hz.
        const float buzz = std::sin(2.0f * Pi * 120.0f * time) > 0.0f ? 0.4f : -0.4f;
        return (buzz + noise.Next() * 0.4f) * (1.0f - progress) * (0.6f + 0.4f * std::sin(2.0f * Pi * 31.0f * time));
    });
}

std::vector<float> Frost()
{
    return Render(0.5f, [](float time, float progress) {
        float sum = 0.0f;
        for (const float frequency : {2100.0f, 2650.0f, 3170.0f}) {
            sum += std::sin(2.0f * Pi * frequency * time);
        }
        return sum * 0.12f * std::sin(Pi * progress);
    });
}

std::vector<float> Explosion(Noise& noise, float size)
{
    auto samples = Render(0.9f * size, [&](float time, float) {
        // Dividing the decay rate by size matches the longer clip, so at any size the noise has
        // faded to exp(-4.05), under 2 percent, when the clip ends.
        return noise.Next() * std::exp(-time * 4.5f / size) + std::sin(2.0f * Pi * 50.0f * time) * std::exp(-time * 6.0f) * 0.5f;
    });
    LowPass(samples, 900.0f);
    // The low-pass takes away much of the noise's level, and this gain raises what remains. Peaks
    // may pass 1 here; Make clamps them.
    for (float& sample : samples) {
        sample *= 2.2f;
    }
    return samples;
}

std::vector<float> Click()
{
    return Render(0.03f, [](float time, float progress) {
        return std::sin(2.0f * Pi * 1800.0f * time) * (1.0f - progress) * 0.6f;
    });
}

std::vector<float> Error()
{
    return Render(0.32f, [](float time, float) {
        // The pitch changes at 0.15 seconds, inside this silence, so the ear gets two separate
        // tones.
        const bool gap = time > 0.13f && time < 0.18f;
        const float frequency = time < 0.15f ? 220.0f : 160.0f;
        const float square = std::sin(2.0f * Pi * frequency * time) > 0.0f ? 0.3f : -0.3f;
        return gap ? 0.0f : square;
    });
}

std::vector<float> Chime()
{
    return Render(0.5f, [](float time, float progress) {
        const float frequency = time < 0.12f ? 660.0f : 880.0f;
        return std::sin(2.0f * Pi * frequency * time) * (1.0f - progress) * 0.4f;
    });
}

float NoteFrequency(int semitonesFromA3)
{
    // Equal temperament: 12 semitones double the frequency, so 0 gives 220 Hz, 12 gives 440 and
    // -12 gives 110.
    return 220.0f * std::exp2(static_cast<float>(semitonesFromA3) / 12.0f);
}

// Eight bars of four beats: a bass note and an arpeggio over a chord progression. The mode and
// the tempo tell the three moods apart: calm menus, bright Alliance, dark Empire; the name's
// number picks a different progression for each track.
std::vector<float> Music(std::string_view name)
{
    const bool empire = Has(name, "empire");
    const bool menu = !empire && !Has(name, "alliance");
    const float beat = menu ? 0.6f : (empire ? 0.42f : 0.45f);
    constexpr std::array<std::array<int, 4>, 3> majorProgressions {{{0, 7, 9, 5}, {0, 5, 7, 0}, {9, 5, 0, 7}}};
    constexpr std::array<std::array<int, 4>, 3> minorProgressions {{{0, 8, 3, 10}, {0, 5, 8, 7}, {0, 10, 8, 7}}};
    // The hash of the whole name picks the progression, so a name keeps its tune. One variant
    // indexes both tables, which must therefore stay the same length.
    const std::size_t variant = HashOf(name) % majorProgressions.size();
    const std::array<int, 4>& roots = empire ? minorProgressions[variant] : majorProgressions[variant];
    const std::array<int, 3> chord = empire ? std::array<int, 3> {0, 3, 7} : std::array<int, 3> {0, 4, 7};
    const float bar = beat * 4.0f;
    const float length = bar * 8.0f;
    return Render(length, [&](float time, float) {
        const int barIndex = static_cast<int>(time / bar);
        // Each of the four roots holds for one bar, so the eight bars play the progression twice.
        const int root = roots[static_cast<std::size_t>(barIndex % 4)];
        const float inBeat = std::fmod(time, beat);
        const float inEighth = std::fmod(time, beat * 0.5f);
        const int eighth = static_cast<int>(std::fmod(time, bar) / (beat * 0.5f));
        const float bass = std::sin(2.0f * Pi * NoteFrequency(root - 12) * time) * std::exp(-inBeat * 3.0f) * 0.35f;
        // Steps through the three chord notes on eighths 0 to 7, an octave up in the second half
        // of the bar. With root 7 in a major chord, eighth 5 plays 7 + 7 + 12 = 26 semitones above
        // the 220 Hz note.
        const int note = root + chord[static_cast<std::size_t>(eighth % 3)] + (eighth >= 4 ? 12 : 0);
        const float arpeggioPhase = 2.0f * Pi * NoteFrequency(note) * time;
        const float arpeggio = (std::sin(arpeggioPhase) + 0.3f * std::sin(arpeggioPhase * 2.0f)) * std::exp(-inEighth * 6.0f) * 0.18f;
        float pad = 0.0f;
        for (const int interval : chord) {
            pad += std::sin(2.0f * Pi * NoteFrequency(root + interval) * time);
        }
        pad *= menu ? 0.06f : 0.035f;
        // Marching music gets a soft drum on every beat.
        const float drum = menu ? 0.0f : std::sin(2.0f * Pi * 70.0f * inBeat) * std::exp(-inBeat * 18.0f) * 0.4f;
        return bass + arpeggio + pad + drum;
    });
}

std::optional<std::vector<float>> ByFamily(std::string_view name, Noise& noise)
{
    // Music has to be tested first: "music_empire_2" also contains "emp", which would otherwise
    // make it an electric arc. The later tests depend on order too, so "rocket_explosion" explodes
    // and "laser_shot" is a beam.
    if (Has(name, "music")) {
        return Music(name);
    }
    if (Has(name, "explosion") || Has(name, "bomb") || Has(name, "blast") || Has(name, "strike")) {
        return Explosion(noise, Has(name, "small") ? 0.6f : (Has(name, "large") ? 1.4f : 1.0f));
    }
    if (Has(name, "rocket") || Has(name, "missile")) {
        return Rocket(noise);
    }
    if (Has(name, "laser") || Has(name, "beam")) {
        return Beam();
    }
    if (Has(name, "tesla") || Has(name, "arc") || Has(name, "emp") || Has(name, "electric")) {
        return Arc(noise);
    }
    if (Has(name, "freeze") || Has(name, "frost")) {
        return Frost();
    }
    if (Has(name, "shot") || Has(name, "gun") || Has(name, "bullet") || Has(name, "cannon")) {
        return Shot(noise, Has(name, "heavy") || Has(name, "cannon") ? 1.6f : 1.0f);
    }
    if (Has(name, "click") || Has(name, "button") || Has(name, "toggle")) {
        return Click();
    }
    if (Has(name, "error") || Has(name, "wrong") || Has(name, "denied")) {
        return Error();
    }
    if (Has(name, "booster") || Has(name, "reward") || Has(name, "coin") || Has(name, "teleport") || Has(name, "upgrade") || Has(name, "build")) {
        return Chime();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::int16_t>> SoundSynth::Make(std::string_view name)
{
    // Lives outside the recipes because they take it by reference and advance it with each sample
    // they draw.
    Noise noise(HashOf(name));
    const std::optional<std::vector<float>> samples = ByFamily(name, noise);
    if (!samples) {
        return std::nullopt;
    }
    std::vector<std::int16_t> pcm(samples->size());
    std::transform(samples->begin(), samples->end(), pcm.begin(), [](float sample) {
        // Clamping comes before scaling, so a loud 1.7 becomes 32000 instead of overflowing 16
        // bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32000.0f));
    });
    return pcm;
}

} // namespace gridhold::frontend
