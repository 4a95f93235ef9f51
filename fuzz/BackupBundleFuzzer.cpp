// Arbitrary bytes as a backup file: every input either reads or fails with a decoding error
// (no crash, no other exception, no hang). What reads must write and read back equal to itself,
// and a store that imports it must write exactly the fresh encoding of what it then holds.

#include "Models/Clock.h"
#include "Models/JsonDecodingError.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DesktopDataStore.h"
#include "Repositories/JsonLocalBackupBundle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace oxbeam;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    LocalBackupBundle bundle;
    try {
        bundle = decodeBackupBundle(bytes);
    } catch (const JsonDecodingError&) {
        return 0;
    }

    const std::string text = encodeBackupBundle(bundle);
    LocalBackupBundle again;
    try {
        again = decodeBackupBundle(text);
    } catch (const JsonDecodingError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fail("a written bundle does not read back");
    }
    if (!(again == bundle)) fail("a bundle read back differs from the one written");
    if (encodeBackupBundle(again) != text) fail("writing a bundle twice gives different text");

    // The import path with the store's kept record texts.
    const FixedClock clock(bundle.exportedAt);
    SequentialUuidGenerator ids;
    DesktopDataStore store(DesktopDataStore::Location::inMemory(), clock, ids);
    store.importBackupData(bytes);
    const LocalBackupBundle held{.version = 1,
                                 .exportedAt = clock.now(),
                                 .players = store.players(),
                                 .playerGroups = store.playerGroups(),
                                 .matches = store.matches(),
                                 .tournaments = store.tournaments(),
                                 .settings = store.settings()};
    if (store.exportBackupData() != encodeBackupBundle(held)) fail("the store's export differs from a fresh encoding");
    return 0;
}
