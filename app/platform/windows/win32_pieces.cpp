/*
 * Wraps Win32 calls in free functions and small owning classes whose destructors give back what
 * they hold. Balloons take a round trip: `show` adds the icon on first use, the shell sends its
 * events to a message-only window, the window procedure hands them to `shellSaid`, and a balloon
 * click runs the stored callback.
 */
#include "platform/windows/win32_pieces.h"

// clang-format off
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>
#include <sddl.h>
#include <shellapi.h>
// clang-format on

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>

namespace win32 {

namespace {

// The immersive dark mode attribute of the desktop window manager.
constexpr DWORD immersiveDarkModeAttribute = 20;
constexpr std::size_t maxHashedUnits = 260;
constexpr wchar_t notificationWindowClass[] = L"QuorvanelNotificationArea";

LRESULT CALLBACK notificationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == NotificationArea::callbackMessage) {
        // The stored pointer is zero until the constructor sets it after creating the window, so
        // the test covers earlier messages.
        if (auto* area = reinterpret_cast<NotificationArea*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            area->shellSaid(static_cast<std::intptr_t>(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool registerNotificationClass() {
    // The first call registers the class and its result, failure included, is kept for later
    // calls.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = notificationProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = notificationWindowClass;
        return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered;
}

template <std::size_t capacity> void copyField(wchar_t (&field)[capacity], std::wstring_view text) {
    const std::wstring fitted = fitField(text, capacity);
    std::copy(fitted.begin(), fitted.end(), field);
    field[fitted.size()] = L'\0';
}

} // namespace

std::wstring instanceName(std::wstring_view applicationId, std::wstring_view programPath) {
    std::wstring lowered(programPath.substr(0, maxHashedUnits));
    // The invariant locale lower-cases each unit alike on every machine; surrogates stay as they are.
    if (!lowered.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, lowered.data(),
                      static_cast<int>(lowered.size()), lowered.data(), static_cast<int>(lowered.size()),
                      nullptr, nullptr, 0);
    // In FNV-1a each byte is xored in before the multiplication, and unsigned overflow wraps
    // modulo 2^64 as the hash requires. An empty path leaves this start value as the result.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    for (const wchar_t unit : lowered) {
        const auto value = static_cast<std::uint16_t>(unit);
        // The low byte goes first: `c`, 0x0063, is mixed as 0x63 and then 0x00, whatever the
        // machine's byte order.
        mix(static_cast<std::uint8_t>(value & 0xFF));
        mix(static_cast<std::uint8_t>(value >> 8));
    }
    return std::wstring(applicationId) + L'.' + std::to_wstring(hash);
}

std::wstring programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length proves it whole. The buffer grows from 260 to 520 to 1040 units and so on.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring instanceMutexName(std::wstring_view name) {
    return L"Local\\" + std::wstring(name);
}

InstanceMutex::InstanceMutex(const std::wstring& name) {
    // The mutex is created without being owned: the existence of its name is the signal. The
    // handle stays open because Windows removes the mutex with its last handle.
    _handle = CreateMutexW(nullptr, FALSE, name.c_str());
    // Read at once: the next call may change the last error.
    _first = !_handle || GetLastError() != ERROR_ALREADY_EXISTS;
}

InstanceMutex::~InstanceMutex() {
    if (_handle)
        CloseHandle(_handle);
}

void attachToParentConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!IsDebuggerPresent() || !AllocConsole())
        return;
    FILE* stream = nullptr;
    // The C streams do not follow the new console by themselves, so both are reopened on it.
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio();
}

// Each successful `CoInitializeEx` needs its own `CoUninitialize` on the same thread, also when it
// reports that COM was already initialised there. A failed one must not be paired.
ComApartment::ComApartment()
    : _initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (_initialised)
        CoUninitialize();
}

std::optional<bool> appsUseDarkTheme(std::wstring_view key) {
    const std::wstring path(key);
    DWORD lightApps = 1;
    DWORD size = sizeof(lightApps);
    // The type filter makes a value that is not a DWORD fail like a missing one, so both give
    // nullopt.
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr,
                     &lightApps, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return lightApps == 0;
}

