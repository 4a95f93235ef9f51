/*
 * Passes documents from the calling threads to one writer thread through a single slot guarded by
 * the mutex. Each document gets a rising number, and waiters compare theirs with the number of the
 * last finished write. The file is written and the callback run with the mutex released, so
 * handing over a new document does not wait for the disk.
 */
#include "Repositories/DataFileWriterThread.h"

#include "Repositories/DataFileWriter.h"

#include <exception>
#include <system_error>
#include <utility>

namespace oxbeam {

DataFileWriterThread::DataFileWriterThread(FileSystem& fileSystem, std::string dataFile,
                                           std::function<void()> written)
    : fileSystem_(fileSystem), dataFile_(std::move(dataFile)), written_(std::move(written))
{
    thread_ = std::thread([this] { run(); });
}

DataFileWriterThread::~DataFileWriterThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t DataFileWriterThread::write(DataFileDocument document)
{
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        // Overwrites a document not yet picked up; its number is then covered by this later one.
        waiting_ = std::move(document);
        number = ++handedOver_;
    }
    wake_.notify_one();
    return number;
}

DataFileWriterThread::Outcome DataFileWriterThread::waitFor(std::uint64_t document)
{
    std::unique_lock lock(mutex_);
    // At or above, not equal: if 2 and 3 arrive while 1 is being written, 2 is never finished by
    // itself, and its waiter wakes at 3.
    done_.wait(lock, [&] { return finished_ >= document; });
    return last_;
}

DataFileWriterThread::Outcome DataFileWriterThread::waitForAll()
{
    std::uint64_t latest = 0;
    {
        const std::lock_guard lock(mutex_);
        latest = handedOver_;
    }
    return waitFor(latest);
}

DataFileWriterThread::Outcome DataFileWriterThread::lastOutcome() const
{
    const std::lock_guard lock(mutex_);
    return last_;
}

void DataFileWriterThread::run()
{
    for (;;) {
        DataFileDocument document;
        std::uint64_t number = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return waiting_.has_value() || stopping_; });
            // The document still waiting is written before stopping.
            if (!waiting_) return;
            document = std::move(*waiting_);
            waiting_.reset();
            // The slot and the counter change under the same lock, so the counter is the number of
            // the document just taken.
            number = handedOver_;
        }

        FileResult result;
        try {
            result = writeDataFile(fileSystem_, dataFile_, document.text());
        } catch (const std::bad_alloc&) {
            result = FileResult::failure(ENOMEM);
        } catch (const std::system_error& error) {
            result = FileResult::failure(error.code());
        } catch (const std::exception&) {
            // The write stopped somewhere; the replace is atomic, so the old file is whole.
            result = FileResult::failure(EIO);
        }
        // Let the shared texts go here, not under the lock.
        document = DataFileDocument();

        {
            const std::lock_guard lock(mutex_);
            // Stored before the callback runs, so a lastOutcome call made in response to the news
            // already sees this write.
            last_ = Outcome{number, result};
        }
        // Before the waiters wake, so that whoever waited finds the news already passed on.
        if (written_) written_();
        {
            const std::lock_guard lock(mutex_);
            finished_ = number;
        }
        done_.notify_all();
    }
}

} // namespace oxbeam
