#pragma once
// Kills a child process at a random moment of its work and collects what it reported before, for
// the durability tests: the child writes 32-bit reports into a pipe (KillHarness::Ready once it is
// set up, then one number per finished round); the parent waits for a chosen point, sleeps a random
// while, kills the child with SIGKILL and reads the rest of the pipe.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace TestSupport::KillHarness {

/// What a child reports once it is set up, before its rounds.
inline constexpr std::int32_t Ready = -1;

/// For the child: one report into the pipe (the child ends with 4 when the pipe is gone).
inline void Report(int fd, std::int32_t value) {
    if (write(fd, &value, sizeof value) != sizeof value) _exit(4);
}

/// How far ReadReports reads: to the child's Ready, to its first finished round, or to the pipe's end.
enum class ReadUntil { Ready, FirstRound, End };

/// Appends the child's reports to `reports`; stops early at the report asked for, or when the pipe ends.
inline void ReadReports(int fd, std::vector<std::int32_t>& reports, ReadUntil until) {
    std::int32_t report = 0;
    std::size_t filled = 0;
    char* bytes = reinterpret_cast<char*>(&report);
    while (true) {
        const ssize_t n = read(fd, bytes + filled, sizeof report - filled);
        if (n <= 0) return;
        filled += static_cast<std::size_t>(n);
        if (filled < sizeof report) continue;
        filled = 0;
        reports.push_back(report);
        if (until == ReadUntil::Ready && report == Ready) return;
        if (until == ReadUntil::FirstRound && report != Ready) return;
    }
}

/// Runs `child(reportFd)` (which never returns) in a forked process and kills it: attempts 1 and 2
/// of every four after it is set up, attempt 3 after its first round, attempt 0 at once (during its
/// set-up), each after a random delay of up to `maxDelayMicroseconds`. Answers the rounds it reported
/// (Ready left out); a child that ended by itself fails the test.
inline std::vector<std::int32_t> KillAttempt(int attempt, const std::function<void(int)>& child, std::mt19937& random,
                                             int maxDelayMicroseconds) {
    std::vector<std::int32_t> reports;
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return reports;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "no fork";
        return reports;
    }
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        _exit(5);
    }
    close(fds[1]);
    if (attempt % 4 == 1 || attempt % 4 == 2) ReadReports(fds[0], reports, ReadUntil::Ready);
    if (attempt % 4 == 3) ReadReports(fds[0], reports, ReadUntil::FirstRound);
    std::uniform_int_distribution<int> delay(0, maxDelayMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(pid, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    ReadReports(fds[0], reports, ReadUntil::End);
    close(fds[0]);
    std::erase(reports, Ready);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child failed by itself with exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return reports;
}

} // namespace TestSupport::KillHarness
