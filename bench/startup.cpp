// Cold starts of the app against minimal_window (built next to this program): time from fork to the
// first frame, and peak memory. Both programs say "first frame drawn" on the quorvanel.startup
// category, which is switched on for them; the rest of the environment is passed on as it is, so set
// DISPLAY and QUORVANEL_SERVICE_ORIGIN as for a normal start. For example, under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/dev/bench/startup_bench build/dev/runner/quorvanel_social
//
//     startup_bench <runner> [runs=5]
//
// Exits non-zero only when a start cannot be measured; missed targets are reported, not failed.

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using Clock = std::chrono::steady_clock;

namespace {

constexpr char marker[] = "first frame drawn";
constexpr auto firstFrameTimeout = std::chrono::seconds(30);
constexpr double frameRatioTarget = 1.3;
constexpr double rssDifferenceTargetMb = 40.0;

struct Sample {
    double firstFrameMs;
    double peakRssMb;
};

struct Program {
    const char* label;
    std::string path;
    std::vector<Sample> samples;
};

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The caller's environment with the startup category switched on after any rules already set.
std::vector<std::string> childEnvironment() {
    constexpr char rulesKey[] = "QT_LOGGING_RULES=";
    std::string rules = "quorvanel.startup.info=true";
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, rulesKey, sizeof rulesKey - 1) == 0)
            rules = std::string(*entry + sizeof rulesKey - 1) + ";" + rules;
        else
            entries.emplace_back(*entry);
    }
    entries.push_back(rulesKey + rules);
    return entries;
}

// SIGTERM, then SIGKILL if the program outlives it by five seconds; returns the program's usage.
rusage stop(pid_t pid) {
    rusage usage{};
    int status = 0;
    kill(pid, SIGTERM);
    for (int waited = 0; waited < 500; ++waited) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid || (done < 0 && errno != EINTR))
            return usage;
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return usage;
}

std::optional<Sample> startOnce(const std::string& path, std::vector<std::string>& environment) {
    // Everything the child needs is made before fork: only async-signal-safe calls may follow it.
    std::string program = path;
    char* const argv[] = {program.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        close(pipeFds[0]);
        close(pipeFds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(pipeFds[1]);

    std::string output;
    bool drawn = false;
    while (!drawn) {
        const auto left = firstFrameTimeout - (Clock::now() - start);
        if (left <= Clock::duration::zero())
            break;
        pollfd readable{pipeFds[0], POLLIN, 0};
        const int ready =
            poll(&readable, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t count = read(pipeFds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // the program ended (or closed stderr) before its first frame
        output.append(buffer, static_cast<std::size_t>(count));
        drawn = output.find(marker) != std::string::npos;
    }
    const auto elapsed = Clock::now() - start;

    const rusage usage = stop(pid);
    close(pipeFds[0]);
    if (!drawn) {
        std::fprintf(stderr, "%s: no first frame within %.0f ms; its output:\n%s\n", path.c_str(),
                     milliseconds(elapsed), output.c_str());
        return std::nullopt;
    }
    return Sample{milliseconds(elapsed), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianOf(const Program& program, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : program.samples)
        values.push_back(sample.*field);
    return median(values);
}

const char* verdict(bool met) {
    return met ? "PASS" : "MISS";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (argc < 2 || argc > 3 || runs < 1) {
        std::fprintf(stderr, "usage: startup_bench <runner> [runs=5]\n");
        return 2;
    }

    std::vector<Program> programs{
        {"app", argv[1], {}},
        {"minimal",
         QDir(QCoreApplication::applicationDirPath()).filePath("minimal_window").toStdString(),
         {}},
    };
    for (const Program& program : programs) {
        if (access(program.path.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "%s: not an executable program\n", program.path.c_str());
            return 1;
        }
        std::printf("%-8s %s\n", program.label, program.path.c_str());
    }

    std::vector<std::string> environment = childEnvironment();
    for (Program& program : programs) {
        for (int run = 1; run <= runs; ++run) {
            const std::optional<Sample> sample = startOnce(program.path, environment);
            if (!sample)
                return 1;
            std::printf("%-8s run %d/%d: first frame %7.1f ms, peak RSS %6.1f MB\n", program.label, run, runs,
                        sample->firstFrameMs, sample->peakRssMb);
            std::fflush(stdout);
            program.samples.push_back(*sample);
        }
    }

    std::printf("\n");
    for (const Program& program : programs)
        std::printf("%-8s median: first frame %7.1f ms, peak RSS %6.1f MB\n", program.label,
                    medianOf(program, &Sample::firstFrameMs), medianOf(program, &Sample::peakRssMb));

    const double frameRatio =
        medianOf(programs[0], &Sample::firstFrameMs) / medianOf(programs[1], &Sample::firstFrameMs);
    const double rssDifference =
        medianOf(programs[0], &Sample::peakRssMb) - medianOf(programs[1], &Sample::peakRssMb);
    std::printf("\nfirst frame, app / minimal: %.2f (target <= %.1f)  %s\n", frameRatio, frameRatioTarget,
                verdict(frameRatio <= frameRatioTarget));
    std::printf("peak RSS, app - minimal:    %.1f MB (target <= %.0f MB)  %s\n", rssDifference,
                rssDifferenceTargetMb, verdict(rssDifference <= rssDifferenceTargetMb));
    return 0;
}
