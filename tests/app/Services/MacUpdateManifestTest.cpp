/*
 * Checks MacUpdateManifest::fromJson() on complete, sparse and faulty documents. A good document
 * gives a manifest with a map of platforms; any fault gives no value at all and fills in the error
 * text. The rejection table builds its documents from small lambdas, so that a case can differ
 * from a valid document in one point.
 */
#include "Services/MacUpdateManifest.h"

#include <gtest/gtest.h>

namespace oxbeam {
namespace {

TEST(MacUpdateManifest, decodesEveryField)
{
    // "unknown" and "extra" are in no expected value: fields the decoder does not know are
    // ignored, not rejected. For Windows, empty texts and a negative build number are accepted,
    // since a required field only has to be present with the right type.
    const QByteArray json = R"({
        "appId": "oxbeam", "channel": "stable", "publishedAt": "2026-01-02", "unknown": [1, 2],
        "platforms": {
            "macos": {
                "version": "1.4.0", "buildNumber": 9007199254740993, "minimumOsVersion": "13.0",
                "downloadUrl": "https://example.test/Oxbeam.dmg", "pkgUrl": "https://example.test/Oxbeam.pkg",
                "sha256": "ab", "sizeBytes": 1234, "releaseNotes": {"ru": "Привет", "en": "Hello", "de": "Hallo"},
                "extra": {"ignored": true}
            },
            "windows": {"version": "", "buildNumber": -1, "downloadUrl": ""}
        }
    })";
    QString error;
    const auto manifest = MacUpdateManifest::fromJson(json, &error);
    ASSERT_TRUE(manifest.has_value()) << error.toStdString();

    MacPlatformUpdateInfo macos;
    macos.version = "1.4.0";
    macos.buildNumber = 9007199254740993; // beyond a double's exact range
    macos.minimumOsVersion = "13.0";
    macos.downloadUrl = "https://example.test/Oxbeam.dmg";
    macos.pkgUrl = "https://example.test/Oxbeam.pkg";
    macos.sha256 = "ab";
    macos.sizeBytes = 1234;
    // All languages are kept, not only those the application may show.
    macos.releaseNotes = std::map<QString, QString>{{"ru", "Привет"}, {"en", "Hello"}, {"de", "Hallo"}};
    MacPlatformUpdateInfo windows;
    // The version and address stay at their defaults, which compare equal to the empty texts in
    // the document.
    windows.buildNumber = -1;

    EXPECT_EQ(manifest->appId, "oxbeam");
    EXPECT_EQ(manifest->channel, "stable");
    EXPECT_EQ(manifest->publishedAt, "2026-01-02");
    ASSERT_EQ(manifest->platforms.size(), 2u);
    EXPECT_EQ(manifest->platforms.at("macos"), macos);
    EXPECT_EQ(manifest->platforms.at("windows"), windows);
}

TEST(MacUpdateManifest, nullOrAbsentOptionalsGiveNone)
{
    // The build number 2.0 is accepted because its fraction is zero; 1.5 is among the rejected
    // cases below.
    const QByteArray json = R"({"appId": "a", "channel": "c", "publishedAt": null, "platforms": {"macos": {
        "version": "1", "buildNumber": 2.0, "downloadUrl": "u", "minimumOsVersion": null, "pkgUrl": null,
        "sha256": null, "sizeBytes": null, "releaseNotes": null}}})";
    // The error argument may be left out.
    const auto manifest = MacUpdateManifest::fromJson(json);
    ASSERT_TRUE(manifest.has_value());
    EXPECT_FALSE(manifest->publishedAt.has_value());
    const MacPlatformUpdateInfo& macos = manifest->platforms.at("macos");
    EXPECT_EQ(macos.buildNumber, 2);
    EXPECT_FALSE(macos.minimumOsVersion || macos.pkgUrl || macos.sha256 || macos.sizeBytes || macos.releaseNotes);
}

TEST(MacUpdateManifest, rejectsTheWholeDocumentOnAnyFault)
{
    // The required fields without braces, so a case can append one more field after a comma.
    const char* entry = R"("version": "1", "buildNumber": 1, "downloadUrl": "u")";
    // Wraps a platforms value in an otherwise valid document. `macos` builds on it: macos(entry)
    // gives a "platforms" object whose "macos" member holds the three fields of `entry`.
    const auto with = [](const QString& platforms) {
        return QStringLiteral(R"({"appId": "a", "channel": "c", "platforms": %1})").arg(platforms).toUtf8();
    };
    const auto macos = [&](const QString& fields) { return with(QStringLiteral(R"({"macos": {%1}})").arg(fields)); };
    struct Case {
        const char* name;
        QByteArray json;
    };
    // The truncated case loses only its final brace. The build number out of range is 2^63, one
    // more than a signed 64-bit integer can hold. The incomplete Linux entry stands beside a valid
    // macOS one and still rejects the whole document.
    const Case cases[] = {
        {"not JSON", "<html>"},
        {"truncated", with("{}").chopped(1)},
        {"array at the top", "[]"},
        {"missing appId", R"({"channel": "c", "platforms": {}})"},
        {"channel not a string", R"({"appId": "a", "channel": 3, "platforms": {}})"},
        {"appId null", R"({"appId": null, "channel": "c", "platforms": {}})"},
        {"missing platforms", R"({"appId": "a", "channel": "c"})"},
        {"platforms an array", with("[]")},
        {"publishedAt a number", R"({"appId": "a", "channel": "c", "publishedAt": 5, "platforms": {}})"},
        {"macos null", with(R"({"macos": null})")},
        {"macos without downloadUrl", macos(R"("version": "1", "buildNumber": 1)")},
        {"another platform incomplete", with(QStringLiteral(R"({"macos": {%1}, "linux": {"version": "1"}})").arg(entry))},
        {"version a number", macos(R"("version": 1, "buildNumber": 1, "downloadUrl": "u")")},
        {"build number as text", macos(R"("version": "1", "buildNumber": "1", "downloadUrl": "u")")},
        {"build number with a fraction", macos(R"("version": "1", "buildNumber": 1.5, "downloadUrl": "u")")},
        {"build number out of range", macos(R"("version": "1", "buildNumber": 9223372036854775808, "downloadUrl": "u")")},
        {"sizeBytes as text", macos(QStringLiteral(R"(%1, "sizeBytes": "12")").arg(entry))},
        {"sha256 a number", macos(QStringLiteral(R"(%1, "sha256": 12)").arg(entry))},
        {"release notes an array", macos(QStringLiteral(R"(%1, "releaseNotes": ["x"])").arg(entry))},
        {"release note a number", macos(QStringLiteral(R"(%1, "releaseNotes": {"ru": 1})").arg(entry))},
        {"release note null", macos(QStringLiteral(R"(%1, "releaseNotes": {"en": null})").arg(entry))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(MacUpdateManifest::fromJson(c.json, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
    QString error;
    // The counter-check: the shared `entry` decodes by itself, so the cases that extend it fail
    // because of what they add.
    ASSERT_TRUE(MacUpdateManifest::fromJson(macos(entry), &error).has_value()) << error.toStdString();
}

TEST(MacUpdateManifest, errorNamesTheMissingField)
{
    QString error;
    EXPECT_FALSE(MacUpdateManifest::fromJson(
        R"({"appId": "a", "channel": "c", "platforms": {"macos": {"version": "1", "buildNumber": 1}}})", &error));
    // The error gives the dotted path from the top of the document, which tells which platform
    // entry is incomplete.
    EXPECT_EQ(error, "нет обязательного поля «platforms.macos.downloadUrl»");
}

} // namespace
} // namespace oxbeam
