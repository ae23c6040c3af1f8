#include "app/settings_snapshot.h"

#include "app/setting_keys.h"
#include "platform/log/log_redaction.h"

#include <QSettings>
#include <nlohmann/json.hpp>

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

const SettingKey *keyNamed(const QString &name) {
    for (const SettingKey *key : settingKeys::all)
        if (key->name == name) return key;
    return nullptr;
}

// Records are kept as JSON text: shown as the JSON they hold, so that they read as the other members.
Json valueOf(const QVariant &value, const SettingKey *key) {
    if (value.typeId() == QMetaType::QStringList) {
        Json list = Json::array();
        for (const QString &item : value.toStringList())
            list.push_back(item.toStdString());
        return list;
    }
    const std::string text = value.toString().toStdString();
    if (key && key->kind == SettingKind::Record) {
        Json record = Json::parse(text, nullptr, false);
        if (!record.is_discarded()) return record;
    }
    return text;
}

// The member `name`: `value` as the log's redaction rule leaves it. The rule reads JSON text, so it is given
// each member's own text: a value it cuts in the middle of an escape (a hand-edited value, say) spoils that
// member alone, which is then withheld whole, and the copy stays JSON.
Json memberWithoutSecrets(const QString &name, Json value) {
    Json member = Json::object();
    member[name.toStdString()] = std::move(value);
    const QString text = QString::fromStdString(member.dump());
    Json redacted = Json::parse(redactSecrets(text).toStdString(), nullptr, false);
    if (redacted.is_object() && redacted.size() == 1) return redacted;
    return Json{{redactSecrets(name).toStdString(), redactedMark.toString().toStdString()}};
}

} // namespace

QByteArray settingsWithoutSecrets(const QSettings &preferences) {
    Json settings = Json::object();
    QStringList names = preferences.allKeys();
    names.sort();
    for (const QString &name : names) {
        const SettingKey *key = keyNamed(name);
        if (key && key->sensitive) continue;
        settings.update(memberWithoutSecrets(name, valueOf(preferences.value(name), key)));
    }
    return QByteArray::fromStdString(settings.dump(2)) + '\n';
}

} // namespace ostrel
