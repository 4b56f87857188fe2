#pragma once

#include <QString>
#include <exception>
#include <string>

// Where a failed service call went wrong.
enum class FailureKind { api, platform, network, contract };

// How a screen recovers from a failure code.
enum class Reaction {
    stayOnForm,
    reloadDays,
    reloadItem,
    openExisting,
    expiredUndo,
    waitAndReload,
    explain,
    goToOnboarding,
    reloadCards,
    signIn,
    inviteOnly,
    show,
};

// The Turkish message of a failure code; unknown codes get the message of "internal".
QString errorMessageTr(QStringView code);

// The recovery of a failure code; unknown codes get `show`.
Reaction reactionTo(QStringView code);

// The one failure type of every service call. Immutable.
class ApiFailure : public std::exception {
public:
    ApiFailure(QString code, FailureKind kind, QString operation, int status);

    const QString& code() const noexcept { return _code; }
    FailureKind kind() const noexcept { return _kind; }
    const QString& operation() const noexcept { return _operation; }
    int status() const noexcept { return _status; }

    QString message() const { return errorMessageTr(_code); }
    Reaction reaction() const { return reactionTo(_code); }
    // "ApiFailure(code, operation, status)"
    QString toString() const;

    const char* what() const noexcept override { return _what.c_str(); }

private:
    QString _code;
    FailureKind _kind;
    QString _operation;
    int _status;
    std::string _what;
};
