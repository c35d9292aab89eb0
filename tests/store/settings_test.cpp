// The settings store keeps what it reported written, across restarts and a killed process, and a
// damaged file never stops the game.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "support/RunGame.h"

using ::testing::HasSubstr;

namespace {

TEST(SettingsStore, ValuesSurviveARestartAndEachKeyHoldsOneType) {
    const auto file = testsupport::tempDir() / "settings.sqlite";
    {
        pf::SettingsStore s(file);
        s.setString("dil", "tr");
        s.setInt("level8", 1);
        s.setInt("carpma", 3);
        s.setString("yazi", "ğüşİ 🚚");
        s.setInt("carpma", 4);  // overwrite
        s.setString("mixed", "text");
    }
    pf::SettingsStore s(file);
    EXPECT_EQ(s.getString("dil"), "tr");
    EXPECT_EQ(s.getInt("level8"), 1);
    EXPECT_EQ(s.getInt("carpma"), 4);
    EXPECT_EQ(s.getString("yazi"), "ğüşİ 🚚");
    EXPECT_EQ(s.getString("absent", "eng"), "eng");
    EXPECT_EQ(s.getInt("absent", 7), 7);
    EXPECT_FALSE(s.hasKey("absent"));
    // An integer read of a string is a failed read, not a zero.
    EXPECT_EQ(s.tryGetInt("mixed"), std::nullopt);
    EXPECT_EQ(s.getInt("mixed", 5), 5);
    EXPECT_EQ(s.tryGetInt("absent", 2), 2);
    s.setInt("mixed", 9);
    EXPECT_EQ(s.tryGetInt("mixed"), 9);
}

TEST(SettingsStore, AKilledWriterLosesNothingItReportedWritten) {
    const auto file = testsupport::tempDir() / "settings.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        pf::SettingsStore s(file);
        for (int i = 0;; ++i) {
            s.setInt("k" + std::to_string(i), i);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(fds[1]);
    int last = -1, got = 0;
    while (last < 300 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Acks written before the kill but not yet read also count as reported.
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
    close(fds[0]);
    ASSERT_GE(last, 300);

    pf::SettingsStore s(file);
    for (int i = 0; i <= last; ++i) ASSERT_EQ(s.getInt("k" + std::to_string(i), -1), i) << i;
}

TEST(SettingsStore, ADamagedFileIsSetAsideAndTheGameStarts) {
    const auto dir = testsupport::tempDir();
    std::ofstream(dir / "settings.sqlite") << std::string(8192, 'x');
    auto r = testsupport::runGame({"--scenes", testsupport::fixtures("core"), "--scene", "empty",
                                   "--frames", "2", "--data-dir", dir.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.dump["settings"].empty());
    bool setAside = false;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.sqlite.damaged-", 0) == 0) {
            setAside = true;
            EXPECT_EQ(std::filesystem::file_size(entry.path()), 8192u);  // kept as it was
        }
    EXPECT_TRUE(setAside);
    int damagedLines = 0;
    for (auto& line : r.dump["log"])
        if (line.get<std::string>().find("damaged") != std::string::npos) ++damagedLines;
    EXPECT_EQ(damagedLines, 1);

    // The fresh store works and persists.
    pf::Log::setEcho(false);
    {
        pf::SettingsStore s(dir / "settings.sqlite");
        s.setString("dil", "eng");
    }
    pf::SettingsStore again(dir / "settings.sqlite");
    EXPECT_EQ(again.getString("dil"), "eng");
}

}  // namespace
