#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Stopwatch.h"

using namespace engine;

namespace {

// Points the store at a file of its own for one test, then back.
class PrefsFile : public testing::Test {
protected:
    void SetUp() override {
        previous_ = PlayerPrefs::path();
        path_ = Application::persistentDataPath() + "/" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
        std::filesystem::remove(path_);
        PlayerPrefs::UseFile(path_);
    }
    void TearDown() override { PlayerPrefs::UseFile(previous_); }
    std::string previous_;
    std::string path_;
};

// A value set during a frame is on disk when the frame ends: a crash or a
// kill after it loses nothing.
TEST_F(PrefsFile, AValueChangedInAFrameIsOnDiskWhenTheFrameEnds) {
    PlayerPrefs::SetInt("language", 5);
    Runtime::Step(0.0);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    const auto text = File::ReadAllText(path_);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"language\": 5"), std::string::npos) << *text;
}

TEST_F(PrefsFile, ValuesSurviveASaveAndKeepTheirKind) {
    PlayerPrefs::SetInt("language", 3);
    PlayerPrefs::SetFloat("musicVolume", 0.35f);
    PlayerPrefs::SetString("name", "Blue \"Sky\" Ünited");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::UseFile(path_);  // read back from disk
    EXPECT_EQ(PlayerPrefs::GetInt("language", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume", -1), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Blue \"Sky\" Ünited");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A key read as another kind gives the default.
    EXPECT_EQ(PlayerPrefs::GetFloat("language", 9.5f), 9.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("language"));
}

TEST_F(PrefsFile, AnInterruptedWriteLeavesTheOldFileWhole) {
    PlayerPrefs::SetInt("autosave", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto before = File::ReadAllText(path_);

    PlayerPrefs::SetInt("autosave", 6);
    PlayerPrefs::SetString("padding", std::string(4096, 'x'));
    File::SimulateCrashAfterBytesForTests(100);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(File::ReadAllText(path_), before);

    PlayerPrefs::UseFile(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("autosave"), 3);
    // The half-written temporary file does not stop the next save.
    PlayerPrefs::SetInt("autosave", 6);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::UseFile(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("autosave"), 6);
}

// Stores a preference when told the application pauses, as a screen saving its state would.
class StoresOnPause : public Behaviour {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::SetInt("pausedAt", 4);
    }
};

TEST_F(PrefsFile, TheRuntimeWritesWhatChangedWhenTheApplicationEnds) {
    Runtime::Hooks closedAtOnce;
    closedAtOnce.pumpEvents = [] { return false; };
    PlayerPrefs::SetInt("language", 2);
    GameObject::Create("Screen")->AddComponent<StoresOnPause>();
    Runtime::Step(0.02);
    Runtime::Run(closedAtOnce);
    Runtime::ResetForTests();
    PlayerPrefs::UseFile(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("pausedAt"), 4) << "what the pause stored is written too";

    // Nothing changed: the file stays as it was written, byte for byte.
    ASSERT_TRUE(File::WriteAllTextAtomic(path_, "{\"language\":2}"));
    PlayerPrefs::UseFile(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    Runtime::Run(closedAtOnce);
    EXPECT_EQ(File::ReadAllText(path_), "{\"language\":2}");
}

TEST_F(PrefsFile, ACorruptFileReadsAsEmpty) {
    ASSERT_TRUE(File::WriteAllTextAtomic(path_, "{ not json"));
    PlayerPrefs::UseFile(path_);
    EXPECT_FALSE(PlayerPrefs::HasKey("language"));
    EXPECT_EQ(PlayerPrefs::GetInt("language", 1), 1);
}

// A folder of its own for one test of the atomic writes.
class AtomicWrite : public testing::Test {
protected:
    void SetUp() override {
        dir_ = Application::persistentDataPath() + "/atomic-" +
               testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir_;
};

// Two processes saving one file at once: every write is done, the file holds
// one of the two texts whole, and no temporary file is left.
TEST_F(AtomicWrite, TwoProcessesWritingOneFileNeverMixTheirBytes) {
    const std::string path = dir_ + "/savedgame_5.dat";
    const std::string texts[2] = {std::string(256 * 1024, 'a'), std::string(200 * 1024, 'b')};
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = ::fork();
        ASSERT_GE(children[k], 0);
        if (children[k] == 0) {
            int failed = 0;
            for (int i = 0; i < 40; ++i) failed += !File::WriteAllTextAtomic(path, texts[k]);
            ::_exit(failed == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write of one process failed";
    }
    const std::string written = File::ReadAllText(path).value_or("");
    EXPECT_TRUE(written == texts[0] || written == texts[1]) << written.size() << " bytes";
    EXPECT_EQ(Names(), std::vector<std::string>{"savedgame_5.dat"});
}

// A temporary file left by a write that never finished goes at the next write
// of the same file, in this build's form and the fixed form of older builds;
// those of other files stay. A write that fails removes its own.
TEST_F(AtomicWrite, TemporaryFilesNeverStayBehind) {
    const std::string path = dir_ + "/savedgame_1.dat";
    File::SimulateCrashAfterBytesForTests(2);
    EXPECT_FALSE(File::WriteAllTextAtomic(path, "killed half way"));
    ASSERT_EQ(Names().size(), 1u) << "a killed write leaves its temporary file";
    for (const char* name : {"savedgame_1.dat.tmp", "savedgame_1.dat.tmp.00112233445566ff", "savedgame_2.dat.tmp",
                             "savedgame_1.dat.tmp.notours"})
        std::ofstream(dir_ + "/" + name) << "left";

    EXPECT_TRUE(File::WriteAllTextAtomic(path, "saved"));
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"savedgame_1.dat", "savedgame_1.dat.tmp.notours", "savedgame_2.dat.tmp"}));
    EXPECT_EQ(File::ReadAllText(path), "saved");

    // A folder where the file should be: the rename fails, the temporary file goes.
    std::filesystem::create_directories(dir_ + "/savedgame_3.dat/inside");
    EXPECT_FALSE(File::WriteAllTextAtomic(dir_ + "/savedgame_3.dat", "nowhere"));
    EXPECT_EQ(Names().size(), 4u);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    auto draw = [](std::uint32_t seed) {
        Random::SeedForTests(seed);
        std::vector<double> out;
        SystemRandom first;
        SystemRandom second;
        for (int i = 0; i < 20; ++i) {
            out.push_back(first.Next(0, 1000));
            out.push_back(second.Next(-5, 5));
            out.push_back(Random::Range(0, 100));
            out.push_back(Random::Range(0.0f, 1.0f));
        }
        return out;
    };
    const auto a = draw(7);
    EXPECT_EQ(a, draw(7));
    EXPECT_NE(a, draw(8));
    Random::ClearTestSeed();
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Random::SeedForTests(1);
    SystemRandom r;
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = r.Next(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        sawHigh |= v == 6;
        const int w = Random::Range(-2, 1);
        ASSERT_GE(w, -2);
        ASSERT_LT(w, 1);
        const float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(5, 2), 5);
    const int big = r.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(big, INT32_MAX);
    Random::ClearTestSeed();
}

TEST(StopwatchTest, TimeSpansPrintWithSevenFractionDigits) {
    using namespace std::chrono;
    EXPECT_EQ(FormatTimeSpan(nanoseconds(0)), "00:00:00.0000000");
    EXPECT_EQ(FormatTimeSpan(microseconds(1234567)), "00:00:01.2345670");
    EXPECT_EQ(FormatTimeSpan(hours(26) + minutes(3) + seconds(4) + nanoseconds(500)), "26:03:04.0000005");
    Stopwatch w = Stopwatch::StartNew();
    EXPECT_TRUE(w.isRunning());
    w.Stop();
    const auto elapsed = w.Elapsed();
    EXPECT_EQ(w.Elapsed(), elapsed) << "a stopped watch stands still";
}

TEST(ResourcesTest, TextAssetsComeFromTheAssetsFolder) {
    const std::string previous = Application::assetsPath();
    const std::string dir = Application::persistentDataPath() + "/assets";
    std::filesystem::create_directories(dir + "/data");
    ASSERT_TRUE(File::WriteAllTextAtomic(dir + "/data/countries.txt", "0\t1\n"));
    Application::SetAssetsPath(dir);
    auto asset = Resources::Load<TextAsset>("data/countries");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "0\t1\n");
    EXPECT_EQ(Resources::Load<TextAsset>("data/none"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../prefs"), nullptr);
    Application::SetAssetsPath(previous);
}

TEST(SystemInfoTest, MemorySizeCanBeSetForTests) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    SystemInfo::SetSystemMemorySizeForTests(512);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 512);
    SystemInfo::SetSystemMemorySizeForTests(0);
}

}  // namespace
