#include "Services/MacUpdateManifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <cmath>

namespace oxbeam {

namespace {

// Thrown only inside this file, to leave the nested decoding at the first fault.
struct DecodingFault {
    QString reason;
};

QString joined(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

QString readString(const QJsonValue& value, const QString& path)
{
    if (!value.isString()) throw DecodingFault{QStringLiteral("поле «%1» должно быть строкой").arg(path)};
    return value.toString();
}

std::int64_t readInteger(const QJsonValue& value, const QString& path)
{
    const DecodingFault wrongType{QStringLiteral("поле «%1» должно быть целым 64-битным числом").arg(path)};
    if (!value.isDouble()) throw wrongType;
    // Whole numbers that fit are kept exactly; anything else arrives as a double.
    const QVariant exact = value.toVariant();
    if (exact.metaType().id() == QMetaType::LongLong) return exact.toLongLong();
    const double number = value.toDouble();
    // 2^63 itself is out of range; the doubles below it are all whole numbers.
    if (!std::isfinite(number) || number != std::trunc(number) || number < -9223372036854775808.0
        || number >= 9223372036854775808.0) {
        throw wrongType;
    }
    return static_cast<std::int64_t>(number);
}

QJsonObject readObject(const QJsonValue& value, const QString& path)
{
    if (!value.isObject()) throw DecodingFault{QStringLiteral("поле «%1» должно быть объектом").arg(path)};
    return value.toObject();
}

class ObjectReader {
public:
    ObjectReader(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

    QJsonValue required(const QString& key) const
    {
        const auto found = object_.constFind(key);
        if (found == object_.constEnd()) {
            throw DecodingFault{QStringLiteral("нет обязательного поля «%1»").arg(joined(path_, key))};
        }
        return *found;
    }

    // Absent and null both give no value.
    std::optional<QJsonValue> optional(const QString& key) const
    {
        const auto found = object_.constFind(key);
        if (found == object_.constEnd() || found->isNull()) return std::nullopt;
        return *found;
    }

    QString string(const QString& key) const { return readString(required(key), joined(path_, key)); }
    std::int64_t integer(const QString& key) const { return readInteger(required(key), joined(path_, key)); }

    std::optional<QString> optionalString(const QString& key) const
    {
        if (const auto value = optional(key)) return readString(*value, joined(path_, key));
        return std::nullopt;
    }
    std::optional<std::int64_t> optionalInteger(const QString& key) const
    {
        if (const auto value = optional(key)) return readInteger(*value, joined(path_, key));
        return std::nullopt;
    }

    QString path(const QString& key) const { return joined(path_, key); }

private:
    QJsonObject object_;
    QString path_;
};

MacPlatformUpdateInfo readPlatform(const QJsonObject& object, const QString& path)
{
    const ObjectReader reader(object, path);
    MacPlatformUpdateInfo info;
    info.version = reader.string(QStringLiteral("version"));
    info.buildNumber = reader.integer(QStringLiteral("buildNumber"));
    info.minimumOsVersion = reader.optionalString(QStringLiteral("minimumOsVersion"));
    info.downloadUrl = reader.string(QStringLiteral("downloadUrl"));
    info.pkgUrl = reader.optionalString(QStringLiteral("pkgUrl"));
    info.sha256 = reader.optionalString(QStringLiteral("sha256"));
    info.sizeBytes = reader.optionalInteger(QStringLiteral("sizeBytes"));
    if (const auto notes = reader.optional(QStringLiteral("releaseNotes"))) {
        const QString notesPath = reader.path(QStringLiteral("releaseNotes"));
        const QJsonObject notesObject = readObject(*notes, notesPath);
        std::map<QString, QString> texts;
        for (auto it = notesObject.constBegin(); it != notesObject.constEnd(); ++it) {
            texts.emplace(it.key(), readString(it.value(), joined(notesPath, it.key())));
        }
        info.releaseNotes = std::move(texts);
    }
    return info;
}

} // namespace

std::optional<MacUpdateManifest> MacUpdateManifest::fromJson(const QByteArray& json, QString* error)
{
    try {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            throw DecodingFault{QStringLiteral("данные не являются корректным JSON (%1, позиция %2)")
                                    .arg(parseError.errorString())
                                    .arg(parseError.offset)};
        }
        if (!document.isObject()) throw DecodingFault{QStringLiteral("документ должен быть объектом JSON")};

        const ObjectReader reader(document.object(), QString());
        MacUpdateManifest manifest;
        manifest.appId = reader.string(QStringLiteral("appId"));
        manifest.channel = reader.string(QStringLiteral("channel"));
        manifest.publishedAt = reader.optionalString(QStringLiteral("publishedAt"));
        const QJsonObject platforms = readObject(reader.required(QStringLiteral("platforms")),
                                                 QStringLiteral("platforms"));
        for (auto it = platforms.constBegin(); it != platforms.constEnd(); ++it) {
            const QString path = joined(QStringLiteral("platforms"), it.key());
            manifest.platforms.emplace(it.key(), readPlatform(readObject(it.value(), path), path));
        }
        return manifest;
    } catch (const DecodingFault& fault) {
        if (error) *error = fault.reason;
        return std::nullopt;
    }
}

} // namespace oxbeam
