#include "platform_hooks.h"

// Consoles, COM and a system-drawn frame are Windows matters.

void attachToParentConsole() {}

struct ThreadApartment::Apartment {};

ThreadApartment::ThreadApartment() = default;

ThreadApartment::~ThreadApartment() = default;

void followSystemFrameTheme(QWindow&) {}
