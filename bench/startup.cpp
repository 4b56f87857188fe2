// Cold starts of the app against minimal_window (built next to this program): time from fork to the
// first frame, and peak memory. Both programs say "first frame drawn" on the quorvanel.startup
// category, which is switched on for them; the rest of the environment is passed on as it is, so set
// DISPLAY and QUORVANEL_SERVICE_ORIGIN as for a normal start. For example, under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/release/bench/startup_bench
//     build/release/runner/quorvanel_social
//
//     startup_bench <runner> [runs=5] [--signed-in] [--show-output] [--against <other runner>]
//
// With --against, a second build of the app (an earlier one, say) takes its turns beside the first in
// the same run, with the same data: a change is told from the machine's drift only side by side.
//
// The app's first frame is its bare window; the time to its first frame with the sign-in page ("page
// drawn") is reported beside it. Exits non-zero only when a start cannot be measured; missed targets
// are reported, not failed.
//
// With --signed-in it measures a signed-in start instead: a demo service of its own on loopback that
// answers every request after 2 s, the demo user signed in once and her session put in the keyring,
// then from exec to the first frame of the home screen with the plan drawn ("home drawn"), beside
// minimal_window's first frame: once with the local copy of her plan that an earlier run kept, and
// once without any. The app's data folder is a throw-away one. The keyring must be the Secret Service
// of a session bus; a throw-away one, for example:
//
//     dbus-run-session -- sh -c 'export XDG_DATA_HOME=$(mktemp -d);
//         printf x | gnome-keyring-daemon --unlock --components=secrets >/dev/null;
//         xvfb-run -a -s "-screen 0 1400x1000x24" build/release/bench/startup_bench
//             build/release/runner/quorvanel_social 5 --signed-in'

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#ifdef QUORVANEL_SIGNED_IN_START
#include "contract/account_models.h"
#include "contract/routes.h"
#include "demo_service_process.h"
#include "demo_session.h"
#include "services/secure_store.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTemporaryDir>
#endif
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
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

constexpr char firstFrame[] = "first frame drawn";
constexpr char pageDrawn[] = "page drawn";
constexpr char homeDrawn[] = "home drawn";
constexpr auto firstFrameTimeout = std::chrono::seconds(30);
constexpr double frameRatioTarget = 1.1;
constexpr double rssDifferenceTargetMb = 40.0;
constexpr double copyRatioTarget = 1.3;
constexpr int serviceLatencyMs = 2000;

struct Sample {
    double firstFrameMs;
    double peakRssMb;
};

