// The Win32 pieces on their own, cross-compiled and run on Windows or under Wine: the instance's
// name over a native path, its mutex across two processes, the theme read from the registry, the
// link pipe's name, the COM apartment and the notification area's balloon.

#include "platform/windows/win32_pieces.h"

#include <cstdio>
#include <string>
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace {

// Runs each Win32 piece in turn and prints one line per expectation, adding up the failures that
// decide the exit code. The program plays two roles: started plainly it runs the checks, and
// started with "--hold" it only tries to take the instance mutex and answers through its exit
// code. The mutex checks start that second role as a child process, so both roles must derive the
// same mutex name.
int failures = 0;

// A failed expectation is counted and the run goes on, so one run shows all failures.
void check(bool holds, const char* what) {
    std::printf("%s %s\n", holds ? "ok  " : "FAIL", what);
    if (!holds)
        ++failures;
}

// Runs this program again with `arguments`; its exit code, or -1.
int runAgain(const std::wstring& arguments) {
    // The path is quoted because it may contain spaces. The string is not const because
    // CreateProcessW may write into the command line it is given.
    std::wstring command = L"\"" + win32::programPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 0;
    // After a wait that timed out, the exit code reads STILL_ACTIVE, which becomes -1. The callers
    // compare with 0 or 1, so a child that did not start or did not end fails their check.
    const bool ended = GetExitCodeProcess(process.hProcess, &code) && code != STILL_ACTIVE;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<int>(code) : -1;
}

void names() {
    // The same numbers as the toolkit's derivation on every platform
    // (tests/data/services/test_system_links.cpp).
    check(win32::instanceName(L"app.id", L"C:\\Program Files\\Quorvanel\\quorvanel_social.exe") ==
              L"app.id.15542589006092210875",
          "instance name of an installation");
    check(win32::instanceName(L"app.id", L"C:\\Apps\\X.exe") == L"app.id.17794539731697971608",
          "instance name over a native path");
    check(win32::instanceName(L"app.id", L"c:\\APPS\\x.EXE") ==
              win32::instanceName(L"app.id", L"C:\\Apps\\X.exe"),
          "case does not matter");
    // The two paths differ only in the capital and small form of one letter outside ASCII, so
    // folding A to Z alone would give two names.
    check(win32::instanceName(L"app.id", L"C:\\Apps\\\u015e\\X.exe") ==
              win32::instanceName(L"app.id", L"C:\\Apps\\\u015f\\X.exe"),
          "case does not matter beyond ASCII");
    check(win32::instanceName(L"app.id", L"C:\\Apps\\X.exe") !=
              win32::instanceName(L"app.id", L"C:\\Apps2\\X.exe"),
          "two folders are two installations");
    check(win32::instanceName(L"app.id", L"") == L"app.id.14695981039346656037",
          "empty path is the offset basis");
    check(win32::instanceMutexName(L"app.id.1") == L"Local\\app.id.1", "the mutex is per user session");
    const auto sid = win32::currentUserSid();
    check(sid && sid->rfind(L"S-1-", 0) == 0, "the user's SID is known");
    // Testing sid first keeps the dereference from running when no SID was found.
    check(sid && win32::linkPipeName(L"app.id.1", *sid) == L"app.id.1." + *sid,
          "the link pipe carries the SID");
}

void mutex() {
    const std::wstring name =
        win32::instanceMutexName(win32::instanceName(L"com.quorvanel.test", win32::programPath()));
    {
        // This hold must live across the child's run: the child opens the same name and exits with
        // 1 because the mutex already exists.
        const win32::InstanceMutex first(name);
        check(first.first(), "the first start holds the instance");
        check(runAgain(L"--hold") == 1, "a second process is not the first");
        const win32::InstanceMutex again(name);
        check(!again.first(), "a second hold in the same process is not the first");
    }
    // Both holds ended with the block above, so the child now creates the mutex itself and exits
    // with 0.
    check(runAgain(L"--hold") == 0, "once the first has ended, the next start is the first");
}

void theme() {
    const std::wstring key = L"Software\\QuorvanelTest\\Personalize";
    HKEY handle = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr);
    check(handle != nullptr, "a registry key for the test");
    // Needs a key without the value, so the deletion at the end also matters to the next run.
    check(!win32::appsUseDarkTheme(key), "no value: unknown");
    const auto set = [handle](DWORD value) {
        RegSetValueExW(handle, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof(value));
    };
    set(0);
    check(win32::appsUseDarkTheme(key) == true, "light theme off: dark");
    set(1);
    check(win32::appsUseDarkTheme(key) == false, "light theme on: light");
    // Two UTF-16 units, the digit and its zero, take 4 bytes, the size of a DWORD. A reader that
    // checked only the size would accept this text, so the type has to be checked too.
    const wchar_t text[] = L"0";
    RegSetValueExW(handle, L"AppsUseLightTheme", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   sizeof(text));
    check(!win32::appsUseDarkTheme(key), "a value of another type: unknown");
    RegCloseKey(handle);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuorvanelTest");
    win32::appsUseDarkTheme(); // the real key, present or not, reads without harm
}

