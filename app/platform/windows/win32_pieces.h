#pragma once

// What the program needs of Win32 alone, without the toolkit, so it builds and is tested with a
// cross compiler: the single-instance mutex, the parent's console, the COM apartment, the frame's
// theme from the registry, the name of the link pipe and the notification area's balloons.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// The per-user, per-installation name of the running instance: the application identifier, a dot,
// and the FNV-1a 64 hash, in decimal, of the program's native path (back-slashes), lower-cased,
// at most 260 UTF-16 units, as UTF-16LE bytes.
std::wstring instanceName(std::wstring_view applicationId, std::wstring_view programPath);

// The path of this program as the system spells it.
std::wstring programPath();

// The instance's mutex, per user session ("Local\" and the instance name).
std::wstring instanceMutexName(std::wstring_view instanceName);

// Holds the named mutex for as long as it lives.
class InstanceMutex {
public:
    explicit InstanceMutex(const std::wstring& name);
    ~InstanceMutex();
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;

    // True when no other holder had it (or no mutex could be made at all: then go on alone).
    bool first() const { return _first; }

private:
    void* _handle = nullptr;
    bool _first = true;
};

// Writes to the console of the program that started this one, or to a new console while a debugger
// is attached.
void attachToParentConsole();

// The calling thread as a single-threaded COM apartment, for as long as this object lives.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool initialised() const { return _initialised; }

private:
    bool _initialised = false;
};

// Where the user's app theme is kept, under the current user's registry hive.
inline constexpr std::wstring_view personalizeKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// True when the user's apps are dark ("AppsUseLightTheme" is 0 under `key`), false when light, nothing
// when the value is missing or not a number.
std::optional<bool> appsUseDarkTheme(std::wstring_view key = personalizeKey);

// Draws what the system draws of `window`'s frame (an HWND) dark or light.
void setFrameDark(void* window, bool dark);
// True when `message` (a window message) says the system's colours changed.
bool isColourChange(unsigned message);

// The current user's security identifier as text ("S-1-5-21-…"), or nothing.
std::optional<std::wstring> currentUserSid();

// The pipe the running instance listens on for links: the instance name, a dot and the user's SID
// (pipe names are machine-wide; the SID keeps users, and their sign-in links, apart).
std::wstring linkPipeName(std::wstring_view instanceName, std::wstring_view userSid);

// `text` as it fits a fixed field of `capacity` UTF-16 units that ends with a zero: cut short when
// longer, never between the two halves of a surrogate pair.
std::wstring fitField(std::wstring_view text, std::size_t capacity);

// The program's icon in the shell's notification area, there to show balloons: added with the first
// balloon, removed when this object goes. A hidden window of its own takes the shell's messages
// (dispatched by the thread's message loop); a click on the balloon calls `chosen`.
class NotificationArea {
public:
    // `tip`: the icon's tool tip, the program's name.
    NotificationArea(std::wstring tip, std::function<void()> chosen);
    ~NotificationArea();
    NotificationArea(const NotificationArea&) = delete;
    NotificationArea& operator=(const NotificationArea&) = delete;

    // Shows a balloon with the information icon in place of the one shown; false when the shell
    // did not take it (no notification area).
    bool show(std::wstring_view title, std::wstring_view text);

    // The hidden window (an HWND) and the message the shell sends it about the icon.
    void* window() const { return _window; }
    static constexpr unsigned callbackMessage = 0x8000 + 1; // WM_APP + 1
    static constexpr unsigned iconId = 1;

    // Handles what the shell says of the icon (the callback message's long parameter).
    void shellSaid(std::intptr_t event);

private:
    bool _add();

    std::wstring _tip;
    std::function<void()> _chosen;
    void* _window = nullptr;
    void* _icon = nullptr;
    bool _ownIcon = false;
    bool _added = false;
};

} // namespace win32
