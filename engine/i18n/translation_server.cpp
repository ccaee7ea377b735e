#include "engine/i18n/translation_server.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/i18n/csv.hpp"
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
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        add_csv(buffer.str());
    }
    return !files.empty();
}

void TranslationServer::add_csv(std::string_view csv) {
    auto rows = parse_csv(csv);
    if (rows.empty()) return;
    const auto& header = rows.front();
    for (size_t column = 1; column < header.size(); ++column) {
        const std::string& locale = header[column];
        if (locale.empty()) continue;
        Table* target = const_cast<Table*>(table(locale));
        if (!target) {
            tables_.emplace_back(locale, Table{});
            target = &tables_.back().second;
        }
        for (size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r];
            if (row.empty() || row[0].empty() || column >= row.size() || row[column].empty()) continue;
            (*target)[row[0]] = row[column];
        }
    }
}

void TranslationServer::clear() {
    tables_.clear();
    locale_ = "en";
}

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
        if (!has(key)) break;
        keys.push_back(std::move(key));
    }
    return keys;
}

void TranslationServer::set_locale(std::string locale) {
    if (locale.empty()) locale = "en";
    if (locale == locale_) return;
    locale_ = std::move(locale);
    locale_changed.emit();
}

std::string TranslationServer::device_language() {
    auto languages = OS::preferred_languages();
    return languages.empty() ? std::string("en") : languages.front();
}

std::vector<std::string> TranslationServer::loaded_locales() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables_) codes.push_back(code);
    return codes;
}

}  // namespace qv
