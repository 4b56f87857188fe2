#pragma once

#include "../support/ends_with_test.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// The demo service started on a free port for one test; stopped when this goes away.
class DemoServiceProcess {
public:
    explicit DemoServiceProcess(const QStringList& options = {}) {
        _process.setProgram(QStringLiteral(QUORVANEL_DEMO_SERVICE));
        // A free port unless the test asks for one (to start a service again where it was).
        _process.setArguments(options.contains(QStringLiteral("--port"))
                                  ? options
                                  : QStringList{QStringLiteral("--port"), QStringLiteral("0")} + options);
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithTest(_process);
        _process.start();
        if (!_process.waitForStarted(5000))
            return;
        while (!_process.canReadLine()) {
            if (!_process.waitForReadyRead(5000))
                return;
        }
        // The first line is "listening 127.0.0.1:PORT token=TOKEN".
        const QStringList fields =
            QString::fromLatin1(_process.readLine()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 2 || fields[0] != QLatin1String("listening"))
            return;
        _origin = QStringLiteral("http://") + fields[1];
        for (const QString& field : fields.mid(2)) {
            if (field.startsWith(QLatin1String("token=")))
                _controlToken = field.mid(6).toLatin1();
        }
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

private:
    QProcess _process;
    QString _origin;
    QByteArray _controlToken;
};