struct Program {
    const char* label;
    std::string path;
    std::vector<Sample> samples;
    const char* marker = firstFrame;
    // Runs before each start (the local copy of the plan taken away).
    std::function<void()> before = {};
    // A figure reported beside the others, with no target of its own.
    bool hasTarget = true;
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

// With --show-output each start's output up to its marker is printed, for example the scene graph's
// frame timings with QSG_RENDER_TIMING=1.
bool showOutput = false;

std::optional<Sample> startOnce(const std::string& path, std::vector<std::string>& environment,
                                const char* marker) {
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
    if (showOutput)
        std::fprintf(stderr, "%s", output.c_str());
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

#ifdef QUORVANEL_SIGNED_IN_START

// A demo service of this run with the demo user's session in the keyring and her newest terms
// accepted, so the app opens straight on the home screen.
class SignedInService {
public:
    SignedInService() {
        if (_service.origin().isEmpty()) {
            _problem = "the demo service did not start";
            return;
        }
        QNetworkAccessManager http;
        demo::Session session(http, _service.origin());
        wait(session.auth.signIn());
        if (session.externalBrowser.opened.empty()) {
            _problem = "the sign-in did not open its page";
            return;
        }
        const BrowserAnswer start = session.web.get(session.externalBrowser.opened.back());
        const BrowserAnswer chosen =
            session.web.get(QUrl(_service.origin() + start.linkWithId(QStringLiteral("devam"))));
        if (!wait(session.auth.handleLink(QUrl(QString::fromLatin1(chosen.location))))) {
            _problem = "the sign-in link was refused";
            return;
        }
        const auto documents = session.get<LegalDocumentList>(routes::legalDocuments).data;
        std::vector<std::int64_t> ids;
        for (const auto& document : documents)
            ids.push_back(document.id);
        const ApiRequest accept{.body = wire::toJson(AcceptLegalBody{ids})};
        wait(session.api.send(routes::meAcceptLegal, accept));

        const QString applicationId = qEnvironmentVariable("QUORVANEL_APPLICATION_ID", demo::scheme);
        PluginSecureStore keyring(applicationId);
        try {
            for (const auto& [key, value] : session.store.values)
                wait(keyring.write(key, value));
        } catch (const SecureStoreError& error) {
            _problem = std::string("the keyring refused the session: ") + error.what();
        }
    }

    // Empty when the app can start signed in against `origin`.
    const std::string& problem() const { return _problem; }
    QString origin() const { return _service.origin(); }

    // From now on every answer comes after `ms` milliseconds.
    bool answerAfter(int ms) {
        QNetworkAccessManager http;
        QNetworkRequest request(QUrl(_service.origin() + QStringLiteral("/_demo/latency")));
        request.setRawHeader("X-Demo-Token", _service.controlToken());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = http.post(request, QStringLiteral("{\"ms\":%1}").arg(ms).toUtf8());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const bool done = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        return done;
    }

private:
    DemoServiceProcess _service;
    std::string _problem;
};

// Whether `folder` holds a local copy of a plan anywhere below it.
bool holdsCopy(const QString& folder) {
    QDirIterator files(folder, {QStringLiteral("*.plan")}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext();
}

// One start of the app that lives until its plan is kept on the disk.
bool keepCopy(const std::string& runner, std::vector<std::string> environment, const QString& folder) {
    std::string program = runner;
    char* const argv[] = {program.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    bool kept = false;
    for (int waited = 0; waited < 600 && !kept; ++waited) {
        usleep(100'000);
        kept = holdsCopy(folder);
    }
    usleep(500'000); // the copy's mark follows the file
    stop(pid);
    return kept;
}

#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool signedIn = arguments.removeAll(QStringLiteral("--signed-in")) > 0;
    showOutput = arguments.removeAll(QStringLiteral("--show-output")) > 0;
    std::string against;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--against"));
        at > 0 && at + 1 < arguments.size()) {
        against = arguments[at + 1].toStdString();
        arguments.remove(at, 2);
    }
    const int runs = arguments.size() > 2 ? arguments[2].toInt() : 5;
    if (arguments.size() < 2 || arguments.size() > 3 || runs < 1) {
        std::fprintf(
            stderr,
            "usage: startup_bench <runner> [runs=5] [--signed-in] [--show-output] [--against <runner>]\n");
        return 2;
    }

    std::vector<Program> programs{
        {"app", arguments[1].toStdString(), {}, signedIn ? homeDrawn : firstFrame},
        {"minimal",
         QDir(QCoreApplication::applicationDirPath()).filePath("minimal_window").toStdString(),
         {}},
    };
    if (!against.empty())
        programs.insert(programs.begin() + 1, Program{"other", against, {}, programs[0].marker});
    // The first frame is the bare window; the sign-in page follows it, and its time is told too.
    if (!signedIn)
        programs.insert(programs.begin() + 1,
                        Program{"app-page", programs[0].path, {}, pageDrawn, {}, false});
    std::vector<std::string> environment = childEnvironment();
#ifdef QUORVANEL_SIGNED_IN_START
    std::optional<SignedInService> service;
    QTemporaryDir appData;
    if (signedIn) {
        service.emplace();
        if (!service->problem().empty()) {
            std::fprintf(stderr, "no signed-in start: %s\n", service->problem().c_str());
            return 1;
        }
        environment.push_back("QUORVANEL_SERVICE_ORIGIN=" + service->origin().toStdString());
        // In place of the caller's data folder, which may hold the keyring.
        std::erase_if(environment,
                      [](const std::string& entry) { return entry.starts_with("XDG_DATA_HOME="); });
        environment.push_back("XDG_DATA_HOME=" + appData.path().toStdString());
        if (!service->answerAfter(serviceLatencyMs)) {
            std::fprintf(stderr, "the demo service did not take its latency\n");
            return 1;
        }
        std::printf("signed in against the demo service at %s, answering after %d ms; the app is timed to "
                    "\"%s\"\n",
                    qPrintable(service->origin()), serviceLatencyMs, homeDrawn);
        if (!keepCopy(programs[0].path, environment, appData.path())) {
            std::fprintf(stderr, "the app kept no copy of the plan\n");
            return 1;
        }
        programs[0].label = "app+copy";
        if (!against.empty())
            programs[1].label = "other+copy";
        const QString folder = appData.path();
        programs.insert(programs.begin() + 1, Program{"app-copy",
                                                      programs[0].path,
                                                      {},
                                                      homeDrawn,
                                                      [folder] {
                                                          QDir(folder).removeRecursively();
                                                          QDir().mkpath(folder);
                                                      },
                                                      false});
    }
#else
    if (signedIn) {
        std::fprintf(stderr, "--signed-in needs a build with the tests (the demo service)\n");
        return 2;
    }
#endif
    for (const Program& program : programs) {
        if (access(program.path.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "%s: not an executable program\n", program.path.c_str());
            return 1;
        }
        std::printf("%-8s %s\n", program.label, program.path.c_str());
    }

    const auto runOnce = [&](Program& program, int run) {
        if (program.before)
            program.before();
        const std::optional<Sample> sample = startOnce(program.path, environment, program.marker);
        if (!sample)
            return false;
        std::printf("%-8s run %d/%d: first frame %7.1f ms, peak RSS %6.1f MB\n", program.label, run, runs,
                    sample->firstFrameMs, sample->peakRssMb);
        std::fflush(stdout);
        program.samples.push_back(*sample);
        return true;
    };
    // The programs take turns, so a drift in the machine's speed touches each alike; one that takes
    // the copy away runs after the others, which start from it.
    for (int run = 1; run <= runs; ++run)
        for (Program& program : programs)
            if (!program.before && !runOnce(program, run))
                return 1;
    for (Program& program : programs)
        for (int run = 1; run <= runs && program.before; ++run)
            if (!runOnce(program, run))
                return 1;

    std::printf("\n");
    for (const Program& program : programs)
        std::printf("%-8s median: first frame %7.1f ms, peak RSS %6.1f MB\n", program.label,
                    medianOf(program, &Sample::firstFrameMs), medianOf(program, &Sample::peakRssMb));

    const Program& minimal = programs.back();
    const double ratioTarget = signedIn ? copyRatioTarget : frameRatioTarget;
    std::printf("\n");
    for (const Program& program : programs) {
        if (&program == &minimal)
            continue;
        const double frameRatio =
            medianOf(program, &Sample::firstFrameMs) / medianOf(minimal, &Sample::firstFrameMs);
        const double rssDifference =
            medianOf(program, &Sample::peakRssMb) - medianOf(minimal, &Sample::peakRssMb);
        std::printf("%s, %s / minimal: %.2f",
                    signedIn            ? "home with the plan drawn against first frame"
                    : program.hasTarget ? "first frame"
                                        : "page drawn against first frame",
                    program.label, frameRatio);
        // Without a copy the plan waits for the service, and the page follows the first frame.
        if (!program.hasTarget)
            std::printf("\n");
        else
            std::printf(" (target <= %.1f)  %s\n", ratioTarget, verdict(frameRatio <= ratioTarget));
        std::printf("peak RSS, %s - minimal:    %.1f MB (target <= %.0f MB)  %s\n", program.label,
                    rssDifference, rssDifferenceTargetMb, verdict(rssDifference <= rssDifferenceTargetMb));
    }
    return 0;
}
