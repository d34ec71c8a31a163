#include "game/replay/GameRecording.h"

#include "engine/storage/BoundedJson.h"
#include "game/sim/StateHash.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace gridhold {
namespace {

using engine::InputState;
using engine::Touch;
using engine::TouchPhase;
using nlohmann::json;
// What is written keeps its fields in the order given.
using Written = nlohmann::ordered_json;

// The position in the table is the key's bit number in the key sets, so the order here must follow
// the engine's numbering.
constexpr std::array<std::string_view, engine::KeyCount> KeyNames {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Enter", "Escape", "Backspace",
    "Tab", "Left", "Right", "Up", "Down"};
// Too few names would leave empty views at the end and too many would not compile, so a non-empty
// last entry shows the table is full.
static_assert(!KeyNames.back().empty(), "every key has a name");
constexpr std::array<std::string_view, engine::MouseButtonCount> ButtonNames {"Left", "Right", "Middle"};
// Indexed by the value of TouchPhase when writing and cast back from the index when reading, so
// the order must match the enumeration.
constexpr std::array<std::string_view, 5> PhaseNames {"Began", "Moved", "Stationary", "Ended", "Canceled"};
// Indexed by the value of Action::Kind. Tap has no entry because it carries a position and is
// written as an object.
constexpr std::array<std::string_view, 2> KeyActionNames {"pause", "speed"};

// Screens as large as a window may be, and positions a little beyond them (a drag leaves it).
constexpr int LargestSide = 16384;
constexpr float FarthestPosition = 1e6f;
constexpr double LargestWheel = 1e6;

// Thrown while reading; its text is the reason given to the reader.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The match is exact and case-sensitive: in PhaseNames "Moved" gives 1 and "moved" is refused. A
// value that is not a string ends in the same refusal.
template <std::size_t Count>
std::size_t IndexOf(const std::array<std::string_view, Count>& names, const json& value, std::string_view what)
{
    if (value.is_string()) {
        for (std::size_t index = 0; index < Count; ++index) {
            if (names[index] == value.get_ref<const std::string&>()) {
                return index;
            }
        }
    }
    throw Refusal(fmt::format("unknown {} {}", what, value.dump()));
}

// Names come out in bit order, so mouse bits 0 and 2 give ["Left","Middle"]. The table needs a
// name for each of the Count bits.
template <std::size_t Count, std::size_t Names>
Written BitNames(const std::bitset<Count>& bits, const std::array<std::string_view, Names>& names)
{
    Written list = Written::array();
    for (std::size_t index = 0; index < Count; ++index) {
        if (bits.test(index)) {
            list.push_back(names[index]);
        }
    }
    return list;
}

// Builds the whole set anew, so an empty list means that no bit is set. A repeated name sets the
// same bit again and does no harm.
template <std::size_t Count, std::size_t Names>
std::bitset<Count> ReadBits(const json& list, const std::array<std::string_view, Names>& names, std::string_view what)
{
    if (!list.is_array() || list.size() > Count) {
        throw Refusal(fmt::format("{} must be a list of at most {} names", what, Count));
    }
    std::bitset<Count> bits;
    for (const json& name : list) {
        bits.set(IndexOf(names, name, what));
    }
    return bits;
}

// Both bounds are inclusive, and a number written as 3.0 is refused because it parses as floating
// point. An unsigned value too large for long long wraps to a negative one, 18446744073709551615
// to -1, and fails the lower bound, which holds as long as callers pass a smallest value of 0 or
// more.
long long ReadWhole(const json& value, long long smallest, long long largest, std::string_view what)
{
    if (!value.is_number_integer() || value.get<long long>() < smallest || value.get<long long>() > largest) {
        throw Refusal(fmt::format("{} must be a whole number from {} to {}, not {}", what, smallest, largest, value.dump()));
    }
    return value.get<long long>();
}

float ReadCoordinate(const json& value, std::string_view what)
{
    // The range is checked on the double, before narrowing, so the conversion to float below
    // cannot overflow.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || std::abs(value.get<double>()) > FarthestPosition) {
        throw Refusal(fmt::format("{} must be a number within ±{}, not {}", what, FarthestPosition, value.dump()));
    }
    return value.get<float>();
}

// Uses find because operator[] on a const JSON object has undefined behaviour for a missing key.
// The reference points into the document and lives only as long as it does.
const json& Field(const json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end()) {
        throw Refusal(fmt::format("the field {} is missing", name));
    }
    return *found;
}

