/*
 * Turns a failure code into the two things a screen needs, a Turkish sentence and a way to
 * recover, and builds the exception that carries the code. The texts and the reactions sit in two
 * separate constant tables, searched in different ways: the texts by bisection, the reactions by a
 * plain scan. Both lookups have a fallback, so a code missing from either table still gets an
 * answer. ApiFailure stores just the code, and its message and reaction are looked up again each
 * time they are asked for.
 */
#include "api_failure.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Both fields view string literals, which live as long as the program, so the table needs no
// allocation and a view taken from it stays valid.
struct Message {
    // The sort key, compared by UTF-16 code unit: "_" comes before the lower-case letters, so
    // "not_unplanned" stands before "nothing_to_approve".
    std::u16string_view code;
    // Must not be empty, because messageOf uses an empty view to say that a code is absent.
    std::u16string_view text;
};

// Sorted by code so that the lookup can bisect.
constexpr std::array<Message, 64> messages{{
    {u"account_cannot_publish", u"Bu hesapla yayın yapılamıyor. Kişisel Instagram hesapları yayınlayamaz; "
                                u"profesyonel hesaba geçip yeniden bağlayın."},
    {u"agency_only", u"Bağlantı daveti yalnızca ajans hesaplarında kullanılabilir."},
    {u"already_connected", u"Bu hesap zaten bağlı."},
    {u"already_published", u"Bu içerik paylaşıldı; tarihi ve saati artık değişmez."},
    {u"approved", u"Onaylı içerik plandan kaldırılamaz. Önce onayı geri alın."},
    {u"audience_count", u"Tam 3 hedef kitle seçin."},
    {u"bad_request", u"İstek okunamadı. Sayfayı yenileyip yeniden deneyin."},
    {u"brand_identity_missing", u"Önce logo adımını tamamlayın."},
    {u"brand_kit_missing", u"Önce marka kiti adımını tamamlayın."},
    {u"brand_missing", u"Önce marka adımını tamamlayın."},
    {u"brand_voice_missing", u"Önce konuşma dili adımını tamamlayın."},
    {u"canva_not_connected", u"Önce Canva hesabınızı bağlayın."},
    {u"caption_required", u"Açıklama boş olamaz."},
    {u"coming_soon", u"Bu özellik yakında açılacak."},
    {u"day_has_content", u"Bu günde içerik var. Önce içeriği başka bir güne taşıyın."},
    {u"day_locked", u"Bu gün kilitli. Önce kilidini açın."},
    {u"design_exists", u"Bu tasarım zaten Kütüphanem’de."},
    {u"forbidden_origin", u"Bu istek kabul edilmedi. Sayfayı yenileyip yeniden deneyin."},
    {u"idea_not_approvable", u"Fikir onaylanamaz. Önce taslağa çevirin."},
    {u"idempotency_conflict", u"Bu işlem daha önce başka bilgilerle gönderildi. Sayfayı yenileyin."},
    {u"idempotency_in_progress", u"Bu işlem sürüyor. Biraz sonra yeniden deneyin."},
    {u"idempotency_key_required", u"Kaydedilemedi. Sayfayı yenileyip yeniden deneyin."},
    {u"internal", u"Bir sorun oluştu. Yeniden deneyin."},
    {u"invalid_input", u"Girilen bilgiler kaydedilemedi. Alanları denetleyip yeniden deneyin."},
    {u"invalid_reference", u"Seçilen kayıt artık yok. Sayfayı yenileyip yeniden seçin."},
    {u"invite_only", u"Şu an davetli erişimde."},
    {u"invite_open", u"Bu hesap için açık bir davet var."},
    {u"jpeg_only", u"Şimdilik yalnızca JPEG görsel paylaşılabilir."},
    {u"last_owner", u"Bu işletmenin tek sahibi sizsiniz. Önce sahipliği devredin ya da işletmeyi silin."},
    {u"last_version", u"Bir fikrin en az bir biçimi kalır."},
    {u"limit_reached", u"Sınıra ulaşıldı. Yer açıp yeniden deneyin."},
    {u"no_conversion", u"Bu içerik seçilen biçime çevrilemez."},
    {u"no_free_time", u"Bu günde boş saat kalmadı. Başka bir gün seçin."},
    {u"no_open_day", u"Yakın günlerde açık gün yok. Bir günün kilidini açın."},
    {u"not_approved", u"Bu içerik zaten onaylı değil."},
    {u"not_authenticated", u"Oturumunuz kapandı. Yeniden giriş yapın."},
    {u"not_connected", u"Bu hesap bağlı değil."},
    {u"not_found", u"Bu içerik bulunamadı. Silinmiş ya da başka bir markaya ait olabilir."},
    {u"not_idea", u"Bu içerik zaten taslak."},
    {u"not_removed", u"Bu biçim zaten duruyor."},
    {u"not_unplanned", u"Bu içerik zaten planda."},
    {u"nothing_to_approve", u"Onaylanacak içerik kalmadı."},
    {u"owner_only", u"Bunu yalnızca işletmenin sahibi yapabilir."},
    {u"payload_too_large", u"Dosya çok büyük. Daha küçük bir dosya seçin."},
    {u"provider_unavailable", u"Bu bağlantı inceleme aşamasında."},
    {u"publishing_in_progress", u"Bu içerik şu an paylaşılıyor. Biraz sonra yeniden deneyin."},
    {u"quota_reached", u"Bugünlük dosya yükleme sınırına ulaşıldı. Yarın yeniden deneyin."},
    {u"rate_limited", u"Çok fazla istek gönderildi. Biraz bekleyip yeniden deneyin."},
    {u"signature_invalid", u"İstek doğrulanamadı."},
    {u"slot_taken", u"Bu saat dolu. Başka bir saat seçin."},
    {u"stale", u"Bu içerik başka bir yerde değişti. Yenileyip yeniden deneyin."},
    {u"storage_full", u"Depolama dolu. Şu an yeni dosya eklenemiyor."},
    {u"swap_needs_two_approved", u"Yer değiştirmek için iki içerik de onaylı olmalı."},
    {u"time_gone", u"Bu saat geçti. Yeni bir tarih ve saat seçin."},
    {u"time_required", u"Tarih ve saat seçin."},
    {u"title_required", u"Başlık boş olamaz."},
    {u"type_exists", u"Bu fikrin bu biçimde bir sürümü zaten var."},
    {u"undo_invalid", u"Bu işlem artık geri alınamıyor."},
    {u"unknown_audience", u"Seçilen hedef kitle bu çalışma alanında yok."},
    {u"unknown_value", u"Seçilen değer bu çalışma alanında yok."},
    {u"unsupported_media_type", u"Bu dosya türü desteklenmiyor."},
    {u"upstream_error", u"Bağlı hizmet yanıt vermedi. Biraz sonra yeniden deneyin."},
    {u"value_count", u"1 ile 3 arasında değer seçin."},
    {u"video_not_supported", u"Video paylaşımı yakında."},
}};

