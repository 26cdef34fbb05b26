/*
 * Checks the text form of a recorded session by writing one out, parsing it and comparing each
 * field, then by parsing damaged texts and looking at the errors. TextOf joins the line writers'
 * output in the order the parser accepts: start lines, start keys, events by frame, and the end
 * with its keys. Sample supplies a session with values that a careless number or string format
 * would lose. The last test goes through a file on disk instead of a string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/host/Recording.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RecordedEvent;

// Sets only the frame and the kind. The caller fills in the part that belongs to the kind, and the
// other parts keep their defaults.
RecordedEvent At(long frame, RecordedEvent::Kind kind) {
    RecordedEvent event;
    event.frame = frame;
    event.kind = kind;
    return event;
}

// The order is part of the format: the parser refuses a start line among the events, and anything
// but end-key lines after the end.
std::string TextOf(const engine::Recording& r) {
    std::string text = engine::RecordingHeaderText(r);
    for (const auto& key : r.startKeys) text += engine::StoredKeyLine("start-key", key);
    for (const auto& event : r.events) text += engine::RecordedEventLine(event);
    // A recording without an end gets neither the end line nor end keys.
    if (r.end) {
        text += engine::RecordingEndLine(*r.end);
        for (const auto& key : r.end->keys) text += engine::StoredKeyLine("end-key", key);
    }
    return text;
}

// Every kind of line, with the values that are easy to get wrong: texts that need escapes,
// floats whose every bit counts, a negative zero, a clock with a fraction.
engine::Recording Sample() {
    engine::Recording r;
    r.game = "1.2.2";
    // The largest 32-bit unsigned number, which would not survive being read as a signed int.
    r.seed = 4294967295u;
    r.frameSeconds = 1.0f / 60.0f;
    r.speed = 2.5f;
    // A third has no finite binary or decimal form, so the clock comes back equal only if it is
    // written with enough digits for a double.
    r.clockStart = 1767225600.0 + 1.0 / 3.0;
    r.clockRuns = false;
    r.width = 540;
    r.height = 960;
    // A variable that was not set at all must stay distinct from one with a value.
    r.environment = {{"LC_ALL", std::nullopt}, {"LANG", "zh_CN.UTF-8"}};
    // Quotes and a backslash in the key, control characters and Chinese text in the value. The
    // space after \x01 ends the hex escape. The smallest int is built as a subtraction because
    // 2147483648 does not fit an int literal, and the smallest denormal float shows whether tiny
    // values are rounded to zero.
    r.startKeys = {{"say \"hi\"\\", std::string("line\nnext\ttab\r\x01 金币")},
                   {"Level", std::int32_t{-2147483647 - 1}},
                   {"Volume", 0.1f},
                   {"Zero", -0.0f},
                   {"Tiny", std::numeric_limits<float>::denorm_min()}};
    RecordedEvent down = At(0, RecordedEvent::Kind::Pointer);
    down.pointer = {engine::PointerEvent::Kind::Down, 168.33333f, 899.5f, 0.0f, 0.0f, 2};
    RecordedEvent wheel = At(3, RecordedEvent::Kind::Pointer);
    wheel.pointer = {engine::PointerEvent::Kind::Wheel, 10.0f, 20.0f, -0.5f, 3.0f, 0};
    // Shares frame 3 with the wheel event; events of one frame must keep their order.
    RecordedEvent key = At(3, RecordedEvent::Kind::Key);
    key.key = {engine::Key::Tab, true};
    RecordedEvent lost = At(4, RecordedEvent::Kind::App);
    lost.app = {engine::Host::AppEvent::Kind::Focus, false};
    RecordedEvent clock = At(5, RecordedEvent::Kind::Clock);
    // Doubles of this size lie about 0.00000024 apart, so this is the very next one above the
    // whole second and a single lost digit would change it.
    clock.clock = 1767232800.0000002;
    RecordedEvent size = At(5, RecordedEvent::Kind::Size);
    size.width = 1080;
    size.height = 1920;
    RecordedEvent quit = At(9, RecordedEvent::Kind::App);
    quit.app = {engine::Host::AppEvent::Kind::Quit};
    r.events = {down, wheel, key, lost, clock, size, At(600, RecordedEvent::Kind::Reached), quit};
    // The quit was made for frame 9 but stands last, behind an event of frame 600. Frames may not
    // go backwards in a recording, so it is moved to 600 as well.
    r.events.back().frame = 600;
    // The end may not come before the last event's frame, here 600 too.
    r.end = engine::RecordingEnd{600, true, {{"Gold", std::string("5100")}}};
    return r;
}

// Compares in order, so the same keys in another order count as different.
bool SameKeys(const std::vector<engine::StoredKey>& a, const std::vector<engine::StoredKey>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || !engine::SameStoreValue(a[i].value, b[i].value)) return false;
    return true;
}

TEST(Recording, ReadsBackEveryLineItWrites) {
    const engine::Recording written = Sample();
    const auto read = engine::ParseRecording(TextOf(written), "r.txt");
    ASSERT_TRUE(read) << read.error().message << "\n" << TextOf(written);
    EXPECT_EQ(read->game, written.game);
    EXPECT_EQ(read->seed, written.seed);
    // Exact comparison on purpose, here and for the other floats and clocks: the text must give
    // back the same number, not a close one.
    EXPECT_EQ(read->frameSeconds, written.frameSeconds);
    EXPECT_EQ(read->speed, written.speed);
    EXPECT_EQ(read->clockStart, written.clockStart);
    EXPECT_EQ(read->clockRuns, written.clockRuns);
    EXPECT_EQ(read->width, written.width);
    EXPECT_EQ(read->height, written.height);
    EXPECT_EQ(read->environment, written.environment);
    EXPECT_TRUE(SameKeys(read->startKeys, written.startKeys));
    // Must hold before the loop, which indexes both lists by the written one's length.
    ASSERT_EQ(read->events.size(), written.events.size());
    for (std::size_t i = 0; i < written.events.size(); ++i) {
        // Each part is compared whatever the kind, so a value that the parser put into the wrong
        // part of an event shows up too.
        const RecordedEvent& a = read->events[i];
        const RecordedEvent& b = written.events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.pointer, b.pointer) << i;
        EXPECT_EQ(a.key, b.key) << i;
        EXPECT_EQ(a.app, b.app) << i;
        EXPECT_EQ(a.clock, b.clock) << i;
        EXPECT_EQ(a.width, b.width) << i;
        EXPECT_EQ(a.height, b.height) << i;
    }
    ASSERT_TRUE(read->end);
    EXPECT_EQ(read->end->frames, 600);
    EXPECT_TRUE(read->end->quit);
    EXPECT_TRUE(SameKeys(read->end->keys, written.end->keys));
}

// A session that broke off (a crash) has no end; what it has is still played.
TEST(Recording, ARecordingWithoutItsEndIsRead) {
    engine::Recording r = Sample();
    r.end.reset();
    const auto read = engine::ParseRecording(TextOf(r), "r.txt");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_FALSE(read->end);
    EXPECT_EQ(read->events.size(), r.events.size());
}

TEST(Recording, ABadRecordingIsRefusedWithWhereAndWhy) {
    // The first line alone. The rows that add one faulty line to it show that a bad value is
    // reported before the start lines still lacking.
    const std::string magic = "barnstack-recording 1\n";
    const std::string head =
        "barnstack-recording 1\ngame 1.2.2\nseed 7\nframe-time 0.016666668\nspeed 1\n"
        "clock 1767225600 stands\nsize 540 960\n";
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "r.txt is empty"},
        {"click Root/btnClose\n", "r.txt is not a Barnstack recording"},
        {"barnstack-recording 2\nwhatever comes\n", "of format 2; this game reads format 1"},
        {"barnstack-recording 1\ngame 1\nseed 7\n5 quit\n",
         "r.txt:4: no frame-time line comes before this"},
        {"barnstack-recording 1\ngame 1\n", "r.txt:2: the recording ends without a seed line"},
        {head + "seed 8\n", ":8: a second seed line"},
        {magic + "seed -1\n", "the seed is not a number"},
        {magic + "frame-time 0\n", "frame time must be between"},
        {magic + "clock nan runs\n", "must be finite"},
        {magic + "clock 5 sometimes\n", "either runs or stands"},
        {magic + "size 0 960\n", "a size must be positive"},
        {head + "start-key \"Gold\" long 5\n", "an int, a float or a string"},
        {head + "start-key \"Gold\" int 5.5\n", "the int is not a number"},
        {head + "start-key \"Gold string 5\n", "a quoted text is not closed"},
        {head + "start-key \"G\\q\" int 5\n", "unknown escape \\q"},
        {head + "start-key \"G\\x4\" int 5\n", "\\x wants two hex digits"},
        {head + "3 jump 1 2\n", ":8: no such event: \"jump\""},
        {head + "3 down 1 2\n", "X Y ID"},
        {head + "3 down 1 inf 0\n", "y must be finite"},
        {head + "3 key f12\n", "no such key"},
        {head + "3 focus away\n", "focus lost|gained"},
        {head + "9 quit\n3 quit\n", ":9: frame 3 comes after frame 9"},
        {head + "3 quit\nseed 9\n", "is a start line, among the events"},
        {head + "9 quit\nend 8 quit\n", "the end comes before frame 9"},
        {head + "end 8 crashed\n", "quit or stop"},
        {head + "1000000001 reached\n", "a frame beyond 1000000000"},
        {head + "end 99999999999 stop\n", "a frame beyond 1000000000"},
        {head + "end 8 stop\n9 quit\n", "only end-key lines follow the end"},
        // A line cut short where the disk filled up.
        {head + "3 dow", ":8: no such event: \"dow\""},
    };
    for (const auto& c : cases) {
        const auto read = engine::ParseRecording(c.text, "r.txt");
        ASSERT_FALSE(read) << c.text;
        // Each row gives only a piece of the message, which may stand anywhere in it.
        EXPECT_NE(read.error().message.find(c.says), std::string::npos)
            << c.says << "\n  got: " << read.error().message;
        // Searching backwards from position 0 finds the text only at the very beginning, so this
        // checks that each message opens with the file's name.
        EXPECT_EQ(read.error().message.rfind("RECORDING: r.txt", 0), 0u) << read.error().message;
    }
}

TEST(Recording, AFileThatCannotBeReadIsNamed) {
    testsupport::TempFolder folder;
    const auto missing = engine::LoadRecording(folder.Path() / "none.txt");
    ASSERT_FALSE(missing);
    // The message must hold the whole path, not just the file name.
    EXPECT_NE(missing.error().message.find("cannot read " + (folder.Path() / "none.txt").string()),
              std::string::npos);
    // The same text that parses from a string must load from a file, so the failure above comes
    // from the missing file.
    const auto written = folder.Write("r.txt", TextOf(Sample()));
    EXPECT_TRUE(engine::LoadRecording(written));
}

}  // namespace