std::string ReadText(const json& object, const char* name)
{
    const json& value = Field(object, name);
    // The limit counts bytes of UTF-8, not characters.
    if (!value.is_string() || value.get_ref<const std::string&>().size() > 256) {
        throw Refusal(fmt::format("{} must be a short text", name));
    }
    return value.get<std::string>();
}

// Reads back the names ToJson writes with EnumName; text that ParseEnum does not know is refused,
// so no default choice slips in.
template <typename E>
E ReadChoice(const json& object, const char* name)
{
    const std::string text = ReadText(object, name);
    const std::optional<E> value = ParseEnum<E>(text);
    if (!value) {
        throw Refusal(fmt::format("unknown {} '{}'", name, text));
    }
    return *value;
}

// Sixteen hexadecimal digits fill exactly 64 bits, so the value cannot overflow. from_chars stops
// at the first character that is no digit, and comparing its end pointer with the end of the text
// catches that: "000000000000002a" gives 42, while "2a" fails on its length and "0x0000000000002a"
// stops at the x.
std::uint64_t ReadHash(const json& value, std::string_view what)
{
    std::uint64_t hash = 0;
    const std::string* text = value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
    if (text == nullptr || text->size() != 16
        || std::from_chars(text->data(), text->data() + text->size(), hash, 16).ptr != text->data() + text->size()) {
        throw Refusal(fmt::format("{} must be 16 hexadecimal digits, not {}", what, value.dump()));
    }
    return hash;
}

Written ScreenJson(const engine::ScreenMetrics& screen)
{
    const engine::Rect& safe = screen.SafeArea;
    // A braced list of name and value pairs becomes a JSON object, while the four plain numbers of
    // the safe area become an array, the shape ReadScreen asks for.
    return {{"width", screen.Width}, {"height", screen.Height}, {"safeArea", {safe.x, safe.y, safe.width, safe.height}}};
}

engine::ScreenMetrics ReadScreen(const json& value)
{
    if (!value.is_object()) {
        throw Refusal("a screen must be an object");
    }
    engine::ScreenMetrics screen;
    screen.Width = static_cast<int>(ReadWhole(Field(value, "width"), 1, LargestSide, "the screen's width"));
    screen.Height = static_cast<int>(ReadWhole(Field(value, "height"), 1, LargestSide, "the screen's height"));
    const json& safe = Field(value, "safeArea");
    if (!safe.is_array() || safe.size() != 4) {
        throw Refusal("the safe area must be [x, y, width, height]");
    }
    screen.SafeArea = {ReadCoordinate(safe[0], "the safe area"), ReadCoordinate(safe[1], "the safe area"),
                       ReadCoordinate(safe[2], "the safe area"), ReadCoordinate(safe[3], "the safe area")};
    return screen;
}

// Order counts: the same fingers listed in another order are a difference and get written. Passing
// both end iterators makes lists of unequal length compare as different.
bool SameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Touch& left, const Touch& right) {
        return left.Id == right.Id && left.Position == right.Position && left.Phase == right.Phase;
    });
}

Written TouchesJson(const std::vector<Touch>& touches)
{
    Written list = Written::array();
    for (const Touch& touch : touches) {
        // A float widens to double exactly and the JSON text reads back to the same double, so
        // narrowing it again in ReadCoordinate restores the same position.
        list.push_back({{"id", touch.Id}, {"x", touch.Position.x}, {"y", touch.Position.y},
                        {"phase", PhaseNames[static_cast<std::size_t>(touch.Phase)]}});
    }
    return list;
}

std::vector<Touch> ReadTouches(const json& list)
{
    if (!list.is_array() || list.size() > GameRecording::MaxFingers) {
        throw Refusal(fmt::format("touches must be a list of at most {} fingers", GameRecording::MaxFingers));
    }
    std::vector<Touch> touches;
    for (const json& touch : list) {
        if (!touch.is_object()) {
            throw Refusal("a touch must be an object");
        }
        // The upper bound of 1073741824 fits in an int, so the cast keeps the value.
        touches.push_back({static_cast<int>(ReadWhole(Field(touch, "id"), 0, 1 << 30, "a touch's id")),
                           {ReadCoordinate(Field(touch, "x"), "a touch's x"), ReadCoordinate(Field(touch, "y"), "a touch's y")},
                           static_cast<TouchPhase>(IndexOf(PhaseNames, Field(touch, "phase"), "touch phase"))});
    }
    return touches;
}

