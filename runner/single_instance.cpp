#include "single_instance.h"

#include "services/system_links.h"
#include "start_arguments.h"

bool SingleInstance::forward(const QStringList& arguments) const {
    const auto link = StartArguments::of(arguments).link;
    if (!link)
        return true; // nothing to hand over; the running instance simply stays
    return forwardLinkPatiently(_name, link->toString(QUrl::FullyEncoded));
}
