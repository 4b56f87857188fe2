/*
 * Takes the user through connecting a provider account: start opens the browser, handleLink
 * receives the answer, and loadOptions and finish let the user choose when the service offers a
 * choice. Since the user may cancel, restart or change workspace during any request, two counters
 * tell whether an answer still matters. The attempt number moves with each _begin and each reset,
 * the session number only with reset. A coroutine copies the workspace id and the number it needs
 * before it waits, and compares the number afterwards.
 */
#include "connection_flow.h"

#include "app_log.h"
#include "services/safe_address.h"
#include "util/detached.h"

#include <QUrlQuery>
#include <array>
#include <utility>

namespace {

// Both views point at string literals, which live as long as the program, so the table owns no
// text.
struct Outcome {
    QStringView durum;
    QStringView text;
};

// What the service tells through the connection link, in the user's words.
constexpr std::array<Outcome, 10> outcomes{{
    {u"bos",
     u"Bağlantı kurulmadı: Meta bu izinle bir Instagram hesabı paylaşmadı. Hesabınız kişisel olabilir "
     u"ya da izin ekranında seçilmemiş olabilir. Instagram’da profesyonel hesaba geçin, sonra yeniden "
     u"deneyin."},
    {u"sayfa-yok",
     u"Bağlantı kurulmadı: Meta post paylaşılabilecek bir sayfa göstermedi. Sayfada içerik "
     u"oluşturma yetkiniz olduğundan emin olun ve izin ekranında sayfayı seçerek yeniden deneyin."},
    {u"iptal", u"İzin verilmediği için bağlantı kurulmadı. İsterseniz yeniden deneyebilirsiniz."},
    {u"gecersiz",
     u"Bu bağlantı isteğinin süresi dolmuş ya da daha önce kullanılmış. Lütfen yeniden başlatın."},
    {u"oturum", u"Bağlantıyı başlatan oturum bulunamadı. Aynı hesapla giriş yaptığınızdan emin olup yeniden "
                u"deneyin."},
    {u"davetli", u"Şu an davetli erişimde."},
    {u"yetki", u"Bağlantı kurulmadı: izin ekranında gerekli izinlerin hepsi verilmedi. Yeniden deneyip tüm "
               u"izinleri açık bırakın."},
    {u"yayinlayamaz", u"Bağlantı kurulmadı: bu hesapla yayın yapılamıyor. Kişisel Instagram hesapları "
                      u"yayınlayamaz. Instagram’da profesyonel hesaba geçip yeniden deneyin."},
    {u"zaten", u"Bu hesap zaten bağlı."},
    {u"hata", u"Bağlantı şu an kurulamadı. Biraz sonra yeniden deneyin."},
}};

} // namespace

// There is no default case, so a compiler can warn about a stage without a name. These words reach
// the log that the whole-app tests follow, so renaming one changes what they see.
QString stageName(ConnectStage stage) {
    switch (stage) {
    case ConnectStage::idle:
        break;
    case ConnectStage::opening:
        return QStringLiteral("opening");
    case ConnectStage::waitingForBrowser:
        return QStringLiteral("waitingForBrowser");
    case ConnectStage::pickLoading:
        return QStringLiteral("pickLoading");
    case ConnectStage::pick:
        return QStringLiteral("pick");
    case ConnectStage::connecting:
        return QStringLiteral("connecting");
    }
    return QStringLiteral("idle");
}

ConnectionFlow::ConnectionFlow(PlanStore& plan, ConnectionsRepository& connections, QString scheme)
    : _plan(plan)
    , _connections(connections)
    , _scheme(std::move(scheme)) {
    connect(&_plan, &PlanStore::workspaceReset, this, &ConnectionFlow::reset);
    // The provider's id and the stage, on each change (whole-app tests follow the flow by it).
    QObject::connect(this, &ConnectionFlow::changed, this, [this] {
        if (!appLog().isInfoEnabled())
            return;
        const QString line = _provider.value_or(QStringLiteral("-")) + u' ' + stageName(_stage);
        // The signal also fires when neither part of the line is different, as on a cancel while
        // already idle; such repeats are not logged.
        if (line != _logged) {
            _logged = line;
            qCInfo(appLog, "connect %s", qUtf8Printable(line));
        }
    });
}