// The fields of `state` that differ from the quiet frame after `previous`.
Written InputJson(const InputState& previous, const InputState& state)
{
    const InputState quiet = GameRecording::Quiet(previous);
    Written fields = Written::object();
    // Once the last finger is gone this writes an empty list when the quiet frame still has one.
    // Leaving the field out would tell the reader that the finger is still down.
    if (!SameTouches(state.Touches, quiet.Touches)) {
        fields["touches"] = TouchesJson(state.Touches);
    }
    if (!(state.MousePosition == quiet.MousePosition)) {
        fields["mouse"] = {state.MousePosition.x, state.MousePosition.y};
    }
    // A changed set is written whole, not as the bits that changed. Releasing the only held key
    // writes "keysHeld": [], since a missing field means the same as in the quiet frame.
    const auto addBits = [&fields](const char* name, const auto& bits, const auto& quietBits, const auto& names) {
        if (bits != quietBits) {
            fields[name] = BitNames(bits, names);
        }
    };
    addBits("buttonsHeld", state.MouseHeld, quiet.MouseHeld, ButtonNames);
    addBits("buttonsDown", state.MousePressed, quiet.MousePressed, ButtonNames);
    addBits("buttonsUp", state.MouseReleased, quiet.MouseReleased, ButtonNames);
    if (state.WheelDelta != quiet.WheelDelta) {
        fields["wheel"] = state.WheelDelta;
    }
    addBits("keysHeld", state.KeysHeld, quiet.KeysHeld, KeyNames);
    addBits("keysDown", state.KeysPressed, quiet.KeysPressed, KeyNames);
    addBits("keysUp", state.KeysReleased, quiet.KeysReleased, KeyNames);
    if (!(state.Screen == quiet.Screen)) {
        fields["screen"] = ScreenJson(state.Screen);
    }
    return fields;
}

// The inverse of InputJson. `previous` must be the state of the recorded input just before,
// because each missing field takes its value from the quiet frame after it.
InputState ReadInput(const InputState& previous, const json& fields)
{
    InputState state = GameRecording::Quiet(previous);
    if (const auto touches = fields.find("touches"); touches != fields.end()) {
        state.Touches = ReadTouches(*touches);
    }
    if (const auto mouse = fields.find("mouse"); mouse != fields.end()) {
        if (!mouse->is_array() || mouse->size() != 2) {
            throw Refusal("the mouse must be [x, y]");
        }
        state.MousePosition = {ReadCoordinate((*mouse)[0], "the mouse's x"), ReadCoordinate((*mouse)[1], "the mouse's y")};
    }
    // The bit count is taken from the size of the name table, and the assignment compiles only if
    // the set has that same size. A table and a set that do not belong together in size are thus
    // caught by the compiler.
    const auto readBits = [&fields](const char* name, auto& bits, const auto& names) {
        if (const auto found = fields.find(name); found != fields.end()) {
            bits = ReadBits<std::tuple_size_v<std::remove_cvref_t<decltype(names)>>>(*found, names, name);
        }
    };
    readBits("buttonsHeld", state.MouseHeld, ButtonNames);
    readBits("buttonsDown", state.MousePressed, ButtonNames);
    readBits("buttonsUp", state.MouseReleased, ButtonNames);
    readBits("keysHeld", state.KeysHeld, KeyNames);
    readBits("keysDown", state.KeysPressed, KeyNames);
    readBits("keysUp", state.KeysReleased, KeyNames);
    if (const auto wheel = fields.find("wheel"); wheel != fields.end()) {
        if (!wheel->is_number() || !std::isfinite(wheel->get<double>()) || std::abs(wheel->get<double>()) > LargestWheel) {
            throw Refusal("the wheel must be a number of steps");
        }
        // WheelDelta is one of the values Quiet resets, so a frame without this field has a wheel
        // delta of 0 whatever the frame before had.
        state.WheelDelta = wheel->get<float>();
    }
    if (const auto screen = fields.find("screen"); screen != fields.end()) {
        state.Screen = ReadScreen(*screen);
    }
    return state;
}

// A tap becomes an object such as {"tap":[10.0,20.0]}, other kinds a bare name. ReadAction tells
// them apart by whether the value is an object.
Written ActionJson(const GameRecording::Action& action)
{
    if (action.What == GameRecording::Action::Kind::Tap) {
        return {{"tap", {action.Position.x, action.Position.y}}};
    }
    return KeyActionNames[static_cast<std::size_t>(action.What)];
}

