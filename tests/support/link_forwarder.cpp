// A second start in miniature: forwards one link to the instance listening under a name.
// Usage: link_forwarder <name> <link> [patiently]; exits 0 when the link was acknowledged. With
// "patiently" it tries as a second start of the program does, else once.
#include "services/system_links.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments[3] == QLatin1String("patiently"))
        return forwardLinkPatiently(arguments[1], arguments[2]) ? 0 : 1;
    if (arguments.size() != 3)
        return 2;
    return forwardLink(arguments[1], arguments[2]) ? 0 : 1;
}
