#pragma once

// The set-up of a Quick test run: the app's fonts, one fixture registered as the QML singleton
// `QuorvanelTest.Fixture`, and the static `Quorvanel` module on the import path. A test main derives
// from it with the fixture to make:
//   class Setup : public QuickTestSetup { public: Setup() : QuickTestSetup(makeFixture<F>) {} };

#include <QObject>
#include <QQmlEngine>
#include <functional>
#include <memory>

class QuickTestSetup : public QObject {
    Q_OBJECT
public:
    using MakeFixture = std::function<std::unique_ptr<QObject>()>;
    explicit QuickTestSetup(MakeFixture makeFixture)
        : _makeFixture(std::move(makeFixture)) {}

    template <class Fixture> static std::unique_ptr<QObject> makeFixture() {
        return std::make_unique<Fixture>();
    }

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase() { _fixture.reset(); }

private:
    MakeFixture _makeFixture;
    std::unique_ptr<QObject> _fixture;
};
