/*
 * Exports the interface elements as a JSON document in window coordinates, so that a tool can read
 * from a file what is on screen. AfterFrame holds back calls that come too soon after the last
 * write, Finish does not, and both go through WriteIfChanged, which takes a snapshot, builds the
 * text with Document and writes it only if it differs from the last text written.
 */
#include "frontend/UiTreeWriter.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "frontend/Letterbox.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace gridhold::frontend {

std::string UiTreeWriter::Document(const std::vector<engine::UiInspectorEntry>& entries, const Letterbox& letterbox)
{
    auto whole = [](float value) { return static_cast<long>(std::lround(value)); };
    nlohmann::json elements = nlohmann::json::array();
    for (const engine::UiInspectorEntry& entry : entries) {
        // The screen's y runs up, the window's down: the rect's top edge is its upper one.
        const engine::Vector2 topLeft = letterbox.ScreenToWindow({entry.ScreenRect.XMin(), entry.ScreenRect.YMax()});
        const engine::Vector2 bottomRight = letterbox.ScreenToWindow({entry.ScreenRect.XMax(), entry.ScreenRect.YMin()});
        const long left = whole(topLeft.x);
        const long top = whole(topLeft.y);
        // Width and height are differences of rounded edges, so elements that touch still touch in
        // whole pixels: edges at 10.4 and 20.6 give 10 and a width of 11.
        elements.push_back({{"path", entry.Path},
                            {"kind", entry.Kind},
                            {"text", entry.Text},
                            {"rect", {left, top, whole(bottomRight.x) - left, whole(bottomRight.y) - top}},
                            {"visible", entry.Visible},
                            {"interactable", entry.Interactable}});
    }
    const engine::Vector2 window = letterbox.WindowSize();
    const nlohmann::json document {{"window", {whole(window.x), whole(window.y)}}, {"elements", std::move(elements)}};
    // Texts are the game's own; a broken byte is shown replaced rather than failing the tool.
    return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void UiTreeWriter::AfterFrame(engine::Engine& engine, const Letterbox& letterbox, Clock::time_point now)
{
    // The first call passes, as there is no last write yet. Being within the interval also saves
    // the snapshot.
    if (_lastWrite && now - *_lastWrite < MinimumInterval) {
        return;
    }
    WriteIfChanged(engine, letterbox, now);
}

void UiTreeWriter::Finish(engine::Engine& engine, const Letterbox& letterbox)
{
    // Without a time the interval is not checked, so a change held back by AfterFrame still
    // reaches the file.
    WriteIfChanged(engine, letterbox, std::nullopt);
}

void UiTreeWriter::WriteIfChanged(engine::Engine& engine, const Letterbox& letterbox, std::optional<Clock::time_point> now)
{
    engine::UiInspector::Instance(engine).Snapshot(_entries);
    std::string document = Document(_entries, letterbox);
    if (document == _written) {
        return;
    }
    if (const std::error_code error = engine::AtomicFile::Write(_file, document)) {
        // Reported once; the game plays on, and the next change tries again.
        if (!_failureReported) {
            engine::Log::Error("The interface tree cannot be written to {0}: {1}", _file.string(), error.message());
            _failureReported = true;
        }
        return;
    }
    // Reached only after a successful write. A failure leaves the remembered text and time alone,
    // so it does not start the waiting interval.
    _written = std::move(document);
    if (now) {
        _lastWrite = now;
    }
    ++_writes;
}

} // namespace gridhold::frontend
