#pragma once

// Runs a piece of a test in a child process whose files cannot grow past a limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored): a write past it fails with "File too large", cutting the file short as a full
// disk does, while the test process itself keeps writing freely.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

// The child's report (any text the body returns), or nullopt when the child did not end normally.
inline std::optional<std::string> RunWithFileSizeLimit(rlim_t limit,
                                                       const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        signal(SIGXFSZ, SIG_IGN);
        rlimit files{};
        getrlimit(RLIMIT_FSIZE, &files);
        files.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &files) != 0) _exit(2);
        const std::string report = body();
        for (std::size_t sent = 0; sent < report.size();) {
            const ssize_t n = write(channel[1], report.data() + sent, report.size() - sent);
            if (n <= 0) _exit(3);
            sent += static_cast<std::size_t>(n);
        }
        _exit(0);  // no exit handlers: the child leaves the test's state alone
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return report;
}
