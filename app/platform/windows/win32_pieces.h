#pragma once

// What the program needs of Win32 alone, without the toolkit, so it builds and is tested with a
// cross compiler: the single-instance mutex, the parent's console, the COM apartment, the frame's
// theme from the registry and the name of the link pipe.

#include <cstdint>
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

} // namespace win32
