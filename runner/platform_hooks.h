#pragma once

#include <QWindow>
#include <memory>

// What the runner does only on some platforms; elsewhere these do nothing.

// Writes to the console of the program that started this one, or to a new console while a debugger
// is attached.
void attachToParentConsole();

// The user-interface thread as a single-threaded COM apartment, for as long as this object lives.
class ThreadApartment {
public:
    ThreadApartment();
    ~ThreadApartment();
    ThreadApartment(const ThreadApartment&) = delete;
    ThreadApartment& operator=(const ThreadApartment&) = delete;

private:
    struct Apartment; // Windows only
    std::unique_ptr<Apartment> _apartment;
};

// Draws what the system still draws of the window's frame dark when the user's apps are dark, and
// again whenever the system's colours change.
void followSystemFrameTheme(QWindow& window);
