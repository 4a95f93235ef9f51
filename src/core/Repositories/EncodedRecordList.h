#pragma once

#include "Models/JsonCodec.h"
#include "Models/Uuid.h"
#include "Repositories/IndentedJsonText.h"
#include "Repositories/RecordText.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace oxbeam {

// One of the store's lists together with the JSON text of each of its records, as that text
// stands inside the data file. Every save writes the whole list, but only records that changed
// since the last save are encoded again; all changes go through here, so a text can never
// belong to an older version of its record. A record read from the data file keeps its text
// where it stands in the file's bytes (shared by all such records) rather than a copy. A kept
// text never changes once made, so the writer thread can join texts it was handed while this
// list moves on.
template <class T>
class EncodedRecordList {
public:
    using Text = RecordText;

    const std::vector<T>& items() const { return items_; }

    // Records equal to one already held (found by id) keep its text.
    void assign(std::vector<T> items)
    {
        std::unordered_map<Uuid, std::size_t> held;
        held.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) held.emplace(items_[i].id, i);
        std::vector<Text> texts(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto found = held.find(items[i].id);
            if (found != held.end() && items_[found->second] == items[i]) texts[i] = texts_[found->second];
        }
        items_ = std::move(items);
        texts_ = std::move(texts);
    }
    void replace(std::size_t index, T item)
    {
        items_[index] = std::move(item);
        texts_[index] = Text();
    }

    // The records just assigned were read from `file`; `texts[i]`, where not empty, is the
    // text of record i in it, exactly as elementText would make it.
    void keepReadTexts(const std::vector<std::string_view>& texts, const std::shared_ptr<const std::string>& file)
    {
        for (std::size_t i = 0; i < texts_.size() && i < texts.size(); ++i) {
            if (texts_[i].empty() && !texts[i].empty()) texts_[i] = Text::inFile(file, texts[i]);
        }
    }
    void insert(std::size_t index, T item)
    {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        texts_.insert(texts_.begin() + static_cast<std::ptrdiff_t>(index), Text());
    }
    void append(T item) { insert(items_.size(), std::move(item)); }

    template <class Predicate>
    void eraseIf(Predicate&& matches)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (matches(std::as_const(items_[i]))) continue;
            if (kept != i) {
                items_[kept] = std::move(items_[i]);
                texts_[kept] = std::move(texts_[i]);
            }
            ++kept;
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
        texts_.resize(kept);
    }

    // Encodes whatever has no text yet, so the next save only copies.
    void encodeMissing() const
    {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (texts_[i].empty()) texts_[i] = Text::own(elementText(items_[i]));
        }
    }

    // Every record's text, in list order (encoding what has none yet); shared, not copied.
    std::vector<Text> texts() const
    {
        encodeMissing();
        return texts_;
    }

    // The record's text indented for its place: two levels deep in the document.
    static std::string elementText(const T& item) { return indentedJsonText(toJson(item), 2); }

private:
    std::vector<T> items_;
    // None: not encoded since the record last changed.
    mutable std::vector<Text> texts_;
};

} // namespace oxbeam
