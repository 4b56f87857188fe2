#pragma once

// What the Quick tests of the calendar and the sheets are given: the planning screens over a plan
// served by the loopback plan service on a fixed day (Monday 2 March 2026), with items for each
// case of the detail sheet and the day card. Studio pages are recorded instead of opened.

#include "fake_platform_flags.h"
#include "service_stack.h"
#include "state/connection_flow.h"
#include "ui/core/planning_screens.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"

#include <QObject>
#include <QStringList>
#include <memory>

class TakvimFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlanningScreens* planning READ planning NOTIFY reset)
    Q_PROPERTY(QStringList studioPages READ studioPages)

public:
    TakvimFixture();
    ~TakvimFixture() override;

    PlanningScreens* planning() const { return _planning.get(); }
    QStringList studioPages() const { return _studioPages; }
    // A fresh service and plan with the fixture's items; the calendar back on today.
    Q_INVOKABLE void restart();
    Q_INVOKABLE void setDark(bool on) {
        _theme.setMode(on ? ThemeContext::Mode::dark : ThemeContext::Mode::light);
    }
    Q_INVOKABLE void setTextScale(double scale) { _flags.setTextScale(scale); }
    Q_INVOKABLE int requestsTo(const QString& path) const;
    // Puts ready ideas on the showcase shelf (from the day after the fixed day on) and reloads the
    // plan; the fixture starts with an empty showcase.
    Q_INVOKABLE void fillShowcase();
    // The showcase as a "/vitrin?tarih=…" address opens it.
    Q_INVOKABLE void openShowcaseFor(const QString& day) { _planning->vitrin()->openFor(day, {}, {}); }
    // The home card's cases on the fixed day, from its 12:00 post slot: two ready library posts
    // proposed for it ("propA", a question, and "propB", a tip), or a remembrance day on Monday that
    // asks for no sales (nothing but memorials may be proposed; the plan starts afresh).
    Q_INVOKABLE void addProposals();
    Q_INVOKABLE void makeQuiet();
    // `count` approved social posts ("social0", …), one a day from the fixed day on.
    Q_INVOKABLE void addSocialPosts(int count);
    // "tagged", approved for the fixed day at 12:00: its title, kicker, sub and caption carry tags and an
    // image on the loopback service (answered with "not found"). Answers the text.
    Q_INVOKABLE QString addTaggedItem();
    // Asks for the picture of a plan item; the render page answers with the failure text set by
    // `failPictures`, or with success when none is set.
    Q_INVOKABLE void drawPicture(const QString& itemId);
    Q_INVOKABLE void failPictures(const QString& failure) { _pictureFailure = failure; }
    Q_INVOKABLE bool picturesIdle() const { return !_s->render.isPumping(); }

Q_SIGNALS:
    void reset();

private:
    FakePlatformFlags _flags;
    ThemeContext _theme{_flags};
    Elements _elements;
    QStringList _studioPages;
    QString _pictureFailure;
    bool _quietMonday = false;
    std::unique_ptr<ServiceStack> _s;
    // The connection attempts of the accounts screen and the social tab, over the same plan.
    std::unique_ptr<ConnectionFlow> _connect;
    std::unique_ptr<PlanningScreens> _planning;
};
