#pragma once

#include "Repositories/DataFileDocument.h"
#include "Repositories/FileResult.h"
#include "Repositories/FileSystem.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace oxbeam {

// Writes the data file on a thread of its own, always the latest document it was given:
// documents handed over while a write runs replace each other, and the next write takes the
// last one. Each write is writeDataFile's atomic replace. Destroying it waits for the write
// in flight and the one waiting.
class DataFileWriterThread {
public:
    // The number of a handed-over document and how the write that covered it ended.
    struct Outcome {
        std::uint64_t document = 0;
        FileResult result;
    };

    // `written` runs on the writer thread after every write (to pass the news on to the
    // thread that owns the store); it must not call back into this object.
    DataFileWriterThread(FileSystem& fileSystem, std::string dataFile, std::function<void()> written = {});
    ~DataFileWriterThread();

    DataFileWriterThread(const DataFileWriterThread&) = delete;
    DataFileWriterThread& operator=(const DataFileWriterThread&) = delete;

    // Hands over the latest document; returns its number (counting from 1).
    std::uint64_t write(DataFileDocument document);
    // Blocks until the document numbered `document`, or a later one, is written (or failed).
    Outcome waitFor(std::uint64_t document);
    // Blocks until nothing is waiting or being written.
    Outcome waitForAll();
    // The last finished write; document 0 before the first.
    Outcome lastOutcome() const;

private:
    void run();

    FileSystem& fileSystem_;
    const std::string dataFile_;
    const std::function<void()> written_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<DataFileDocument> waiting_;
    std::uint64_t handedOver_ = 0;
    Outcome last_;
    // The last document whose write is over, its news passed on included.
    std::uint64_t finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace oxbeam
