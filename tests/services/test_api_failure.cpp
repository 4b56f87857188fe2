/*
 * Checks how an API error code turns into what the user reads and what the app does next:
 * errorMessageTr gives the Turkish text, reactionTo gives the reaction, and ApiFailure carries a
 * code and derives both from it. Each slot ending in _data fills rows, and QtTest then runs the
 * slot of the same name once for each row. The expected values are written out here by hand, so a
 * change in either lookup has to be repeated in these tables.
 */
#include "services/api_failure.h"

#include <QSet>
#include <QTest>

// Makes Reaction known to Qt's meta-type system, so that addColumn and QFETCH can carry it through
// the rows of reactions_data.
Q_DECLARE_METATYPE(Reaction)

class TestApiFailure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCodeHasItsOwnMessage() {
        // The text is joined from several literals, and each one but the last ends in a space.
        // Without that space two codes would run together and the split would give one entry
        // fewer.
        const QStringList codes =
            QStringLiteral(
                "account_cannot_publish agency_only already_connected already_published approved "
                "audience_count "
                "bad_request brand_identity_missing brand_kit_missing brand_missing brand_voice_missing "
                "canva_not_connected caption_required coming_soon day_has_content day_locked design_exists "
                "forbidden_origin idea_not_approvable idempotency_conflict idempotency_in_progress "
                "idempotency_key_required internal invalid_input invalid_reference invite_only invite_open "
                "jpeg_only "
                "last_owner last_version limit_reached no_conversion no_free_time no_open_day not_approved "
                "not_authenticated not_connected not_found not_idea not_removed not_unplanned "
                "nothing_to_approve "
                "owner_only payload_too_large provider_unavailable publishing_in_progress quota_reached "
                "rate_limited "
                "signature_invalid slot_taken stale storage_full swap_needs_two_approved time_gone "
                "time_required "
                "title_required type_exists undo_invalid unknown_audience unknown_value "
                "unsupported_media_type "
                "upstream_error value_count video_not_supported")
                .split(u' ');
        // Guards the list itself against a lost or merged code. A new code changes this number and
        // the one at the end of the slot.
        QCOMPARE(codes.size(), 64);
        QSet<QString> messages;
        for (const QString& code : codes) {
            const QString message = errorMessageTr(code);
            // The full stop also rules out an empty text, and the code is printed so that a
            // failure inside the loop can be traced.
            QVERIFY2(message.endsWith(u'.'), qPrintable(code));
            messages.insert(message);
        }
        // A set drops duplicates, so two codes sharing one sentence would leave 63 here. At most
        // one listed code can therefore have the general sentence that unknown codes get.
        QCOMPARE(messages.size(), 64);
    }

    void messages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // The text holds the typographic apostrophe U+2019, not the ASCII one, and the comparison
        // is exact.
        QTest::newRow("apostrophe") << "design_exists" << QStringLiteral("Bu tasarım zaten Kütüphanem’de.");
        QTest::newRow("dotted capital")
            << "bad_request" << QStringLiteral("İstek okunamadı. Sayfayı yenileyip yeniden deneyin.");
        QTest::newRow("long") << "account_cannot_publish"
                              << QStringLiteral("Bu hesapla yayın yapılamıyor. Kişisel Instagram hesapları "
                                                "yayınlayamaz; profesyonel hesaba geçip yeniden bağlayın.");
        QTest::newRow("upstream") << "upstream_error"
                                  << QStringLiteral(
                                         "Bağlı hizmet yanıt vermedi. Biraz sonra yeniden deneyin.");
        // The last three rows get the same general sentence: a code is matched exactly and with
        // its case, and one that is not found still gives a readable text.
        QTest::newRow("empty code") << "" << QStringLiteral("Bir sorun oluştu. Yeniden deneyin.");
        QTest::newRow("upper case") << "NOT_FOUND" << QStringLiteral("Bir sorun oluştu. Yeniden deneyin.");
        QTest::newRow("unknown") << "no_such_code" << QStringLiteral("Bir sorun oluştu. Yeniden deneyin.");
    }
    void messages() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(errorMessageTr(code), message);
    }

    void reactions_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Reaction>("reaction");
        const std::pair<Reaction, const char*> table[] = {
            {Reaction::stayOnForm, "time_gone slot_taken day_locked no_free_time"},
            {Reaction::reloadDays, "no_open_day day_has_content"},
            {Reaction::reloadItem,
             "not_approved approved not_idea not_unplanned not_removed nothing_to_approve "
             "swap_needs_two_approved idea_not_approvable already_published stale"},
            {Reaction::openExisting, "type_exists last_version design_exists"},
            {Reaction::expiredUndo, "undo_invalid"},
            {Reaction::waitAndReload, "publishing_in_progress idempotency_in_progress"},
            {Reaction::explain, "limit_reached last_owner"},
            {Reaction::goToOnboarding,
             "brand_missing brand_voice_missing brand_identity_missing brand_kit_missing"},
            {Reaction::reloadCards, "already_connected not_connected canva_not_connected invite_open"},
            {Reaction::signIn, "not_authenticated"},
            {Reaction::inviteOnly, "invite_only"},
            {Reaction::show, "upstream_error rate_limited not_found internal  NOT_AUTHENTICATED"},
        };
        // Counts the rows whose reaction is something other than show, which is also what unknown
        // codes get.
        int named = 0;
        for (const auto& [reaction, codes] : table) {
            // The two spaces before NOT_AUTHENTICATED are needed: splitting there yields an empty
            // string, which becomes the row for an empty code. That row is labelled (empty), since
            // its own text would leave the name blank.
            for (const QString& code : QString::fromLatin1(codes).split(u' ')) {
                QTest::addRow("%s", code.isEmpty() ? "(empty)" : qPrintable(code)) << code << reaction;
                // The comparison adds 1 or 0. The rows above show give 4+2+10+3+1+2+2+4+4+1+1 =
                // 34, so a code dropped from the table is noticed.
                named += reaction != Reaction::show;
            }
        }
        QCOMPARE(named, 34);
    }
    void reactions() {
        QFETCH(QString, code);
        QFETCH(Reaction, reaction);
        QCOMPARE(reactionTo(code), reaction);
    }

    void failureCarriesItsFieldsAndDerivedTexts() {
        // A network failure has no HTTP status, so 0 is passed, and toString prints that 0 as it
        // is.
        const ApiFailure failure(QStringLiteral("upstream_error"), FailureKind::network,
                                 QStringLiteral("items.list"), 0);
        QCOMPARE(failure.toString(), QStringLiteral("ApiFailure(upstream_error, items.list, 0)"));
        // what() gives the same text as UTF-8 bytes, so a handler that knows just std::exception
        // logs the same line.
        QCOMPARE(QString::fromUtf8(failure.what()), failure.toString());
        QCOMPARE(failure.message(), errorMessageTr(u"upstream_error"));
        QCOMPARE(failure.reaction(), Reaction::show);
        QCOMPARE(failure.kind(), FailureKind::network);

        // The reaction follows from the code day_locked; another kind, operation and status go in,
        // and they show up in the text without changing its form.
        const ApiFailure refused(QStringLiteral("day_locked"), FailureKind::api,
                                 QStringLiteral("items.approve"), 409);
        QCOMPARE(refused.reaction(), Reaction::stayOnForm);
        QCOMPARE(refused.toString(), QStringLiteral("ApiFailure(day_locked, items.approve, 409)"));
    }
};

QTEST_GUILESS_MAIN(TestApiFailure)
#include "test_api_failure.moc"