void apartment() {
    const win32::ComApartment outer;
    check(outer.initialised(), "the thread becomes a COM apartment");
    const win32::ComApartment inner;
    check(inner.initialised(), "a nested apartment on the same thread is fine");
}

void notificationArea() {
    // The balloon's fields are fixed arrays: a long text is cut, never half a surrogate pair kept.
    const struct {
        std::wstring text;
        std::size_t capacity;
        std::wstring fitted;
        const char* what;
    } fits[] = {
        {L"Kısa", 64, L"Kısa", "a short text stays whole"},
        {L"abcdef", 6, L"abcde", "a text of the field's size loses its last unit to the zero"},
        {L"abcd\U0001F600", 6, L"abcd", "a cut never keeps the first half of a pair"},
        {L"ab\U0001F600", 5, L"ab\U0001F600", "a pair that fits stays"},
        {L"abc", 0, L"", "no room"},
    };
    for (const auto& fit : fits)
        check(win32::fitField(fit.text, fit.capacity) == fit.fitted, fit.what);

    // Declared before the area, so the counter outlives the callback that refers to it.
    int chosen = 0;
    win32::NotificationArea area(L"Quorvanel", [&chosen] { ++chosen; });
    check(area.window() != nullptr, "the notification area has a window for the shell's messages");
    // Shown or not, as the desktop allows (a bare Wine has no notification area).
    area.show(L"Görsel hazırlanamadı", L"Şubat kampanyası: Görsel çizilemedi.");
    // Imitates the shell: the event goes in the low word and the icon's id in the high word.
    // SendMessageW returns after the window has handled the message, so the counter can be checked
    // straight away.
    const auto shellSays = [&area](WORD event) {
        SendMessageW(static_cast<HWND>(area.window()), win32::NotificationArea::callbackMessage, 0,
                     MAKELPARAM(event, win32::NotificationArea::iconId));
    };
    shellSays(NIN_BALLOONSHOW);
    shellSays(NIN_BALLOONTIMEOUT);
    check(chosen == 0, "a balloon shown or gone by itself is not chosen");
    shellSays(NIN_BALLOONUSERCLICK);
    check(chosen == 1, "a click on the balloon is reported once");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Must come before the checks, or each child would run them and start children of its own.
    if (argc > 1 && std::wstring(argv[1]) == L"--hold") {
        const win32::InstanceMutex held(
            win32::instanceMutexName(win32::instanceName(L"com.quorvanel.test", win32::programPath())));
        return held.first() ? 0 : 1;
    }
    names();
    mutex();
    theme();
    apartment();
    notificationArea();
    std::printf("%s\n", failures ? "Win32 pieces: FAILED" : "Win32 pieces: all passed");
    return failures ? 1 : 0;
}
