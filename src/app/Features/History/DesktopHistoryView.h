#pragma once

#include "DesignSystem/AppPalette.h"
#include "Features/Common/RefreshWhenShown.h"
#include "Models/MatchStateSnapshot.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oxbeam {

class AppContext;
class HistoryListView;
class MatchHistoryDelegate;
class MatchHistoryModel;

// The history section: every stored match, in the store's order, one card each with its mode
// and start time, an "Open" button (the root view decides between results and the live
// screen) and a delete button that removes the match at once.
//
// The rows are a model painted by a delegate: only the rows on screen are drawn, whatever
// the number of matches. Hidden, the screen only notes that the store changed and catches up
// when it is shown again; a change while shown updates the rows that changed.
class DesktopHistoryView : public QWidget {
    Q_OBJECT
public:
    using OpenMatch = std::function<void(const MatchStateSnapshot&)>;

    explicit DesktopHistoryView(AppContext& context, QWidget* parent = nullptr);
    ~DesktopHistoryView() override;

    // Given after construction, so the root view can name the screen in it.
    void setOnOpenMatch(OpenMatch onOpenMatch) { onOpenMatch_ = std::move(onOpenMatch); }

    HistoryListView* list() const { return list_; }
    MatchHistoryModel* model() const { return model_; }

    int refreshCount() const { return refresher_.refreshCount(); }
    bool isStale() const { return refresher_.isStale(); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void restyle();
    void openMatch(const QString& matchId);
    void deleteMatch(const QString& matchId);
    QString currentMatchId() const;

    AppContext& context_;
    OpenMatch onOpenMatch_;
    HistoryListView* list_ = nullptr;
    MatchHistoryModel* model_ = nullptr;
    MatchHistoryDelegate* delegate_ = nullptr;
    std::optional<AppPalette> styledPalette_;
    RefreshWhenShown refresher_{*this, [this] { refresh(); }};
};

} // namespace oxbeam
