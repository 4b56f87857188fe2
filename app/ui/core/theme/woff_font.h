#pragma once

#include <QByteArray>
#include <optional>

// The plain font (TrueType or OpenType) packed in a WOFF 1.0 file, its tables inflated; nothing when
// `woff` is not one or does not hold together. Given the plain font, the font engine reads each face
// straight away, where a WOFF is inflated again for every face it opens (on each thread that draws).
std::optional<QByteArray> sfntFromWoff(const QByteArray& woff);
