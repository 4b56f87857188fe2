#include "platform/windows/win32_pieces.h"

// clang-format off
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>
#include <sddl.h>
// clang-format on

#include <array>
#include <cstdio>
#include <iostream>

namespace win32 {

namespace {

// The immersive dark mode attribute of the desktop window manager.
constexpr DWORD immersiveDarkModeAttribute = 20;
constexpr std::size_t maxHashedUnits = 260;

} // namespace

std::wstring instanceName(std::wstring_view applicationId, std::wstring_view programPath) {
    std::wstring lowered(programPath.substr(0, maxHashedUnits));
    // The invariant locale lower-cases each unit alike on every machine; surrogates stay as they are.
    if (!lowered.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, lowered.data(),
                      static_cast<int>(lowered.size()), lowered.data(), static_cast<int>(lowered.size()),
                      nullptr, nullptr, 0);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    for (const wchar_t unit : lowered) {
        const auto value = static_cast<std::uint16_t>(unit);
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
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio();
}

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

} // namespace win32
