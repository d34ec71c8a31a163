#pragma once

#include <string>
#include <utility>

namespace gridhold::engine {

// A sound, known by name (a file under data/audio, or a synthesised sound of that name). The
// audio device owns its clips; everyone else holds pointers to them.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : _name(std::move(name)), _length(lengthSeconds) {}

    const std::string& GetName() const { return _name; }
    // Seconds at normal pitch.
    float GetLength() const { return _length; }

private:
    std::string _name;
    float _length;
};

} // namespace gridhold::engine
