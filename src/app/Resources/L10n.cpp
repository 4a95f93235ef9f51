/*
 * Keeps the screen texts in one compile-time list, a row per key and a column per language, and
 * answers lookups from hash tables made out of it. text() picks the tables and hands them to
 * resolve(), which tries the chosen language, then English, then falls back to the key.
 * gameModeTitle() turns a mode into a key and goes through text(). The tables hold views into the
 * rows' string literals, so characters are copied only when the resulting QString is made. A table
 * is built by the first call that needs it and then kept.
 */
#include "Resources/L10n.h"

#include <array>

namespace oxbeam::L10n {

namespace {

// One key with its text in each language. The rows below fill the fields by position and the
// fields share one type, so reordering them would compile and show one language's texts as
// another's. A further language needs a column here, a text in each row and a case in table().
struct Row {
    std::string_view key;
    std::string_view en;
    std::string_view ru;
    std::string_view tr;
};

// clang-format off
constexpr std::array rows{
    Row{"app_title", "Oxbeam", "Oxbeam", "Oxbeam"},
    Row{"tab_home", "Home", "Главная", "Ana Sayfa"},
    Row{"tab_tournaments", "Tournaments", "Турниры", "Turnuvalar"},
    Row{"tab_statistics", "Statistics", "Статистика", "İstatistik"},
    Row{"tab_settings", "Settings", "Настройки", "Ayarlar"},
    Row{"new_game", "New Game", "Новая игра", "Yeni Oyun"},
    Row{"continue_playing", "Continue Playing", "Продолжить игру", "Oyuna Devam Et"},
    Row{"continue_btn", "Continue", "Продолжить", "Devam Et"},
    Row{"popular_modes", "Quick Start Modes", "Быстрый старт", "Hızlı Başlat"},
    Row{"recent_matches", "Recent Matches", "Недавние матчи", "Son Maçlar"},
    Row{"tournaments_shortcut", "Tournaments", "Турниры", "Turnuvalar"},
    Row{"no_recent_matches", "No completed matches yet. Start a new match to track your history!",
        "Завершённых матчей пока нет. Начните новую игру!", "Henüz tamamlanmış maç yok."},
    Row{"mode_cricket", "Cricket", "Крикет", "Kriket"},
    Row{"mode_killer", "Killer", "Киллер", "Katil (Killer)"},
    Row{"mode_atc", "Around the Clock", "По кругу (1–20)", "Saat Yönü (1–20)"},
    Row{"mode_count_up", "Count-Up", "Набор очков", "Puan Toplama"},
    Row{"mode_shanghai", "Shanghai", "Шанхай", "Şanghay"},
    Row{"players_count", "Players", "Игроков", "Oyuncular"},
    Row{"round", "Round", "Раунд", "Tur"},
    Row{"active_player", "Active", "Ходит", "Sıra"},
    Row{"next_player", "Next", "Далее", "Sonraki"},
    Row{"darts_left", "Darts left", "Осталось дротиков", "Kalan ok"},
    Row{"quick_score", "Quick Score", "Быстрый ввод", "Hızlı Skor"},
    Row{"dart_by_dart", "Dart by Dart", "По дротикам", "Tek Tek Ok"},
    Row{"undo", "Undo", "Отменить", "Geri Al"},
    Row{"redo", "Redo", "Повторить", "Yinele"},
    Row{"end_visit", "End Visit", "Завершить подход", "Turu Bitir"},
    Row{"skip_turn", "Skip Turn", "Пропустить ход", "Sırayı Geç"},
    Row{"pause_match", "Pause Match", "Пауза", "Duraklat"},
    Row{"resume_match", "Resume Match", "Продолжить", "Devam Et"},
    Row{"edit_score", "Edit Score", "Исправить счёт", "Skoru Düzenle"},
    Row{"exit_match", "Exit Match", "Выйти из матча", "Maçtan Çık"},
    Row{"all_players", "All Players", "Все игроки", "Tüm Oyuncular"},
    Row{"bust", "BUST!", "ПЕРЕБОР!", "BUST!"},
    Row{"winner", "Winner", "Победитель", "Kazanan"},
    Row{"play_again", "Play Again", "Сыграть снова", "Tekrar Oyna"},
    Row{"view_statistics", "View Detailed Statistics", "Подробная статистика", "Detaylı İstatistik"},
    Row{"return_home", "Return Home", "На главную", "Ana Sayfaya Dön"},
    Row{"match_history", "Match History", "История матчей", "Maç Geçmişi"},
    Row{"player_profiles", "Player Profiles", "Профили игроков", "Oyuncu Profilleri"},
    Row{"add_player", "Add Player", "Добавить игрока", "Oyuncu Ekle"},
    Row{"bulk_add", "Bulk Add (one per line)", "Списком (по строке на игрока)", "Toplu Ekle (satır başına 1)"},
    Row{"shuffle_order", "Shuffle Order", "Перемешать", "Karıştır"},
    Row{"start_match", "Start Match", "Начать матч", "Maçı Başlat"},
    Row{"rules_and_help", "Game Rules & Help", "Правила и справка", "Kurallar ve Yardım"},
    Row{"privacy_and_ads", "Privacy & Advertising", "Конфиденциальность и реклама", "Gizlilik ve Reklamlar"},
    Row{"privacy_policy", "Privacy Policy", "Политика конфиденциальности", "Gizlilik Politikası"},
    Row{"export_data", "Export Local Data (JSON)", "Экспорт данных (JSON)", "Verileri Dışa Aktar (JSON)"},
    Row{"import_data", "Import Local Data", "Импорт данных", "Verileri İçe Aktar"},
    Row{"about_app", "About Oxbeam", "О приложении", "Uygulama Hakkında"},
    Row{"not_recorded", "Not recorded", "Нет данных", "Kayıt yok"},
    Row{"offline_ready", "Offline-Ready • No Account Needed", "Работает офлайн • Без регистрации", "Çevrimdışı Hazır • Kayıt Gerekmez"},
    Row{"dartboard", "Dartboard", "Мишень", "Hedef Tahtası"},
    Row{"number_grid", "Grid", "Сетка", "Izgara"},
    Row{"legs_to_win", "Legs to win set", "Легов до сета", "Set için leg"},
    Row{"sets_to_win", "Sets to win match", "Сетов до победы", "Maç için set"},
    Row{"add_bot", "Add AI Bot", "Добавить AI-бота", "AI Bot Ekle"},
    Row{"search_players", "Search players...", "Поиск игроков...", "Oyuncu ara..."},
    Row{"saved_groups", "Team Presets", "Сохранённые составы", "Kayıtlı Takımlar"},
    Row{"save_as_group", "Save as Preset", "Сохранить состав", "Takım Olarak Kaydet"},
    Row{"sector_heatmap", "Sector Heatmap", "Тепловая карта секторов", "Sektör Isı Haritası"},
    Row{"first_9_avg", "First-9 Avg", "Ср. первых 9", "İlk 9 Ort."},
    Row{"miss_pct", "Miss %", "% промахов", "Iska %"},
    Row{"bracket_tree", "Bracket Tree", "Дерево сетки", "Turnuva Ağacı"},
    Row{"close", "Close", "Закрыть", "Kapat"},
    Row{"done", "Done", "Готово", "Tamam"},
    Row{"cancel", "Cancel", "Отмена", "İptal"},
    Row{"delete", "Delete", "Удалить", "Sil"},
};
// clang-format on
static_assert(rows.size() == 68);

// Makes the table of one language; `column` is a pointer to member that says which field of the
// row to take. With &Row::tr, the row "undo" becomes the pair "undo" and "Geri Al".
Table buildTable(std::string_view Row::*column)
{
    Table result;
    // Room for all the rows at once, so filling the table does not rehash it.
    result.reserve(rows.size());
    // emplace keeps the first entry when a key is repeated, so a later row with the same key would
    // be dropped silently. The assertion above counts rows, not distinct keys.
    for (const Row& row : rows) result.emplace(row.key, row.*column);
    return result;
}

// The length is passed along because a string_view need not end in a null character; a `key`
// handed back by resolve() may be a slice of a longer text.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The tables are function-local statics: the language guarantees that each is built once, even
// when threads race for it, and the returned reference stays valid until the program's statics are
// destroyed. Asking for one language does not build the others.
const Table& table(AppLanguageCode lang)
{
    switch (lang) {
    case AppLanguageCode::ru: {
        static const Table ru = buildTable(&Row::ru);
        return ru;
    }
    case AppLanguageCode::tr: {
        static const Table tr = buildTable(&Row::tr);
        return tr;
    }
    // English leaves the switch to share the ending with values outside the enumerators, so every
    // call gets a table.
    case AppLanguageCode::en: break;
    }
    static const Table en = buildTable(&Row::en);
    return en;
}

// Depends on nothing but its arguments, so the fallback order can be tried with small hand-made
// tables. An entry whose text is empty counts as found and gives an empty string; only a missing
// key moves the search on.
QString resolve(std::string_view key, const Table* chosen, const Table& english)
{
    if (chosen) {
        if (const auto found = chosen->find(key); found != chosen->end()) return fromUtf8(found->second);
    }
    if (const auto found = english.find(key); found != english.end()) return fromUtf8(found->second);
    // A key that neither table knows is shown as it is: "no_such_key" comes out as "no_such_key",
    // which makes a mistyped key visible on screen instead of leaving a blank.
    return fromUtf8(key);
}

QString text(std::string_view key, AppLanguageCode lang)
{
    // English passes null as the chosen table, or a missing key would be searched for twice in the
    // same table. The English table is an argument in every case, so the first Russian or Turkish
    // lookup builds two tables.
    return resolve(key, lang == AppLanguageCode::en ? nullptr : &table(lang), table(AppLanguageCode::en));
}

// Modes with a translated name go through text() and so share its fallback. X01 has no row in the
// list, which is why it is written out here.
QString gameModeTitle(GameMode mode, AppLanguageCode lang)
{
    switch (mode) {
    case GameMode::x01: return QStringLiteral("X01");
    case GameMode::cricket: return text("mode_cricket", lang);
    case GameMode::killer: return text("mode_killer", lang);
    case GameMode::aroundTheClock: return text("mode_atc", lang);
    case GameMode::countUp: return text("mode_count_up", lang);
    case GameMode::shanghai: return text("mode_shanghai", lang);
    }
    // Reached only when `mode` holds a value that none of the cases names.
    return QStringLiteral("X01");
}

} // namespace oxbeam::L10n
