/*
 * Keeps the fixed list of connectable providers with their Turkish interface texts and looks
 * entries up by id. The list is built on the first call and then lives until the program ends, so
 * the reference and the pointers handed out all lead into the same vector. Callers can read it but
 * not change it.
 */
#include "state/provider_info.h"

const std::vector<ProviderInfo>& providerCatalogue() {
    // A function-local static is built once, even when several threads make the first call
    // together. The braces fill the fields by position, so an entry must follow the order of the
    // struct: two swapped texts would still compile and show in the wrong place.
    static const std::vector<ProviderInfo> catalogue{
        {QStringLiteral("instagram"),
         QStringLiteral("Instagram"),
         QStringLiteral("Post ve story yayınlama. Video paylaşımı yakında."),
         QStringLiteral("Profesyonel (İşletme veya İçerik üreticisi) hesap gerekir; kişisel hesaplarla yayın "
                        "yapılamaz."),
         {QStringLiteral("Hesap adını görme"), QStringLiteral("Post ve story yayınlama")},
         QStringLiteral("Bağlanacak hesabı seçin"),
         QStringLiteral("Meta bu izinle bir Instagram hesabı paylaşmadı.")},
        {QStringLiteral("facebook"),
         QStringLiteral("Facebook Sayfası"),
         QStringLiteral("Sayfa postlarını yayınlama."),
         QStringLiteral("Sayfa işletmeye ait olmalı; Quorvanel Radari Devid sayfa açmaz, yalnızca bağlanır."),
         {QStringLiteral("Yönettiğiniz sayfaları görme"), QStringLiteral("Sayfa postlarını yayınlama")},
         QStringLiteral("Bağlanacak sayfayı seçin"),
         QStringLiteral("Bu hesapta yönettiğiniz bir sayfa yok.")},
        {QStringLiteral("whatsapp"),
         QStringLiteral("WhatsApp Business"),
         QStringLiteral("Müşterilere mesaj şablonları gönderme; gelen mesajlara yanıt verme."),
         QStringLiteral(
             "WhatsApp uygulamasında kullanılmayan bir numara gerekir. Mesajlar ücretlendirilebilir."),
         {QStringLiteral("WhatsApp Business hesabını yönetme"), QStringLiteral("Mesaj şablonları gönderme"),
          QStringLiteral("Gelen mesajlara yanıt verme")},
         QStringLiteral("Kullanılacak numarayı seçin"),
         QStringLiteral("Bu hesapta kayıtlı bir numara yok.")},
        {QStringLiteral("canva"),
         QStringLiteral("Canva"),
         QStringLiteral("Tasarımları oluşturma ve marka kitini kullanma."),
         QStringLiteral("Yalnızca bu çalışma alanına bağlanır, uygulamanın geneline değil."),
         {QStringLiteral("Tasarımları görme ve oluşturma"), QStringLiteral("Marka kitine erişme"),
          QStringLiteral("Tasarımları dışa aktarma")},
         std::nullopt,
         std::nullopt},
    };
    return catalogue;
}

// Compares the whole id, case included: "whatsapp" matches at the third entry, while "WhatsApp" or
// an empty id runs through the list and gives null, which the caller has to check.
const ProviderInfo* findProviderInfo(QStringView id) {
    for (const ProviderInfo& info : providerCatalogue()) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}
