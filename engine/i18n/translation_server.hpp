#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/csv.hpp"

#include "engine/scene/signal.hpp"

namespace qv {

// Texts by key for every language. A missing text falls back to English, then to the key itself.
class TranslationServer {
public:
    static TranslationServer& instance();

    // Reads every "*.csv" of a folder: first column the key, then one column per language code
    // named in the header row.
    bool load_directory(const std::filesystem::path& directory);
    // Adds the rows of one CSV text; later rows replace earlier texts of the same key. A row
    // that cannot be read (an open quote, more columns than the header, no key) is skipped
    // alone and reported on the error output with `source` and its line; the problems are
    // answered too.
    std::vector<CsvProblem> add_csv(std::string_view csv, std::string_view source = "translations");
    void clear();

    std::string tr(std::string_view key) const;
    // The text of one language only, without fallback; empty when absent.
    std::string text_in(std::string_view locale, std::string_view key) const;
    // Whether the English table (or the current language's) holds the key.
    bool has(std::string_view key) const;
    // A conversation: the keys "<base>_1", "<base>_2", ... for as long as the table holds them.
    std::vector<std::string> conversation_keys(std::string_view base_key) const;

    void set_locale(std::string locale);
    const std::string& get_locale() const { return locale_; }
    // The device's language as a two-letter code; English when the device names none.
    static std::string device_language();
    std::vector<std::string> loaded_locales() const;

    Signal<> locale_changed;

private:
    using Table = std::unordered_map<std::string, std::string>;
    const Table* table(std::string_view locale) const;

    std::vector<std::pair<std::string, Table>> tables_;
    std::string locale_ = "en";
};

// The current language's text of a key.
inline std::string tr(std::string_view key) { return TranslationServer::instance().tr(key); }

}  // namespace qv
