#pragma once

#include "../support/ends_with_test.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The demo service started on a free port for one test; stopped when this goes away.
class DemoServiceProcess {
public:
    explicit DemoServiceProcess(const QStringList& options = {}) {
        _process.setProgram(QStringLiteral(QUORVANEL_DEMO_SERVICE));
        // A free port unless the test asks for one (to start a service again where it was).
        QStringList arguments = options;
        if (!options.contains(QStringLiteral("--port")))
            arguments = QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments;
        // The token file goes with this object, unless the test names one.
        if (!options.contains(QStringLiteral("--token-file")))
            arguments << QStringLiteral("--token-file") << _scratch.filePath(QStringLiteral("token"));
        _process.setArguments(arguments);
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithTest(_process);
        _process.start();
        if (!_process.waitForStarted(5000))
            return;
        while (!_process.canReadLine()) {
            if (!_process.waitForReadyRead(5000))
                return;
        }
        // The first line is "listening 127.0.0.1:PORT token-file=FILE", the file's path to the end.
        _firstLine = QString::fromLocal8Bit(_process.readLine()).trimmed();
        const QStringList fields = _firstLine.split(QLatin1Char(' '));
        const QString fileField = QStringLiteral("token-file=");
        if (fields.size() < 3 || fields[0] != QLatin1String("listening") || !fields[2].startsWith(fileField))
            return;
        _tokenFile = _firstLine.section(QLatin1Char(' '), 2).mid(fileField.size());
        QFile token(_tokenFile);
        if (!token.open(QIODevice::ReadOnly))
            return;
        _controlToken = token.readAll().trimmed();
        _origin = QStringLiteral("http://") + fields[1];
    }

    ~DemoServiceProcess() {
        _process.kill();
        _process.waitForFinished(5000);
    }

    DemoServiceProcess(const DemoServiceProcess&) = delete;
    DemoServiceProcess& operator=(const DemoServiceProcess&) = delete;

    // Empty when the service did not start.
    const QString& origin() const { return _origin; }
    // The value of "X-Demo-Token" for the test controls of this run.
    const QByteArray& controlToken() const { return _controlToken; }
    // Where the service wrote that token, and the line it started with.
    const QString& tokenFile() const { return _tokenFile; }
    const QString& firstLine() const { return _firstLine; }

private:
    QTemporaryDir _scratch;
    QProcess _process;
    QString _firstLine;
    QString _tokenFile;
    QString _origin;
    QByteArray _controlToken;
};