// An unknown or empty word gets the text of the last entry, so the general failure has to stay
// last in the table.
QString ConnectionFlow::outcomeText(QStringView durum) {
    for (const Outcome& outcome : outcomes) {
        if (outcome.durum == durum)
            return outcome.text.toString();
    }
    return outcomes.back().text.toString();
}

// Every answer still awaited under an older number becomes stale: if attempt 4 is waiting and the
// user cancels, the number becomes 5 and start or loadOptions drops the answer to 4. Without a
// provider given, the former one is kept.
quint64 ConnectionFlow::_begin(ConnectStage stage, std::optional<QString> provider) {
    if (provider)
        _provider = std::move(provider);
    _stage = stage;
    Q_EMIT changed();
    return ++_attempt;
}

// Moves on within one attempt, so the number stays and the calling coroutine remains current.
void ConnectionFlow::_advance(quint64 attempt, ConnectStage stage) {
    if (attempt != _attempt || _stage == stage)
        return;
    _stage = stage;
    Q_EMIT changed();
}

void ConnectionFlow::_toast(const QString& text) {
    _plan.toast().set(Toast{text, {}, {}});
}

// The arguments are taken by value because the coroutine still uses them after its first wait,
// when a caller's object may be gone.
QCoro::Task<> ConnectionFlow::start(ProviderInfo info) {
    if (!_plan.workspaceId() || _plan.holdsBack())
        co_return;
    // A second click on the same provider is ignored while its page is opening; another provider
    // replaces the attempt.
    if (_stage == ConnectStage::opening && _provider == info.id)
        co_return;
    const QString ws = *_plan.workspaceId();
    const quint64 attempt = _begin(ConnectStage::opening, info.id);
    // Carried out of the handler because C++ does not allow co_await inside a catch block, and the
    // plan is refreshed after a failure.
    std::optional<ApiFailure> failed;
    try {
        const bool opened = co_await _connections.authorize(ws, info.id);
        if (attempt != _attempt)
            co_return;
        if (opened) {
            // The coroutine ends here; handleLink or resumed takes the flow on from this stage.
            _advance(attempt, ConnectStage::waitingForBrowser);
            co_return;
        }
        _toast(errorMessageTr(u"upstream_error"));
        _advance(attempt, ConnectStage::idle);
        co_return;
    } catch (const ApiFailure& failure) {
        failed = failure;
    }
    if (attempt != _attempt)
        co_return;
    _toast(failed->message());
    _advance(attempt, ConnectStage::idle);
    co_await _plan.refresh();
}

QCoro::Task<> ConnectionFlow::loadOptions(QString provider) {
    if (!_plan.workspaceId())
        co_return;
    const QString ws = *_plan.workspaceId();
    const quint64 attempt = _begin(ConnectStage::pickLoading, provider);
    try {
        auto options = co_await _connections.options(ws, provider);
        if (attempt != _attempt)
            co_return;
        // The options go in before the stage, so a listener that sees the pick stage finds the
        // list belonging to it.
        _options = std::move(options);
        _stage = ConnectStage::pick;
        Q_EMIT changed();
    } catch (const ApiFailure& failure) {
        if (attempt != _attempt)
            co_return;
        _toast(failure.message());
        _advance(attempt, ConnectStage::idle);
    }
}

QCoro::Task<> ConnectionFlow::finish(ProviderInfo info, PickOption option) {
    if (!_plan.workspaceId() || _plan.holdsBack())
        co_return;
    const QString ws = *_plan.workspaceId();
    // The session guards the outcome and the attempt only the stage. After a cancel the result is
    // still told, but after a reset it would concern a workspace no longer shown.
    const quint64 session = _session;
    const quint64 attempt = _begin(ConnectStage::connecting, info.id);
    std::optional<ApiFailure> failed;
    try {
        co_await _connections.connect(ws, info.id, QString::fromStdString(option.id));
    } catch (const ApiFailure& failure) {
        failed = failure;
    }
    if (session != _session)
        co_return;
    co_await _plan.refresh();
    if (session != _session)
        co_return;
    // The service answered either way: its outcome is told even when another attempt began since.
    _toast(failed ? failed->message()
                  : info.name + QStringLiteral(" bağlandı: ") + QString::fromStdString(option.label) + u'.');
    // Does nothing when another attempt began meanwhile, so that one keeps its stage.
    _advance(attempt, ConnectStage::idle);
}

