/*
 * Collects translations from CSV texts into one key-to-text table per language and answers lookups
 * from them. load_directory feeds each file to add_csv, which checks the rows from read_csv and
 * merges their cells into tables_. Lookups go through text_in, where an empty result means
 * "absent"; tr adds the fallback to English and then to the key. locale_ selects the table tr
 * tries first.
 */
#include "engine/i18n/translation_server.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include "engine/platform/os.hpp"

namespace qv {

TranslationServer& TranslationServer::instance() {
    static TranslationServer server;
    return server;
}

bool TranslationServer::load_directory(const std::filesystem::path& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return false;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    // A fixed order makes overrides between files predictable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Binary mode passes line breaks on unchanged; read_csv handles each kind itself.
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        add_csv(buffer.str(), file.filename().string());
    }
    // True means that CSV files were found, even if some of their rows were skipped.
    return !files.empty();
}

std::vector<CsvProblem> TranslationServer::add_csv(std::string_view csv, std::string_view source) {
    CsvTable read = read_csv(csv);
    std::vector<CsvProblem> problems = std::move(read.problems);
    std::vector<CsvRow> rows;
    if (!read.rows.empty()) {
        // The first row is the header and sets the widest row allowed. Shorter rows are accepted;
        // their absent cells count as untranslated.
        const size_t columns = read.rows.front().fields.size();
        rows.push_back(std::move(read.rows.front()));
        for (size_t r = 1; r < read.rows.size(); ++r) {
            CsvRow& row = read.rows[r];
            if (row.fields.size() > columns) {
                problems.push_back({row.line, "more columns than the header"});
            } else if (row.fields[0].empty()) {
                problems.push_back({row.line, "a row without a key"});
            } else {
                rows.push_back(std::move(row));
            }
        }
    }
    // The reader's problems and those found here are two separate runs, so they are sorted into
    // line order.
    std::sort(problems.begin(), problems.end(),
              [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    for (const CsvProblem& problem : problems) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "%.*s:%zu: %s; the row is skipped\n", static_cast<int>(source.size()), source.data(),
                     problem.line, problem.reason.c_str());
    }
    if (rows.empty()) return problems;
    const auto& header = rows.front().fields;
    // Column 0 holds the keys, so its header text is not read.
    for (size_t column = 1; column < header.size(); ++column) {
        const std::string& locale = header[column];
        if (locale.empty()) continue;
        Table* target = const_cast<Table*>(table(locale));
        if (!target) {
            tables_.emplace_back(locale, Table{});
            // Taken after emplace_back, which may move the tables; for the same reason the pointer
            // is looked up anew for each column.
            target = &tables_.back().second;
        }
        for (size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r].fields;
            // Empty cells are not stored, so they never erase an earlier text. With header
            // "key,en,fr", the row "hi,Hello" fills only English, and French falls back to
            // "Hello".
            if (column >= row.size() || row[column].empty()) continue;
            (*target)[row[0]] = row[column];
        }
    }
    return problems;
}

void TranslationServer::clear() {
    tables_.clear();
    // Set directly, so locale_changed is not emitted here.
    locale_ = "en";
}

// The pointer stays valid only until tables_ grows or is cleared.
const TranslationServer::Table* TranslationServer::table(std::string_view locale) const {
    for (const auto& [code, table] : tables_) {
        if (code == locale) return &table;
    }
    return nullptr;
}

std::string TranslationServer::text_in(std::string_view locale, std::string_view key) const {
    if (const Table* t = table(locale)) {
        if (auto it = t->find(std::string(key)); it != t->end()) return it->second;
    }
    return {};
}

std::string TranslationServer::tr(std::string_view key) const {
    std::string text = text_in(locale_, key);
    if (text.empty() && locale_ != "en") text = text_in("en", key);
    return text.empty() ? std::string(key) : text;
}

bool TranslationServer::has(std::string_view key) const {
    return !text_in("en", key).empty() || !text_in(locale_, key).empty();
}

std::vector<std::string> TranslationServer::conversation_keys(std::string_view base_key) const {
    std::vector<std::string> keys;
    for (int i = 1;; ++i) {
        std::string key = std::string(base_key) + "_" + std::to_string(i);
        // Stops at the first gap: with _1, _2 and _4 present, only two keys are returned. Lines
        // that exist only in English count too, since has() checks both tables.
        if (!has(key)) break;
        keys.push_back(std::move(key));
    }
    return keys;
}

void TranslationServer::set_locale(std::string locale) {
    if (locale.empty()) locale = "en";
    if (locale == locale_) return;
    // Stored before the signal, so listeners calling tr() already get the new language. A locale
    // without a table is accepted and falls back to English.
    locale_ = std::move(locale);
    locale_changed.emit();
}

std::string TranslationServer::device_language() {
    auto languages = OS::preferred_languages();
    return languages.empty() ? std::string("en") : languages.front();
}

// Codes come in the order in which their columns were first added.
std::vector<std::string> TranslationServer::loaded_locales() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables_) codes.push_back(code);
    return codes;
}

}  // namespace qv
