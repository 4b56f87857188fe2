#include "contract/json.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

// {"name":"<name>"}; built without raw strings, which moc misreads here.
std::string nameJson(const std::string& name) {
    return "{\"name\":\"" + name + "\"}";
}

std::string textOf(const JsonObject& object) {
    return std::string(object.value["name"].get_string().value_unsafe());
}

} // namespace

// Documents of released answers are reused; a document still held must never be handed out again.
class TestJsonDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void heldDocumentsStayIntact() {
        std::vector<JsonObject> held;
        for (int i = 0; i < 6; ++i) {
            held.push_back(JsonObject::parse(nameJson("belge " + std::to_string(i))));
            // Released answers in between, small and large, go back to be reused.
            (void)JsonObject::parse(nameJson(std::string(std::size_t(1000) << i, 'x')));
            (void)JsonObject::parse("{}");
        }
        for (int i = 0; i < 6; ++i)
            QCOMPARE(textOf(held[std::size_t(i)]), "belge " + std::to_string(i));
    }

    void reusedDocumentsReadTheNewText() {
        const std::string large = nameJson(std::string(100000, 'y'));
        QCOMPARE(textOf(JsonObject::parse(large)), std::string(100000, 'y'));
        QCOMPARE(textOf(JsonObject::parse(nameJson("kısa"))), std::string("kısa"));
        QVERIFY(!JsonDocument::parse("{\"name\":"));
        QCOMPARE(textOf(JsonObject::parse(nameJson("sonra"))), std::string("sonra"));
    }
};

QTEST_GUILESS_MAIN(TestJsonDocument)
#include "test_json_document.moc"