// Nothing is sent to the service: a request under way runs on, and only its effect on the stage is
// dropped.
void ConnectionFlow::cancel() {
    _begin(ConnectStage::idle, std::nullopt);
}

// Touches neither stage nor attempt number, so it can run beside a connection being made.
QCoro::Task<> ConnectionFlow::disconnect(ProviderInfo info) {
    if (!_plan.workspaceId() || _plan.holdsBack())
        co_return;
    const QString ws = *_plan.workspaceId();
    const quint64 session = _session;
    std::optional<ApiFailure> failed;
    try {
        co_await _connections.disconnect(ws, info.id);
    } catch (const ApiFailure& failure) {
        failed = failure;
    }
    if (session != _session)
        co_return;
    if (failed) {
        _toast(failed->message());
        co_return;
    }
    co_await _plan.refresh();
    // Checked again because the workspace may have been reset during the refresh.
    if (session == _session)
        _toast(info.name + QStringLiteral(" bağlantısı kaldırıldı."));
}

// Back from the browser without an answer. The stage is idle from here, so handleLink drops a link
// that arrives later, until another attempt begins; one that is to count has to come before this
// call.
void ConnectionFlow::resumed() {
    if (_stage != ConnectStage::waitingForBrowser)
        return;
    _begin(ConnectStage::idle, std::nullopt);
    detach(_plan.refresh());
}

// False means the link is not for this flow; true means it was dealt with, even when it was
// dropped.
bool ConnectionFlow::handleLink(const QUrl& link) {
    // QUrl stores schemes in lower case, so the configured one is lowered to match.
    if (link.scheme() != _scheme.toLower() || link.host() != u"connection-callback")
        return false;
    if (_stage == ConnectStage::idle) {
        qCInfo(appLog, "connect link dropped: no attempt under way");
        return true;
    }
    const QUrlQuery query(link);
    const auto value = [&query](const QString& key) -> std::optional<QString> {
        if (!query.hasQueryItem(key))
            return std::nullopt;
        return query.queryItemValue(key, QUrl::FullyDecoded);
    };
    const auto durum = value(QStringLiteral("durum"));
    const auto provider = value(QStringLiteral("baglanti"));
    const auto pending = value(QStringLiteral("pending"));
    // The token becomes a request header: only plain token characters are taken from outside.
    if (durum == u"sec" && provider && !provider->isEmpty() && pending && isPlainToken(*pending)) {
        // Stored before the request starts, since loadOptions does not hand the token on itself.
        _connections.pending = *pending;
        detach(loadOptions(*provider));
        return true;
    }
    _begin(ConnectStage::idle, std::nullopt);
    // "sec" without what a choice needs is no outcome the user can act on.
    detach(_afterLink(durum == u"sec" ? QStringLiteral("hata") : durum.value_or(QString()),
                      provider.value_or(QString())));
    return true;
}

// Moving both counters makes every waiting coroutine here stale, whichever number it holds.
void ConnectionFlow::reset() {
    ++_session;
    ++_attempt;
    _connections.pending.reset();
    // Looked at before the fields are cleared, so listeners hear of a reset only when it changed
    // something.
    const bool kept = _stage != ConnectStage::idle || _provider || !_options.empty();
    _stage = ConnectStage::idle;
    _provider.reset();
    _options.clear();
    if (kept)
        Q_EMIT changed();
}

QCoro::Task<> ConnectionFlow::_afterLink(QString durum, QString provider) {
    const quint64 session = _session;
    // Refreshed first, so the card below shows the account as the service now has it.
    co_await _plan.refresh();
    if (session != _session)
        co_return;
    if (durum != u"baglandi") {
        _toast(outcomeText(durum));
        co_return;
    }
    const ProviderInfo* info = findProviderInfo(provider);
    const auto card = _plan.card(provider);
    // The link's word alone announces no success: without an account on the refreshed card,
    // nothing is shown.
    if (info && card && card->account)
        _toast(info->name + QStringLiteral(" bağlandı: ") + QString::fromStdString(*card->account) + u'.');
}