GameRecording::Action ReadAction(const json& action)
{
    if (action.is_object()) {
        const json& tap = Field(action, "tap");
        // Requiring exactly one member refuses a tap with extra fields instead of silently
        // dropping them.
        if (!tap.is_array() || tap.size() != 2 || action.size() != 1) {
            throw Refusal("a tap must be {\"tap\": [x, y]}");
        }
        return {GameRecording::Action::Kind::Tap, {ReadCoordinate(tap[0], "a tap's x"), ReadCoordinate(tap[1], "a tap's y")}};
    }
    // The index in the table is the value of the kind; the position stays at its default, as only
    // a tap has one.
    return {static_cast<GameRecording::Action::Kind>(IndexOf(KeyActionNames, action, "action")), {}};
}

Written HashJson(const GameRecording::StepHash& hash)
{
    // The list starts with a number, so it becomes an array, [120,"..."] for step 120, and not an
    // object.
    return {hash.Step, StateHash::Hex(hash.Hash)};
}

GameRecording::StepHash ReadStepHash(const json& pair, long long lastStep)
{
    if (!pair.is_array() || pair.size() != 2) {
        throw Refusal("a hash must be [step, \"16 hexadecimal digits\"]");
    }
    return {ReadWhole(pair[0], 0, lastStep, "a hash's step"), ReadHash(pair[1], "a hash")};
}

GameRecording Read(const json& document)
{
    if (!document.is_object()) {
        throw Refusal("a recording is a JSON object");
    }
    const json& format = Field(document, "format");
    if (!format.is_number_integer() || format.get<long long>() != GameRecording::FormatVersion) {
        throw Refusal(fmt::format("it is in format {}, and this game reads recordings of format {} only: record the game again",
                                  format.dump(), GameRecording::FormatVersion));
    }
    GameRecording recording;
    recording.Level = ReadText(document, "level");
    recording.Mode = ReadChoice<LevelMode>(document, "mode");
    recording.Difficulty = ReadChoice<DifficultyLevel>(document, "difficulty");
    recording.Campaign = ReadChoice<CampaignMode>(document, "campaignMode");
    const json& seed = Field(document, "seed");
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0)) {
        throw Refusal("the seed must be a whole number from 0");
    }
    recording.Seed = seed.get<std::uint64_t>();
    const json& personReadsCards = Field(document, "personReadsCards");
    if (!personReadsCards.is_boolean()) {
        throw Refusal("personReadsCards must be true or false");
    }
    recording.PersonReadsCards = personReadsCards.get<bool>();
    recording.Language = ReadText(document, "language");
    if (recording.Language.empty()) {
        throw Refusal("language must name one of the content's languages");
    }
    recording.Content = ReadHash(Field(document, "content"), "the content digest");
    recording.Screen = ReadScreen(Field(document, "screen"));
    constexpr long long lastFrame = 1LL << 40;
    recording.HashEvery = ReadWhole(Field(document, "hashEvery"), 1, lastFrame, "hashEvery");

    const json& end = Field(document, "end");
    if (!end.is_object()) {
        throw Refusal("the end must be an object");
    }
    recording.EndFrame = ReadWhole(Field(end, "frame"), 0, lastFrame, "the end's frame");
    recording.End = {ReadWhole(Field(end, "step"), 0, lastFrame, "the end's step"), ReadHash(Field(end, "hash"), "the end's hash")};

    const json& inputs = Field(document, "inputs");
    if (!inputs.is_array()) {
        throw Refusal("inputs must be a list");
    }
    InputState previous;
    previous.Screen = recording.Screen;
    long long lastInputFrame = -1;
    for (const json& input : inputs) {
        if (!input.is_object()) {
            throw Refusal("an input must be an object");
        }
        GameRecording::FrameInput frame;
        frame.Frame = ReadWhole(Field(input, "frame"), lastInputFrame + 1, recording.EndFrame, "an input's frame (after the one before)");
        frame.Step = ReadWhole(Field(input, "step"), 0, recording.End.Step, "an input's step");
        if (const auto actions = input.find("actions"); actions != input.end()) {
            if (!actions->is_array() || actions->size() > 16) {
                throw Refusal("actions must be a short list");
            }
            for (const json& action : *actions) {
                frame.Actions.push_back(ReadAction(action));
            }
        }
        frame.State = ReadInput(previous, input);
        previous = frame.State;
        lastInputFrame = frame.Frame;
        recording.Inputs.push_back(std::move(frame));
    }

    const json& hashes = Field(document, "hashes");
    if (!hashes.is_array()) {
        throw Refusal("hashes must be a list");
    }
    for (const json& pair : hashes) {
        const GameRecording::StepHash hash = ReadStepHash(pair, recording.End.Step);
        if (!recording.Hashes.empty() && hash.Step <= recording.Hashes.back().Step) {
            throw Refusal(fmt::format("the hash of step {} comes after a later step", hash.Step));
        }
        recording.Hashes.push_back(hash);
    }
    return recording;
}

} // namespace

