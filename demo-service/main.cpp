// quorvanel-demo-service: a local stand-in of the hosted planning service, on loopback only.

#include "control_route.h"
#include "demo_options.h"
#include "demo_server.h"
#include "demo_world.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvanel-demo-service"));

    DemoWorld world(DemoOptions::fromArguments(QCoreApplication::arguments()));
    DemoServer server(world);
    const quint16 port = server.listenOnLoopback(world.options.port);
    if (port == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", static_cast<unsigned>(world.options.port));
        return 1;
    }
    world.origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    world.seed();

    // The token goes to a file of this user's only, never to the output, which may be a shared log.
    const QString tokenFile =
        !world.options.tokenFile.isEmpty()
            ? world.options.tokenFile
            : QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                  .filePath(QStringLiteral("quorvanel-demo-service.%1.token").arg(port));
    if (!writeControlToken(tokenFile, world.controlToken)) {
        std::fprintf(stderr, "cannot write the control token to %s\n", qPrintable(tokenFile));
        return 1;
    }

    // The first line tells a starting process where to connect and where the token of the test
    // controls is (the rest of the line); tests and ./run read it.
    std::printf("listening 127.0.0.1:%u token-file=%s\n", static_cast<unsigned>(port),
                qPrintable(QDir::toNativeSeparators(tokenFile)));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
