/*
 * These tests let the writer turn a small interface tree into a JSON file and read that file back.
 * The fixture builds a canvas with one button and its label, and the tests change the label's text
 * to make the tree differ. Time is passed to the writer as an argument, so the interval between
 * writes is tested with made-up times and without waiting. The count of finished writes shows
 * whether a call wrote or held back.
 */
#include "engine/core/Log.h"
#include "engine/input/HeadlessInputSource.h"
#include "engine/scene/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "frontend/Letterbox.h"
#include "frontend/UiTreeWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace gridhold::frontend {
namespace {

using namespace std::chrono_literals;

// A window wider than 21:9 shows bars left and right: 1600 x 600 shows a 1400 x 600 picture
// 100 units from the left edge, where the canvas is the reference at 600 / 1080.
class UiTreeWriterTest : public testing::Test {
protected:
    UiTreeWriterTest()
        : letterbox(Letterbox::Fit({1600.0f, 600.0f}, {1600.0f, 600.0f})),
          // Tests run side by side: each has its own file.
          file(std::filesystem::path(testing::TempDir())
               / (std::string("ui-tree-") + testing::UnitTest::GetInstance()->current_test_info()->name() + ".json"))
    {
        // A file left by an earlier run would otherwise be read as if this test had written it.
        std::filesystem::remove(file);
        engine.GetInput().SetSource(&input);
        input.SetScreen(letterbox.Screen());
        // The scene has to be known by name before it can be loaded. Its builder does nothing,
        // because the objects are added by hand below.
        engine.GetScenes().RegisterBuilder("Hud", [](engine::Scene&) {});
        engine::Scene& scene = *engine.GetScenes().LoadScene("Hud");
        auto& canvas = scene.CreateObject("Hud").AddComponent<engine::UiCanvas>();
        engine::RectTransform& pause = canvas.CreateChild("Pause");
        // 180 x 90 canvas units at the top left corner: 100 x 50 window units.
        pause.Place({0.0f, 1.0f}, {180.0f, 90.0f});
        pause.GetSceneObject().AddComponent<engine::UiImage>();
        pause.GetSceneObject().AddComponent<engine::UiButton>();
        label = &pause.CreateChild("Label").GetSceneObject().AddComponent<engine::UiText>();
        label->SetText("Pause");
        // One frame runs before a test looks at the tree.
        engine.Tick(0.02);
    }
    ~UiTreeWriterTest() override { std::filesystem::remove(file); }

    // The file functions return a value that is false on success, hence EXPECT_FALSE. If the read
    // fails, the text stays no valid JSON and parse throws, which also fails the test.
    nlohmann::json Read() const
    {
        std::string text;
        EXPECT_FALSE(engine::AtomicFile::Read(file, text));
        return nlohmann::json::parse(text);
    }

    // Declared before the engine, which is given its address: members are destroyed in reverse
    // order, so the source outlives the engine.
    engine::HeadlessInputSource input;
    engine::Engine engine;
    Letterbox letterbox;
    std::filesystem::path file;
    engine::UiText* label = nullptr;
};

TEST_F(UiTreeWriterTest, WritesTheElementsWithRectsInWindowUnits)
{
    UiTreeWriter writer(file);
    writer.AfterFrame(engine, letterbox, UiTreeWriter::Clock::now());
    const nlohmann::json tree = Read();
    EXPECT_EQ(tree["window"], nlohmann::json::array({1600, 600}));
    // The button and its label are the two elements. The canvas is not listed itself and appears
    // only as the first part of their paths.
    ASSERT_EQ(tree["elements"].size(), 2u);
    const nlohmann::json& pause = tree["elements"][0];
    EXPECT_EQ(pause["path"], "Hud/Pause");
    EXPECT_EQ(pause["kind"], "Button");
    // The button has no text of its own; it is reported with the text of the label below it.
    EXPECT_EQ(pause["text"], "Pause");
    // Left, top, width and height in window units from the top left: the bar puts the left edge at
    // 100, and 180 x 90 canvas units times 600 / 1080 are 100 x 50.
    EXPECT_EQ(pause["rect"], nlohmann::json::array({100, 0, 100, 50}));
    EXPECT_EQ(pause["visible"], true);
    EXPECT_EQ(pause["interactable"], true);
    EXPECT_EQ(tree["elements"][1]["kind"], "Text");
}

TEST_F(UiTreeWriterTest, WritesOnlyChangesAndAtMostEveryHundredMilliseconds)
{
    UiTreeWriter writer(file);
    const UiTreeWriter::Clock::time_point start = UiTreeWriter::Clock::now();
    writer.AfterFrame(engine, letterbox, start);
    // The interval has passed, but the tree is unchanged, so nothing is written.
    writer.AfterFrame(engine, letterbox, start + 150ms);
    EXPECT_EQ(writer.WrittenCount(), 1);

    label->SetText("Resume");
    writer.AfterFrame(engine, letterbox, start + 200ms);
    writer.AfterFrame(engine, letterbox, start + 250ms);
    EXPECT_EQ(writer.WrittenCount(), 2);
    label->SetText("Pause");
    // Only 60 ms after the write at 200 ms, so the change is held back and the file keeps the
    // older text.
    writer.AfterFrame(engine, letterbox, start + 260ms);
    EXPECT_EQ(writer.WrittenCount(), 2);
    EXPECT_EQ(Read()["elements"][0]["text"], "Resume");
    // The change waits for the interval, then is written without another change.
    writer.AfterFrame(engine, letterbox, start + 300ms);
    EXPECT_EQ(writer.WrittenCount(), 3);
    EXPECT_EQ(Read()["elements"][0]["text"], "Pause");

    label->SetText("Paused");
    writer.AfterFrame(engine, letterbox, start + 310ms);
    // Finish does not wait for the interval: the change seen 10 ms after the last write still
    // reaches the file.
    writer.Finish(engine, letterbox);
    EXPECT_EQ(writer.WrittenCount(), 4);
    EXPECT_EQ(Read()["elements"][0]["text"], "Paused");
}

TEST_F(UiTreeWriterTest, AFileThatCannotBeWrittenIsReportedAndThePlayGoesOn)
{
    engine::LogCapture log;
    // The path goes through `file` as if it were a folder. Since `file` is created as a plain file
    // below, nothing can be written beneath it.
    const std::filesystem::path blocked = file / "tree.json";
    UiTreeWriter writer(blocked);
    ASSERT_FALSE(engine::AtomicFile::Write(file, "a file where a folder should be"));
    const UiTreeWriter::Clock::time_point start = UiTreeWriter::Clock::now();
    writer.AfterFrame(engine, letterbox, start);
    // The changed text and the later time make a second attempt due, which shows that the failure
    // is reported once and not for each attempt.
    label->SetText("Resume");
    writer.AfterFrame(engine, letterbox, start + 200ms);
    EXPECT_EQ(writer.WrittenCount(), 0);
    int reports = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        reports += entry.Level == engine::LogLevel::Error
                && entry.Message.starts_with("The interface tree cannot be written to " + blocked.string()) ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace gridhold::frontend
