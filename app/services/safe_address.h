#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

// What addresses and values from outside may be used for.

// 127.0.0.0/8, ::1 and "localhost": this computer.
bool isLoopbackHost(const QString& host);

// https anywhere, http only to this computer (the local demo service and test servers).
bool isSecureOrLoopback(const QUrl& url);

// Only ASCII letters, digits and the characters of `extra`.
bool isAsciiWord(QStringView value, QStringView extra);

// A value fit for a request header: 1 to 512 characters of letters, digits and "-._~+/=".
bool isPlainToken(QStringView value);