// One code and its recovery. Entries are grouped by reaction rather than sorted by code, so this
// table cannot be bisected.
struct CodeReaction {
    std::u16string_view code;
    Reaction reaction;
};

// Every code that is not `show`.
constexpr std::array<CodeReaction, 34> reactions{{
    {u"time_gone", Reaction::stayOnForm},
    {u"slot_taken", Reaction::stayOnForm},
    {u"day_locked", Reaction::stayOnForm},
    {u"no_free_time", Reaction::stayOnForm},
    {u"no_open_day", Reaction::reloadDays},
    {u"day_has_content", Reaction::reloadDays},
    {u"not_approved", Reaction::reloadItem},
    {u"approved", Reaction::reloadItem},
    {u"not_idea", Reaction::reloadItem},
    {u"not_unplanned", Reaction::reloadItem},
    {u"not_removed", Reaction::reloadItem},
    {u"nothing_to_approve", Reaction::reloadItem},
    {u"swap_needs_two_approved", Reaction::reloadItem},
    {u"idea_not_approvable", Reaction::reloadItem},
    {u"already_published", Reaction::reloadItem},
    {u"stale", Reaction::reloadItem},
    {u"type_exists", Reaction::openExisting},
    {u"last_version", Reaction::openExisting},
    {u"design_exists", Reaction::openExisting},
    {u"undo_invalid", Reaction::expiredUndo},
    {u"publishing_in_progress", Reaction::waitAndReload},
    {u"idempotency_in_progress", Reaction::waitAndReload},
    {u"limit_reached", Reaction::explain},
    {u"last_owner", Reaction::explain},
    {u"brand_missing", Reaction::goToOnboarding},
    {u"brand_voice_missing", Reaction::goToOnboarding},
    {u"brand_identity_missing", Reaction::goToOnboarding},
    {u"brand_kit_missing", Reaction::goToOnboarding},
    {u"already_connected", Reaction::reloadCards},
    {u"not_connected", Reaction::reloadCards},
    {u"canva_not_connected", Reaction::reloadCards},
    {u"invite_open", Reaction::reloadCards},
    {u"not_authenticated", Reaction::signIn},
    {u"invite_only", Reaction::inviteOnly},
}};

