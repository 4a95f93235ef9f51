#pragma once

#include "Models/Date.h"
#include "Repositories/RecordText.h"

#include <memory>
#include <string>
#include <vector>

namespace oxbeam {

// The data file's document in its pieces: the kept text of every record (shared with the
// store's lists, not copied), the settings' text and the export time. Handing these over
// costs one pointer per record; joining them into the file's bytes is left to the writer
// thread.
struct DataFileDocument {
    using Texts = std::vector<RecordText>;

    Date exportedAt;
    Texts matches;
    Texts playerGroups;
    Texts players;
    Texts tournaments;
    // The settings object as it stands one level deep, without its leading indentation.
    std::string settingsText;

    // The bytes of the whole document, exactly as encodeBackupBundle lays them out.
    std::string text() const;
};

} // namespace oxbeam
