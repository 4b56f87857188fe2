#pragma once

// The processes of this computer as /proc shows them (Linux only): each one's parent, resident
// memory, threads and arguments, and the family of processes below one of them.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <map>

// One process as /proc shows it.
struct ProcessEntry {
    qint64 parent = 0;
    double rssMb = 0;
    // The part of `rssMb` that no file backs: the heap, stacks and other anonymous mappings. The rest
    // is pages of mapped files (code, fonts), which the system may drop and read again.
    double anonMb = 0;
    int threads = 0;
    QStringList arguments;
};

using ProcessTable = std::map<qint64, ProcessEntry>;

inline ProcessTable readProcesses() {
    ProcessTable processes;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ProcessEntry process;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("PPid:"))
                process.parent = line.mid(5).trimmed().toLongLong();
            else if (line.startsWith("VmRSS:"))
                process.rssMb = line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
            else if (line.startsWith("RssAnon:"))
                process.anonMb = line.mid(8).trimmed().split(' ').front().toDouble() / 1024.0;
            else if (line.startsWith("Threads:"))
                process.threads = line.mid(8).trimmed().toInt();
        }
        // The web engine's processes set their own title: one text of arguments split by spaces
        // where other programs have one per NUL.
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLine.open(QIODevice::ReadOnly))
            for (const QByteArray& argument : commandLine.readAll().replace('\0', ' ').split(' '))
                if (!argument.isEmpty())
                    process.arguments << QString::fromLocal8Bit(argument);
        processes.emplace(pid, process);
    }
    return processes;
}

// Whether `pid` is `ancestor` or lies below it.
inline bool descendsFrom(const ProcessTable& processes, qint64 pid, qint64 ancestor) {
    for (qint64 up = pid; up > 1;) {
        if (up == ancestor)
            return true;
        const auto next = processes.find(up);
        up = next == processes.end() ? 0 : next->second.parent;
    }
    return false;
}
