#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

// One end of a connection without a socket: what the peer sent waits to be read, and what is written
// back is kept.
class PeerEnd final : public QIODevice {
public:
    PeerEnd() { open(QIODevice::ReadWrite); }
    void arrive(const QByteArray& bytes) { _incoming += bytes; }
    const QByteArray& written() const { return _written; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _incoming.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 most) override {
        const qint64 count = std::min<qint64>(most, _incoming.size());
        std::copy_n(_incoming.constData(), count, into);
        _incoming.remove(0, count);
        return count;
    }
    qint64 writeData(const char* from, qint64 count) override {
        _written.append(from, count);
        return count;
    }

private:
    QByteArray _incoming;
    QByteArray _written;
};
