// quorvanel-demo-service: a local stand-in of the hosted planning service, on loopback only.

#include "demo_options.h"
#include "demo_server.h"
#include "demo_world.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvanel-demo-service"));

    DemoWorld world(DemoOptions::fromArguments(QCoreApplication::arguments()));
    DemoServer server(world);
    const quint16 port = server.listen(QHostAddress::LocalHost, world.options.port);
    if (port == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", static_cast<unsigned>(world.options.port));
        return 1;
    }
    world.origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    world.seed();

    // The first line tells a starting process where to connect and the token of the test controls;
    // tests and ./run read it.
    std::printf("listening 127.0.0.1:%u token=%s\n", static_cast<unsigned>(port),
                qPrintable(world.controlToken));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
