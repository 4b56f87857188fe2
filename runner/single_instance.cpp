#include "single_instance.h"

#include "data/services/system_links.h"

#include <QThread>

bool SingleInstance::forward(const QStringList& arguments) const {
    QString link;
    for (const QString& argument : arguments.mid(1)) {
        if (acceptableLink(argument)) {
            link = argument;
            break;
        }
    }
    if (link.isEmpty())
        return true; // nothing to hand over; the running instance simply stays
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (forwardLink(_name, link))
            return true;
        QThread::msleep(100);
    }
    return false;
}