// Predicts the next frame if nothing happens: held keys and buttons, the mouse position and the
// screen stay, while one-frame events go. Applying it twice gives the same as once, which is why a
// run of quiet frames can be left out and the next input still be written against the last
// recorded one.
InputState GameRecording::Quiet(const InputState& previous)
{
    InputState quiet = previous;
    // Finished fingers must go before the phases are rewritten below, or they would come back as
    // Stationary and never leave.
    std::erase_if(quiet.Touches, [](const Touch& touch) {
        return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
    });
    for (Touch& touch : quiet.Touches) {
        touch.Phase = TouchPhase::Stationary;
    }
    quiet.MousePressed.reset();
    quiet.MouseReleased.reset();
    quiet.WheelDelta = 0.0f;
    quiet.KeysPressed.reset();
    quiet.KeysReleased.reset();
    return quiet;
}

// Decides whether GameRecorder may skip a frame, so a field of InputState not compared here could
// change without being recorded. A new field also needs its place in InputJson and ReadInput.
// Floats are compared exactly, so the smallest movement counts.
bool GameRecording::Same(const InputState& a, const InputState& b)
{
    return SameTouches(a.Touches, b.Touches) && a.MousePosition == b.MousePosition && a.MouseHeld == b.MouseHeld
        && a.MousePressed == b.MousePressed && a.MouseReleased == b.MouseReleased && a.WheelDelta == b.WheelDelta
        && a.KeysHeld == b.KeysHeld && a.KeysPressed == b.KeysPressed && a.KeysReleased == b.KeysReleased
        && a.Screen == b.Screen;
}

std::string GameRecording::ToJson() const
{
    // One input and one hash a line: an edit or a difference reads as a short diff.
    const Written header = {{"format", FormatVersion},
                   {"level", Level},
                   {"mode", EnumName(Mode)},
                   {"difficulty", EnumName(Difficulty)},
                   {"campaignMode", EnumName(Campaign)},
                   {"seed", Seed},
                   {"personReadsCards", PersonReadsCards},
                   {"language", Language},
                   {"content", StateHash::Hex(Content)},
                   {"screen", ScreenJson(Screen)},
                   {"hashEvery", HashEvery}};
    std::string text = "{";
    for (const auto& [name, value] : header.items()) {
        text += fmt::format("\n  \"{}\": {},", name, value.dump());
    }
    text += "\n  \"inputs\": [";
    InputState previous;
    previous.Screen = Screen;
    for (std::size_t index = 0; index < Inputs.size(); ++index) {
        const FrameInput& input = Inputs[index];
        Written line = {{"frame", input.Frame}, {"step", input.Step}};
        if (!input.Actions.empty()) {
            Written actions = Written::array();
            for (const Action& action : input.Actions) {
                actions.push_back(ActionJson(action));
            }
            line["actions"] = actions;
        }
        line.update(InputJson(previous, input.State));
        previous = input.State;
        text += fmt::format("{}\n    {}", index == 0 ? "" : ",", line.dump());
    }
    text += "\n  ],\n  \"hashes\": [";
    for (std::size_t index = 0; index < Hashes.size(); ++index) {
        text += fmt::format("{}\n    {}", index == 0 ? "" : ",", HashJson(Hashes[index]).dump());
    }
    const Written end = {{"frame", EndFrame}, {"step", End.Step}, {"hash", StateHash::Hex(End.Hash)}};
    text += fmt::format("\n  ],\n  \"end\": {}\n}}\n", end.dump());
    return text;
}

// On failure returns nothing and puts the reason in `error`; on success `error` is left as it was.
std::optional<GameRecording> GameRecording::FromJson(std::string_view text, std::string& error)
{
    // Checked before parsing, so an oversized text costs no parsing time or memory.
    if (text.size() > MaxFileBytes) {
        error = fmt::format("it is larger than {} bytes", MaxFileBytes);
        return std::nullopt;
    }
    // These three kinds of exception end here as text. Others, such as running out of memory, pass
    // on to the caller.
    try {
        return Read(engine::BoundedJson::Parse(text));
    } catch (const Refusal& refusal) {
        error = refusal.what();
    } catch (const engine::BoundedJson::TooDeep& deep) {
        error = engine::BoundedJson::Describe(deep);
    } catch (const json::exception& bad) {
        error = std::string("it is not JSON: ") + bad.what();
    }
    return std::nullopt;
}

} // namespace gridhold