// An entry put in the wrong place stops the build instead of making lookups miss. It also catches
// an array size larger than the list: the unfilled entries at the end would have an empty code,
// which sorts before "video_not_supported". Equal neighbours pass, and the lookup would then find
// the first of them.
static_assert(std::is_sorted(messages.begin(), messages.end(),
                             [](const Message& a, const Message& b) { return a.code < b.code; }));

// Borrows the caller's characters without copying, so the result must not outlive the string
// behind `code`. The lookups here use it only until they return.
std::u16string_view view(QStringView code) {
    return {code.utf16(), static_cast<size_t>(code.size())};
}

std::u16string_view messageOf(std::u16string_view code) {
    // Finds the first entry whose code is not less than the wanted one, which need not be a match:
    // "approve" lands on "approved", and a code after the last entry gives end(). Hence both tests
    // below, with end() checked before it is dereferenced.
    const auto found = std::lower_bound(messages.begin(), messages.end(), code,
                                        [](const Message& m, std::u16string_view c) { return m.code < c; });
    return found != messages.end() && found->code == code ? found->text : std::u16string_view{};
}

// Makes an owning copy. The length is passed along because a view does not promise a terminating
// zero.
QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString errorMessageTr(QStringView code) {
    const auto text = messageOf(view(code));
    // Looks up "internal" only when the first search came back empty. That entry has to stay in
    // the table, or unknown codes would show an empty text.
    return toQString(text.empty() ? messageOf(u"internal") : text);
}

// Returns the first match in table order, so "stale" gives reloadItem, while "rate_limited" has a
// message but no entry here and gives show.
Reaction reactionTo(QStringView code) {
    const auto wanted = view(code);
    const auto found = std::find_if(reactions.begin(), reactions.end(),
                                    [wanted](const CodeReaction& entry) { return entry.code == wanted; });
    return found != reactions.end() ? found->reaction : Reaction::show;
}

// Members are initialised in the order they are declared, and `_what` is declared last, so
// toString() already sees the other four filled. The text is stored because what() hands out a
// pointer into it, which must stay valid as long as the exception does.
ApiFailure::ApiFailure(QString code, FailureKind kind, QString operation, int status)
    : _code(std::move(code))
    , _kind(kind)
    , _operation(std::move(operation))
    , _status(status)
    , _what(toString().toStdString()) {}

QString ApiFailure::toString() const {
    // The first call fills %1 and %2 together, and the second puts the status into the marker that
    // is left, %3. A code "not_found" from operation "load" with status 404 gives
    // "ApiFailure(not_found, load, 404)".
    return QStringLiteral("ApiFailure(%1, %2, %3)").arg(_code, _operation).arg(_status);
}
