#pragma once

#include <QString>
#include <cstddef>
#include <deque>

// The secrets a run has handed out or been sent, the newest `capacity` of them: enough for a test
// to find every secret of its run, and bounded however often the public routes are called.
class RecentSecrets {
public:
    static constexpr std::size_t capacity = 1000;
    // No secret of ours, nor a PKCE verifier, is longer; a longer text sent to a route is no secret.
    static constexpr qsizetype longest = 128;

    void add(const QString& secret) {
        if (secret.size() > longest)
            return;
        _values.push_back(secret);
        if (_values.size() > capacity)
            _values.pop_front();
    }
    const std::deque<QString>& values() const { return _values; }

private:
    std::deque<QString> _values;
};
