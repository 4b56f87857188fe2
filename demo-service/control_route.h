#pragma once

// The test controls under "/_demo/", answered to loopback callers that send the run's token in
// "X-Demo-Token" (written to a file of this user's only, which the service's first line names):
//   POST /_demo/latency          {"ms": 250}
//   POST /_demo/fail             {"route": "items.list", "code": "upstream_error", "count": 2, "status": 502}
//   POST /_demo/stall            {"route": "items.list", "count": 1}
//   POST /_demo/throw            {"route": "items.list", "count": 1} the handler throws a plain exception
//   POST /_demo/expire-access    every access token expires now
//   POST /_demo/access-lifetime  {"seconds": 30}
//   POST /_demo/invite-only      {"on": true}
//   POST /_demo/reset            {"user": "onboarding"} (optional) seeds everything again
//   POST /_demo/connections      answers the connection cards as the app would read them

#include "demo_http.h"
#include "demo_world.h"

#include <optional>

std::optional<DemoResponse> handleControl(const DemoRequest& request, DemoWorld& world);

// Writes `token` to a new file at `path` that only this user can read and write (one left by an
// earlier run is replaced); false when that failed.
bool writeControlToken(const QString& path, const QString& token);
