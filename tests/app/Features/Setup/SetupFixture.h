#pragma once

#include "app/App/ShellFixture.h"

#include "DesignSystem/AppTheme.h"
#include "Features/Setup/DesktopNewGameSetupView.h"
#include "DesignSystem/SegmentedPicker.h"
#include "Features/Setup/SetupPlayerList.h"
#include "Features/Setup/SetupStepper.h"
#include "Models/Clock.h"
#include "Models/JsonGameRules.h"
#include "Models/RandomSource.h"
#include "Models/UuidGenerator.h"
#include "Repositories/DesktopDataStore.h"
#include "core/Models/TestRecords.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace oxbeam {
// Rules in failure messages, in their stored form.
inline void PrintTo(const GameRules& rules, std::ostream* out)
{
    *out << JsonCodec<GameRules>::encode(rules).dump();
}
} // namespace oxbeam

namespace oxbeam::testing {

// A sheet on the started application's store, with a clock, ids and chance of our own, and
// the hands to work its controls with real clicks and keys.
class SetupFixture : public ShellFixture {
public:
    DesktopDataStore& store() { return *app().store(); }

    PlayerProfile storedPlayer(std::uint8_t id, std::string name, bool bot = false,
                               BotDifficulty difficulty = BotDifficulty::club)
    {
        return PlayerProfile{.id = test::testId(id),
                             .displayName = std::move(name),
                             .colorHex = "#3366FF",
                             .avatarInitials = std::nullopt,
                             .isBot = bot,
                             .botDifficulty = difficulty,
                             .createdAt = Date{std::chrono::seconds{1'600'000'000}}};
    }

    // Replaces the stored players by players 1..n named "P1".."Pn".
    void storePlayers(int count)
    {
        std::vector<PlayerProfile> players;
        for (int i = 1; i <= count; ++i) {
            // append, not "P" + text: g++ 12 warns falsely (-Wrestrict) on that at -O2 and above
            players.push_back(storedPlayer(static_cast<std::uint8_t>(i), std::string("P").append(std::to_string(i))));
        }
        store().setPlayers(std::move(players));
    }

    // A sheet shown the way the root view shows it: window-modal over the window, themed.
    DesktopNewGameSetupView& openSheet(std::optional<GameMode> mode = std::nullopt)
    {
        sheet_ = std::make_unique<DesktopNewGameSetupView>(context(), mode, app().window(), clock, ids, random);
        sheet_->setWindowModality(Qt::WindowModal);
        applyTheme(sheet_.get(), context().theme());
        sheet_->open();
        return *sheet_;
    }
    DesktopNewGameSetupView& sheet() { return *sheet_; }

    template <class W>
    W* find(const char* name)
    {
        W* widget = sheet_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        // A check box answers on its box and label, which need not reach its middle.
        QPoint at = button->rect().center();
        if (auto* box = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(box);
            at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }
    void click(const char* button) { click(find<QAbstractButton>(button)); }

    // Chooses an item of a picker by its text, the way a keyboard user does.
    void choose(const char* picker, const QString& text)
    {
        auto* combo = find<QComboBox>(picker);
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isVisible()) << picker;
        const int target = combo->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < target; ++i) QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), target);
    }

    void step(const char* stepper, int times)
    {
        auto* s = find<SetupStepper>(stepper);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < std::abs(times); ++i) click(times > 0 ? s->incrementButton() : s->decrementButton());
    }

    void type(const char* field, const QString& text)
    {
        QWidget* widget = find<QWidget>(field);
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        // QTest has no key for a line break: it is the Return key.
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(widget, Qt::Key_Return);
            QTest::keyClicks(widget, lines[i]);
        }
    }

    // Clicks the row of a stored player in the sheet's list.
    void clickRow(int row)
    {
        auto* list = find<SetupPlayerList>("playerList");
        ASSERT_NE(list, nullptr);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    }

    std::vector<Uuid> selected() const { return sheet_->setupState().selectedIds; }

    FixedClock clock{Date{std::chrono::seconds{1'750'000'000}}};
    SequentialUuidGenerator ids{1000};
    SeededRandomSource random{7};

private:
    std::unique_ptr<DesktopNewGameSetupView> sheet_;
};

} // namespace oxbeam::testing
