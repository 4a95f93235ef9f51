#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace oxbeam {

// One record's text as it stands in the data file: either a part of the file's bytes as they
// were read (kept alive by the shared file) or an encoding of its own. It never changes once
// made, so copies (one pointer each) can be handed to the writer thread while the store moves on.
class RecordText {
public:
    RecordText() = default;

    static RecordText own(std::string text)
    {
        auto owner = std::make_shared<const std::string>(std::move(text));
        const std::string_view view = *owner;
        return RecordText(std::move(owner), view);
    }
    static RecordText inFile(std::shared_ptr<const std::string> file, std::string_view part)
    {
        return RecordText(std::move(file), part);
    }

    std::string_view text() const { return text_; }
    // Not made yet (an encoded record is never empty).
    bool empty() const { return !owner_; }

private:
    RecordText(std::shared_ptr<const std::string> owner, std::string_view text)
        : owner_(std::move(owner)), text_(text)
    {
    }

    std::shared_ptr<const std::string> owner_;
    std::string_view text_;
};

} // namespace oxbeam