void setFrameDark(void* window, bool dark) {
    const BOOL value = dark ? TRUE : FALSE;
    DwmSetWindowAttribute(static_cast<HWND>(window), immersiveDarkModeAttribute, &value, sizeof(value));
}

bool isColourChange(unsigned message) {
    return message == WM_DWMCOLORIZATIONCOLORCHANGED;
}

std::optional<std::wstring> currentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    // The SID is written into this buffer behind the TOKEN_USER that points to it. The token can
    // therefore be closed before the conversion, but the buffer must live until then.
    std::array<unsigned char, 256> buffer{};
    DWORD length = 0;
    const bool known =
        GetTokenInformation(token, TokenUser, buffer.data(), static_cast<DWORD>(buffer.size()), &length);
    CloseHandle(token);
    if (!known)
        return std::nullopt;
    LPWSTR sid = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid))
        return std::nullopt;
    std::wstring text(sid);
    LocalFree(sid);
    return text;
}

std::wstring linkPipeName(std::wstring_view name, std::wstring_view userSid) {
    return std::wstring(name) + L'.' + std::wstring(userSid);
}

std::wstring fitField(std::wstring_view text, std::size_t capacity) {
    if (capacity == 0)
        return {};
    if (text.size() < capacity)
        return std::wstring(text);
    // One unit is kept back for the zero: with capacity 4, "abcdef" becomes "abc", or two units if
    // the third is a high surrogate.
    std::size_t length = capacity - 1;
    // A high surrogate as the last unit kept would stand without its pair.
    if (length > 0 && IS_HIGH_SURROGATE(text[length - 1]))
        --length;
    return std::wstring(text.substr(0, length));
}

NotificationArea::NotificationArea(std::wstring tip, std::function<void()> chosen)
    : _tip(std::move(tip))
    , _chosen(std::move(chosen)) {
    if (!registerNotificationClass())
        return;
    // A message-only window: never shown, it only takes the shell's messages.
    HWND window = CreateWindowExW(0, notificationWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window)
        return;
    // The window holds this raw address, so the object must stay in place until its destructor
    // destroys the window.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    _window = window;
}

NotificationArea::~NotificationArea() {
    // The shell knows the icon by window and id, so it is removed while the window still exists.
    if (_added) {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof(data);
        data.hWnd = static_cast<HWND>(_window);
        data.uID = iconId;
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
    if (_window)
        DestroyWindow(static_cast<HWND>(_window));
    // Only an icon extracted from the program is owned; the one from `LoadIconW` is shared and
    // must not be destroyed.
    if (_ownIcon)
        DestroyIcon(static_cast<HICON>(_icon));
}

bool NotificationArea::_add() {
    // The icon handle is kept when the shell refuses the icon, so the next `show` repeats only the
    // adding.
    if (!_icon) {
        HICON small = nullptr;
        const std::wstring program = programPath();
        _ownIcon = ExtractIconExW(program.c_str(), 0, nullptr, &small, 1) > 0 && small;
        _icon = _ownIcon ? small : LoadIconW(nullptr, MAKEINTRESOURCEW(32512)) /* IDI_APPLICATION */;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = static_cast<HWND>(_window);
    data.uID = iconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = static_cast<HICON>(_icon);
    copyField(data.szTip, _tip);
    if (!Shell_NotifyIconW(NIM_ADD, &data))
        return false;
    // The fourth version names the event in the low word of the callback's long parameter.
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
    _added = true;
    return true;
}

bool NotificationArea::show(std::wstring_view title, std::wstring_view text) {
    if (!_window || (!_added && !_add()))
        return false;
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = static_cast<HWND>(_window);
    data.uID = iconId;
    // Only the balloon fields are marked as valid, so the tip and icon set by `_add` stay.
    data.uFlags = NIF_INFO;
    data.dwInfoFlags = NIIF_INFO;
    copyField(data.szInfoTitle, title);
    copyField(data.szInfo, text);
    return Shell_NotifyIconW(NIM_MODIFY, &data);
}

void NotificationArea::shellSaid(std::intptr_t event) {
    // The high word carries the icon's id, here 1, so comparing the whole value with the event
    // would not match.
    if (LOWORD(event) == NIN_BALLOONUSERCLICK && _chosen)
        _chosen();
}

} // namespace win32
